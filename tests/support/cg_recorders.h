#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "cardgame/cg_game_control.h"
#include "cardgame/game_ui_event_handler.h"
#include "support/cg_test_game.h"

namespace testing_support {

// Hears the card engine's broadcasts to the HUD while it lives, in order, by operation name
// ("SetTime(0)", "OnGmaeStateChange:PREVIEW", ...).
class BroadcastRecorder : public cardstead::IGameUIEventHandler, public cardstead::IGameEventHandler {
 public:
  // `game` names the state each state broadcast was heard in.
  explicit BroadcastRecorder(cardstead::CGGameControl* game = nullptr) : game_(game) {
    cardstead::EventBroadcast::RegisterEvent<cardstead::IGameUIEventHandler>(this);
    cardstead::EventBroadcast::RegisterEvent<cardstead::IGameEventHandler>(this);
  }
  ~BroadcastRecorder() override {
    cardstead::EventBroadcast::UnregisterEvent<cardstead::IGameUIEventHandler>(this);
    cardstead::EventBroadcast::UnregisterEvent<cardstead::IGameEventHandler>(this);
  }
  std::vector<std::string> calls;
  int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
  void Clear() { calls.clear(); }

  void OnGmaeStateChange() override { calls.push_back("OnGmaeStateChange:" + StateName()); }
  void SetTime(float speed) override { calls.push_back(speed == 0 ? "SetTime(0)" : "SetTime(1)"); }
  void OnChangePlayTime(int t) override { calls.push_back("OnChangePlayTime(" + std::to_string(t) + ")"); }
  void ShowItemHelp() override { calls.push_back("ShowItemHelp"); }
  void OpenMenuPopup() override { calls.push_back("OpenMenuPopup"); }
  void ShowDailyMissionAni() override { calls.push_back("ShowDailyMissionAni"); }
  void SwitchBotBtns(bool v) override { calls.push_back(v ? "SwitchBotBtns(1)" : "SwitchBotBtns(0)"); }
  void SetChallengePlayStart() override { calls.push_back("SetChallengePlayStart"); }
  void OnPlayChallengeMode() override { calls.push_back("OnPlayChallengeMode"); }

 private:
  std::string StateName() const;
  cardstead::CGGameControl* game_;
};

// The HUD's item counts and star counter as the games tell them, to compare with the wallet
// and the deal record.
struct HudCountProbe : cardstead::IGameUIEventHandler {
  HudCountProbe() { cardstead::EventBroadcast::RegisterEvent<cardstead::IGameUIEventHandler>(this); }
  ~HudCountProbe() override { cardstead::EventBroadcast::UnregisterEvent<cardstead::IGameUIEventHandler>(this); }
  int itemRefreshes = 0;
  int stars = 0;  // the last star count told
  void RefreshItemCount() override { ++itemRefreshes; }
  void OnChangeStarCount(int finalStar, Vector3) override { stars = finalStar; }
};

// What a state listener heard, in order.
struct StateListener {
  std::vector<cardstead::CONTROL_STATE> heard;
  cardstead::CGGameControl::StateCallback callback() {
    return [this](cardstead::CGGameControl*, cardstead::CONTROL_STATE s) { heard.push_back(s); };
  }
};

}  // namespace testing_support
