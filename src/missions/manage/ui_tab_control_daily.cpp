/*
 * Runs the daily missions page: a sorted mission list, a points bar with five milestone boxes and
 * a countdown to the next draw. Init finds the nodes and points rewardList and dataList at the
 * lists inside the user's record; OnEnter then builds the recycled list and starts the timer. A
 * click on a finished row claims through DataMissionAllGet, which sorts the list again and
 * animates the bar. A click on the reward button claims one box and redraws the bar at once. Both
 * need a popup that accepts touches, which a reward flight switches off until the first landing.
 */
#include "missions/manage/ui_tab_control_daily.h"

#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/resource_helper.h"
#include "missions/manage/daily_tab_rules.h"
#include "missions/manage/manage_basics.h"
#include "missions/manage/mission_manage_lobby.h"
#include "missions/mission_claims.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_number_format.h"

namespace cardstead {

using manage_parts::Rgb;

// Entry 0 is the active look and entry 1 the inactive one, the same order as the button and deco
// sprite names that SetButton picks with one index.
const std::array<engine::Color, 2> UITabControlDaily::rewardNameColor = {engine::Color{1, 1, 1, 1},
                                                                         engine::Color{0.4f, 0.3333f, 0.1176f, 1}};

namespace {

// In seconds: how long the points bar runs, how long a box takes to change size, and the wait
// between two countdown updates.
constexpr float kDailyBarSeconds = 0.5f, kDailyBoxSeconds = 0.3f, kDailyTimerStep = 0.5f;

// Without an analytics instance the event is dropped silently, so callers need no check of their
// own.
void DailySendLog(const std::string& name) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog(name);
}

// Pads to the form used in the node names: 1 gives "01", so the first box is looked up as
// "Top/reward01".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// ---- the page ----

UserDailyMissionData* UITabControlDaily::Record() const {
  // Looked up again on each call instead of being kept. The answer is null while there is no
  // AppManager, and the callers test for that.
  AppManager* app = AppManager::Instance();
  return app ? &app->UserDailyMission() : nullptr;
}

// The index used for the look of the boxes. It passes 0 as the helper's second argument, where
// curRewardIndex is computed with 5, so the two are not interchangeable.
int UITabControlDaily::GetCurrentRewardIndex() const {
  return rewardList ? daily_tab::FirstUnclaimedBox(*rewardList, 0) : 0;
}

void UITabControlDaily::Init() {
  if (isInit) return;
  isInit = true;
  UserDailyMissionData* record = Record();
  if (record) {
    // Both pointers lead into the user's record, so sorting or claiming here changes the record
    // itself and not a copy.
    rewardList = &record->currentDailyReward;
    dataList = &record->currentDailyMission;
  }
  // Taken once before the loop, so that all five boxes are drawn against the same current index.
  const int cur = GetCurrentRewardIndex();
  engine::Transform& t = transform();
  listScroll = Child<engine::UIScrollView>(t, "List");
  itemTemplate = Node(t, "List/ui_item");
  progressBar = Child<engine::UISprite>(t, "Top/progress");
  pointLabel = Child<engine::UILabel>(t, "Top/progress/Label_point_bg/Label_point");
  timeLabel = Child<engine::UILabel>(t, "Top/timeBg/timeLabel");
  for (int i = 0; i < 5; ++i) {
    const std::string n = TwoDigits(i + 1);
    if (engine::GameObject* go = Node(t, "Top/reward" + n)) {
      DailyRewardBox* box = go->GetComponent<DailyRewardBox>();
      if (!box) box = go->AddComponent<DailyRewardBox>();
      box->Find();
      // A box without an entry in the reward list keeps its node and component but gets no data.
      if (rewardList && static_cast<size_t>(i) < rewardList->size()) box->SetData((*rewardList)[static_cast<size_t>(i)], i, cur);
      rewardBoxList[static_cast<size_t>(i)] = box;
    }
    const std::string m = "Top/progress/icon_milestone_" + n;
    milestones[static_cast<size_t>(i)].label = Child<engine::UILabel>(t, m + "/Label");
    milestones[static_cast<size_t>(i)].fx = Child<engine::ParticleSystem>(t, m + "/fx_starbank_full");
    milestones[static_cast<size_t>(i)].sprite = Child<engine::UISprite>(t, m + "/sprite_complete");
  }
  rewardBtn = Child<engine::UISprite>(t, "Top/btn_reward");
  rewardBtnAni = Child<engine::Animation>(t, "Top/btn_reward");
  rewardName = Child<engine::UILabel>(t, "Top/btn_reward/rewardName");
  decoL = Child<engine::UISprite>(t, "Top/decoL");
  decoR = Child<engine::UISprite>(t, "Top/decoR");
  if (rewardBtn) manage_parts::Bind(rewardBtn->gameObject(), this, &UITabControlDaily::OnClickRewardBtn);
  if (rewardName) rewardName->SetText(ui_kit::Text("getreward"));
}

void UITabControlDaily::OnEnter() {
  // The list and the timer are set up on the first entry that has mission data. Later entries skip
  // this block and only refresh the bar and send the log event.
  if (!isSetData && dataList) {
    isSetData = true;
    // Sorted before the item count and the first rows are asked for, so the list starts in its
    // final order.
    daily_tab::SortMissions(*dataList);
    if (itemTemplate) itemTemplate->SetActive(false);
    if (listScroll) {
      _recycleScrollView = std::make_unique<CUIListView>();
      _recycleScrollView->m_scItemList = listScroll->gameObject();
      _recycleScrollView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/DailyMissionItem");
      _recycleScrollView->m_AddRowORColumn = 3;
      // The callbacks hold a reference to the page and test it on each call. The row callback also
      // tests the index, because the record's list can be a different length by the time a row is
      // drawn.
      engine::Ref<UITabControlDaily> self(this);
      _recycleScrollView->OnGetItemCount = [self] { return self && self->dataList ? static_cast<int>(self->dataList->size()) : 0; };
      _recycleScrollView->OnUpdateItem = [self](int index, engine::GameObject* item) {
        if (!self || !item || !self->dataList || index < 0 || static_cast<size_t>(index) >= self->dataList->size()) return;
        // List items are reused for other indexes, so the row component is added only the first
        // time and found again after that.
        UIDailyMissionItem* row = item->GetComponent<UIDailyMissionItem>();
        if (!row) row = item->AddComponent<UIDailyMissionItem>();
        row->SetData((*self->dataList)[static_cast<size_t>(index)], index, self.get());
      };
      _recycleScrollView->SetItemCount(static_cast<int>(dataList->size()));
      _recycleScrollView->Init();
      _recycleScrollView->Reset();
      StartRoutine(ResetNextFrame());
    }
    StartTimer(true);
  }
  StartProgress(false);
  DailySendLog("daily_misson");
}

// Resets the list a second time, one frame after OnEnter did. The list is tested after the wait
// because OnDestroy may have released it in the meantime.
engine::Routine UITabControlDaily::ResetNextFrame() {
  co_await engine::NextFrame();
  if (_recycleScrollView) _recycleScrollView->Reset();
}

void UITabControlDaily::OnDestroy() { _recycleScrollView.reset(); }

// Sorts the record's own list in place, then has the visible rows filled again in the new order.
void UITabControlDaily::ReloadList() {
  if (dataList) daily_tab::SortMissions(*dataList);
  if (_recycleScrollView) _recycleScrollView->Reset();
}

// Claims first, then redraws, then saves. The last save has to follow GetPoint, because the sort
// that changes the stored order happens in there. When nothing was claimed the save is skipped,
// though the page is still redrawn.
void UITabControlDaily::DataMissionAllGet() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // The claims, their reports and the one save are the record's; the page shows the result.
  const mission_claims::ClaimResult claimed = mission_claims::ClaimAllDailyMissions(*app);
  if (claimed.petMissionChanged)
    if (IMissionManageLobby* lobby = FirstHandler<IMissionManageLobby>()) lobby->CheckNoti();
  GetPoint(0);
  // The new order is the lobby widget's too: keep it.
  if (claimed.claimed > 0) app->UserInfoSave();
}

// The argument is ignored: the points are read from the record, which the claim has already
// updated. That is why the caller can pass 0.
void UITabControlDaily::GetPoint(int /*point*/) {
  ReloadList();
  if (PopupParent) PopupParent->CheckNoti();
  StartProgress(true);
}

// Stops a running animation first, so two of them never move the bar together. A new animation
// starts from wherever the bar was left, while the plain refresh sets the final state at once.
void UITabControlDaily::StartProgress(bool isAni) {
  progressProc.Stop();
  if (isAni)
    progressProc = StartRoutine(ProgressAnimation());
  else
    ProgressRefresh();
}

// Sets the button's collider, sprites, name colour and animation together. The collider doubles as
// the record of the current state: the animation is started only when the button goes from off to
// on, so repeated refreshes don't restart it. With allDone the text changes too, and the button is
// switched off whatever active says.
void UITabControlDaily::SetButton(bool active, bool allDone) {
  if (allDone) {
    manage_parts::Stop(rewardBtnAni.get());
    // The animation can stop in the middle of a pulse, so the scale is put back to 1 by hand.
    if (rewardBtn) rewardBtn->transform().SetLocalScale({1, 1, 1});
    if (rewardName) rewardName->SetText(ui_kit::Text("missioncomplete"));
    active = false;
  }
  if (!active) {
    manage_parts::Stop(rewardBtnAni.get());
    if (rewardBtn) rewardBtn->transform().SetLocalScale({1, 1, 1});
  } else if (rewardBtn && !rewardBtn->hasCollider) {
    manage_parts::Play(rewardBtnAni.get());
  }
  const int look = active ? 0 : 1;
  if (rewardBtn) {
    rewardBtn->hasCollider = active;
    rewardBtn->SetSprite(btnSprNames[look]);
  }
  for (engine::UISprite* deco : {decoL.get(), decoR.get()})
    if (deco) deco->SetSprite(btnDecoSprNames[look]);
  if (rewardName) rewardName->color = rewardNameColor[static_cast<size_t>(look)];
}

// Draws the whole points area from the record without animation. Init must have set rewardList,
// otherwise nothing is drawn.
void UITabControlDaily::ProgressRefresh() {
  UserDailyMissionData* record = Record();
  if (!record || !rewardList) return;
  const int p = record->_dailyPoint;
  if (pointLabel) pointLabel->SetText(std::to_string(p));
  const daily_tab::Bar bar = daily_tab::BarFor(p, *rewardList);
  if (progressBar) progressBar->fillAmount = bar.value;
  const int first = GetCurrentRewardIndex();
  for (int i = 0; i < 5; ++i)
    if (DailyRewardBox* box = rewardBoxList[static_cast<size_t>(i)].get())
      if (static_cast<size_t>(i) < rewardList->size()) box->SetData((*rewardList)[static_cast<size_t>(i)], i, first);
  // OnClickRewardBtn and ProgressAnimation read 5 or more as no box left to claim, so this call
  // passes 5 and not 0.
  curRewardIndex = daily_tab::FirstUnclaimedBox(*rewardList, 5);
  for (int i = 0; i < 5; ++i) {
    Milestone& m = milestones[static_cast<size_t>(i)];
    const bool reached = i < bar.markers;
    if (m.sprite) m.sprite->SetSprite(mileStoneSprNames[reached ? 0 : 1]);
    // The effect plays only on the change from not reached to reached. As reached starts out
    // false, the first refresh plays it for the milestones that were already passed.
    if (reached && !m.reached && m.fx) m.fx->Play();
    if (reached && m.label) m.label->color = engine::Color{1, 1, 1, 1};
    m.reached = reached;
  }
  SetButton(bar.button == daily_tab::RewardButton::Active, bar.button == daily_tab::RewardButton::AllDone);
}

// Runs the bar from its present fill to the new points in half a second, then marks the milestones
// it passed and updates the button. The boxes and the button wait for the bar to finish, so
// stopping the routine early leaves them as they were.
engine::Routine UITabControlDaily::ProgressAnimation() {
  UserDailyMissionData* record = Record();
  if (!record || !rewardList) co_return;
  curRewardIndex = daily_tab::FirstUnclaimedBox(*rewardList, 5);
  const int p = record->_dailyPoint;
  if (pointLabel) pointLabel->SetText(std::to_string(p));
  const float start = progressBar ? progressBar->fillAmount : 0.0f;
  // The points are capped, so the fill never goes above 1 however many are earned.
  const float target = static_cast<float>(std::min(p, daily_tab::kMaxPoints)) / daily_tab::kMaxPoints;
  float t = 0, tick = 0;
  while (t < kDailyBarSeconds) {
    t += engine::Time::deltaTime();
    tick += engine::Time::deltaTime();
    // Plays the counting sound about every tenth of a second. Subtracting 0.1 instead of clearing
    // the counter carries the remainder into the next beat.
    if (tick >= 0.1f) {
      tick -= 0.1f;
      ui_kit::Effect(EFFECT::CHALLENGE_COUNT);
    }
    // The last step usually overshoots the half second, so the ratio is capped at 1 and the bar
    // ends on its target.
    if (progressBar) progressBar->fillAmount = start + (target - start) * std::min(t / kDailyBarSeconds, 1.0f);
    co_await engine::NextFrame();
  }
  const float value = progressBar ? progressBar->fillAmount : target;
  if (target != start) {
    for (int i = 0; i < 5; ++i) {
      Milestone& m = milestones[static_cast<size_t>(i)];
      // The thresholds are 0.19, 0.39, 0.59, 0.79 and 0.99, a little under each fifth to allow for
      // float rounding. A run from 0.15 to 0.35 passes 0.19 and marks the first milestone; 0.39 is
      // above the end value, so the second waits.
      const float threshold = static_cast<float>(i + 1) * 0.2f - 0.01f;
      if (m.reached || threshold > value || threshold <= start) continue;
      m.reached = true;
      ui_kit::Effect(EFFECT::PIGGY_GAGE_FULL);
      if (m.fx) m.fx->Play();
      if (m.sprite) m.sprite->SetSprite(mileStoneSprNames[0]);
      if (m.label) m.label->color = engine::Color{1, 1, 1, 1};
      if (DailyRewardBox* box = rewardBoxList[static_cast<size_t>(i)].get()) box->StartSizeAnimation(true, true);
    }
  }
  const bool allClaimed = curRewardIndex >= 5;
  // The fill that belongs to the next box. With curRewardIndex 1 this is 0.4, so the button may
  // turn on from a fill of 0.35, provided the points themselves cover two boxes.
  const float need = static_cast<float>(curRewardIndex + 1) * 0.2f;
  if (value >= 0.99f && p > 99 && allClaimed)
    SetButton(false, true);
  // Whenever the points reach the next box the button turns on, even from a bar that started past
  // the box's early threshold (15 points and a claim to 35 left it off).
  else if (!allClaimed && value >= need - 0.05f && p >= UserDailyMissionData::kPointsPerBox * (curRewardIndex + 1) &&
           rewardBtn && !rewardBtn->hasCollider)
    SetButton(true, false);
  else if (value < need && rewardBtn && !rewardBtn->hasCollider)
    SetButton(false, false);
  ui_kit::Effect(EFFECT::PIGGY_GAGE);
}

// Stops the old countdown in either case, so at most one started here is running.
void UITabControlDaily::StartTimer(bool start) {
  timeProc.Stop();
  if (start) timeProc = StartRoutine(Timer());
}

// Rewrites the countdown every half second until the time has passed. The comparison is strict: a
// difference of 0 waits one more round, and -1 opens the notice. The routine then ends, so one run
// opens at most one notice.
engine::Routine UITabControlDaily::Timer() {
  while (true) {
    UserDailyMissionData* record = Record();
    if (!record) co_return;
    const int64_t now = AppManager::Now();
    if (timeLabel) timeLabel->SetText(daily_tab::Countdown(now, record->initTime));
    if (record->initTime - now < 0) {
      OpenRefreshNotice();
      co_return;
    }
    co_await engine::Seconds(kDailyTimerStep);
  }
}

void UITabControlDaily::OpenRefreshNotice() {
  ++refreshNotices;
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok);
  engine::Ref<UIPopupMissionManage> host = PopupParent;
  // Captures the popup and not the page. The new draw is made and saved before the popup is
  // closed, so what is stored already belongs to the new day.
  auto turnTheDay = [host] {
    if (AppManager* app = AppManager::Instance()) {
      app->UserDailyMission().InitDailyMission();
      app->UserInfoSave();
    }
    if (host) host->OnPopupCancel();
  };
  // If no notice could be opened there is nothing to confirm, so the day is turned immediately.
  if (!box) {
    turnTheDay();
    return;
  }
  box->SetPopupText(ui_kit::Text("refresh_daily"));
  box->onPopupMessage = [turnTheDay](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    turnTheDay();
  };
}

// Claims the current box. The index is copied first because curRewardIndex moves on below, and a
// refused claim returns before any sound, animation, log event or flight.
void UITabControlDaily::OnClickRewardBtn() {
  if (!PopupParent || !PopupParent->IsCanTouch() || curRewardIndex >= 5 || !rewardList) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const int index = curRewardIndex;
  if (!mission_claims::ClaimDailyBox(*app, index)) return;
  manage_parts::ClickSound();
  DailyRewardBox* box = rewardBoxList[static_cast<size_t>(index)].get();
  if (box) box->StartSizeAnimation(false, false);
  // Logged counting from one: box index 0 is sent as "daily_misson_reward_1".
  DailySendLog("daily_misson_reward_" + std::to_string(index + 1));
  const DailyMissionPointRewardData& claimed = (*rewardList)[static_cast<size_t>(index)];
  FlyingItem(claimed, box ? box->IconPosition() : transform().position());
  // Index 4 is the last box, so there is no next one to enlarge after it.
  if (index < 4) {
    curRewardIndex = index + 1;
    if (DailyRewardBox* next = rewardBoxList[static_cast<size_t>(curRewardIndex)].get()) next->StartSizeAnimation(true, false);
  }
  ProgressRefresh();
  PopupParent->CheckNoti();
}

// Starts one flight for each reward in the box, pairing types with amounts and stopping at the
// shorter of the two lists. A box with no pairs starts no flight and leaves the touches alone.
void UITabControlDaily::FlyingItem(const DailyMissionPointRewardData& box, engine::Vector3 from) {
  UIPopupMissionManage* popup = PopupParent.get();
  if (!popup) return;
  const bool challengePoint = std::find(box.type.begin(), box.type.end(), ITEM_TYPE::CHALLENGE_POINT) != box.type.end();
  // The lobby is told before the first flight starts, and only when the box holds challenge
  // points.
  if (challengePoint)
    if (IMissionManageLobby* lobby = FirstHandler<IMissionManageLobby>()) lobby->SetPreChallengePoint();
  engine::Ref<UIPopupMissionManage> host(popup);
  // The first flight to end gives the popup back its touches.
  auto landed = [host] {
    if (!host) return;
    host->SetIsCanTouch(true);
    if (host->FlyingBlind) host->FlyingBlind->SetActive(false);
  };
  for (size_t i = 0; i < box.type.size() && i < box.amount.size(); ++i) {
    popup->SetIsCanTouch(false);
    if (popup->FlyingBlind) popup->FlyingBlind->SetActive(true);
    FlyMissionReward(box.type[i], box.amount[i], from, &transform(), MissionFlightStyle::Daily, landed);
  }
}

// ---- a milestone box ----

void UITabControlDaily::DailyRewardBox::Find() {
  engine::Transform& t = transform();
  bgBack = Child<engine::UISprite>(t, "frame/bg_back");
  bgFront = Child<engine::UISprite>(t, "frame/bg_front");
  icon = Child<engine::UISprite>(t, "icon_reward");
  iconAni = Child<engine::Animation>(t, "icon_reward");
  amountLabel = Child<engine::UILabel>(t, "Label");
  check = Node(t, "check");
}

void UITabControlDaily::DailyRewardBox::SetData(const DailyMissionPointRewardData& box, int boxIndex, int curIndex) {
  // Stored before SetItemState is called, because that method works out the look from this copy.
  data = box;
  index = boxIndex;
  if (amountLabel) amountLabel->SetText("x" + FormatN0(box.amount.empty() ? 0 : box.amount.front()));
  if (engine::UISprite* s = icon.get()) {
    s->SetSprite(daily_tab::BoxIconSprite(box));
    s->MakePixelPerfect();
    s->transform().SetLocalScale({0.65f, 0.65f, 1});
  }
  SetItemState(curIndex, boxIndex);
}

void UITabControlDaily::DailyRewardBox::SetFrames(bool active) {
  if (bgBack) bgBack->SetSprite(active ? "missionmanage_mission_frame_gift_active" : "missionmanage_mission_frame_gift_inactive");
  if (bgFront)
    bgFront->SetSprite(active ? "missionmanage_mission_frame_gift_active_stancil"
                              : "missionmanage_mission_frame_gift_inactive_stancil");
}

// Sets the resting look directly, scale included. StartSizeAnimation is the animated way to the
// same parts.
void UITabControlDaily::DailyRewardBox::SetItemState(int cur, int boxIndex) {
  AppManager* app = AppManager::Instance();
  const int points = app ? app->UserDailyMission()._dailyPoint : 0;
  const daily_tab::BoxLook look = daily_tab::BoxLookFor(data, boxIndex, cur, points);
  if (check) check->SetActive(look.check);
  SetFrames(look.activeFrame);
  if (look.iconPlaying)
    manage_parts::Play(iconAni.get());
  else
    manage_parts::Stop(iconAni.get());
  transform().SetLocalScale({look.scale, look.scale, 1});
}

// Growing means the box can be claimed: active frame and a scale of 1.3. Shrinking means it has
// been claimed: check mark, inactive frame and a scale of 1. The ani flag matters only when
// growing.
void UITabControlDaily::DailyRewardBox::StartSizeAnimation(bool sizeUp, bool ani) {
  sizeProc_.Stop();
  if (sizeUp && ani) manage_parts::Play(iconAni.get());
  if (sizeUp) {
    SetFrames(true);
  } else {
    if (check) check->SetActive(true);
    SetFrames(false);
  }
  sizeProc_ = StartRoutine(SizeRoutine(sizeUp ? 1.3f : 1.0f));
}

engine::Routine UITabControlDaily::DailyRewardBox::SizeRoutine(float to) {
  engine::Tween tween = engine::Tweens::DOScale(transform(), to, kDailyBoxSeconds);
  auto ended = [tween] { return !tween.IsActive(); };
  co_await engine::Until(ended);
}

// The start point for a reward flight, which falls back to the box itself when it has no icon.
engine::Vector3 UITabControlDaily::DailyRewardBox::IconPosition() const {
  return icon ? icon->transform().position() : transform().position();
}

// ---- a row ----

void UIDailyMissionItem::SetData(const DailyMissionData& data, int index, UITabControlDaily* parent) {
  Find();
  // The row keeps a copy, and its click handler tests this copy and not the record.
  mission = data;
  parentTab = parent;
  SetButtonActive(data.CanGetReward() && !data.getReward);
  SetRowColor(index);
  DataManager* tables = DataManager::Instance();
  const std::string text = tables ? tables->GetDailyMissionText(data.contentId) : "";
  if (subject) subject->SetText(FillArgs(text, {std::to_string(data.descCount)}));
  // With 3 of 5 done the label reads "3/5".
  SetProgress(data.currentCount, data.descCount, std::to_string(data.currentCount) + "/" + std::to_string(data.descCount));
  if (pointLabel)
    pointLabel->SetText(data.getReward ? ui_kit::Text("complete")
                                       : FillArgs("{0} pts", {std::to_string(data.pointValue)}));
}

// One row's button claims for the whole list, but only if this row's own mission is finished and
// not yet claimed.
void UIDailyMissionItem::OnClickRewardBtn() {
  UITabControlDaily* tab = parentTab.get();
  if (!tab || !tab->PopupParent || !tab->PopupParent->IsCanTouch()) return;
  if (!mission.CanGetReward() || mission.getReward) return;
  manage_parts::ClickSound();
  tab->DataMissionAllGet();
}

CARDSTEAD_REGISTER(engine::Register<UITabControlDaily>("UITabControlDaily"));
CARDSTEAD_REGISTER(engine::Register<UITabControlDaily::DailyRewardBox>("DailyRewardBox"));
CARDSTEAD_REGISTER(engine::Register<UIDailyMissionItem>("UIDailyMissionItem"));

}  // namespace cardstead
