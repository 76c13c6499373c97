#pragma once
#include <cstdint>

#include "engine/core/game_object.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace cardstead {

// The lobby controller. Only what the app hub asks of it is here until the lobby is built.
class UIManager : public SingletonBase<UIManager> {
 public:
  // Whether the weekly challenge settlement runs now; the challenge settings arrive with the
  // lobby, so no settlement is reported until then.
  bool IsChallengeCalcTime() const { return false; }
  // Re-places the top and bottom bars by the hub's screen margins; counted until the bars exist.
  void RefreshAnchor() { ++refreshAnchorCount; }
  int refreshAnchorCount = 0;

  // Shows or hides the lobby view. Least body: the lobby's view arrives with the lobby, so only
  // the last request is kept.
  void SwitchUI(bool show, bool /*instant*/, float /*duration*/) {
    lobbyShown = show;
    ++switchUICount;
  }
  bool lobbyShown = true;
  int switchUICount = 0;

  // Resumes the saved deal through the card-game manager; false when there is none to resume.
  bool LoadPlayGame();

  // least body until the lobby's top bar and item counters are built: the bars stay where they
  // are, the counter icons are unset (flights end at the screen's centre) and each counter keeps
  // the last value it was asked to show.
  engine::Ref<engine::GameObject> _starIconTr, _coinIconTr, _hintIconTr, _undoIconTr, _magicIconTr, _eventCoinIconTr;
  void TopBtnParentChange(engine::Transform* /*parent*/, bool /*withEventCoin*/) {}
  void ItemObjParentChange(engine::Transform* /*parent*/) {}
  void SwitchItemObj(bool value, bool /*lerp*/, float /*delay*/, bool /*isTopUI*/, engine::Transform* /*parent*/) {
    itemObjShown = value;
  }
  void OnChangeStarCount(int32_t count, bool /*is_event*/) { shownCount.star = count; }
  void OnChangeCoinCount(int32_t count, bool /*is_event*/) { shownCount.coin = count; }
  void OnChangeHintCount(int32_t count, bool /*is_event*/) { shownCount.hint = count; }
  void OnChangeUndoCount(int32_t count, bool /*is_event*/) { shownCount.undo = count; }
  void OnChangeMagicCount(int32_t count, bool /*is_event*/) { shownCount.magic = count; }
  void OnChangeEventCoinCount(int32_t count, bool /*is_event*/) { shownCount.eventCoin = count; }
  void PlayEffectCounter(ITEM_TYPE type) { lastCounterEffect = type; }
  struct ShownCount {
    int32_t star = -1, coin = -1, hint = -1, undo = -1, magic = -1, eventCoin = -1;
  };
  ShownCount shownCount;
  bool itemObjShown = false;
  ITEM_TYPE lastCounterEffect = ITEM_TYPE::NONE;

  // least body until the lobby's shops, challenge entry and menu buttons are built: each request
  // is counted, the menu buttons are unset and the lobby's touch is a flag.
  void OpenItemShop() { ++itemShopOpens; }
  void OpenCardShop() { ++cardShopOpens; }
  void OnClickChallenge() { ++challengeStarts; }
  void OpenChallengeShopPetTab() { ++petShopOpens; }
  void SetLobbyTouch(bool on) { lobbyTouch = on; }
  void ReturnMenuButtons() {}
  engine::Ref<engine::GameObject> _achievementBtn, _farmManageBtn;
  int itemShopOpens = 0, cardShopOpens = 0, challengeStarts = 0, petShopOpens = 0;
  bool lobbyTouch = true;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead
