#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "foundation/event_broadcast.h"

namespace engine {
class Transform;
}

namespace cardstead {

// What the card engine asks of the in-game screen, in slot order. Positions are world positions
// of the table; texts come already localised. Every operation is empty here so a handler
// overrides only what it shows; nothing is answered back.
class IGameUIEventHandler : public IEventHandler {
 public:
  using Vector3 = engine::Vector3;
  using Transform = engine::Transform;

  virtual void SetMasterWarringMsg(const std::string& /*str*/) {}
  virtual void OnChangeRefreshCount(int /*count*/) {}
  virtual void ShowDailyMissionAni() {}
  virtual void OnPlayChallengeMode() {}
  virtual void SetChallengePlayStart() {}
  virtual void OnLoadPlayData() {}
  virtual void OnChangeScore(int /*finalScore*/, int /*value*/, Vector3 /*pos*/) {}
  virtual void OnChangeComboCount(int /*currentCombo*/, Vector3 /*startPosition*/) {}
  virtual void OnChangeStarCount(int /*finalStar*/, Vector3 /*startPosition*/) {}
  virtual void OnChangePlayTime(int /*playTime*/) {}
  virtual void OnRefreshInfo() {}
  virtual void OnRefreshUserItemData(int /*coin*/, int /*star*/) {}
  virtual void OnReset() {}
  virtual void OnCheckTreasureBox(Vector3 /*pos*/) {}
  virtual void OnChangeUndo(int /*count*/, Vector3 /*pos*/) {}
  virtual void OnChangeHint(int /*count*/, Vector3 /*pos*/) {}
  virtual void OnChangeMagic(int /*count*/, Vector3 /*pos*/) {}
  virtual void OffTreasureBox() {}
  virtual void SwitchTreasureBox() {}
  virtual void SwitchMessage(bool /*active*/, const std::string& /*message*/, bool /*cancelBtn*/) {}
  virtual void SwitchItemBg(bool /*active*/, Transform* /*card*/, Transform* /*parent*/) {}
  virtual void RefreshItemCount() {}
  virtual void SetNewGameData() {}
  virtual void PopupMessage(const std::string& /*msg*/, Transform* /*parent*/) {}
  virtual void SetTime(float /*speed*/) {}
  virtual void SwitchBotBtns(bool /*value*/) {}
  virtual void OpenMenuPopup() {}
  virtual void StopCombo(bool /*now*/) {}
  virtual void TopBtnParentChange(Transform* /*parent*/) {}
  virtual void FlyingCoin(Transform* /*tr*/, Vector3 /*startPosition*/) {}
  virtual void FlyingStar(Transform* /*tr*/, Vector3 /*startPosition*/) {}
  virtual void SetComboGaugeAtLoad() {}
  // Re-anchor the button bars to the current screen margins and recentre the table.
  virtual void RefreshAnchor() {}
  virtual void SwitchBotUI(bool /*value*/) {}
  virtual void InitMessageObj() {}
  virtual void ChangePauseParent(Transform* /*tr*/) {}
  virtual void OpenGoldCardSlot(int /*cardNum*/, std::function<void(Vector3)> /*onCompleteStart*/,
                                std::function<void()> /*onCompleteEnd*/) {}
  virtual void OpenEventCoinPos(std::function<void(Vector3)> /*onCompleteStart*/) {}
  virtual void RefreshEventCoinCount() {}
  virtual void SetGoldCardSlot(int /*cardNum*/) {}
  virtual void FlyingGoldCard(int /*cardNum*/, Vector3 /*pos*/, bool /*isMagic*/) {}
  virtual void FlyingEventCoin(Vector3 /*pos*/, bool /*isMagic*/, float /*delay*/) {}
  virtual void StopGoldCardSlot() {}
  virtual void ShowWinStreakHelp() {}
  virtual void ShowItemHelp() {}
};

// A deal's control state changed; the handler reads the current game's states itself.
class IGameEventHandler : public IEventHandler {
 public:
  virtual void OnGmaeStateChange() {}
};

}  // namespace cardstead
