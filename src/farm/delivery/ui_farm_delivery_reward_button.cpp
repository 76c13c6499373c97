/*
 * Shows one order of the delivery list as a card and keeps it in step with the stored record. Init
 * copies the order, switches on the face for its state and fills that face in; taps go to the
 * orders tab with the slot's index, unless touch is off or the inventory panel is open. An order
 * on its way runs a countdown that marks the stored order finished and starts the flip. The flip
 * leads to ChangeState, which reads the record afresh and goes through Init again, so the card's
 * copy can lag behind the record until that redraw.
 */
#include "farm/delivery/ui_farm_delivery_reward_button.h"

#include <cstdio>
#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "farm/delivery/farm_delivery_tabs.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"
#include "ui/ui_number_format.h"

namespace cardstead {

namespace {

// A design reward's amount is the design's id, not a count: it shows none.
std::string AmountText(const FarmDeliveryRewardData& d) {
  using K = DELIVERY_REWARD_KIND;
  // An order without reward data is treated as a crop here, so its amount is still shown as a
  // number.
  const K kind = d.rewardData ? d.rewardData->itemtype : K::DELIVERY_TOMATO;
  if (kind == K::CARD_FRONT || kind == K::CARD_BACK || kind == K::CARD_TABLE) return "";
  return FormatN0(d.amount);
}

template <class T>
engine::Ref<T> Find(engine::Transform& root, std::string_view path) {
  return engine::Ref<T>(Child<T>(root, path));
}

void ShowSprite(engine::UISprite* sprite, const std::string& name) {
  if (!sprite) return;
  sprite->SetSprite(name);
  sprite->MakePixelPerfect();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// Spreads the shown materials across the row: one sits at -8, two at -50 and 50, three at -75, 0
// and 75.
float UIFarmDeliveryRewardButton::MaterialX(int count, int i) {
  switch (count) {
    case 1: return -8.0f + 80.0f * static_cast<float>(i);
    case 2: return -50.0f + 100.0f * static_cast<float>(i);
    default: return -75.0f + 75.0f * static_cast<float>(i);
  }
}

std::string UIFarmDeliveryRewardButton::TimeText(int64_t ticksLeft) {
  // Overdue times count as zero and part seconds are dropped: 3725.9 seconds left reads 01:02:05.
  // Hours do not roll over into days, so 100 hours reads 100:00:00.
  const int64_t secs = std::max<int64_t>(0, ticksLeft) / kTicksPerSecond;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(secs / 3600),
                static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
  return buf;
}

void UIFarmDeliveryRewardButton::Wake() {
  // Both Awake and Init come through here, whichever is first. A second pass would bind the
  // buttons twice and list the colliders twice.
  if (woken) return;
  woken = true;
  AppManager* app = AppManager::Instance();
  farmDelivery = app ? &app->UserFarmDelivery() : nullptr;
  engine::Transform& t = transform();
  normalBg = engine::Ref<engine::GameObject>(Node(t, "root/ui_normalBg"));
  finishBg = engine::Ref<engine::GameObject>(Node(t, "root/ui_finishBg"));
  orderBg = engine::Ref<engine::GameObject>(Node(t, "root/ui_orderBg"));
  deliveryBg = engine::Ref<engine::GameObject>(Node(t, "root/ui_deliveryBg"));
  charObj = engine::Ref<engine::GameObject>(Node(t, "root/ui_char"));
  charSpr = Find<engine::UISprite>(t, "root/ui_char");
  normalIcon = Find<engine::UISprite>(t, "root/ui_normalBg/ui_icon");
  normalAmount = Find<engine::UILabel>(t, "root/ui_normalBg/ui_amount");
  bigDeal = engine::Ref<engine::GameObject>(Node(t, "root/ui_normalBg/ui_bigdeal"));
  season = engine::Ref<engine::GameObject>(Node(t, "root/ui_normalBg/ui_season"));
  seasonLabel = Find<engine::UILabel>(t, "root/ui_normalBg/ui_season/ui_seasonlabel");
  for (size_t i = 0; i < 3; ++i) {
    const std::string slot = "root/ui_normalBg/btn_materialBack/material_" + std::to_string(i);
    materialInfo[i] = engine::Ref<engine::GameObject>(Node(t, slot));
    materialIcon[i] = Find<engine::UISprite>(t, slot + "/icon");
    materialAmount[i] = Find<engine::UILabel>(t, slot + "/amount");
  }
  buyBtnSpr = Find<engine::UISprite>(t, "root/ui_normalBg/btn_materialBack");
  buyBtnColor = Find<HueButtonColor>(t, "root/ui_normalBg/btn_materialBack");
  qSprite = Find<engine::UISprite>(t, "root/Q");
  finishIcon = Find<engine::UISprite>(t, "root/ui_finishBg/ui_icon");
  finishAmount = Find<engine::UILabel>(t, "root/ui_finishBg/ui_amount");
  deliveryIcon = Find<engine::UISprite>(t, "root/ui_deliveryBg/ui_icon");
  timeValue = Find<engine::UILabel>(t, "root/ui_deliveryBg/ui_timeBack/ui_timeValue");
  ani = engine::Ref<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
  // Remembers which widgets had a collider at the start, because SetBackground turns exactly these
  // off and on. It has to run before SetNormalState can switch the send button's collider off, or
  // that button would be missing from the list.
  for (engine::UIWidget* w : gameObject()->GetComponentsInChildren<engine::UIWidget>(true))
    if (w->hasCollider) colliders.emplace_back(w);
  SetActive(normalBg, true);
  SetActive(finishBg, true);
  SetActive(orderBg, true);
  SetActive(deliveryBg, true);
  SetActive(charObj, true);
  engine::Ref<UIFarmDeliveryRewardButton> self(this);
  auto bind = [&](const char* path, void (UIFarmDeliveryRewardButton::*fn)()) {
    // A node the template lacks is skipped, so the other buttons still work.
    if (engine::GameObject* go = Node(t, path))
      UIButtonEvent::Get(go)->AddClickEvent([self, fn] {
        if (self) (self.get()->*fn)();
      });
  };
  bind("root/ui_normalBg/btn_materialBack", &UIFarmDeliveryRewardButton::OnClickBuyBtn);
  bind("root/ui_finishBg/btn_getReward", &UIFarmDeliveryRewardButton::OnClickFinishBtn);
  bind("root/ui_orderBg/btn_addOrder", &UIFarmDeliveryRewardButton::OnClickAddOrderBtn);
  bind("root/ui_deliveryBg", &UIFarmDeliveryRewardButton::RewardTimeFast);
}

// Redraws the whole card for the given order. The card works on its own copy, so a change meant to
// last has to be written to the stored order too.
void UIFarmDeliveryRewardButton::Init(const FarmDeliveryRewardData& rewardData, FarmDeliveryTabReward& menu, int idx) {
  Wake();
  tabMenu = engine::Ref<FarmDeliveryTabReward>(&menu);
  // When ChangeState finds no stored order it passes in this same field, so the assignment must
  // stay harmless on itself.
  data = rewardData;
  id = idx;
  IsCanTouch = true;
  AppManager* app = AppManager::Instance();
  bool converted = false;
  // Remembered because drawing the finished face can bring the bike home; the comparison below
  // then decides whether to save.
  const int quinnBefore = farmDelivery ? farmDelivery->quinnDeliveryIndex : -1;
  // A season coin order past the event's grace time pays the same amount in coins, for good.
  if (data.rewardData && data.rewardData->itemtype == DELIVERY_REWARD_KIND::EVENT_COIN && app &&
      !app->IsEventDateValidate()) {
    ExportDeliveryReward coins = data.rewardData->Clone();
    coins.itemtype = DELIVERY_REWARD_KIND::COIN;
    data.rewardData = coins;
    // The stored order gets the coins as well as the card's copy; otherwise the save below would
    // keep the season coin.
    if (FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(id) : nullptr) order->rewardData = coins;
    converted = true;
  }
  const DeliveryRewardState state = data.curState;
  SetActive(normalBg, state == DeliveryRewardState::NONE);
  SetActive(charObj, state == DeliveryRewardState::NONE);
  SetActive(finishBg, state == DeliveryRewardState::GET_REWARD);
  SetActive(deliveryBg, state == DeliveryRewardState::IN_DELIVERY);
  SetActive(orderBg, state == DeliveryRewardState::ADD_ORDER);
  if (charSpr && data.rewardData)
    charSpr->SetSprite(DataManager::GetDeliveryCharSprName(data.rewardData->npcid.value_or("")));
  // A card that is no longer on its way must not keep counting. One that still is gets its old
  // countdown replaced in SetDeliveryState.
  if (state != DeliveryRewardState::IN_DELIVERY && timerProc) StopRoutine(timerProc);
  switch (state) {
    case DeliveryRewardState::GET_REWARD: SetFinishState(); break;
    case DeliveryRewardState::IN_DELIVERY: SetDeliveryState(); break;
    case DeliveryRewardState::NONE: SetNormalState(); break;
    case DeliveryRewardState::ADD_ORDER: SetAddOrderState(); break;
  }
  // Saved when the card changed the record; eight cards redrawn change nothing else.
  if (app && (converted || (farmDelivery && farmDelivery->quinnDeliveryIndex != quinnBefore))) app->UserInfoSave();
  if (menu.mainMenu) menu.mainMenu->CheckBuyableReward();
}

void UIFarmDeliveryRewardButton::SetNormalState() {
  if (!data.rewardData) return;
  const ExportDeliveryReward& row = *data.rewardData;
  ShowSprite(normalIcon.get(), DataManager::GetDeliveryCropsSprName(row.itemtype));
  if (normalAmount) normalAmount->SetText(AmountText(data));
  SetActive(bigDeal, data.isBigDealItem);
  // Both season types carry the limited mark, but a big deal order shows the big deal mark
  // instead, so the two marks are not on together.
  const bool limited = row.seasontype == DELIVERY_REWARD_SEASON::SEASON || row.seasontype == DELIVERY_REWARD_SEASON::NONE_SEASON;
  SetActive(season, !data.isBigDealItem && limited);
  if (seasonLabel && limited) {
    DataManager* dm = DataManager::Instance();
    seasonLabel->SetText(dm ? dm->GetGameText("delivery_limit_item").value_or("delivery_limit_item") : "");
  }
  // Ids and amounts are paired by position, so the shorter list sets the count: three ids with two
  // amounts show two materials, spaced as for two.
  const int count = static_cast<int>(std::min(data.materialIDs.size(), data.materialAmount.size()));
  for (int i = 0; i < 3; ++i) {
    const auto slot = static_cast<size_t>(i);
    const bool shown = i < count;
    SetActive(materialInfo[slot], shown);
    if (!shown || !materialInfo[slot]) continue;
    engine::Transform& mt = materialInfo[slot]->transform();
    engine::Vector3 p = mt.localPosition();
    p.x = MaterialX(count, i);
    mt.SetLocalPosition(p);
    if (materialIcon[slot]) materialIcon[slot]->SetSprite(DataManager::GetDeliveryCropsSprName(data.materialIDs[slot]));
    if (engine::UILabel* label = materialAmount[slot].get()) {
      label->SetText(FormatN0(data.materialAmount[slot]));
      // Each amount is coloured by its own stock, while the send button needs all of them: with 5
      // potatoes in stock and 6 asked, that label turns red and the button greys out.
      const bool stocked = farmDelivery && farmDelivery->GetCropsCount(data.materialIDs[slot]) >= data.materialAmount[slot];
      label->color = stocked ? buyMatEnableColor : buyMatDisableColor;
    }
  }
  // Kept so that CheckBuyableState can tell whether the drawn button is out of date.
  buyable = CanBuyItem();
  if (buyBtnSpr) {
    // Without its collider the button takes no taps, so an order short of materials cannot open
    // the send dialog from here.
    buyBtnSpr->hasCollider = buyable;
    buyBtnSpr->color = buyable ? buyBtnEnableColor : buyBtnDisableColor;
  }
  if (buyBtnColor) buyBtnColor->SetDefaultColor(buyable ? buyBtnEnableColor : buyBtnDisableColor);
}

void UIFarmDeliveryRewardButton::SetDeliveryState() {
  const bool isQuinn = farmDelivery && farmDelivery->quinnDeliveryIndex == id;
  ShowSprite(deliveryIcon.get(), isQuinn ? "icon_bike_quinn" : "icon_bike_common");
  if (qSprite && deliveryBg)
    if (auto* bg = deliveryBg->GetComponent<engine::UISprite>()) qSprite->color = bg->color;
  // A redraw while the rider is still out would otherwise leave two countdowns running, and each
  // would finish the order and flip the card.
  if (timerProc) StopRoutine(timerProc);
  timerProc = StartRoutine(DeliveryTimeCheck(isQuinn));
}

void UIFarmDeliveryRewardButton::SetFinishState() {
  if (qSprite && finishBg)
    if (auto* bg = finishBg->GetComponent<engine::UISprite>()) qSprite->color = bg->color;
  if (data.rewardData) ShowSprite(finishIcon.get(), DataManager::GetDeliveryCropsSprName(data.rewardData->itemtype));
  if (finishAmount) finishAmount->SetText(AmountText(data));
  // This can change which slot the bike is assigned to; Init compares that index before and after,
  // and saves if it moved.
  if (farmDelivery) farmDelivery->QuinnReturnCheck(id);
}

// Answers whether the card has something to act on now. A finished order counts without a look at
// its materials, an order on its way or an empty slot does not, and an open order with no
// materials passes.
bool UIFarmDeliveryRewardButton::CanBuyItem() const {
  if (!data.rewardData || !farmDelivery) return false;
  if (data.curState == DeliveryRewardState::GET_REWARD) return true;
  if (data.curState != DeliveryRewardState::NONE) return false;
  for (size_t i = 0; i < data.materialIDs.size() && i < data.materialAmount.size(); ++i)
    if (farmDelivery->GetCropsCount(data.materialIDs[i]) < data.materialAmount[i]) return false;
  return true;
}

void UIFarmDeliveryRewardButton::CheckBuyableState(bool canBuy) {
  // Redraws only when the answer differs from what is drawn. SetNormalState works the value out
  // again itself, so canBuy serves just for the comparison.
  if (data.curState == DeliveryRewardState::NONE && canBuy != buyable) SetNormalState();
}

namespace {
// The shared gate for the four buttons. The tab is tested first because the inventory check goes
// through it.
bool Touchable(const UIFarmDeliveryRewardButton& b) {
  return b.tabMenu && b.IsCanTouch && !b.tabMenu->IsInvenOn();
}
}  // namespace

void UIFarmDeliveryRewardButton::OnClickBuyBtn() {
  if (Touchable(*this)) tabMenu->OnClickRewardBtn(id);
}

void UIFarmDeliveryRewardButton::OnClickFinishBtn() {
  if (!Touchable(*this)) return;
  // Hands the tab the icon's place on screen, or the card's own centre when there is no icon.
  const engine::Vector3 pos = finishIcon ? finishIcon->transform().position() : transform().position();
  tabMenu->OnClickGetRewardBtn(*this, id, pos);
}

void UIFarmDeliveryRewardButton::OnClickAddOrderBtn() {
  if (Touchable(*this)) tabMenu->OnClickAddOrderBtn(id);
}

void UIFarmDeliveryRewardButton::RewardTimeFast() {
  if (Touchable(*this)) tabMenu->OnClickDeliveryFastBtn(id);
}

void UIFarmDeliveryRewardButton::SetBackground(bool back) {
  // The loop gives every remembered collider back, the send button's included, so the correction
  // for an unaffordable order has to follow it.
  for (auto& c : colliders)
    if (c) c->hasCollider = !back;
  // The send button's collider follows its order, not the slot's role.
  if (!back && data.curState == DeliveryRewardState::NONE && buyBtnSpr) buyBtnSpr->hasCollider = buyable;
}

void UIFarmDeliveryRewardButton::StartFlipAni() {
  ui_kit::Effect(EFFECT::DELIVERY_FLIP_REWARD_CARD);
  playingFlipAni = true;
  // When the clip does play, this returns with the old face still showing, and playingFlipAni
  // stays set until ChangeState runs.
  if (!ani || !ani->Play(aniNameFlip)) ChangeState();  // no clip: the face changes at once
}

void UIFarmDeliveryRewardButton::ChangeState() {
  playingFlipAni = false;
  if (!tabMenu) return;
  // The slot's order as it stands now: the turn shows what the send, order or return made of it.
  FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(id) : nullptr;
  // Falls back to the card's own copy when the record has no order for this slot.
  Init(order ? *order : data, *tabMenu, id);
}

void UIFarmDeliveryRewardButton::StartInAni() {
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  if (ani) ani->Play(aniNameIn);
}

void UIFarmDeliveryRewardButton::StartOutAni() {
  if (ani) ani->Play(aniNameOut);
}

void UIFarmDeliveryRewardButton::SetActiveWidgt(int on) {
  // Takes a number rather than a bool: 1 enables the widget and any other value disables it.
  if (auto* w = gameObject()->GetComponent<engine::UIWidget>()) w->SetEnabled(on == 1);
}

// Counts down to the order's finish time, then marks it collectable and turns the card. isQuinn is
// fixed when the countdown starts, so the right return check runs even if the bike's index has
// changed by then.
engine::Routine UIFarmDeliveryRewardButton::DeliveryTimeCheck(bool isQuinn) {
  auto left = [this] {
    const FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(id) : nullptr;
    // Read from the record on each step, so a finish time moved forward by a speed-up is noticed
    // within about half a second. A vanished order gives 0 and ends the wait.
    return order ? order->finishTime - AppManager::Now() : 0;
  };
  int64_t remain = left();
  if (timeValue) timeValue->SetText("00:00:00");
  // Ends with up to a second still to go: at 1.4 seconds left it waits another half second, then
  // sees 0.9 and stops.
  while (remain > kTicksPerSecond) {
    remain = left();
    if (timeValue) timeValue->SetText(TimeText(remain));
    co_await engine::Seconds(0.5f);
  }
  if (timeValue) timeValue->SetText("00:00:00");
  // The state is checked again because the order may have moved on during the wait; a slot already
  // collected or emptied must not become collectable.
  if (FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(id) : nullptr;
      order && order->curState == DeliveryRewardState::IN_DELIVERY) {
    order->finishTime = -1;
    order->curState = DeliveryRewardState::GET_REWARD;
  }
  if (isQuinn && farmDelivery) farmDelivery->QuinnReturnCheck(id);
  if (!isQuinn && tabMenu) tabMenu->RiderReturnCheck(id);
  timerProc = {};  // ending: the redraw at the turn must not stop this routine from inside
  // With no clip to play, this redraws the card before it returns, and Init would then stop a
  // countdown whose handle was still set.
  StartFlipAni();
}

// StartFlipAni calls ChangeState directly only when no clip plays, so with a clip the redraw
// depends on this registered name.
CARDSTEAD_REGISTER(engine::Register<UIFarmDeliveryRewardButton>("UIFarmDeliveryRewardButton")
                       .Method("ChangeState", &UIFarmDeliveryRewardButton::ChangeState)
                       .Method("StartIdleAni", &UIFarmDeliveryRewardButton::StartIdleAni));

}  // namespace cardstead
