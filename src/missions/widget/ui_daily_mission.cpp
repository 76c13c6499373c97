/*
 * Binds the daily-mission widget to its scene parts, fills its three slots from the user's saved
 * missions and chooses between the character panel and the ad bubble. Awake finds the parts and
 * sets bound_, on which the later entry points depend. Each showing then goes through
 * OnLobbyShown: Refresh fills everything, the entrance routine runs, and CompleteCheck opens the
 * bubbles of claimable missions. The slots, the routine handles and the mission list are shared
 * with the click handlers, so a handler that changes a mission has to refill its slot. OnDisable
 * stops the routines and parks the parts for the next entrance.
 */
#include "missions/widget/ui_daily_mission.h"

#include <algorithm>

#include "app/popup/counter_flight.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "missions/widget/widget_basics.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {

using daily_widget::Show;
using daily_widget::Shown;

namespace {

// Binds a button of the widget to one of its operations, the click sound first.
void BindWidgetClick(UIDailyMission* widget, engine::GameObject* go, void (UIDailyMission::*call)()) {
  if (!go) return;
  UIButtonEvent* button = UIButtonEvent::Get(go);
  // The closure keeps a checked reference instead of the raw widget pointer, so a click after the
  // widget has gone plays its sound and does nothing more.
  engine::Ref<UIDailyMission> self(widget);
  button->onClick = [self, call, button] {
    button->PlaySoundClick();
    if (self) (self.get()->*call)();
  };
}

// Gives null for a type without a picture here, and FillSlot then leaves the icon as it was.
const char* RewardIconOf(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::COIN: return "icon_coin";
    case ITEM_TYPE::HINT: return "item_hint";
    case ITEM_TYPE::UNDO: return "item_undo";
    case ITEM_TYPE::MAGIC: return "item_magic";
    default: return nullptr;
  }
}

void SetSpriteName(engine::UISprite* sprite, const char* name) {
  if (sprite) sprite->SetSprite(name);
}

}  // namespace

void UIDailyMission::Awake() {
  engine::Transform& root = transform();
  panelRoot_ = Node(root, "Panel");
  panelBg_ = Node(root, "Panel/Bg");
  panelBang_ = Node(root, "Panel/Bg/CharBg/Bang");
  panelCharBtn_ = Child<engine::UISprite>(root, "Panel/Bg/CharBtn");
  panelBotSpr_ = Child<engine::UISprite>(root, "Panel/Bg/Bot");
  panelBot_ = Node(root, "Panel/Bg/Bot");
  panelChar_ = Child<engine::UISprite>(root, "Panel/Bg/CharBg/Char");
  panelAni_ = daily_widget::AnimOf(panelBg_.get());
  adsRoot_ = Node(root, "ADs");
  adsBg_ = Node(root, "ADs/Bg");
  adsBang_ = Node(root, "ADs/Bg/CharBg/Bang");
  adsTime_ = Child<engine::UILabel>(root, "ADs/Bg/Time");
  adsBubble_ = Node(root, "ADs/Bg/Popup");
  adsTitle_ = Child<engine::UILabel>(root, "ADs/Bg/Popup/Title");
  adsContent_ = Child<engine::UILabel>(root, "ADs/Bg/Popup/Content");
  adsBtn_ = Node(root, "ADs/Bg/Popup/rewardBtn/btn");
  adsBtnSpr_ = Child<engine::UISprite>(root, "ADs/Bg/Popup/rewardBtn/btn");
  adsAni_ = daily_widget::AnimOf(adsBg_.get());
  adsBubbleAni_ = daily_widget::AnimOf(adsBubble_.get());
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& s = slots_[static_cast<size_t>(i)];
    // The scene numbers the slots from 1 and the array from 0: slots_[0] is the node "1".
    const std::string base = std::to_string(i + 1);
    s.root = Node(root, base);
    s.bg = Node(root, base + "/Bg");
    engine::Transform* bg = s.bg ? &s.bg->transform() : nullptr;
    // A slot without its background keeps null parts; the check of bound_ after the loop then
    // fails for the whole widget.
    if (!bg) continue;
    s.charSpr = Child<engine::UISprite>(*bg, "CharBg/Char");
    s.charBg = Child<engine::UISprite>(*bg, "CharBg");
    s.charBot = Child<engine::UISprite>(*bg, "CharBg/Bot");
    s.bang = Node(*bg, "CharBg/Bang");
    s.bubble = Node(*bg, "Popup");
    s.title = Child<engine::UILabel>(*bg, "Popup/Title");
    s.content = Child<engine::UILabel>(*bg, "Popup/Content");
    s.gauge = Child<engine::UISprite>(*bg, "Popup/GuageBack/Fill");
    s.gaugeLabel = Child<engine::UILabel>(*bg, "Popup/GuageBack/Label");
    s.rewardBtn = Node(*bg, "Popup/rewardBtn/btn");
    s.rewardBtnSpr = Child<engine::UISprite>(*bg, "Popup/rewardBtn/btn");
    s.rewardHue = Child<HueButtonColor>(*bg, "Popup/rewardBtn/btn");
    s.rewardAni = daily_widget::AnimOf(s.rewardBtn.get());
    s.rewardIcon = Node(*bg, "Popup/rewardBtn/btn/icon");
    s.rewardIconSpr = Child<engine::UISprite>(*bg, "Popup/rewardBtn/btn/icon");
    s.rewardLabel = Child<engine::UILabel>(*bg, "Popup/rewardBtn/btn/Label");
    s.giveUp = Node(*bg, "Popup/GiveUp");
    s.bgAni = daily_widget::AnimOf(s.bg.get());
    s.bubbleAni = daily_widget::AnimOf(s.bubble.get());
    s.giveUpAni = daily_widget::AnimOf(s.giveUp.get());
  }
  // Only the five backgrounds are required. Any other part may be null, which is why the code
  // below tests parts before it uses them.
  bound_ = panelBg_ && adsBg_ && slots_[0].bg && slots_[1].bg && slots_[2].bg;
  if (!bound_) {
    engine::Log::Error("the daily-mission widget lacks its parts");
    return;
  }
  BindWidgetClick(this, adsBtn_.get(), &UIDailyMission::OnClickAds);
  BindWidgetClick(this, Node(root, "ADs/Bg/CharBg"), &UIDailyMission::OnClickAdsBot);
  BindWidgetClick(this, panelBot_.get(), &UIDailyMission::OnClickBot);
  // The three tables run parallel to slots_: entry i has to be the handler for slot i, or a button
  // would act on another slot's mission.
  void (UIDailyMission::*claims[])() = {&UIDailyMission::OnClickMission1, &UIDailyMission::OnClickMission2,
                                         &UIDailyMission::OnClickMission3};
  void (UIDailyMission::*giveUps[])() = {&UIDailyMission::OnClickGiveup1, &UIDailyMission::OnClickGiveup2,
                                          &UIDailyMission::OnClickGiveup3};
  void (UIDailyMission::*toggles[])() = {&UIDailyMission::OnClickBot1, &UIDailyMission::OnClickBot2,
                                          &UIDailyMission::OnClickBot3};
  for (size_t i = 0; i < slots_.size(); ++i) {
    BindWidgetClick(this, slots_[i].rewardBtn.get(), claims[i]);
    BindWidgetClick(this, slots_[i].giveUp.get(), giveUps[i]);
    BindWidgetClick(this, slots_[i].charBot ? slots_[i].charBot->gameObject() : nullptr, toggles[i]);
  }
  SaveUser();
  CheckDailyPosition(false);
}

// Until this has run, OnEnable does nothing, so the first showing is started from here and not
// twice.
void UIDailyMission::Start() {
  started_ = true;
  if (bound_) OnLobbyShown();
}

void UIDailyMission::OnEnable() {
  // Shown again (the lobby back from a deal): filled and entered afresh.
  if (started_ && bound_) OnLobbyShown();
}

void UIDailyMission::SaveUser() {
  if (AppManager* app = daily_widget::App()) app->UserInfoSave();
}

// Returns a pointer into the user's live list, or null when there is no app or no such mission.
// Changes through it reach the saved data, but it must not be kept across a new draw, which may
// replace the list's elements.
DailyMissionData* UIDailyMission::Mission(int index) {
  AppManager* app = daily_widget::App();
  if (!app || index < 0) return nullptr;
  auto& list = app->UserDailyMission().currentDailyMission;
  return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

// Stacks the visible slots without gaps, starting from the last entry of _yPos. With all three
// visible, slots 0, 1 and 2 stand at 0, 128 and 256; once slot 0 is claimed, slots 1 and 2 get 0
// and 128. The move is immediate, and the slide after a claim uses that to learn its targets.
void UIDailyMission::CheckDailyPosition(bool /*forceInit*/) {
  int rank = 2;
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& s = slots_[static_cast<size_t>(i)];
    const DailyMissionData* m = Mission(i);
    // Hidden means no mission, or one both complete and claimed; a complete one still unclaimed
    // keeps its place.
    s.shown = m && !(m->CanGetReward() && m->getReward);
    Show(s.root.get(), s.shown);
    if (!s.shown) continue;
    daily_widget::SetY(s.root.get(), _yPos[static_cast<size_t>(rank)]);
    --rank;
  }
}

void UIDailyMission::SetPanelSprites(bool complete) {
  SetSpriteName(panelCharBtn_.get(), complete ? "dailyyes" : "dailyno");
  SetSpriteName(panelBotSpr_.get(), complete ? "dailyyesbot" : "dailynobot");
}

// Brings one slot's texts, gauge, button and pictures in line with its mission. With `single` it
// also updates the shared panel and saves; Refresh passes false, since it checks the panel once
// after all the slots. A slot without a mission is left untouched.
void UIDailyMission::FillSlot(int index, bool single) {
  Slot& s = slots_[static_cast<size_t>(index)];
  DailyMissionData* m = Mission(index);
  DataManager* tables = DataManager::Instance();
  AppManager* app = daily_widget::App();
  if (!m || !s.bg) return;
  if (tables) {
    if (s.title) s.title->SetText(tables->GetDailyMissionText(m->titleId));
    if (s.content)
      s.content->SetText(FillArgs(tables->GetDailyMissionText(m->contentId), {std::to_string(m->descCount)}));
  }
  if (s.gaugeLabel) s.gaugeLabel->SetText(FillArgs("{0}/{1}", {std::to_string(m->currentCount), std::to_string(m->descCount)}));
  // A target of 0 is the roll's empty mission: complete from its draw.
  if (s.gauge) s.gauge->fillAmount = m->descCount > 0 ? std::clamp(static_cast<float>(m->currentCount) / m->descCount, 0.f, 1.f) : 1.f;
  if (const char* icon = RewardIconOf(m->type)) SetSpriteName(s.rewardIconSpr.get(), icon);
  if (s.rewardLabel) s.rewardLabel->SetText(FormatN0(m->rewardCount));
  Show(s.rewardIcon.get(), true);
  Show(s.rewardLabel ? s.rewardLabel->gameObject() : nullptr, true);
  // The picture is stored in the mission, so later fills show the same one and slots filled after
  // this one avoid it.
  if (!m->charIcon && app) m->charIcon = CDailyChar::GetName(app->UserDailyMission().currentDailyMission);
  if (s.charSpr && m->charIcon) s.charSpr->SetSprite(*m->charIcon);
  const bool complete = m->CanGetReward();
  const bool claimable = complete && !m->getReward;
  if (s.rewardBtnSpr) {
    // The collider follows the claimable state, so a dimmed button takes no clicks.
    s.rewardBtnSpr->hasCollider = claimable;
    s.rewardBtnSpr->color = _btnColor[claimable ? 0 : 1];
  }
  if (s.rewardAni) {
    s.rewardAni->SetEnabled(claimable);
    if (claimable) {
      s.rewardAni->Play();
    } else {
      s.rewardAni->Stop();
      // Stopping can leave the button at whatever scale the animation had reached, so it is set
      // back to full size.
      if (s.rewardBtn) s.rewardBtn->transform().SetLocalScale(engine::Vector3::one());
    }
  }
  SetSpriteName(s.charBg.get(), claimable ? "dailyyes" : "dailyno");
  SetSpriteName(s.charBot.get(), claimable ? "dailyyesbot" : "dailynobot");
  // A complete mission can no longer be given up. The opposite case is not handled here: filling a
  // slot never shows the button.
  if (complete) Show(s.giveUp.get(), false);
  if (single) {
    if (claimable) {
      // One claimable mission is enough to light the panel, so no scan is needed.
      SetPanelSprites(true);
    } else if (!complete) {
      // This mission is unfinished, but another slot may be claimable, so all of them are scanned.
      // A mission already claimed takes neither branch and leaves the panel as it is.
      CheckCompleteMission();
    }
  }
  // Has to follow the colour choice above, because the button's default colour is copied from the
  // sprite.
  if (s.rewardHue && s.rewardBtnSpr) s.rewardHue->setDefaultColor(s.rewardBtnSpr->color);
  if (single) SaveUser();
}

void UIDailyMission::Refresh(int index) {
  if (bound_ && index >= 0 && index < kSlotCount) FillSlot(index, true);
}

void UIDailyMission::Refresh() {
  if (!bound_) return;
  AppManager* app = daily_widget::App();
  // A short list is drawn anew before the fill, since FillSlot would skip a slot that has no
  // mission.
  if (app && app->UserDailyMission().currentDailyMission.size() < UserDailyMissionData::kMissionCount)
    app->UserDailyMission().InitDailyMission();
  for (Slot& s : slots_) Show(s.giveUp.get(), false);
  for (int i = 0; i < kSlotCount; ++i) FillSlot(i, false);
  CheckCompleteMission();
  AdsBtnOnCheck();
}

// Sets the panel to its lit pictures if at least one of the three slots is complete and unclaimed,
// and returns the same answer. Missions beyond the third do not count.
bool UIDailyMission::CheckCompleteMission() {
  bool any = false;
  for (int i = 0; i < kSlotCount; ++i)
    if (const DailyMissionData* m = Mission(i); m && m->CanGetReward() && !m->getReward) any = true;
  SetPanelSprites(any);
  return any;
}

// Shows either the ad bubble or the character panel, never both. When the day is cleared it starts
// the countdown on the bubble's label and restarts the entrance; otherwise it parks the bubble's
// background at kParkX and brings the panel back. Refresh and AfterDayCleared both come through
// here, so it may run several times for the same cleared day.
void UIDailyMission::AdsBtnOnCheck() {
  AppManager* app = daily_widget::App();
  if (app && app->UserDailyMission().DailyMissionAllclearCheck()) {
    if (IDailyMissionLobby* lobby = daily_widget::Lobby()) lobby->StartDailyMissionAdsCountdown(adsTime_.get());
    if (adsBtnSpr_) adsBtnSpr_->color = engine::Color(0.8941f, 0.7333f, 0.2392f, 1);
    if (auto* hue = adsBtn_ ? adsBtn_->GetComponent<HueButtonColor>() : nullptr)
      hue->setDefaultColor(engine::Color(0.8941f, 0.7333f, 0.2392f, 1));
    Show(adsRoot_.get(), true);
    Show(panelRoot_.get(), false);
    daily_widget::SetX(panelBg_.get(), kParkX);
    startAniProc_.Stop();
    // While the widget is hidden no entrance is started; the next OnEnable fills and enters anew.
    if (gameObject()->activeInHierarchy()) startAniProc_ = StartRoutine(StartAniProc());
    return;
  }
  daily_widget::SetX(adsBg_.get(), kParkX);
  Show(adsRoot_.get(), false);
  Show(panelRoot_.get(), true);
}

// Announces every claimable mission: refills its slot, shows its mark, records its id and opens
// its bubble for three seconds. Claimed and unfinished missions are passed over.
void UIDailyMission::CompleteCheck() {
  if (!bound_) return;
  AppManager* app = daily_widget::App();
  if (!app) return;
  for (int i = 0; i < kSlotCount; ++i) {
    const DailyMissionData* m = Mission(i);
    if (!m || !m->CanGetReward() || m->getReward) continue;
    FillSlot(i, true);
    // Ends a bubble already in progress before OpenBubble below starts it from the beginning.
    StopBubble(i);
    Slot& s = slots_[static_cast<size_t>(i)];
    Show(s.bang.get(), true);
    app->UserDailyMission().AddDailyId(m->id);
    if (gameObject()->activeInHierarchy()) OpenBubble(i, kBubbleSeconds, 0);
  }
  SaveUser();
}

// Refresh comes first, because it decides whether the day is cleared and may start the entrance
// itself, which ShownThenCheck then waits for. A check left from an earlier showing is stopped, so
// two never run side by side.
void UIDailyMission::OnLobbyShown() {
  if (!bound_ || !gameObject()->activeInHierarchy()) return;
  Refresh();
  shownProc_.Stop();
  shownProc_ = StartRoutine(ShownThenCheck());
}

engine::Routine UIDailyMission::ShownThenCheck() {
  // The day cleared: the ad check has run the entrance already.
  AppManager* app = daily_widget::App();
  if (!app || !app->UserDailyMission().DailyMissionAllclearCheck()) DailyMissionOn();
  while (startAniProc_.running()) co_await engine::NextFrame();
  // Comes after the wait so that the bubbles open once the entrance is over. It also saves the
  // pictures and missions that Refresh set without saving.
  CompleteCheck();
}

// Restarts the entrance from its beginning; one still running is stopped first, so two routines
// never move the same parts.
void UIDailyMission::DailyMissionOn() {
  if (!bound_) return;
  startAniProc_.Stop();
  startAniProc_ = StartRoutine(StartAniProc());
}

void UIDailyMission::OnDisable() {
  startAniProc_.Stop();
  shownProc_.Stop();
  for (Slot& s : slots_) Show(s.bubble.get(), false);
  // The farm's build check can hide the lobby in the middle of a claim. In that case the routines
  // are stopped and the bubbles hidden, but the slots and marks stay where they are.
  if (isCallFarmBuild) return;
  daily_widget::SetX(panelBg_.get(), kParkX);
  daily_widget::SetX(adsBg_.get(), kParkX);
  Show(panelBang_.get(), false);
  Show(adsBang_.get(), false);
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& s = slots_[static_cast<size_t>(i)];
    // Puts the slot back to x = -871, the parked position, so that the next showing starts from
    // there.
    daily_widget::SetX(s.bg.get(), kParkX);
    Show(s.bang.get(), false);
    StopBubble(i);
  }
}

CARDSTEAD_REGISTER(engine::Register<UIDailyMission>("UIDailyMission"));

}  // namespace cardstead
