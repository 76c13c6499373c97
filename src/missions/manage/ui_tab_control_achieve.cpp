/*
 * Runs the achievements page of the mission manager: three sub-tab lists, a half-turn level gauge
 * and the reward for filling it. Init finds the widgets when the component wakes; the first
 * OnEnter fills the lists, lays out their pages and draws the gauge. A claim tapped in a row goes
 * through AchieveAllGet to ChangeExpGauge, which moves the gauge, then reloads the list and
 * decides whether the reward button is live. That button levels up first and then runs
 * RewardAnimation, which either flies the reward and swaps in the next one, or closes the popup
 * and leaves the swap to a later OnEnter through isPlayGaugeAni in the user data. displayExp holds
 * the value the gauge last showed, and the gauge animation counts on from it.
 */
#include "missions/manage/ui_tab_control_achieve.h"

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/resource_helper.h"
#include "missions/manage/achieve_tab_rules.h"
#include "missions/manage/manage_basics.h"
#include "missions/manage/mission_manage_lobby.h"
#include "missions/mission_claims.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_number_format.h"
#include "ui/widget_extension.h"

namespace cardstead {

using manage_parts::Rgb;

// Entries 0 and 2 trade places between a sub-tab's button and its label: a chosen tab has button 0
// and label 2, the others button 2 and label 0.
const std::array<engine::Color, 4> UITabControlAchieve::SPRITE_COLOR = {Rgb(118, 153, 134), Rgb(151, 151, 151),
                                                                        Rgb(232, 226, 206), Rgb(54, 171, 220)};
// Indexed by the look in SetRewardBtn: 0 while the reward can be taken, 1 while it cannot.
const std::array<engine::Color, 2> UITabControlAchieve::rewardNameColor = {engine::Color{1, 1, 1, 1}, Rgb(102, 85, 30)};

namespace {

// The order here is shared by subTabButtons, lists, dataLists and the badge flags in CheckNoti. An
// AchieveTabMenu value is this index plus one, so reordering one of them means reordering them
// together.
constexpr const char* kAchievePages[3] = {"Page/game", "Page/farm", "Page/collect"};
constexpr const char* kAchieveSubTabs[3] = {"Top/btn_game", "Top/btn_farm", "Top/btn_collect"};

void AchieveSendLog(const std::string& name) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog(name);
}

// Points needed to fill the gauge at this level. A level without a reward row gives 0, which the
// callers read as an empty gauge and a reward button that stays off.
int AchieveNeed(int level) {
  DataManager* data = DataManager::Instance();
  const ExportAchieveReward* row = data ? data->GetAchieveReward(level) : nullptr;
  return row ? row->exp : 0;
}

}  // namespace

// ---- the page ----

void UITabControlAchieve::Init() {
  // Awake calls this before the popup has set PopupParent, so nothing below may depend on the
  // popup; work that needs its width waits for OnEnter.
  if (isInit) return;
  isInit = true;
  if (AppManager* app = AppManager::Instance()) userData = &app->UserAchieve();
  engine::Transform& t = transform();
  rewardBtn = Child<engine::UISprite>(t, "Top/btn_reward");
  rewardBtnAni = Child<engine::Animation>(t, "Top/btn_reward");
  rewardNameLabel = Child<engine::UILabel>(t, "Top/btn_reward/rewardName");
  decoL = Child<engine::UISprite>(t, "Top/decoL");
  decoR = Child<engine::UISprite>(t, "Top/decoR");
  const char* icons[2] = {"Top/Reward/curReward", "Top/Reward/nextReward"};
  for (int i = 0; i < 2; ++i)
    if (engine::GameObject* go = Node(t, icons[i])) {
      // Both icons sit on the same spot and differ in alpha alone: the first starts visible, the
      // second transparent, until RewardChangeAnimation trades them.
      go->transform().SetLocalPosition({0, 0, 0});
      RewardBox* box = go->GetComponent<RewardBox>();
      if (!box) box = go->AddComponent<RewardBox>();
      box->Find();
      if (auto* w = go->GetComponent<engine::UIWidget>()) w->SetAlpha(i == 0 ? 1.0f : 0.0f);
      rewardIcons[static_cast<size_t>(i)] = box;
    }
  rewardAni = Child<engine::Animation>(t, "Top/Reward");
  levelAni = Child<engine::Animation>(t, "Top/levelLabel");
  rewardFx = Child<engine::ParticleSystem>(t, "Top/fx_reward");
  for (int i = 0; i < 3; ++i) {
    engine::Transform* tab = t.Find(kAchieveSubTabs[i]);
    if (!tab) continue;
    subTabButtons[static_cast<size_t>(i)] = tab->gameObject()->GetComponent<engine::UISprite>();
    subTabBadges[static_cast<size_t>(i)] = Node(*tab, "noti");
    if (tab->childCount() > 0) subTabLabels[static_cast<size_t>(i)] = tab->GetChild(0)->gameObject()->GetComponent<engine::UILabel>();
    // The value is captured by copy, since the click runs long after the loop variable is gone.
    const AchieveTabMenu menu = static_cast<AchieveTabMenu>(i + 1);
    manage_parts::BindClick(tab->gameObject(), this, [menu](UITabControlAchieve& a) { a.OnClickSubTab(menu); });
  }
  levelLabel = Child<engine::UILabel>(t, "Top/levelLabel/levelValue");
  expBubble = Node(t, "Top/exp");
  expLabel = Child<engine::UILabel>(t, "Top/exp/aniroot/exp");
  expAni = Child<engine::Animation>(t, "Top/exp/aniroot");
  expBg = Child<engine::UIWidget>(t, "Top/exp/aniroot/bg");
  expPointer = Child<engine::UIWidget>(t, "Top/exp/aniroot/p");
  gaugePivot = Node(t, "Top/GaugeBg/PointTr");
  gaugePointer = Node(t, "Top/GaugeBg/PointTr/Point");
  gaugeFill = Child<engine::UISprite>(t, "Top/GaugeBg/GaugeFore");
  manage_parts::Bind(Node(t, "Top/help"), this, &UITabControlAchieve::OnClickHelp);
  if (rewardBtn) manage_parts::Bind(rewardBtn->gameObject(), this, &UITabControlAchieve::OnClickRewardBtn);
  subPageScroll = Child<engine::UIScrollView>(t, "Page");
  for (int i = 0; i < 3; ++i) {
    // The owner has to be set before the list is used: sorting reads the user data through it and
    // each row receives it as its parent.
    lists[static_cast<size_t>(i)].owner = this;
    lists[static_cast<size_t>(i)].Init(Node(t, kAchievePages[i]));
  }
  itemTemplate = ResourceHelper::LoadAssetPrefab("ObjectPool/AchieveMissionItem");
  // Rows are made from the loaded template, so the sample item lying in the page is hidden.
  if (engine::GameObject* inPage = Node(t, "ui_item")) inPage->SetActive(false);
}

// The first entry builds the lists, later ones skip that block. What follows depends on
// isPlayGaugeAni: when it is clear the gauge is drawn at its stored value without motion, when it
// is set the reward swap that the last closing cut short is played.
void UITabControlAchieve::OnEnter() {
  if (!isSetData) {
    isSetData = true;
    // The data comes before ListInit, which asks for the item count straight away, and SetPosition
    // comes before SetTabMenuChange, because it hides each page and the tab change then shows the
    // chosen one.
    SetDataList();
    const float width = PopupParent ? PopupParent->ViewSize().x : 640.0f;
    for (int i = 0; i < 3; ++i) {
      AchieveList& list = lists[static_cast<size_t>(i)];
      list.SetPosition(width * static_cast<float>(i));
      list.ListInit(&dataLists[static_cast<size_t>(i)], itemTemplate);
    }
    if (currentTabMenu == AchieveTabMenu::NONE) SetTabMenuChange(AchieveTabMenu::GAME, false);
    // Seeds the starting point of the gauge animation, so a first claim counts up from the stored
    // points and not from zero.
    if (userData) displayExp = userData->achieveExp;
    SetRewardIcon();
    StartRoutine(DelayScrollReset());
  }
  AchieveSendLog("achievement");
  if (!userData) return;
  if (!userData->isPlayGaugeAni) {
    ChangeExpGauge(false, false, 0.7f, false);
    return;
  }
  // A level-up reward closed the manager before the next reward was shown: show it now.
  if (DataManager* data = DataManager::Instance())
    if (const ExportAchieveReward* left = data->GetAchieveReward(userData->achieveLevel - 1))
      if (RewardBox* icon = ShownIcon()) {
        // The level has already gone up, so the reward just paid belongs to the level below. Going
        // from 4 to 5, the icon is set back to the row of level 4 and RewardChangeAni then slides
        // in the row of level 5.
        icon->SetReward(*left);
        if (rewardNameLabel) rewardNameLabel->SetText(icon->RewardName);
      }
  StartRoutine(RewardChangeAni());
  // Cleared as soon as the show is started, so that the next entry draws the gauge plainly.
  userData->isPlayGaugeAni = false;
}

void UITabControlAchieve::OnDestroy() {
  // The list views hold callbacks with a raw pointer to their AchieveList; dropping the views here
  // ends those callbacks before the lists go away.
  for (AchieveList& list : lists) list.listView.reset();
}

// Fills the page's own vectors and sorts them by the user's progress. The list views keep pointers
// to these vectors, so they are refilled in place and not replaced by other objects.
void UITabControlAchieve::SetDataList() {
  DataManager* data = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (!data || !userData) return;
  for (int i = 0; i < 3; ++i) {
    dataLists[static_cast<size_t>(i)] = data->GetAchieveMainList(i);
    achieve_tab::SortList(dataLists[static_cast<size_t>(i)], *userData);
  }
  const int lastBuild = app ? app->UserFarm().lastBuildID : 0;
  // Farm rows are filtered by whether deliveries are open at the last building built and by which
  // animals the user has. Reload sorts again but does not repeat this filter.
  const bool deliveries = UserFarmDelivery::IsDeliveryValidate(lastBuild);
  dataLists[1] = achieve_tab::FilterFarm(dataLists[1], deliveries, [app](int animal) {
    return app && app->UserFarmZoo().GetZooData(static_cast<AnimalType>(animal)) != nullptr;
  });
}

void UITabControlAchieve::SetTabMenuChange(AchieveTabMenu menu, bool /*scrollCenter*/) {
  // Choosing the open tab again does nothing. The first call gets past this because currentTabMenu
  // is still NONE.
  if (menu == currentTabMenu) return;
  currentTabMenu = menu;
  for (int i = 0; i < 3; ++i) {
    const bool chosen = static_cast<int>(menu) - 1 == i;
    if (engine::UILabel* label = subTabLabels[static_cast<size_t>(i)].get()) label->color = SPRITE_COLOR[chosen ? 2 : 0];
    if (engine::UISprite* button = subTabButtons[static_cast<size_t>(i)].get()) {
      button->color = SPRITE_COLOR[chosen ? 0 : 2];
      if (auto* hue = button->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
    }
    engine::GameObject* page = lists[static_cast<size_t>(i)].page.get();
    if (!page) continue;
    page->SetActive(chosen);
    // The page is activated first and then centred by the spring; its x was set by SetPosition,
    // which is what the scroll moves to.
    if (chosen) WidgetExtension::ScrollOnCenterSpring(subPageScroll.get(), &page->transform(), 20);
  }
}

void UITabControlAchieve::OnClickSubTab(AchieveTabMenu menu) {
  // Touch is off while a reward is being flown or swapped, so a tab tap cannot change the current
  // list in the middle of it.
  if (!PopupParent || !PopupParent->IsCanTouch()) return;
  manage_parts::ClickSound();
  SetTabMenuChange(menu, true);
}

void UITabControlAchieve::OnClickTabGame() { OnClickSubTab(AchieveTabMenu::GAME); }
void UITabControlAchieve::OnClickTabFarm() { OnClickSubTab(AchieveTabMenu::FARM); }
void UITabControlAchieve::OnClickTabCollect() { OnClickSubTab(AchieveTabMenu::COLLECT); }

void UITabControlAchieve::OnClickHelp() {
  if (!PopupParent || !PopupParent->IsCanTouch()) return;
  manage_parts::ClickSound();
  if (UIPopupBase* list = UIPopupBase::Push("ui_popup_achieve_reward_list"))
    list->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

// Gives null while no sub-tab is chosen, so callers have to test the result.
UITabControlAchieve::AchieveList* UITabControlAchieve::GetCurrentList() {
  const int i = static_cast<int>(currentTabMenu) - 1;
  return i >= 0 && i < 3 ? &lists[static_cast<size_t>(i)] : nullptr;
}

// Lights the sub-tab badges from the user data, then has the popup judge its own tab badges.
// ChangeExpGauge calls this first, so a claim updates the badges before the gauge starts to move.
void UITabControlAchieve::CheckNoti() {
  if (userData) {
    const bool lit[3] = {userData->IsCompletePlay(), userData->IsCompleteFarm(), userData->IsCompleteCollect()};
    for (int i = 0; i < 3; ++i)
      if (engine::GameObject* badge = subTabBadges[static_cast<size_t>(i)].get()) badge->SetActive(lit[i]);
  }
  if (PopupParent) PopupParent->CheckNoti();
}

// Claims through the whole list of the open sub-tab, not just the tapped row. The list is sorted
// again when the gauge settles, after this loop, so the rows do not move while they are being
// walked.
void UITabControlAchieve::AchieveAllGet() {
  AppManager* app = AppManager::Instance();
  AchieveList* list = GetCurrentList();
  if (!app || !list || !list->dataList) return;
  // Each claim saves; the next level may be complete at once and is claimed by the next tap.
  for (const ExportAchieveMain& row : *list->dataList) mission_claims::ClaimAchievement(*app, row.aid);
  ChangeExpGauge(true, false, 0.7f, false);
  app->UserInfoSave();
}

void UITabControlAchieve::ShowGauge(float fraction, int shown, int need) {
  // The fraction runs from 0 to 1 over a half turn: 0.25 turns the pivot to -45 degrees, 1 to
  // -180.
  if (gaugePivot) gaugePivot->transform().SetLocalEulerAngles({0, 0, -180.0f * fraction});
  if (gaugeFill) gaugeFill->fillAmount = fraction;
  displayExp = shown;
  // The pointer hangs under the pivot, so its world position is right only after the turn above;
  // the bubble is moved after it.
  if (expBubble && gaugePointer) expBubble->transform().SetPosition(gaugePointer->transform().position());
  if (expLabel) expLabel->SetText(achieve_tab::BubbleText(shown, need));
}

// Shows the user's points on the gauge. With isAni it starts GaugeAnimation and returns, and that
// routine calls back with isAni off when it is done; duration matters only there. With zero the
// gauge is shown empty whatever the points are, and with reverse an animation starts from a full
// gauge.
void UITabControlAchieve::ChangeExpGauge(bool isAni, bool zero, float duration, bool reverse) {
  CheckNoti();
  if (!userData) return;
  const int need = AchieveNeed(userData->achieveLevel);
  if (reverse) displayExp = need;
  if (isAni) {
    // A running animation is stopped first, otherwise two routines would write the gauge and
    // displayExp in turn. The new one starts from the value the old one had reached.
    gaugeProc.Stop();
    gaugeProc = StartRoutine(GaugeAnimation(duration, zero));
    return;
  }
  const achieve_tab::Gauge g = achieve_tab::GaugeFor(userData->achieveExp, need, zero);
  ShowGauge(g.fraction, g.shown, need);
  if (levelLabel) levelLabel->SetText(std::to_string(userData->achieveLevel));
  // ShowGauge has just changed the bubble's text and place, so its anchored parts are worked out
  // again.
  for (engine::UIWidget* w : {expBg.get(), expPointer.get()})
    if (w) w->ResetAndUpdateAnchors();
  if (AchieveList* list = GetCurrentList()) list->Reload();
  // The need > 0 test keeps the button off when there is no reward row; without it, 0 points of 0
  // would count as full.
  SetRewardBtn(need > 0 && g.shown >= need);
}

// Moves the gauge from displayExp to the user's points. Starting at 20 with 60 points of 80
// needed, the fraction goes from 0.25 to 0.75, and halfway through the gauge stands at 0.5 and the
// bubble counts 40.
engine::Routine UITabControlAchieve::GaugeAnimation(float duration, bool zero) {
  if (!userData) co_return;
  const int need = AchieveNeed(userData->achieveLevel);
  const int startValue = displayExp;
  // Points beyond the need stop at a full gauge: 120 of 100 shows 100. The inner max keeps the
  // upper bound from falling below 0, which std::clamp does not allow.
  const int targetValue = zero ? 0 : std::clamp(userData->achieveExp, 0, std::max(need, 0));
  const float startF = need > 0 ? std::clamp(static_cast<float>(startValue) / need, 0.0f, 1.0f) : 0.0f;
  const float targetF = need > 0 ? std::clamp(static_cast<float>(targetValue) / need, 0.0f, 1.0f) : 0.0f;
  float t = 0, tick = 0;
  while (true) {
    const float dt = engine::Time::deltaTime();
    t += duration > 0 ? dt / duration : 1.0f;
    const float tc = std::clamp(t, 0.0f, 1.0f);
    const float fraction = startF + (targetF - startF) * tc;
    // Ends when time runs out or the gauge is full. The t > 0 part lets a gauge that starts full
    // and has to drain get past a frame with no elapsed time, where the fraction is still 1.
    if (t > 1 || (t > 0 && fraction >= 1)) break;
    const int shown = static_cast<int>(std::ceil(startValue + (targetValue - startValue) * tc));
    ShowGauge(fraction, shown, need);
    tick += dt;
    if (tick >= 0.1f) {
      // Keeps the remainder, so the counting sound holds a pace of about ten a second whatever the
      // frame rate, with at most one sound a frame.
      tick -= 0.1f;
      ui_kit::Effect(EFFECT::CHALLENGE_COUNT);
    }
    co_await engine::NextFrame();
  }
  // A gauge that did not move or that was emptied skips the bubble animation; the sound for a full
  // gauge plays only when the target meets the need.
  if (startValue != targetValue && targetValue != 0) {
    if (targetValue == need) ui_kit::Effect(EFFECT::PIGGY_GAGE_FULL);
    manage_parts::Play(expAni.get());
  }
  ui_kit::Effect(EFFECT::PIGGY_GAGE);
  // Settles on the exact end value, since the loop leaves before drawing its last step. This call
  // also sorts the list and switches the reward button, which is why both wait for the gauge to
  // finish.
  ChangeExpGauge(false, zero, 0.7f, false);
}

// Loads the reward of the current level into the shown icon. The button is switched off here, and
// it takes a following ChangeExpGauge with isAni off to switch it on again if the points suffice.
void UITabControlAchieve::SetRewardIcon() {
  DataManager* data = DataManager::Instance();
  const ExportAchieveReward* row = data && userData ? data->GetAchieveReward(userData->achieveLevel) : nullptr;
  rewardData = row ? *row : ExportAchieveReward{};
  if (RewardBox* icon = ShownIcon()) {
    icon->SetReward(rewardData);
    if (rewardNameLabel) rewardNameLabel->SetText(icon->RewardName);
  }
  SetRewardBtn(false);
}

void UITabControlAchieve::SetRewardBtn(bool active) {
  engine::UISprite* button = rewardBtn.get();
  if (!button) return;
  RewardBox* icon = ShownIcon();
  // hasCollider doubles as the button's remembered state, so repeated calls with true do not
  // restart the animation or the floating. It must be written after this test.
  if (active && !button->hasCollider) {
    manage_parts::Play(rewardBtnAni.get());
    if (icon) icon->RewardItemFloating(true);
  } else if (!active) {
    manage_parts::Stop(rewardBtnAni.get());
    // The stopped animation can leave the button at any scale, so it is put back to full size.
    button->transform().SetLocalScale({1, 1, 1});
    if (icon) icon->StopFloating();
  }
  button->hasCollider = active;
  const int look = active ? 0 : 1;
  button->SetSprite(look == 0 ? "missionmanage_btn_reward_active" : "missionmanage_btn_reward_inactive");
  for (engine::UISprite* deco : {decoL.get(), decoR.get()})
    if (deco) deco->SetSprite(look == 0 ? "missionmanage_btn_reward_active_deco" : "missionmanage_btn_reward_inactive_deco");
  if (rewardNameLabel) rewardNameLabel->color = rewardNameColor[static_cast<size_t>(look)];
}

void UITabControlAchieve::SetTouch(bool on) {
  if (PopupParent) PopupParent->SetIsCanTouch(on);
}

void UITabControlAchieve::OnClickRewardBtn() {
  if (!PopupParent || !PopupParent->IsCanTouch() || !userData) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // The reward is granted with the level-up and saved with it; the show below only tells it.
  const std::optional<ExportAchieveReward> left = mission_claims::LevelUpAchievementWhole(*app);
  // An empty result means no level was gained, so there is nothing to show.
  if (!left) return;
  rewardData = *left;
  AchieveSendLog("achieve_Level_" + std::to_string(userData->achieveLevel));
  StartRoutine(RewardAnimation());
}

// Shows a reward that is already granted. Flying items keep the popup open: the item lands, the
// next reward slides in and the gauge refills from zero. Other rewards set isPlayGaugeAni and
// close the popup through StartOutAnimation, so the swap is played at a later entry.
engine::Routine UITabControlAchieve::RewardAnimation() {
  SetTouch(false);
  ui_kit::Effect(EFFECT::CARD_BUYING);
  if (rewardFx) {
    rewardFx->Stop(true, true);
    rewardFx->Play();
  }
  manage_parts::Play(rewardAni.get());
  manage_parts::Play(levelAni.get());
  if (levelLabel && userData) levelLabel->SetText(std::to_string(userData->achieveLevel));
  // Conditions are named before the co_await (a lambda written inside one is destroyed twice).
  engine::Ref<engine::Animation> ani = rewardAni;
  // An animation that is missing or destroyed counts as finished, so the wait cannot hang on it.
  auto aniDone = [ani] { return !ani || !ani->isPlaying(); };
  co_await engine::Until(aniDone);
  // Copied because SetRewardIcon overwrites rewardData with the next level's row during the swap.
  const ExportAchieveReward reward = rewardData;
  const bool flown = IsFlyingItem(reward.rtype);
  if (flown) {
    // Set before the flight starts: if the landing callback came at once and this came after it,
    // the wait below would never end.
    isFlying = true;
    FlyingItem(reward);
    engine::Ref<UITabControlAchieve> self(this);
    auto landed = [self] { return !self || !self->isFlying; };
    co_await engine::Until(landed);
    co_await engine::Seconds(0.1f);
    if (userData) userData->isPlayGaugeAni = false;
    co_await RewardChangeAnimation();
    // Empties the gauge and sets displayExp to 0, so the points left over after the level-up are
    // then counted up from zero.
    ChangeExpGauge(false, true, 0.7f, false);
    co_await engine::NextFrame();
    if (userData && userData->achieveExp >= 1) {
      ChangeExpGauge(true, false, 0.7f, false);
      co_await engine::Seconds(0.7f);
    }
  }
  SetTouch(true);
  if (!flown) {
    if (userData) userData->isPlayGaugeAni = true;
    StartOutAnimation(reward.rtype, reward.amount);
  }
}

// The swap as played on entry, after a reward that had closed the popup. The gauge is shown empty
// for half a second before the icons change, then fills to the points left over.
engine::Routine UITabControlAchieve::RewardChangeAni() {
  ChangeExpGauge(false, true, 0.7f, false);
  co_await engine::Seconds(0.5f);
  SetTouch(false);
  co_await RewardChangeAnimation();
  co_await engine::Seconds(0.1f);
  if (userData && userData->achieveExp > 0) {
    ChangeExpGauge(true, false, 0.7f, false);
    co_await engine::Seconds(0.7f);
  }
  SetTouch(true);
}

// Slides the shown reward out to the left while the next comes in from the right. Touch is off
// during the slide and is turned on at its end, also for a caller that carries on afterwards.
engine::Routine UITabControlAchieve::RewardChangeAnimation() {
  SetTouch(false);
  RewardBox* out = ShownIcon();
  // Flips between 0 and 1. ShownIcon follows the index, so the outgoing icon is taken before the
  // flip, and SetRewardIcon after it fills the incoming one and leaves the old picture alone.
  rewardIconIndex = 1 - rewardIconIndex;
  SetRewardIcon();
  RewardBox* in = ShownIcon();
  engine::UIWidget* outW = out ? out->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
  engine::UIWidget* inW = in ? in->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
  if (in) in->transform().SetLocalPosition({100, 0, 0});
  if (inW) inW->SetAlpha(0);
  engine::Ref<engine::UIWidget> outRef(outW), inRef(inW);
  if (outW)
    engine::Tweens::DOFade(*outW, 0, 0.5f).SetEase(engine::Ease::OutQuart).SetDelay(0.1f).OnUpdate([outRef] {
      // The position is derived from the alpha, so one tween drives both: at alpha 0.4 the
      // outgoing icon stands at -60 and the incoming one at +60.
      if (outRef) outRef->transform().SetLocalPosition({-100.0f * (1 - outRef->alpha()), 0, 0});
    });
  // Shared with the tween's callback, so the flag stays valid for whichever of the two lasts
  // longer. Without an incoming widget it starts true, since no tween would ever set it. The wait
  // hangs on the incoming fade alone; the outgoing one starts 0.1 seconds later.
  auto done = std::make_shared<bool>(inW == nullptr);
  if (inW)
    engine::Tweens::DOFade(*inW, 1, 0.5f)
        .SetEase(engine::Ease::OutQuart)
        .OnUpdate([inRef] {
          if (inRef) inRef->transform().SetLocalPosition({100.0f * (1 - inRef->alpha()), 0, 0});
        })
        .OnComplete([inRef, outRef, done] {
          if (inRef) inRef->transform().SetLocalPosition({0, 0, 0});
          if (outRef) outRef->transform().SetLocalPosition({100, 0, 0});
          *done = true;
        });
  auto finished = [done] { return *done; };
  co_await engine::Until(finished);
  SetTouch(true);
}

// Activates the three pages together, gives them until the end of the next frame to lay out, and
// then resets their lists. The current tab is read after the waits, so a tab tapped in the
// meantime is the one left visible.
engine::Routine UITabControlAchieve::DelayScrollReset() {
  co_await engine::EndOfFrame();
  for (AchieveList& list : lists)
    if (list.page) list.page->SetActive(true);
  co_await engine::EndOfFrame();
  for (int i = 0; i < 3; ++i) {
    AchieveList& list = lists[static_cast<size_t>(i)];
    list.ResetList();
    if (list.page) list.page->SetActive(static_cast<int>(currentTabMenu) - 1 == i);
  }
}

void UITabControlAchieve::StartExpHide() { StartRoutine(ExpHide()); }

engine::Routine UITabControlAchieve::ExpHide() {
  co_await engine::Seconds(3);
  // The widget is looked up after the three seconds, so a bubble that has gone by then is simply
  // skipped. The fade makes it vanish 3.5 seconds after the call.
  if (engine::UIWidget* w = expBubble ? expBubble->GetComponent<engine::UIWidget>() : nullptr) engine::Tweens::DOFade(*w, 0, 0.5f);
}

bool UITabControlAchieve::IsFlyingItem(ITEM_TYPE type) { return achieve_tab::IsFlyingItem(type); }

// Runs when the flown reward lands: lifts the blind and clears isFlying, which releases the wait
// in RewardAnimation.
void UITabControlAchieve::FlyingComp() {
  if (PopupParent && PopupParent->FlyingBlind) PopupParent->FlyingBlind->SetActive(false);
  isFlying = false;
}

// Starts the flight at the shown icon, or at the page itself if there is none. The callback holds
// a Ref and not a bare pointer, because the page may be destroyed while the item is in the air.
void UITabControlAchieve::FlyingItem(const ExportAchieveReward& row) {
  RewardBox* icon = ShownIcon();
  const engine::Vector3 start = icon ? icon->transform().position() : transform().position();
  SetTouch(false);
  if (PopupParent && PopupParent->FlyingBlind) PopupParent->FlyingBlind->SetActive(true);
  engine::Ref<UITabControlAchieve> self(this);
  FlyMissionReward(row.rtype, row.amount, start, &transform(), MissionFlightStyle::Achieve, [self] {
    if (self) self->FlyingComp();
  });
}

// Hands a keepsake's id to the popup and closes it. The id is the reward row's amount, which for
// these types names a design, object or pet and is not a count.
void UITabControlAchieve::StartOutAnimation(ITEM_TYPE type, int id) {
  UIPopupMissionManage* popup = PopupParent.get();
  AppManager* app = AppManager::Instance();
  if (!popup || !app) return;
  // The keepsake itself was granted with the level-up; the lobby announces it.
  switch (type) {
    case ITEM_TYPE::TABLE:
    case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD: popup->AchieveCard = id; break;
    case ITEM_TYPE::FARM_CONSTRUCT: popup->AchieveObj = id; break;
    case ITEM_TYPE::PET: popup->AchievePet = id; break;
    default: break;
  }
  app->UserInfoSave();
  // Closing comes last, because the lobby reads the fields set above when the popup closes.
  popup->OnPopupCancel();
}

// ---- a sub-tab's list ----

void UITabControlAchieve::AchieveList::Init(engine::GameObject* go) {
  page = go;
  if (!go) return;
  go->SetActive(true);
  scroll = Child<engine::UIScrollView>(go->transform(), "list");
}

// Builds the recycling view over the given rows. Its callbacks capture this list by address, so
// the list must not move while the view lives. Without a scroll or a template no view is made, and
// Reload and ResetList then have nothing to redraw.
void UITabControlAchieve::AchieveList::ListInit(std::vector<ExportAchieveMain>* list,
                                                std::shared_ptr<const engine::Template> item) {
  dataList = list;
  if (!scroll || !item) return;
  listView = std::make_unique<CUIListView>();
  listView->m_scItemList = scroll->gameObject();
  listView->m_pfItem = std::move(item);
  listView->m_AddRowORColumn = 3;
  listView->OnGetItemCount = [this] { return OnScrollGetItemCount(); };
  listView->OnUpdateItem = [this](int index, engine::GameObject* go) { OnScrollUpdateItem(index, go); };
  listView->SetItemCount(OnScrollGetItemCount());
  listView->Init();
}

// Sets the pages side by side, at 0, 640 and 1280 for a width of 640, and hides each one until its
// tab is chosen.
void UITabControlAchieve::AchieveList::SetPosition(float x) {
  if (!page) return;
  page->transform().SetLocalPosition({x, 0, 0});
  page->SetActive(false);
}

void UITabControlAchieve::AchieveList::SetDataList() {
  if (dataList && owner && owner->userData) achieve_tab::SortList(*dataList, *owner->userData);
}

// Sorts before refreshing, because the view fetches rows by index and a claim can change a row's
// place.
void UITabControlAchieve::AchieveList::Reload() {
  SetDataList();
  if (listView) listView->Refresh();
}

void UITabControlAchieve::AchieveList::ResetList() {
  if (listView) listView->Reset();
}

void UITabControlAchieve::AchieveList::OnScrollUpdateItem(int index, engine::GameObject* item) {
  if (!item || !dataList || index < 0 || index >= OnScrollGetItemCount()) return;
  UIAchieveMissionItem* row = item->GetComponent<UIAchieveMissionItem>();
  // Row objects are recycled: the component is added the first time an object is used and found
  // again later, so SetData must overwrite whatever the previous row left.
  if (!row) row = item->AddComponent<UIAchieveMissionItem>();
  row->SetData((*dataList)[static_cast<size_t>(index)], index, owner);
}

// ---- a reward icon ----

void UITabControlAchieve::RewardBox::Find() {
  sprite = Child<engine::UISprite>(transform(), "Sprite");
  texture = Child<engine::UIWidget>(transform(), "Texture");
}

// Shows a reward as a sprite, a picture or an instantiated object, and returns its display name.
// art is both input and output: the object from the previous call is destroyed and the new one, if
// any, is handed back for the next call to remove.
std::string ShowAchieveReward(const ExportAchieveReward& row, engine::UISprite* sprite, engine::UIWidget* texture,
                              engine::GameObject* artParent, engine::Ref<engine::GameObject>& art) {
  if (art) engine::Destroy(art.get());
  // Cleared by hand so that a type or row that creates nothing leaves art empty, and the position
  // resets below do not act on the old object.
  art = nullptr;
  if (sprite) sprite->gameObject()->SetActive(false);
  if (texture) texture->gameObject()->SetActive(false);
  DataManager* data = DataManager::Instance();
  // Only a UITexture can take a picture; with another kind of widget, or none, showPicture does
  // nothing and the name is still returned.
  auto* picture = dynamic_cast<engine::UITexture*>(texture);
  auto showPicture = [picture](std::shared_ptr<const engine::Texture> tex) {
    if (!picture) return;
    picture->SetTexture(std::move(tex));
    picture->gameObject()->SetActive(true);
  };
  switch (row.rtype) {
    case ITEM_TYPE::TABLE:
      // For tables, cards, farm objects and pets the amount is an id to look up; only in the
      // default case is it a quantity, as in a name ending in x50.
      showPicture(ResourceHelper::GetTableShopImage(row.amount));
      return FillArgs("{0} {1}", {data ? data->GetTableName(row.amount).value_or("") : "",
                                              ui_kit::Text("table")});
    case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD:
      showPicture(ResourceHelper::GetCardShopImage(row.amount));
      return FillArgs("{0} {1}", {data ? data->GetCardName(row.amount).value_or("") : "",
                                              ui_kit::Text(row.rtype == ITEM_TYPE::FRONT_CARD ? "front" : "back")});
    case ITEM_TYPE::FARM_CONSTRUCT: {
      const ExportFarmStep* step = data ? data->GetFarmStepById(row.amount) : nullptr;
      if (step && !step->res_ui.empty()) art = engine::Instantiate("FarmUI/" + step->res_ui, artParent);
      if (art) art->transform().SetLocalPosition({0, 0, 0});
      return step ? step->Name().value_or("") : "";
    }
    case ITEM_TYPE::PET: {
      const ExportFarmPets* pet = data ? data->GetFarmPetsById(row.amount) : nullptr;
      if (pet && !pet->res_ui.empty()) art = engine::Instantiate(pet->res_ui, artParent);
      if (art) art->transform().SetLocalPosition({0, 0, 0});
      return pet ? pet->Name() : "";
    }
    default: {
      const achieve_tab::ItemInfo info = achieve_tab::SetItemInfo(row.rtype, row.amount);
      // A type without a sprite leaves everything hidden and the name blank.
      if (info.sprite.empty() || !sprite) return "";
      sprite->gameObject()->SetActive(true);
      sprite->SetSprite(info.sprite);
      sprite->MakePixelPerfect();
      return FillArgs("{0} x{1}", {ui_kit::Text(info.textKey), FormatN0(row.amount)});
    }
  }
}

void UITabControlAchieve::RewardBox::SetReward(const ExportAchieveReward& row) {
  RewardName = ShowAchieveReward(row, sprite.get(), texture.get(), gameObject(), art);
}

// Sets the sprite and the name alone; unlike SetReward it leaves the texture, the art object and
// what is visible as they are.
void UITabControlAchieve::RewardBox::SetItemInfo(ITEM_TYPE type, int amount) {
  const achieve_tab::ItemInfo info = achieve_tab::SetItemInfo(type, amount);
  if (info.sprite.empty()) return;
  if (sprite) sprite->SetSprite(info.sprite);
  RewardName = FillArgs("{0} x{1}", {ui_kit::Text(info.textKey), FormatN0(amount)});
}

void UITabControlAchieve::RewardBox::RewardItemFloating(bool up) {
  // Ends an earlier loop and returns the icon to height 0, so floating starts from the same place
  // and two loops never run on one icon.
  StopFloating();
  engine::Transform& t = transform();
  floating = engine::Tweens::DOLocalMoveY(t, up ? 10.0f : 0.0f, 0.3f)
                 .SetEase(up ? engine::Ease::OutQuad : engine::Ease::InQuad)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

// Resets the height and keeps x, which belongs to the sideways slide in RewardChangeAnimation.
void UITabControlAchieve::RewardBox::StopFloating() {
  if (floating) floating.Kill();
  engine::Vector3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, 0, p.z});
}

// ---- a row ----

void UIAchieveMissionItem::SetData(const ExportAchieveMain& data, int index, UITabControlAchieve* parent) {
  // The row's widgets must be found before the colour and the texts are written to them.
  Find();
  mainData = data;
  parentMenu = parent;
  SetRowColor(index);
  SetData();
}

// Redraws from the stored achievement. The row's userData is the progress of this one achievement,
// while the parent's covers the whole page. RowFor picks the level to show; when there is none,
// levelData falls back to an empty record.
void UIAchieveMissionItem::SetData() {
  UITabControlAchieve* parent = parentMenu.get();
  if (parent && parent->userData) userData = parent->userData->GetDetail(mainData.aid);
  const achieve_tab::Row row = achieve_tab::RowFor(mainData, userData);
  levelData = row.level ? *row.level : ExportAchieveLevel{};
  SetRewardBtn(row.claimable);
  if (pointLabel)
    pointLabel->SetText(row.finished ? ui_kit::Text("complete")
                                     : FillArgs("{0} pts", {std::to_string(row.points)}));
  DataManager* tables = DataManager::Instance();
  if (subject) subject->SetText(FillArgs(tables ? tables->TextFormat(mainData) : "", {FormatN0(row.target)}));
  // The text pairs progress and target, such as 30/100, with the same two numbers that set the
  // bar.
  SetProgress(row.shown, row.target, FormatN0(row.shown) + "/" + FormatN0(row.target));
}

void UIAchieveMissionItem::OnClickRewardBtn() {
  UITabControlAchieve* parent = parentMenu.get();
  if (!parent || !parent->PopupParent || !parent->PopupParent->IsCanTouch()) return;
  // A row whose progress is below its level's value, say 8 of 10, ignores the tap unless it is
  // marked complete. A tap that passes claims for the whole sub-tab through AchieveAllGet.
  if (!userData.complete && userData.val < levelData.val) return;
  manage_parts::ClickSound();
  parent->AchieveAllGet();
}

CARDSTEAD_REGISTER(engine::Register<UITabControlAchieve>("UITabControlAchieve"));
CARDSTEAD_REGISTER(engine::Register<UITabControlAchieve::RewardBox>("AchieveRewardBox"));
CARDSTEAD_REGISTER(engine::Register<UIAchieveMissionItem>("UIAchieveMissionItem"));

}  // namespace cardstead
