#pragma once
#include <array>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "farm/delivery/delivery_card_match.h"
#include "foundation/records_farm.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class UIPopupFarmDelivery;

// One page of the delivery popup; every tab reads the one delivery record.
class FarmDeliveryTab : public engine::Component {
 public:
  virtual void Init(UIPopupFarmDelivery& menu);
  virtual void Refresh() {}
  bool IsInvenOn() const;

  UserFarmDelivery* farmDelivery = nullptr;
  engine::Ref<UIPopupFarmDelivery> mainMenu;
  engine::Transform* trans = nullptr;
};

// The crop game selection: today's prices.
class FarmDeliveryTabSelect : public FarmDeliveryTab {
 public:
  // Asked: the play dialog is open; the game is paid and dealt on its Ok.
  enum class Choice { Ignored, LackOfCards, Asked };
  void Init(UIPopupFarmDelivery& menu) override;
  void Refresh() override;
  // "{myCard} / {owned designs}".
  void UpdateCardValue();
  void OnClickCardShop();
  // A game button: dimmed when short of cards; those, and games with too few distinct owned
  // designs for their pairs, open the lack-of-cards notice and nothing is paid.
  bool CanBuy(int idx) const;
  Choice OnClickGameButton(int idx);
  // Pays the game's cards, saves, and deals it on the game tab.
  void StartCardGame(int cost, int cropsIdx);
  static std::vector<int> OwnedDesigns();
  std::array<int32_t, 4> shownCost{};
  engine::Ref<UIPopupBase> playPopup;
  engine::Ref<engine::UILabel> cardValueLabel;
  std::array<engine::Ref<engine::GameObject>, 4> gameBtnsList;

 private:
  void ShowGameButton(int idx);
};

class UIFarmDeliveryGameCard;

// The card game board: the play runs in `game`, advanced each frame; the 24 pooled cards, the
// tries, the basket and the win's fireworks show it.
class FarmDeliveryTabGame : public FarmDeliveryTab {
 public:
  static constexpr int kPooledCards = 24;
  static constexpr float kSlide = 0.5f;
  // Sliding in and dealing that many cards, until the last lands.
  static float DealTime(int cards) { return kSlide + 0.05f * static_cast<float>(std::max(cards, 1) - 1) + 0.5f; }
  static constexpr float kDealTime = kSlide + 0.05f * (kPooledCards - 1) + 0.5f;
  // Basket label "[F6F5E7]found[-][DCD6C6]/pairs[-]".
  static std::string BasketText(int matchCount, int clearCount);

  void Init(UIPopupFarmDelivery& menu) override;
  bool SetCardGame(int cardCount, int crops);
  void ClickGameCard(int index);
  void OnClickExitBtn();
  void Update() override;
  UIFarmDeliveryGameCard* Card(int i) const;

  delivery_game::CardMatchGame game;
  int playCrops = 0;
  bool playing = false;
  float dealLeft = 0.0f;
  float winLeft = -1.0f;  // counting down to the clear step once every pair is found
  std::vector<engine::Ref<UIFarmDeliveryGameCard>> gameCardList;
  engine::Ref<engine::UILabel> tryCountLabel, basketCount;
  std::vector<engine::Ref<engine::UISprite>> basketCrops;
  engine::Ref<engine::UISprite> aniCropsSpr;
  engine::Ref<engine::GameObject> basketTr;
  std::vector<engine::Ref<engine::GameObject>> fireWorkList;
  engine::Ref<UIPopupBase> resultPopup;

 private:
  void Deal(int cardCount);
  void ShowTries(bool animated);
  void OnMatched(int one, int two);
  void OnMissed(int one, int two);
  void CropsDropAni();
  void OnCleared();
  void OnResultClosed();
  void OnGiveUp();
  void OpenFailPopup();
  void SpawnFirework();
  void StopFireWork();
  engine::Sequence dropSeq;
  engine::Sequence showSeq;
  float fireTimer = 0.0f;
};

class UIFarmDeliveryRewardButton;
class UIPopupDeliveryConfirm;

// The order list: the day's eight orders as cards, each with a hidden spare that slides in with
// the slot's next face after a collection; sends, speed-ups and new orders go through the
// confirm dialog, one at a time.
class FarmDeliveryTabReward : public FarmDeliveryTab {
 public:
  // What the confirm dialog reports it used: the Quinn bike, an ad or stars (a hired rider).
  static constexpr int kParamQuinn = 1;
  // A collected reward's flight that never reports its landing still ends after this long.
  static constexpr float kFlightGiveUp = 5.0f;

  void Init(UIPopupFarmDelivery& menu) override;
  void Refresh() override;
  bool CheckBuyableReward() const;
  // The rider the confirm dialog offers first: the Quinn bike while it is home.
  bool OffersQuinn() const { return farmDelivery && farmDelivery->quinnDeliveryIndex == -1; }
  // The card taps: each opens the confirm dialog unless one is open.
  void OnClickRewardBtn(int rewardID);
  void OnClickDeliveryFastBtn(int rewardID);
  void OnClickAddOrderBtn(int rewardID);
  void OnClickGetRewardBtn(UIFarmDeliveryRewardButton& btn, int rewardID, engine::Vector3 pos);
  // The confirm dialog's Ok with `param` (1 Quinn, 2 an ad, 3 stars): every material is checked
  // before anything is paid; answers whether the rider left.
  bool OnSendConfirmed(int rewardID, int param);
  // A speed-up bought: the order is due at once and its countdown finishes at its next step.
  void OnSpeedUpConfirmed(int rewardID);
  void OnAddOrderConfirmed(int rewardID);
  // Collecting a finished order: the claim, then after its flight the slot moves on.
  void OnClickGetReward(int rewardID, engine::Vector3 pos = {});
  // Orders whose rider is back (within the last second) turn collectable.
  void CheckReturns();
  void RiderReturnCheck(int idx);
  UIFarmDeliveryRewardButton* Card(int idx) const;
  int refreshes = 0;
  std::vector<engine::Ref<UIFarmDeliveryRewardButton>> rewardBtnList;
  std::vector<engine::Ref<UIFarmDeliveryRewardButton>> tempBtn;
  engine::Transform* invenBtnTr = nullptr;
  engine::Ref<UIPopupDeliveryConfirm> confirmPopup;

 private:
  UIPopupDeliveryConfirm* OpenConfirm(int rewardID);
  void FlyingItemAni(const FarmDeliveryRewardData& data, engine::Vector3 pos, int id);
  void FlyingFinish(int id);
  engine::Routine ReturnCheckProc();
  engine::Routine FlyingFinishProc(int rewardID, std::shared_ptr<bool> landed);
};

// The stock panel that unfolds over the pages from the inventory button.
class FarmDeliveryTabInven : public FarmDeliveryTab {
 public:
  static constexpr std::array<DELIVERY_REWARD_KIND, 6> cropsID{
      DELIVERY_REWARD_KIND::DELIVERY_TOMATO, DELIVERY_REWARD_KIND::DELIVERY_POTATO,
      DELIVERY_REWARD_KIND::DELIVERY_CARROT, DELIVERY_REWARD_KIND::DELIVERY_LETTUCE,
      DELIVERY_REWARD_KIND::FEED_HORSE,      DELIVERY_REWARD_KIND::FEED_CHICKEN};
  // The panel's height for that many open animal farms (two at most count).
  static int PanelHeight(int openFarms);

  void Init(UIPopupFarmDelivery& menu) override;
  void Refresh() override;
  void ShowInven(bool show);
  engine::Transform* GetButtonParent() const { return btnParent; }

  std::vector<engine::Ref<engine::UIWidget>> cropsItem;
  std::vector<engine::Ref<engine::UILabel>> cropsCount;
  engine::Ref<engine::UISprite> blind;
  engine::Ref<engine::UISprite> back;
  float originInvenPos = 0.0f;
  engine::Transform* btnParent = nullptr;
  engine::Sequence showSeq;
  int shownRows = 4;
};

}  // namespace cardstead
