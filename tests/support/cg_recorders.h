#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "cardgame/cg_game_control.h"
#include "cardgame/game_ui_event_handler.h"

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

// What a state listener heard, in order.
struct StateListener {
  std::vector<cardstead::CONTROL_STATE> heard;
  cardstead::CGGameControl::StateCallback callback() {
    return [this](cardstead::CGGameControl*, cardstead::CONTROL_STATE s) { heard.push_back(s); };
  }
};

// The smallest game: one column of a few cards and one foundation; the rest of the deck waits in the stock. It deals at PREVIEW
// (without animation) and moves on to READY, and keeps what the base handed it.
class CGTestGame : public cardstead::CGGameControl {
 public:
  static constexpr size_t kColumnCount = 4;
  CGTestGame() { _gameMode = cardstead::GAME_MODE::KLONDIKE; }

  std::vector<cardstead::CONTROL_STATE> stateChanges;
  std::vector<std::string> touches;
  int layoutChanges = 0, marginChanges = 0, cancels = 0;
  bool dealOnPreview = true;
  // Runs inside OnStateChange, after the change was kept.
  std::function<void(CGTestGame&)> onStateHook;

  void OnStateChange() override;
  void OnChangeTableLayout() override { ++layoutChanges; }
  void OnChangeAutoCardMargin() override { ++marginChanges; }
  void UseItemCancel() override { ++cancels; }
  void OnPressObject(cardstead::CGGameObject* go, bool pressed) override;
  void OnDragObject(cardstead::CGGameObject* go, engine::Vector2 delta) override;
  void OnClickObject(cardstead::CGGameObject* go) override;
  cardstead::CGGameObject* FindGameObject(const std::string& key, int value) override;

  void SetMagicUsing(bool v) { _isMagicItemUsing = v; }
  void Deal();
  engine::Ref<cardstead::CGGameObject> column, foundation, stock;

 private:
  cardstead::CGGameObject* MakePile(const char* name, int id, engine::Vector3 at);
};

}  // namespace testing_support
