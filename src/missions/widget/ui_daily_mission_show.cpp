// The widget's entrance and its speech bubbles.
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "foundation/data_manager.h"
#include "missions/widget/ui_daily_mission.h"
#include "missions/widget/widget_basics.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {

using daily_widget::PlayClip;
using daily_widget::SetScaleY;
using daily_widget::SetX;
using daily_widget::Show;

// With no lobby registered the lobby check passes; a registered one must report itself touchable.
// The other two flags keep taps out while an entrance or a move is still in progress.
bool UIDailyMission::Guarded() const {
  IDailyMissionLobby* lobby = daily_widget::Lobby();
  return (!lobby || lobby->IsLobbyTouchable()) && _canClickBotBtn && !moveProcOn_;
}

// Parks every panel first, then brings in either the ads panel or the mission panel, never both.
// _canClickBotBtn stays false until the chosen panel is in place, so Guarded refuses taps during
// the whole entrance.
engine::Routine UIDailyMission::StartAniProc() {
  CheckDailyPosition(false);
  SetX(panelBg_.get(), kParkX);
  for (Slot& s : slots_) {
    SetX(s.bg.get(), kParkX);
    SetScaleY(s.bubble.get(), 0);
    Show(s.bang.get(), false);
  }
  _canClickBotBtn = false;
  co_await engine::Seconds(0.1f);

  // Without a shown slot the ads panel enters instead, and the co_return below keeps the mission
  // panel out.
  const bool anyShown = slots_[0].shown || slots_[1].shown || slots_[2].shown;
  if (!anyShown) {
    SetX(adsBg_.get(), kParkX);
    if (adsAni_ && adsAni_->Play()) {
      co_await engine::NextFrame();
      while (adsAni_ && adsAni_->isPlaying()) co_await engine::NextFrame();
    }
    // Set outright, so the panel ends at 0 even when there is no clip to move it there.
    SetX(adsBg_.get(), 0);
    if (IDailyMissionLobby* lobby = daily_widget::Lobby()) lobby->StartDailyMissionAdsCountdown(adsTime_.get());
    PlayClip(adsAni_.get(), _inoutAni[1]);
    _canClickBotBtn = true;
    Show(adsBang_.get(), false);
    Show(adsBubble_.get(), false);
    co_return;
  }
  // An ads panel left up by an earlier run has to leave before the mission panel takes its place.
  if (daily_widget::Shown(adsRoot_.get())) {
    if (PlayClip(adsAni_.get(), _inoutAni[2])) {
      co_await engine::NextFrame();
      while (adsAni_ && adsAni_->IsPlaying(_inoutAni[2])) co_await engine::NextFrame();
    }
    SetX(adsBg_.get(), kParkX);
    Show(adsRoot_.get(), false);
  }
  Show(panelRoot_.get(), true);
  SetX(panelBg_.get(), kParkX);
  if (panelAni_ && panelAni_->Play()) {
    co_await engine::NextFrame();
    while (panelAni_ && panelAni_->isPlaying()) co_await engine::NextFrame();
  }
  SetX(panelBg_.get(), 0);
  PlayClip(panelAni_.get(), _inoutAni[1]);
  // Slots that are not shown stay at kParkX, where the start of the routine put them.
  for (Slot& s : slots_) {
    if (!s.shown) continue;
    SetX(s.bg.get(), 0);
    PlayClip(s.bgAni.get(), _inoutAni[1]);
  }
  _canClickBotBtn = true;
  // StartAniProc only flattened the bubbles; here they are switched off too. AlphaProc undoes both
  // when one opens.
  for (Slot& s : slots_) Show(s.bubble.get(), false);
}

// Shuts a bubble at once, without the closing clip. Both routines are stopped first so that
// neither can change the scale or visibility afterwards.
void UIDailyMission::StopBubble(int index) {
  Slot& s = slots_[static_cast<size_t>(index)];
  s.alphaProc.Stop();
  s.alphaOffProc.Stop();
  if (s.bubbleAni) s.bubbleAni->Stop();
  if (s.giveUpAni) s.giveUpAni->Stop();
  SetScaleY(s.bubble.get(), 0);
  SetScaleY(s.giveUp.get(), 0);
}

// Stops only an earlier opening. OnClickBot and ToggleSlot stop alphaOffProc before calling, since
// a closing still running would hide the new bubble.
void UIDailyMission::OpenBubble(int index, float shown, float delay) {
  Slot& s = slots_[static_cast<size_t>(index)];
  s.alphaProc.Stop();
  s.alphaProc = StartRoutine(AlphaProc(index, shown, delay));
}

// The opening routine is stopped first, otherwise it would go on to play the closing clip a second
// time.
void UIDailyMission::CloseBubble(int index) {
  Slot& s = slots_[static_cast<size_t>(index)];
  s.alphaProc.Stop();
  s.alphaOffProc.Stop();
  s.alphaOffProc = StartRoutine(AlphaOffProc(index));
}

// One bubble's whole life: wait, opening clip, texts, rest of the display time, closing clip,
// hide. CloseBubble can cut it short at any wait.
engine::Routine UIDailyMission::AlphaProc(int index, float shown, float delay) {
  Slot& s = slots_[static_cast<size_t>(index)];
  if (s.bubbleAni) s.bubbleAni->Stop();
  if (s.giveUpAni) s.giveUpAni->Stop();
  if (delay > 0) co_await engine::Seconds(delay);
  const DailyMissionData* m = Mission(index);
  // The give-up part opens only for a mission that can be played.
  const bool open = m && m->CanPlay();
  Show(s.bubble.get(), true);
  SetScaleY(s.bubble.get(), 1);
  PlayClip(s.bubbleAni.get(), _popupAniName[0]);
  if (open) {
    Show(s.giveUp.get(), true);
    SetScaleY(s.giveUp.get(), 1);
    PlayClip(s.giveUpAni.get(), _popupAniName[0]);
  }
  // The opening clip counts towards the display time. If shown were 3 and the clip took 0.5
  // seconds, the wait below would be 2.5; a clip longer than shown leaves no wait.
  float passed = 0;
  while (s.bubbleAni && s.bubbleAni->IsPlaying(_popupAniName[0])) {
    co_await engine::NextFrame();
    passed += engine::Time::deltaTime();
  }
  // The mission is looked up again because frames have passed since the first lookup and it may
  // have changed or gone.
  if (DataManager* tables = DataManager::Instance(); tables && (m = Mission(index))) {
    if (s.title) s.title->SetText(tables->GetDailyMissionText(m->titleId));
    if (s.content)
      s.content->SetText(FillArgs(tables->GetDailyMissionText(m->contentId), {std::to_string(m->descCount)}));
  }
  if (passed < shown) co_await engine::Seconds(shown - passed);
  // Only the bubble's clip is waited for; the give-up part is hidden along with it.
  PlayClip(s.bubbleAni.get(), _popupAniName[1]);
  PlayClip(s.giveUpAni.get(), _popupAniName[1]);
  while (s.bubbleAni && s.bubbleAni->IsPlaying(_popupAniName[1])) co_await engine::NextFrame();
  Show(s.bubble.get(), false);
  Show(s.giveUp.get(), false);
  // A bubble that runs out by itself clears the flag, so the next OnClickBot opens instead of
  // closing.
  missionOn = false;
}

// The closing half of AlphaProc on its own, for a bubble shut by a tap. It leaves missionOn to the
// caller.
engine::Routine UIDailyMission::AlphaOffProc(int index) {
  Slot& s = slots_[static_cast<size_t>(index)];
  PlayClip(s.bubbleAni.get(), _popupAniName[1]);
  PlayClip(s.giveUpAni.get(), _popupAniName[1]);
  while (s.bubbleAni && s.bubbleAni->IsPlaying(_popupAniName[1])) co_await engine::NextFrame();
  Show(s.bubble.get(), false);
  Show(s.giveUp.get(), false);
}

// Opens or closes all slots together. missionOn is read before it is flipped, so the old value
// decides which.
void UIDailyMission::OnClickBot() {
  if (!Guarded()) return;
  const bool closing = missionOn;
  missionOn = !missionOn;
  if (closing) {
    for (int i = 0; i < kSlotCount; ++i)
      if (slots_[static_cast<size_t>(i)].alphaProc.running()) CloseBubble(i);
    return;
  }
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("daily_misson");
  Show(panelBang_.get(), false);
  AppManager* app = daily_widget::App();
  bool removed = false;
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& s = slots_[static_cast<size_t>(i)];
    s.alphaOffProc.Stop();
    // The results are gathered over all slots so that the user is saved at most once, after the
    // loop.
    if (const DailyMissionData* m = Mission(i); m && app) removed |= app->UserDailyMission().RemoveDailyId(m->id);
    FillSlot(i, true);
    Show(s.bang.get(), false);
  }
  if (removed) SaveUser();
  const auto claimed = [this](int i) {
    const DailyMissionData* m = Mission(i);
    return m && m->getReward;
  };
  // Bubbles open 0.1 seconds apart, but a claimed slot adds no gap after it. With none claimed the
  // delays are 0, 0.1 and 0.2; with only the first claimed 0, 0 and 0.1; with only the second
  // claimed 0, 0.1 and 0.1.
  const float second = claimed(0) ? 0.f : 0.1f;
  const float third = claimed(1) ? second : second + 0.1f;
  OpenBubble(0, kBubbleSeconds, 0);
  OpenBubble(1, kBubbleSeconds, second);
  OpenBubble(2, kBubbleSeconds, third);
}

// A running alphaProc means the bubble is open or waiting to open, so the tap closes it. Otherwise
// the slot is refilled before its bubble opens, and the user is saved only if an id was removed.
void UIDailyMission::ToggleSlot(int index, float delay) {
  Slot& s = slots_[static_cast<size_t>(index)];
  if (s.alphaProc.running()) {
    CloseBubble(index);
    return;
  }
  s.alphaOffProc.Stop();
  AppManager* app = daily_widget::App();
  if (const DailyMissionData* m = Mission(index); m && app && app->UserDailyMission().RemoveDailyId(m->id)) SaveUser();
  FillSlot(index, true);
  Show(s.bang.get(), false);
  OpenBubble(index, kBubbleSeconds, delay);
}

// Each slot toggles by its own alphaProc, whatever the other two are doing.
void UIDailyMission::OnClickBot1() {
  if (!Guarded()) return;
  // The first slot's bottom opens the whole stack.
  OnClickBot3();
  OnClickBot2();
  ToggleSlot(0, openDelay1);
}

void UIDailyMission::OnClickBot2() {
  if (Guarded()) ToggleSlot(1, openDelay2);
}

void UIDailyMission::OnClickBot3() {
  if (Guarded()) ToggleSlot(2, openDelay3);
}

// The ads panel's counterpart of AlphaProc, with fixed texts and the same accounting of the
// opening clip against kBubbleSeconds.
engine::Routine UIDailyMission::AdsAlphaProc() {
  Show(adsBubble_.get(), true);
  PlayClip(adsBubbleAni_.get(), _popupAniName[0]);
  float passed = 0;
  while (adsBubbleAni_ && adsBubbleAni_->IsPlaying(_popupAniName[0])) {
    co_await engine::NextFrame();
    passed += engine::Time::deltaTime();
  }
  if (adsTitle_) adsTitle_->SetText(daily_widget::Text("dailymission_ads_title"));
  if (adsContent_) adsContent_->SetText(daily_widget::Text("dailymission_ads_text"));
  if (passed < kBubbleSeconds) co_await engine::Seconds(kBubbleSeconds - passed);
  PlayClip(adsBubbleAni_.get(), _popupAniName[1]);
  while (adsBubbleAni_ && adsBubbleAni_->IsPlaying(_popupAniName[1])) co_await engine::NextFrame();
  Show(adsBubble_.get(), false);
}

engine::Routine UIDailyMission::AdsAlphaOffProc() {
  PlayClip(adsBubbleAni_.get(), _popupAniName[1]);
  while (adsBubbleAni_ && adsBubbleAni_->IsPlaying(_popupAniName[1])) co_await engine::NextFrame();
  Show(adsBubble_.get(), false);
}

void UIDailyMission::OnClickAdsBot() {
  if (!Guarded()) return;
  // The opening routine is stopped before the closing one starts, so the two never drive the same
  // bubble.
  if (adsAlphaProc_.running()) {
    adsAlphaProc_.Stop();
    adsAlphaOffProc_ = StartRoutine(AdsAlphaOffProc());
    Show(adsBang_.get(), false);
    return;
  }
  // A closing still in progress would hide the bubble that is about to open.
  adsAlphaOffProc_.Stop();
  Show(adsBang_.get(), false);
  adsAlphaProc_ = StartRoutine(AdsAlphaProc());
}

}  // namespace cardstead
