#pragma once
#include <array>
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
  void Refresh() override;
  // A game button: dimmed when short of cards; those, and games with too few distinct owned
  // designs for their pairs, open the lack-of-cards notice and nothing is paid.
  bool CanBuy(int idx) const;
  Choice OnClickGameButton(int idx);
  // Pays the game's cards, saves, and deals it on the game tab.
  void StartCardGame(int cost, int cropsIdx);
  static std::vector<int> OwnedDesigns();
  std::array<int32_t, 4> shownCost{};
  engine::Ref<UIPopupBase> playPopup;
};

// The card game board: the play runs in `game`, advanced each frame.
class FarmDeliveryTabGame : public FarmDeliveryTab {
 public:
  // Slide in and deal, then the first preview.
  static constexpr float kDealTime = 0.5f + 24 * 0.05f;
  bool SetCardGame(int cardCount, int crops);
  void ClickGameCard(int index) { game.Tap(index); }
  void OnClickExitBtn();
  void Update() override;

  delivery_game::CardMatchGame game;
  int playCrops = 0;
  bool playing = false;
  float dealLeft = 0.0f;
  float winLeft = -1.0f;  // counting down to the clear step once every pair is found

 private:
  void OnCleared();
  void OnGiveUp();
  void OpenFailPopup();
};

// The order list: the day's orders, and whether one can be sent or collected.
class FarmDeliveryTabReward : public FarmDeliveryTab {
 public:
  // What the confirm dialog reports it used: the Quinn bike, an ad or stars (a hired rider).
  static constexpr int kParamQuinn = 1;

  void Init(UIPopupFarmDelivery& menu) override;
  void Refresh() override;
  bool CheckBuyableReward() const;
  // The rider the confirm dialog offers first: the Quinn bike while it is home.
  bool OffersQuinn() const { return farmDelivery && farmDelivery->quinnDeliveryIndex == -1; }
  // The confirm dialog's Ok with `param` (1 Quinn, 2 an ad, 3 stars): every material is checked
  // before anything is paid; answers whether the rider left.
  bool OnSendConfirmed(int rewardID, int param);
  // A speed-up bought: the order is due at once and its countdown finishes at its next step.
  void OnSpeedUpConfirmed(int rewardID);
  // Collecting a finished order: the claim, then after its flight the slot moves on.
  void OnClickGetReward(int rewardID);
  // Orders whose rider is back (within the last second) turn collectable.
  void CheckReturns();
  int refreshes = 0;

 private:
  engine::Routine ReturnCheckProc();
  engine::Routine FlyingFinishProc(int rewardID);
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
