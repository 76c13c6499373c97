/*
 * Holds the shared base of the delivery tabs, the tab where a card game is chosen and paid for
 * with cards, and the sliding inventory panel. The base binds a tab to its popup and to the
 * player's delivery data, so the other Init methods call it first. In the game tab, Refresh stores
 * the prices, a tap checks them and opens a popup, and only an Ok takes the cards and starts the
 * game. The inventory panel begins collapsed and is opened or closed by one tween sequence.
 */
#include "farm/delivery/farm_delivery_tabs.h"

#include <cmath>
#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "farm/delivery/delivery_card_game.h"
#include "online/firebase_analytics_manager.h"
#include "farm/delivery/ui_popup_delivery_dialogs.h"
#include "ui/ui_popup_push.h"
#include "foundation/date_time.h"
#include "engine/core/registry.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "foundation/farm_gates.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/hue_button_color.h"
#include "ui/ui_number_format.h"
#include "foundation/data_manager.h"
#include "engine/core/animation.h"

namespace cardstead {

// farmDelivery points into data held by the AppManager, so it is not owned here, and it is null
// when there is no AppManager.
void FarmDeliveryTab::Init(UIPopupFarmDelivery& menu) {
  mainMenu = engine::Ref<UIPopupFarmDelivery>(&menu);
  AppManager* app = AppManager::Instance();
  farmDelivery = app ? &app->UserFarmDelivery() : nullptr;
  trans = &transform();
}

bool FarmDeliveryTab::IsInvenOn() const { return mainMenu && mainMenu->IsInvenOn; }

void FarmDeliveryTabSelect::Init(UIPopupFarmDelivery& menu) {
  FarmDeliveryTab::Init(menu);
  gameObject()->SetActive(true);
  engine::Transform& t = transform();
  cardValueLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "ui_cardValue"));
  engine::Ref<FarmDeliveryTabSelect> self(this);
  engine::Ref<UIPopupFarmDelivery> popup(&menu);
  if (engine::GameObject* help = Node(t, "btn_help"))
    UIButtonEvent::Get(help)->AddClickEvent([popup] {
      if (popup) popup->OnClickHelp();
    });
  if (engine::GameObject* icon = Node(t, "ui_cardValue/ui_cardIcon"))
    UIButtonEvent::Get(icon)->AddClickEvent([self] {
      if (self) self->OnClickCardShop();
    });
  DataManager* data = DataManager::Instance();
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* button = Node(t, "GameUI/btn_game_" + std::to_string(i));
    // Stored even when null, so slot numbers stay equal to game numbers and ShowGameButton can
    // skip the gap.
    gameBtnsList[static_cast<size_t>(i)] = engine::Ref<engine::GameObject>(button);
    if (!button) continue;
    if (auto* name = Child<engine::UILabel>(button->transform(), "root/ui_cropsName"))
      name->SetText(data ? data->GetDeliveryCropsName(i) : std::string());
    UIButtonEvent::Get(button)->AddClickEvent([self, i] {
      if (self && !self->IsInvenOn()) self->OnClickGameButton(i);
    });
  }
  UpdateCardValue();
}

// Prices come first, because ShowGameButton and CanBuy both read shownCost.
void FarmDeliveryTabSelect::Refresh() {
  if (farmDelivery) shownCost = farmDelivery->SetPlayCost();
  for (int i = 0; i < 4; ++i) ShowGameButton(i);
  UpdateCardValue();
}

void FarmDeliveryTabSelect::ShowGameButton(int idx) {
  engine::GameObject* button = gameBtnsList[static_cast<size_t>(idx)].get();
  if (!button) return;
  if (auto* cost = Child<engine::UILabel>(button->transform(), "root/ui_playcost"))
    cost->SetText("X " + FormatN0(shownCost[static_cast<size_t>(idx)]));
  // Short of cards: dimmed, smaller and still; a tap opens the lack-of-cards notice.
  const bool canBuy = CanBuy(idx);
  if (auto* w = button->GetComponent<engine::UIWidget>()) w->SetAlpha(canBuy ? 1.0f : 0.7f);
  const float scale = canBuy ? 1.0f : 0.9f;
  button->transform().SetLocalScale({scale, scale, 1});
  if (auto* hue = button->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
  if (auto* ani = button->GetComponent<engine::Animation>()) {
    if (canBuy) ani->Play("farmdelivery_gamebtn_idle");
    else ani->Stop();
  }
}

// Shows cards held, then the number of owned designs: 12 cards and 7 designs read as "12 / 7".
void FarmDeliveryTabSelect::UpdateCardValue() {
  AppManager* app = AppManager::Instance();
  if (!cardValueLabel || !farmDelivery || !app) return;
  const int owned = static_cast<int>(OwnedDesigns().size());
  cardValueLabel->SetText(std::to_string(farmDelivery->myCard) + " / " + std::to_string(owned));
}

void FarmDeliveryTabSelect::OnClickCardShop() {
  if (!mainMenu || mainMenu->curState != DeliveryState::SELECT_GAME || IsInvenOn() || !mainMenu->IsCanTouch()) return;
  UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_cardshop"));
  if (!shop) return;
  engine::Ref<FarmDeliveryTabSelect> self(this);
  // The shop may have changed the cards or the designs, so the label is rebuilt when it closes.
  shop->onPopupMessage = [self](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (self) self->UpdateCardValue();
  };
}

// Joins front, back and table designs in that order and keeps equal ids, so the count is the sum
// of the three sizes: 3, 2 and 1 give 6. Without an AppManager the list is empty.
std::vector<int> FarmDeliveryTabSelect::OwnedDesigns() {
  std::vector<int> owned;
  AppManager* app = AppManager::Instance();
  if (!app) return owned;
  const UserItemData& item = app->UserItem();
  owned.insert(owned.end(), item.frontOwnDeck.begin(), item.frontOwnDeck.end());
  owned.insert(owned.end(), item.backOwnDeck.begin(), item.backOwnDeck.end());
  owned.insert(owned.end(), item.tableOwn.begin(), item.tableOwn.end());
  return owned;
}

// Judges by the price shown on the button, not the stored one, so a button's look and its
// lack-of-cards notice follow the same number.
bool FarmDeliveryTabSelect::CanBuy(int idx) const {
  if (!farmDelivery || idx < 0 || idx >= static_cast<int>(shownCost.size())) return false;
  return delivery_game::CanPlayGame(farmDelivery->myCard, shownCost[static_cast<size_t>(idx)], OwnedDesigns());
}

// Returns Asked only once the popup is open. The card check comes before the state and touch
// checks, so a player short of cards gets the notice even while touch is locked; the later
// refusals are silent.
FarmDeliveryTabSelect::Choice FarmDeliveryTabSelect::OnClickGameButton(int idx) {
  if (!farmDelivery || !mainMenu || IsInvenOn() || idx < 0 || idx >= static_cast<int>(shownCost.size()))
    return Choice::Ignored;
  if (!CanBuy(idx)) {
    if (AppManager* app = AppManager::Instance())
      app->OpenWarringMsg(NOADS_CALL_FROM::DELIVERY_LACK_OF_CARD, NOADS_MSG_TYPE::LACKCARD);
    return Choice::LackOfCards;
  }
  // The stored price again: a button may show an outdated one.
  const int cost = farmDelivery->playCost[static_cast<size_t>(idx)];
  if (playPopup || mainMenu->curState != DeliveryState::SELECT_GAME || !mainMenu->IsCanTouch() ||
      !delivery_game::CanPlayGame(farmDelivery->myCard, cost, OwnedDesigns()))
    return Choice::Ignored;
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("delivery_harvest_pop");
  auto* play = PushAppPopup<UIPopupDeliveryPlay>("ui_popup_delivery_play");
  if (!play) return Choice::Ignored;
  play->Init(cost, idx);
  playPopup = engine::Ref<UIPopupBase>(play);
  engine::Ref<FarmDeliveryTabSelect> self(this);
  // cost is captured by value, so the price given to the popup is the one charged, even if
  // playCost changes while it is open. playPopup is cleared on a refusal as well, or no further
  // game could be asked for.
  play->onPopupMessage = [self, cost, idx](UIPopupBase* closed) {
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!self) return;
    self->playPopup = {};
    if (!ok || !self->mainMenu) return;
    self->mainMenu->SetIsCanTouch(false);
    self->mainMenu->SendFirebaseEventGameStart(cost);
    self->StartCardGame(cost, idx);
  };
  return Choice::Asked;
}

// Needs farmDelivery, which OnClickGameButton has tested before asking. The cost is taken and the
// save requested before the state changes, so the game tab is set up with the cards already paid.
void FarmDeliveryTabSelect::StartCardGame(int cost, int cropsIdx) {
  farmDelivery->AddCardCount(-cost);
  UpdateCardValue();
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  if (!mainMenu) return;
  mainMenu->ChangeState(DeliveryState::PLAY_GAME, true);
  if (mainMenu->gameTab) mainMenu->gameTab->SetCardGame(cost, cropsIdx);
}

// Each open farm adds 71.5, with the fraction cut off before the base is added: none gives 276,
// one gives 71 + 276 = 347, two give 143 + 276 = 419. Counts outside 0 to 2 are clamped.
int FarmDeliveryTabInven::PanelHeight(int openFarms) {
  const int z = std::clamp(openFarms, 0, 2);
  return static_cast<int>(std::trunc(z * 71.5)) + 276;
}

// Leaves the panel in the closed pose that ShowInven opens from: flat, transparent and inactive,
// with its rows 30 to the right.
void FarmDeliveryTabInven::Init(UIPopupFarmDelivery& menu) {
  FarmDeliveryTab::Init(menu);
  gameObject()->SetActive(true);
  blind = engine::Ref<engine::UISprite>(Child<engine::UISprite>(transform(), "blind"));
  back = engine::Ref<engine::UISprite>(Child<engine::UISprite>(transform(), "ui_invenback"));
  AppManager* app = AppManager::Instance();
  const int z = std::min(2, OpenAnimalFarmCount(app ? app->UserFarm().lastBuildID : 0));
  // Four rows are shown as a base and each open animal farm adds one, up to six.
  shownRows = 4 + z;
  if (back) {
    back->SetHeight(PanelHeight(z));
    for (size_t i = 0; i < cropsID.size(); ++i) {
      auto* row = Child<engine::UIWidget>(back->transform(), "cropsTab" + std::to_string(i));
      if (!row) continue;
      cropsItem.emplace_back(row);
      cropsCount.emplace_back(Child<engine::UILabel>(row->transform(), "amount"));
      // The shift by z keeps the last visible row at the same height: with z 0, row 3 sits at 248
      // - 195 = 53; with z 2, row 5 sits at 248 + 130 - 325 = 53.
      row->transform().SetLocalPosition({30.0f, 248.0f + 65.0f * z - 65.0f * static_cast<float>(i), 0.0f});
      row->SetAlpha(0.0f);
      row->gameObject()->SetActive(static_cast<int>(i) < shownRows);
    }
    back->transform().SetLocalScale({1, 0, 1});
    back->SetAlpha(0.0f);
    // Kept because closing slides the panel down by 30 and must put it back afterwards.
    originInvenPos = back->transform().localPosition().y;
  }
  if (blind) blind->SetAlpha(0.0f);
  btnParent = menu.transform().Find("Bot");
  if (blind) {
    engine::Ref<UIPopupFarmDelivery> popup(&menu);
    // Goes through the popup instead of calling ShowInven, since the popup holds the IsInvenOn
    // flag that the tabs read.
    UIButtonEvent::Get(blind->gameObject())->AddClickEvent([popup] {
      if (popup) popup->SwitchInven();
    });
  }
  gameObject()->SetActive(false);
}

void FarmDeliveryTabInven::Refresh() {
  if (!farmDelivery) return;
  for (size_t i = 0; i < cropsCount.size() && i < cropsID.size(); ++i)
    if (cropsCount[i]) cropsCount[i]->SetText(std::to_string(farmDelivery->GetCropsCount(cropsID[i])));
}

// The sequence of an earlier call is killed first, so opening and closing tweens do not pull on
// the same widgets together. Opening also renews the counts before the panel appears.
void FarmDeliveryTabInven::ShowInven(bool show) {
  showSeq.Kill();
  if (show) {
    Refresh();
    gameObject()->SetActive(true);
    showSeq = engine::Tweens::Sequence();
    if (blind) showSeq.Append(engine::Tweens::DOFade(*blind, 0.5f, 0.1f));
    if (back) {
      showSeq.Join(engine::Tweens::DOScale(back->transform(), engine::Vector3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutCubic));
      showSeq.Join(engine::Tweens::DOFade(*back, 1.0f, 0.2f).SetEase(engine::Ease::OutCubic));
    }
    // Rows slide in from the bottom up, 0.05 seconds apart. With four visible rows, row 3 starts
    // at 0.10 and row 0 at 0.25. k advances only for active rows, so hidden ones leave no gap in
    // the timing.
    for (int i = static_cast<int>(cropsItem.size()) - 1, k = 0; i >= 0; --i) {
      engine::UIWidget* row = cropsItem[static_cast<size_t>(i)].get();
      if (!row || !row->gameObject()->activeSelf()) continue;
      const float at = 0.1f + 0.05f * static_cast<float>(k++);
      showSeq.Insert(at, engine::Tweens::DOLocalMoveX(row->transform(), 0.0f, 0.2f).SetEase(engine::Ease::OutQuart));
      showSeq.Insert(at, engine::Tweens::DOFade(*row, 1.0f, 0.2f).SetEase(engine::Ease::OutQuart));
    }
    return;
  }
  showSeq = engine::Tweens::Sequence();
  if (blind) showSeq.Append(engine::Tweens::DOFade(*blind, 0.0f, 0.1f));
  if (back) {
    showSeq.Join(engine::Tweens::DOLocalMoveY(back->transform(), originInvenPos - 30.0f, 0.2f).SetEase(engine::Ease::OutQuart));
    showSeq.Join(engine::Tweens::DOFade(*back, 0.0f, 0.2f).SetEase(engine::Ease::OutQuart));
  }
  engine::Ref<FarmDeliveryTabInven> self(this);
  // Restores the pose set by Init once the fade is over. Without it the next opening would start
  // from a panel 30 too low and already at full scale, with its rows in place, and there would be
  // little left to animate.
  showSeq.OnComplete([self] {
    if (!self) return;
    if (engine::UISprite* b = self->back.get()) {
      engine::Vector3 p = b->transform().localPosition();
      p.y = self->originInvenPos;
      b->transform().SetLocalPosition(p);
      b->transform().SetLocalScale({1, 0, 1});
      b->SetAlpha(0.0f);
    }
    self->gameObject()->SetActive(false);
    for (auto& row : self->cropsItem) {
      if (!row) continue;
      engine::Vector3 p = row->transform().localPosition();
      p.x = 30.0f;
      row->transform().SetLocalPosition(p);
      row->SetAlpha(0.0f);
    }
  });
}

// Each class is registered under a string equal to its name, so a renamed class also needs a look
// at whatever uses that string.
CARDSTEAD_REGISTER(engine::Register<FarmDeliveryTabSelect>("FarmDeliveryTabSelect");
                   engine::Register<FarmDeliveryTabGame>("FarmDeliveryTabGame");
                   engine::Register<FarmDeliveryTabReward>("FarmDeliveryTabReward");
                   engine::Register<FarmDeliveryTabInven>("FarmDeliveryTabInven"));

}  // namespace cardstead
