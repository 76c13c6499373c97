/*
 * Runs the delivery popup: a sliding strip with a crop game page and an order page, an inventory
 * that opens over them, and a countdown to the daily reset. OnAwake finds or adds the tab
 * components and parks the strip out of view; shortly after, Init gives each tab this popup,
 * refreshes the tabs and enters the opening state. From then on ChangeState recolours the buttons,
 * moves the strip and picks the countdown's title. A routine redraws the clock and refreshes the
 * pages when the day turns. The tabs and the clock work on the same user record, which stays in
 * the app's data.
 */
#include "farm/delivery/ui_popup_farmdelivery.h"

#include <algorithm>
#include <cstdio>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "farm/delivery/ui_popup_delivery_help.h"
#include "farm/farm_lobby.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"

namespace cardstead {

using ui_kit::Effect;

namespace {

// Used both to look for the package and to add it in OnKeyBack; the two must agree, or the package
// would be added again on each exit.
constexpr int kDeliveryPackageId = 125;

template <class Fn>
void Bind(engine::GameObject* go, UIPopupFarmDelivery* popup, Fn fn) {
  if (!go) return;
  engine::Ref<UIPopupFarmDelivery> self(popup);
  UIButtonEvent::Get(go)->AddClickEvent([self, fn] {
    if (self) (self.get()->*fn)();
  });
}

// Reuses the component if the node already has one, and adds it otherwise, so a tab is never
// doubled. A missing node gives an empty Ref.
template <class T>
engine::Ref<T> AddTab(engine::Transform& root, const char* path) {
  engine::GameObject* go = Node(root, path);
  if (!go) return {};
  T* tab = go->GetComponent<T>();
  return engine::Ref<T>(tab ? tab : go->AddComponent<T>());
}

}  // namespace

void UIPopupFarmDelivery::OnAwake() {
  AppManager* app = AppManager::Instance();
  // Points into the app's user data and is not owned here. It is null without an AppManager, so
  // each use tests it.
  farmDelivery = app ? &app->UserFarmDelivery() : nullptr;
  engine::Transform& t = transform();
  timeValue = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "Bot/timeValue"));
  if (timeValue) timeValue->SetText("");
  // The order matters: ChangeState compares these indexes with the DeliveryState values.
  const char* buttons[] = {"Bot/btn_inven", "Bot/btn_select", "Bot/btn_reward"};
  for (size_t i = 0; i < 3; ++i) {
    tabBtns[i] = engine::Ref<engine::GameObject>(Node(t, buttons[i]));
    if (tabBtns[i]) tabNames[i] = engine::Ref<engine::UILabel>(Child<engine::UILabel>(tabBtns[i]->transform(), "title"));
  }
  Bind(tabBtns[0].get(), this, &UIPopupFarmDelivery::SwitchInven);
  Bind(tabBtns[1].get(), this, &UIPopupFarmDelivery::ChangeTabSelect);
  Bind(tabBtns[2].get(), this, &UIPopupFarmDelivery::ChangeTabReward);
  if (tabBtns[2]) buyableMarkObj = engine::Ref<engine::GameObject>(Node(tabBtns[2]->transform(), "ui_buyableMark"));
  if (buyableMarkObj) buyableMarkObj->SetActive(false);
  // The resting height that ChangeState gives to names that are not picked.
  if (tabBtns[0]) tabOriginY = tabBtns[0]->transform().localPosition().y;

  selectTab = AddTab<FarmDeliveryTabSelect>(t, "Panel/Scroll/SelectGameBack");
  gameTab = AddTab<FarmDeliveryTabGame>(t, "PlayBack");
  rewardTab = AddTab<FarmDeliveryTabReward>(t, "Panel/Scroll/RewardBack");
  invenTab = AddTab<FarmDeliveryTabInven>(t, "InventoryBack");
  if (!selectTab) selectTab = engine::Ref<FarmDeliveryTabSelect>(gameObject()->AddComponent<FarmDeliveryTabSelect>());
  if (!rewardTab) rewardTab = engine::Ref<FarmDeliveryTabReward>(gameObject()->AddComponent<FarmDeliveryTabReward>());

  if (engine::GameObject* reward = Node(t, "Panel/Scroll/RewardBack")) {
    engine::Vector3 p = reward->transform().localPosition();
    // Puts the order page one panel width to the right of the game page, which is the distance
    // MoveStrip shifts the strip.
    p.x = kPanelWidth;
    reward->transform().SetLocalPosition(p);
  }
  scroll = engine::Ref<engine::GameObject>(Node(t, "Panel/Scroll"));
  // The strip starts one panel width to the right, so the first animated ChangeState slides it
  // into view.
  SetPanelPosBack();
  Bind(Node(t, "Top/btn_close"), this, &UIPopupFarmDelivery::OnKeyBackClick);
  isKeyBackUsed = true;
  engine::Ref<UIPopupFarmDelivery> self(this);
  // The popup may be gone before the 0.3 s are over, so the callback tests its Ref.
  engine::Tweens::Sequence().AppendInterval(0.3f).OnComplete([self] {
    if (self) self->Init();
  });
}

void UIPopupFarmDelivery::OnKeyBackClick() { OnKeyBack(); }

void UIPopupFarmDelivery::Init() {
  // A second run would start a second clock routine and initialise the tabs again.
  if (inited) return;
  inited = true;
  if (selectTab) selectTab->Init(*this);
  if (gameTab) gameTab->Init(*this);
  if (rewardTab) rewardTab->Init(*this);
  if (invenTab) invenTab->Init(*this);
  // Refreshing waits until every tab has had its Init, so no tab refreshes while another still
  // lacks its popup.
  if (selectTab) selectTab->Refresh();
  if (gameTab) gameTab->Refresh();
  if (rewardTab) rewardTab->Refresh();
  ChangeState(OpeningState, true);
  if (farmDelivery && !farmDelivery->isShowTutorial) farmDelivery->isShowTutorial = true;  // the next save writes it
  CheckBuyableReward();
  // Started last, because its daily check may refresh the tabs and needs them initialised.
  timeProc = StartRoutine(RefreshTimeProc());
}

void UIPopupFarmDelivery::SetPanelPosBack() {
  if (!scroll) return;
  engine::Vector3 p = scroll->transform().localPosition();
  p.x = kPanelWidth;
  scroll->transform().SetLocalPosition(p);
}

// Slides the strip to the page of `state`. The offset is the panel width times the state's value
// less one: a value of 1 gives x 0, a value of 2 gives one width to the left. Other states leave
// the strip where it is.
void UIPopupFarmDelivery::MoveStrip(DeliveryState state, bool isAni) {
  if (state != DeliveryState::SELECT_GAME && state != DeliveryState::SELECT_REWARD) return;
  // Without this, a quick second tap would leave two tweens pulling the strip to different places.
  tabScrollTween.Kill();
  const float x = -(kPanelWidth * static_cast<float>(static_cast<int>(state) - 1));
  if (scroll) {
    if (isAni) {
      tabScrollTween = engine::Tweens::DOLocalMoveX(scroll->transform(), x, 0.3f).SetEase(engine::Ease::OutQuart);
    } else {
      engine::Vector3 p = scroll->transform().localPosition();
      p.x = x;
      scroll->transform().SetLocalPosition(p);
    }
  }
  if (state == DeliveryState::SELECT_GAME && selectTab) selectTab->Refresh();
  if (state == DeliveryState::SELECT_REWARD && rewardTab) rewardTab->Refresh();
}

// The button and strip work happens only when the state really changes, while the title and
// refresh steps below run on each call.
void UIPopupFarmDelivery::ChangeState(DeliveryState state, bool isAni) {
  if (state != curState) {
    // An animated change skips index 0, the inventory button, whose colour SwitchInven looks
    // after. An instant change resets all three.
    for (size_t i = isAni ? 1 : 0; i < 3; ++i) {
      const bool picked = static_cast<int>(i) == static_cast<int>(state);
      if (tabNames[i]) tabNames[i]->color = picked ? tabNameSelectColor : tabNameOriginColor;
      if (tabNames[i]) {
        engine::Transform& holder = tabNames[i]->transform();
        engine::Vector3 p = holder.localPosition();
        p.y = picked ? 20.0f : tabOriginY;
        holder.SetLocalPosition(p);
      }
    }
    MoveStrip(state, isAni);
  }
  // Stored only now, because the comparison above needs the old state.
  curState = state;
  switch (state) {
    case DeliveryState::SHOW_INVENTORY:
      if (invenTab) invenTab->Refresh();
      break;
    case DeliveryState::SELECT_GAME:
      timeTitle = ui_kit::Text("delivery_card_time");
      // A full second on the timer ends the wait in RefreshTimeProc, so the new title appears on
      // the next frame and not up to a second later.
      refreshSecTimer = 1.0f;
      break;
    case DeliveryState::SELECT_REWARD:
      timeTitle = ui_kit::Text("delivery_reward_time");
      refreshSecTimer = 1.0f;
      // Also covers a call for the page already open, when MoveStrip and its refresh are skipped.
      if (rewardTab) rewardTab->Refresh();
      break;
    case DeliveryState::PLAY_GAME: break;
  }
}

void UIPopupFarmDelivery::ChangeTabSelect() {
  // The pages lie behind the open inventory, so tab taps are ignored until it closes.
  if (!IsCanTouch() || IsInvenOn) return;
  Effect(EFFECT::DELIVERY_BASKET_TOUCH);
  ChangeState(DeliveryState::SELECT_GAME, true);
}

void UIPopupFarmDelivery::ChangeTabReward() {
  if (!IsCanTouch() || IsInvenOn) return;
  Effect(EFFECT::DELIVERY_BASKET_TOUCH);
  ChangeState(DeliveryState::SELECT_REWARD, true);
}

// Toggles the inventory. Its button changes parent as well: it goes under the inventory tab's own
// parent while open, and back beside the select button when closed.
void UIPopupFarmDelivery::SwitchInven() {
  if (!IsCanTouch()) return;
  IsInvenOn = !IsInvenOn;
  engine::GameObject* button = tabBtns[0].get();
  if (IsInvenOn) {
    Effect(EFFECT::DELIVERY_BASKET_TOUCH);
    if (button && invenTab && invenTab->GetButtonParent()) button->transform().SetParent(invenTab->GetButtonParent(), true);
    if (invenTab) invenTab->ShowInven(true);
  } else {
    if (button && tabBtns[1] && tabBtns[1]->transform().parent())
      button->transform().SetParent(tabBtns[1]->transform().parent(), true);
    if (invenTab) invenTab->ShowInven(false);
    // Makes sure the button is visible again once it is back in the tab row, even if it was hidden
    // in the meantime.
    if (button) button->SetActive(true);
  }
  if (tabNames[0]) tabNames[0]->color = IsInvenOn ? tabNameSelectColor : tabNameOriginColor;
}

// Starts or stops the button's pulse. The scale is reset because a killed tween can stop anywhere
// between 1 and 1.12. One pulse takes 0.24 s and repeats until the next call.
void UIPopupFarmDelivery::SwitchInvenAni(bool on) {
  invenAni.Kill();
  engine::GameObject* button = tabBtns[0].get();
  if (!button) return;
  button->transform().SetLocalScale({1, 1, 1});
  if (!on) return;
  invenAni = engine::Tweens::Sequence();
  invenAni.Append(engine::Tweens::DOScale(button->transform(), engine::Vector3{1.12f, 1.12f, 1}, 0.12f));
  invenAni.Append(engine::Tweens::DOScale(button->transform(), engine::Vector3{1, 1, 1}, 0.12f));
  invenAni.SetLoops(-1);
}

void UIPopupFarmDelivery::OnClickHelp() {
  if (!IsCanTouch() || IsInvenOn) return;
  Effect(EFFECT::BUTTON_CLICK);
  UIPopupBase* help = UIPopupBase::Push(std::string("ui_popup_deliveryhelp"));
  if (!help) return;
  // Chosen straight after the push, so the help popup's OnStart finds a tab already set and does
  // not fall back to the first one.
  if (auto* pages = dynamic_cast<UIPopupDeliveryHelp*>(help))
    pages->SetTabMenuChange(curState == DeliveryState::SELECT_REWARD ? UIPopupDeliveryHelp::TabMenu::Delivery
                                                                      : UIPopupDeliveryHelp::TabMenu::Collect,
                            true);
  help->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

// Without a reward tab the mark is simply hidden.
void UIPopupFarmDelivery::CheckBuyableReward() {
  const bool buyable = rewardTab && rewardTab->CheckBuyableReward();
  if (buyableMarkObj) buyableMarkObj->SetActive(buyable);
}

// Steps back one level at a time: an open inventory closes first, then the popup itself is left.
// It does nothing in the other states, such as during a game. Each path returns false, because
// whatever closing is needed has been done here.
bool UIPopupFarmDelivery::OnKeyBack() {
  if (!IsCanTouch()) return false;
  if (curState == DeliveryState::SELECT_GAME || curState == DeliveryState::SELECT_REWARD) {
    if (IsInvenOn) {
      SwitchInven();
      return false;
    }
    // Leaving waits until the fly animations have finished.
    if (IsPlayingFlyAni()) return false;
    if (AppManager* app = AppManager::Instance()) {
      const auto& packages = app->UserItem().GetLimitpackageDataList();
      // The package is added only if the user's list does not hold it yet, so leaving the popup
      // again does not add another.
      const bool held = std::any_of(packages.begin(), packages.end(),
                                    [](const UserLimitPackageData& p) { return p.itemID == kDeliveryPackageId; });
      if (!held) app->UserItem().AddLimitPackage(UserLimitPackageData(kDeliveryPackageId, 48, AppManager::Now()));
    }
    // While the bike or a rider is on its way out, the popup closes itself instead of changing to
    // the hub. An index of -1 means that no rider is leaving.
    if (playQuinnOutAni || playRiderOutIdx != -1) {
      Effect(EFFECT::BUTTON_CLICK);
      PopupClose();
      return false;
    }
    // Without the hub's screen the popup closes, so the back key always leads out.
    UIPopupBase* hub = ChangePopup("ui_popup_farmmanage");
    handedToFarmHub = hub != nullptr;
    if (!hub) {
      PopupClose();
      return false;
    }
    // The hub took this popup's place without its close handler: it needs one of its own to
    // leave the stack, and the lobby's opens the delivery offer after it.
    IFarmLobby* lobby = FarmLobby();
    if (!lobby || !lobby->SetDeliveryFarmManagePopup(*hub))
      hub->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    return false;
  }
  return false;
}

// Each id has its own flag, so animations that overlap do not clear one another. An id outside the
// array is ignored.
void UIPopupFarmDelivery::SetPlayingFlyAni(bool play, int id) {
  if (id >= 0 && id < static_cast<int>(isPlayingFlyAni.size())) isPlayingFlyAni[static_cast<size_t>(id)] = play;
}

bool UIPopupFarmDelivery::IsPlayingFlyAni() const {
  return std::any_of(isPlayingFlyAni.begin(), isPlayingFlyAni.end(), [](bool b) { return b; });
}

void UIPopupFarmDelivery::ChangeTimeTitle(std::string text) {
  timeTitle = std::move(text);
  // Forces a redraw on the next frame, as in ChangeState.
  refreshSecTimer = 1.0f;
}

// Cuts the ticks down to whole seconds and treats a negative rest as zero. 3725 seconds give
// "01:02:05"; the hours do not wrap at a day, so 90000 seconds give "25:00:00".
std::string UIPopupFarmDelivery::CountdownText(const std::string& title, int64_t ticksLeft) {
  const int64_t secs = std::max<int64_t>(0, ticksLeft) / kTicksPerSecond;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(secs / 3600),
                static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
  return title + " " + buf;
}

// Redraws the clock about once a second until the reset time, then checks for the new day and
// starts over. With no user record the time left counts as 0, so it passes through once a frame
// and draws nothing.
engine::Routine UIPopupFarmDelivery::RefreshTimeProc() {
  auto left = [this] { return farmDelivery ? farmDelivery->refreshTime - AppManager::Now() : 0; };
  for (;;) {
    ShowTimeLeft();
    while (left() > 0) {
      refreshSecTimer = 0.0f;
      ShowTimeLeft();
      while (refreshSecTimer < 1.0f) {
        co_await engine::NextFrame();
        // The timer is a member so that ChangeState and ChangeTimeTitle can cut this wait short.
        refreshSecTimer += engine::Time::deltaTime();
      }
    }
    ShowTimeLeft();
    RefreshDaily();
    // The next count starts a frame later, so a clock that stays past the reset cannot spin here.
    co_await engine::NextFrame();
  }
}

void UIPopupFarmDelivery::ShowTimeLeft() {
  if (timeValue && farmDelivery) timeValue->SetText(CountdownText(timeTitle, farmDelivery->refreshTime - AppManager::Now()));
}

// CheckNextDay decides whether the day has turned; if it has not, the pages are left alone. That
// makes the call harmless on every pass of the clock routine.
void UIPopupFarmDelivery::RefreshDaily() {
  if (!farmDelivery || !farmDelivery->CheckNextDay()) return;
  if (rewardTab) rewardTab->Refresh();
  if (selectTab) selectTab->Refresh();
}

void UIPopupFarmDelivery::SendFirebaseEventGameStart(int cost) {
  // Kept so that the win event can name the same price: a game started at 12 is logged on a win as
  // "DELIVERY_WIN_12".
  playCost = cost;
  if (auto* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendLog("DELEVERY_START_" + std::to_string(cost), "value", 1);
}

void UIPopupFarmDelivery::SendFirebaseEventGameClear() {
  if (auto* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendLog("DELEVERY_WIN_" + std::to_string(playCost), "value", 1);
  // Reset after use, so the price does not carry over to a later event.
  playCost = 0;
}

// Records the game in the user data; playCost above is a separate value that names the analytics
// events.
void UIPopupFarmDelivery::OnGameClear(int index) {
  if (farmDelivery) farmDelivery->SetPlayCost(index);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupFarmDelivery>("UIPopupFarmDelivery").Inherits<UIPopupBase>());

}  // namespace cardstead
