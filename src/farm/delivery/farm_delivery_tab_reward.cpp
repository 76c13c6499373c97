/*
 * Drives the board of delivery orders: sending one out, waiting for its return and paying its
 * reward. Taps open a shared confirm popup whose close callback starts the send, speed-up or add
 * step, and these steps work on the orders in farmDelivery. A background routine ends deliveries
 * whose cards are not on screen. Claiming copies the order, flies the icons, then swaps the slot's
 * card with its spare. Init must run first, since it binds the data and the popup.
 */
#include <functional>
#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/time.h"
#include "farm/delivery/farm_delivery_tabs.h"
#include "farm/delivery/ui_farm_delivery_reward_button.h"
#include "farm/delivery/ui_popup_delivery_confirm.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "app/popup/lobby_bars_handler.h"
#include "farm/farm_lobby.h"
#include "foundation/date_time.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"
#include "ui/ui_kit.h"

namespace cardstead {

using ui_kit::Effect;

void FarmDeliveryTabReward::Init(UIPopupFarmDelivery& menu) {
  FarmDeliveryTab::Init(menu);
  gameObject()->SetActive(true);
  if (engine::GameObject* help = Node(transform(), "btn_help")) {
    engine::Ref<UIPopupFarmDelivery> popup(&menu);
    UIButtonEvent::Get(help)->AddClickEvent([popup] {
      if (popup) popup->OnClickHelp();
    });
  }
  // A card and its spare are added together or not at all, so the same slot in rewardBtnList and
  // tempBtn is a pair, which FlyingFinish relies on for its swap.
  for (int i = 0; i < UserFarmDelivery::ITEM_COUNT; ++i) {
    const std::string n = std::to_string(i);
    auto* card = Child<UIFarmDeliveryRewardButton>(transform(), "RewardUI/scroll/btn_reward_" + n);
    auto* spare = Child<UIFarmDeliveryRewardButton>(transform(), "RewardUI/scroll/btn_reward_tmp_" + n);
    if (!card || !spare) continue;
    card->Awake();
    spare->Awake();
    card->SetBackground(false);
    spare->gameObject()->SetActive(false);
    spare->SetBackground(true);
    rewardBtnList.emplace_back(card);
    tempBtn.emplace_back(spare);
  }
  invenBtnTr = menu.GetInvenBtnTransform();
  StartRoutine(ReturnCheckProc());
}

UIFarmDeliveryRewardButton* FarmDeliveryTabReward::Card(int idx) const {
  return idx >= 0 && idx < static_cast<int>(rewardBtnList.size()) ? rewardBtnList[static_cast<size_t>(idx)].get()
                                                                     : nullptr;
}

// Draws each card from the order with the same index, up to the shorter of the two lists. A card
// whose flip is running is skipped and keeps what it shows.
void FarmDeliveryTabReward::Refresh() {
  ++refreshes;
  if (!farmDelivery) return;
  std::vector<FarmDeliveryRewardData>& orders = farmDelivery->SetReward();
  for (size_t i = 0; i < rewardBtnList.size() && i < orders.size(); ++i) {
    UIFarmDeliveryRewardButton* card = rewardBtnList[i].get();
    if (card && !card->playingFlipAni) card->Init(orders[i], *this, static_cast<int>(i));
  }
}

// One popup serves all three actions, and confirmPopup doubles as the lock: while it is set, a
// second tap gets null. Null also comes back for an unknown order or a failed push, so callers
// test the result before setting onPopupMessage.
UIPopupDeliveryConfirm* FarmDeliveryTabReward::OpenConfirm(int rewardID) {
  FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(rewardID) : nullptr;
  if (confirmPopup || !order) return nullptr;
  auto* confirm = PushAppPopup<UIPopupDeliveryConfirm>("ui_popup_delivery_confirm");
  if (!confirm) return nullptr;
  confirm->Init(*order);
  confirmPopup = engine::Ref<UIPopupDeliveryConfirm>(confirm);
  return confirm;
}

void FarmDeliveryTabReward::OnClickRewardBtn(int rewardID) {
  UIPopupDeliveryConfirm* confirm = OpenConfirm(rewardID);
  if (!confirm) return;
  engine::Ref<FarmDeliveryTabReward> self(this);
  confirm->onPopupMessage = [self, rewardID](UIPopupBase* closed) {
    // The answer is copied out before Pop, so nothing is read from the popup once it has been
    // closed. The tab may be gone by then too, hence the test of self.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    const int param = closed->popupParam.param;
    UIPopupBase::Pop(closed);
    if (!self) return;
    self->confirmPopup = {};
    if (ok) self->OnSendConfirmed(rewardID, param);
    else self->Refresh();
  };
}

void FarmDeliveryTabReward::OnClickDeliveryFastBtn(int rewardID) {
  UIPopupDeliveryConfirm* confirm = OpenConfirm(rewardID);
  if (!confirm) return;
  engine::Ref<FarmDeliveryTabReward> self(this);
  confirm->onPopupMessage = [self, rewardID](UIPopupBase* closed) {
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok && closed->popupParam.param > 0;
    UIPopupBase::Pop(closed);
    if (!self) return;
    if (ok) self->OnSpeedUpConfirmed(rewardID);
    self->confirmPopup = {};
  };
}

void FarmDeliveryTabReward::OnClickAddOrderBtn(int rewardID) {
  UIPopupDeliveryConfirm* confirm = OpenConfirm(rewardID);
  if (!confirm) return;
  engine::Ref<FarmDeliveryTabReward> self(this);
  confirm->onPopupMessage = [self, rewardID](UIPopupBase* closed) {
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok && closed->popupParam.param > 0;
    UIPopupBase::Pop(closed);
    if (!self) return;
    if (ok) self->OnAddOrderConfirmed(rewardID);
    self->confirmPopup = {};
  };
}

// param tells who rides: kParamQuinn picks quinn, another positive value the ordinary rider, and
// zero or less is refused before anything changes. The result is true only when SendOrder took the
// order.
bool FarmDeliveryTabReward::OnSendConfirmed(int rewardID, int param) {
  if (!farmDelivery || param <= 0) return false;
  const bool quinn = param == kParamQuinn;
  // Every material is checked before the rider leaves; a short one refuses the whole send.
  if (!farmDelivery->SendOrder(rewardID, quinn)) {
    Refresh();
    return false;
  }
  Effect(EFFECT::DELIVERY_SEND);
  AppManager* app = AppManager::Instance();
  if (quinn) {
    if (mainMenu) mainMenu->playQuinnOutAni = true;
  } else {
    if (app) app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::DELIVERY_ADD_RIDER, 1);
    if (mainMenu) mainMenu->playRiderOutIdx = rewardID;
  }
  if (app) app->PassMissionUpdate(PASS_MISSION::DELIVERY_RUN, 0);
  // The flip starts before Refresh, because Refresh passes over a card whose playingFlipAni is
  // set.
  if (UIFarmDeliveryRewardButton* card = Card(rewardID)) card->StartFlipAni();
  Refresh();
  if (mainMenu) mainMenu->CheckBuyableReward();
  return true;
}

void FarmDeliveryTabReward::OnSpeedUpConfirmed(int rewardID) {
  FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(rewardID) : nullptr;
  if (!order || order->curState != DeliveryRewardState::IN_DELIVERY) return;
  Effect(EFFECT::DELIVERY_ORDER_ADDED);
  // Moves the end into the past instead of finishing the order here. The time left becomes -1,
  // which is under the limit in CheckReturns, so an order whose card is off screen is finished on
  // the next pass.
  order->finishTime = AppManager::Now() - 1;
}

void FarmDeliveryTabReward::OnAddOrderConfirmed(int rewardID) {
  FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(rewardID) : nullptr;
  if (!order || order->curState != DeliveryRewardState::ADD_ORDER) return;
  Effect(EFFECT::DELIVERY_ORDER_ADDED);
  farmDelivery->AddOrder(rewardID);
  // The order is looked up again rather than through the old pointer, which AddOrder could have
  // made stale.
  if (FarmDeliveryRewardData* fresh = farmDelivery->Order(rewardID)) fresh->curState = DeliveryRewardState::NONE;
  if (UIFarmDeliveryRewardButton* card = Card(rewardID)) card->StartFlipAni();
  if (mainMenu) mainMenu->CheckBuyableReward();
}

// Clears the marker only if it still names this order, so the return of order 1 does not wipe out
// a departure just set for order 2. -1 means no rider is waiting to leave.
void FarmDeliveryTabReward::RiderReturnCheck(int idx) {
  if (mainMenu && mainMenu->playRiderOutIdx == idx) mainMenu->playRiderOutIdx = -1;
}

void FarmDeliveryTabReward::CheckReturns() {
  if (!farmDelivery) return;
  const int64_t now = AppManager::Now();
  bool changed = false;
  for (size_t i = 0; i < farmDelivery->rewardList.size(); ++i) {
    FarmDeliveryRewardData& order = farmDelivery->rewardList[i];
    // An order counts as back once a second or less is left: with 0.8 seconds to go it is finished
    // now, with 1.5 it waits for a later pass.
    if (order.curState != DeliveryRewardState::IN_DELIVERY || order.finishTime - now > kTicksPerSecond) continue;
    const int id = static_cast<int>(i);
    // A card on screen counts its own order down and turns over when it ends.
    if (Card(id) && Card(id)->gameObject()->activeInHierarchy()) continue;
    const bool quinn = id == farmDelivery->quinnDeliveryIndex;
    order.finishTime = -1;
    order.curState = DeliveryRewardState::GET_REWARD;
    if (quinn) farmDelivery->QuinnReturnCheck(id);
    if (!quinn) RiderReturnCheck(id);
    changed = true;
  }
  if (changed && mainMenu) mainMenu->CheckBuyableReward();
}

// Checks at once, then every half second. The co_await hands control back to the engine between
// passes; without it the loop would never let go.
engine::Routine FarmDeliveryTabReward::ReturnCheckProc() {
  for (;;) {
    CheckReturns();
    co_await engine::Seconds(0.5f);
  }
}

void FarmDeliveryTabReward::OnClickGetRewardBtn(UIFarmDeliveryRewardButton& btn, int rewardID, engine::Vector3 pos) {
  btn.IsCanTouch = false;
  OnClickGetReward(rewardID, pos);
}

// Pays only an order in GET_REWARD whose slot has no flight running, so repeated taps do not claim
// it again.
void FarmDeliveryTabReward::OnClickGetReward(int rewardID, engine::Vector3 pos) {
  FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(rewardID) : nullptr;
  if (!order || order->curState != DeliveryRewardState::GET_REWARD) return;
  if (mainMenu && mainMenu->isPlayingFlyAni[static_cast<size_t>(rewardID)]) return;  // claimed, still flying
  // A full copy, because order points at the record ClaimReward works on, while the flight still
  // needs the claimed kind and amount.
  const FarmDeliveryRewardData claimed = *order;
  farmDelivery->ClaimReward(rewardID);
  FlyingItemAni(claimed, pos, rewardID);
  if (mainMenu) mainMenu->CheckBuyableReward();
}

// Crops and feed fly to the inventory button, stars and coins to the lobby counters, and the rest
// count as landed at once. The landed flag is shared, since both the flight callbacks and the
// waiting routine outlast this call.
void FarmDeliveryTabReward::FlyingItemAni(const FarmDeliveryRewardData& data, engine::Vector3 pos, int id) {
  if (mainMenu) mainMenu->SetPlayingFlyAni(true, id);
  auto landed = std::make_shared<bool>(false);
  const DELIVERY_REWARD_KIND kind = data.rewardData ? data.rewardData->itemtype : DELIVERY_REWARD_KIND::DELIVERY_TOMATO;
  IFarmLobby* lobby = FarmLobby();
  engine::Transform* parent = mainMenu ? mainMenu->FlyParent() : nullptr;
  engine::Ref<UIPopupFarmDelivery> popup = mainMenu;
  std::function<void()> land = [landed, popup] {
    *landed = true;
    if (popup) popup->SetIsCanTouch(true);
  };
  using K = DELIVERY_REWARD_KIND;
  const bool crops = static_cast<int>(kind) >= 0 && static_cast<int>(kind) <= 3;
  const bool feed = kind == K::DELIVERY_MILK || kind == K::DELIVERY_CHEESE || kind == K::DELIVERY_EMERALD ||
                    FarmDeliveryRewardData::IsFeedItem(kind);
  // Every kind ends its collection through the same finish, so none is claimed twice and the
  // back key comes back; kinds without a lobby flight (tickets, item sets, designs) just wait.
  const bool flies = lobby && (crops || feed || kind == K::STAR || kind == K::COIN || kind == K::EVENT_COIN);
  // Touch is locked during the flight. The land callback gives it back, and FlyingFinishProc does
  // the same if that callback never comes.
  if (flies && mainMenu) mainMenu->SetIsCanTouch(false);
  if (!flies) {
    *landed = true;
  } else if (crops || feed) {
    const engine::Vector3 end = invenBtnTr ? invenBtnTr->position() : pos;
    auto first = [popup] {
      if (popup) popup->SwitchInvenAni(true);
    };
    auto last = [land, popup] {
      land();
      if (popup) popup->SwitchInvenAni(false);
    };
    lobby->FlyingCrops(data.amount, pos, end, kind, parent, first, last, 1);
  } else {
    // The lobby's counters stand over the popup while the icons fly to them.
    if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->TopBtnParentChange(parent, true);
    // The earlier land is captured by copy before the assignment, so the inner call reaches the
    // old function and does not call itself.
    land = [land] {
      land();
      if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->TopBtnParentChange(nullptr, true);
    };
    int launched = 0;
    if (kind == K::STAR) launched = lobby->FlyingStar(pos, land, parent, 5);
    if (kind == K::COIN) launched = lobby->FlyingCoin(pos, land, parent);
    if (kind == K::EVENT_COIN) launched = lobby->FlyingCandy(pos, land, parent);
    // With nothing launched no icon will arrive to call land, so it is called here; otherwise the
    // counters would stay on the popup.
    if (launched <= 0) land();
  }
  StartRoutine(FlyingFinishProc(id, landed));
}

// Waits for landed, but gives up after kFlightGiveUp, so a lost callback cannot leave the claim
// unfinished. Kinds that do not fly skip the loop and get only the half-second pause.
engine::Routine FarmDeliveryTabReward::FlyingFinishProc(int rewardID, std::shared_ptr<bool> landed) {
  float waited = 0.0f;
  while (!*landed && waited < kFlightGiveUp) {
    co_await engine::NextFrame();
    waited += engine::Time::deltaTime();
  }
  if (mainMenu) mainMenu->SetIsCanTouch(true);
  co_await engine::Seconds(0.5f);
  FlyingFinish(rewardID);
}

// The claim is finished in the data first, so the incoming card is drawn from the order as it
// stands afterwards. The fly flag is cleared after the swap, and only then can OnClickGetReward
// accept this slot again.
void FarmDeliveryTabReward::FlyingFinish(int id) {
  if (farmDelivery) farmDelivery->FinishClaim(id);
  const auto slot = static_cast<size_t>(id);
  if (slot < rewardBtnList.size() && slot < tempBtn.size() && farmDelivery && farmDelivery->Order(id)) {
    UIFarmDeliveryRewardButton* shown = rewardBtnList[slot].get();
    UIFarmDeliveryRewardButton* spare = tempBtn[slot].get();
    if (shown && spare) {
      spare->transform().SetLocalPosition(shown->transform().localPosition());
      spare->gameObject()->SetActive(true);
      spare->Init(*farmDelivery->Order(id), *this, id);
      shown->StartOutAni();
      spare->StartInAni();
      spare->SetBackground(false);
      shown->SetBackground(true);
      // The slot must point at the card now on screen. If A was shown and B was the spare, B moves
      // to rewardBtnList and A to tempBtn, and the next claim turns them round again.
      std::swap(rewardBtnList[slot], tempBtn[slot]);
    }
  }
  if (mainMenu) {
    mainMenu->SetPlayingFlyAni(false, id);
    mainMenu->CheckBuyableReward();
  }
}

// Stops at the first card that can be bought, so only that one gets CheckBuyableState. With none,
// the answer depends on whether farmDelivery has something to collect.
bool FarmDeliveryTabReward::CheckBuyableReward() const {
  for (const auto& card : rewardBtnList)
    if (card && card->CanBuyItem()) {
      card->CheckBuyableState(true);
      return true;
    }
  return farmDelivery && farmDelivery->IsCollectable();
}

}  // namespace cardstead
