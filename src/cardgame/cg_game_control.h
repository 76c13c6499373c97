#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/card/cg_card_sprite.h"
#include "cardgame/cg_touch.h"
#include "cardgame/data/cg_game_play_data.h"
#include "cardgame/data/cg_play_record.h"
#include "foundation/cg_record_data.h"
#include "cardgame/table/cg_object.h"
#include "engine/core/routine.h"
#include "foundation/weekend_event.h"
#include "foundation/component_pool.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"

namespace engine {
class Atlas;
class Camera;
class GameObject;
class UIWidget;
}  // namespace engine

namespace cardstead {

class CGCardBase;
class CGGameObject;

// The abstract card game: one deal at a time, its control states, play clock, touch, advert
// pacing between deals, pause menu, help popups and the dimmed item background. Games override
// the virtual operations below (in slot order).
class CGGameControl : public CGObject {
 public:
  using StateCallback = std::function<void(CGGameControl*, CONTROL_STATE)>;
  using OnPressDelegate = std::function<bool(CGGameObject*, bool)>;
  using OnDragDelegate = std::function<bool(CGGameObject*, engine::Vector2)>;
  using OnClickDelegate = std::function<bool(CGGameObject*)>;

  static constexpr int CARD_FLIP_COUNT_DEFAULT = 2;
  static constexpr int CARD_OVER_DEPTH = 1000;
  static constexpr int CARD_HIGHLIGHT_DEPTH = 500;
  static constexpr int CARD_NUMBER_COUNT = 13;
  static constexpr int FIXED_DECK_COUNT = 3;
  static constexpr int TOTAL_CARD_COUNT_SPIDER = 78;
  static constexpr int TOTAL_CARD_COUNT_OTHER = 52;
  static constexpr const char* kCardTemplate = "CardGame/CardObject";

  // The player's card-margin option: fan spacing shrinks as a column grows.
  static inline bool AUTO_CARD_MARGIN = true;
  // Cards on a face-down card sit at the fixed back margin (every game but FreeCell).
  static inline bool AUTO_CARDBACK_MARGIN = true;
  static inline bool isQuitting = false;
  static inline std::unique_ptr<ComponentPool<CGCardSprite>> cardObjectPool;
  static void cardObjectInit();
  static void cardObjectClear() { cardObjectPool.reset(); }

  // --- virtual operations, slot order ---
  void OnInit() override;
  virtual bool OnKeyBack();
  virtual void SwitchItemBg(bool active);
  virtual void ItemBgOffProc() {}
  virtual void OnStateChange() {}
  virtual void OnStateExit(CONTROL_STATE /*state*/) {}
  virtual bool IsGameWinCheck();
  virtual bool IsGameWinFail();
  virtual void OnChangeTableLayout() {}
  virtual void OnChangeAutoCardMargin() {}
  virtual void OnClickObject(CGGameObject* /*go*/) {}
  virtual void OnPressObject(CGGameObject* /*go*/, bool /*pressed*/) {}
  virtual void OnDragObject(CGGameObject* /*go*/, engine::Vector2 /*delta*/) {}
  virtual std::optional<std::string> GetCustomPlayData() { return std::nullopt; }
  virtual USE_ITEM_RESULT UseItemMagic() { return USE_ITEM_RESULT::CAN_NOT_USED; }
  virtual USE_ITEM_RESULT UseItemHint() { return USE_ITEM_RESULT::CAN_NOT_USED; }
  virtual USE_ITEM_RESULT UseItemUndo() { return USE_ITEM_RESULT::CAN_NOT_USED; }
  virtual void UseItemCancel() {}
  virtual USE_ITEM_RESULT OnClickChance() { return USE_ITEM_RESULT::CAN_NOT_USED; }
  virtual void OnClickNewGamePopup(PAUSE_KIND kind);
  void OnApplicationQuit() override { isQuitting = true; }
  void OnDestroy() override;
  virtual CGGameObject* FindGameObject(const std::string& key, int value);
  virtual void SwitchBackgroundForWinning(bool value);
  void Update() override;
  virtual void UpdateProc(float dt);
  // Each game puts its pile placeholders into the table's atlas.
  virtual void SetTableCards(std::shared_ptr<const engine::Atlas> /*atlas*/, int /*tableId*/) {}
  virtual void OnClickTutorialSkip() {}
#ifdef CARDSTEAD_DEVELOPER
  virtual void OnClickEditorClear() {}
#endif
  // The base test of a weekend gold-card drop; the games roll after it.
  virtual bool CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* second, bool magic);
  virtual void SetEventCoinGinCards(CGCardBase* card, CGCardBase* second, bool magic);
  virtual void CardShuffle();

  // --- set-up, called by the manager ---
  void SetGameLevel(GAME_LEVEL level);
  void SetChanceMode(bool value) { _isChanceMode = value; }
  void SetTutorialPlay(bool value) { _isTutorialPlay = value; }
  void SetItemUseBGObj(engine::GameObject* obj, engine::UIWidget* widget);
  void SetSupportMode(bool value);
  void SetCanTouch(bool value) { _isCanTouch = value; }
  void SetGameType(GAME_TYPE t) { _gameType = t; }
  void SetGameMode(GAME_MODE m) { _gameMode = m; }
  void SetTableLayout(TABLE_LAYOUT_POSITION p) { _tableLayout = p; }
  void SetGameCamera(engine::Camera* cam);

  // --- state ---
  void SetState(CONTROL_STATE state);
  StateCallback onChangeState;

  // --- read-only mirrors ---
  GAME_TYPE gameType() const { return _gameType; }
  GAME_MODE gameMode() const { return _gameMode; }
  GAME_LEVEL gameLevel() const { return _gameLevel; }
  bool IsGameLevelEasy() const { return _gameLevel == GAME_LEVEL::EASY; }
  bool IsGameLevelHard() const { return _gameLevel == GAME_LEVEL::HARD; }
  bool IsGameLevelMaster() const { return _gameLevel == GAME_LEVEL::MASTER; }
  bool IsChanceMode() const { return _isChanceMode; }
  CARD_DRAW cardDrawMode() const { return _cardDrawMode; }
  TABLE_LAYOUT_POSITION tableLayout() const { return _tableLayout; }
  CONTROL_STATE currentState() const { return _currentState; }
  CONTROL_STATE lastState() const { return _lastState; }
  bool IsTutorialPlay() const { return _isTutorialPlay; }
  CGRecordData& playRecordData() { return _playRecord.data(); }
  CGPlayRecord& playRecord() { return _playRecord; }
  CGGamePlaySave& playSave() { return _playSave; }
  int cardFlipCountMax() const { return _playRecord.data().flipCountMax; }
  int cardShuffleNumber() const { return _playRecord.data().gameShuffleNumber; }
  void SetCardShuffleNumber(int n) { _playRecord.data().gameShuffleNumber = n; }
  const std::vector<engine::Ref<CGCardBase>>& CardListAllforDirection() const { return cardListAll; }
  bool isCanTouch() const { return _isCanTouch; }
  bool canTouchControl() const { return _isCanTouch || touch.pressed; }
  bool IsMagic() const { return _isMagicItemUsing; }
  engine::UIWidget* ITEM_USE_BG_WIDGET() const { return _itemUseBg.get(); }
  bool showFullBanner() const { return _showFullBanner; }

  // --- saved game in progress ---
  // Saves the deal with its cards and the game's own state (nothing in a tutorial).
  void SaveUserGamePlayData();
  // Takes a read saved deal: its record, level and chance flag; false for none.
  bool LoadUserGamePlayData(std::optional<CGGamePlayData> data);

  // --- cards ---
  void UnloadCardObjectList(bool unused);
  std::vector<CGCardBase*> FindCardAll(int number) const;
  CGCardBase* FindCard(CGCARD_SHAPE shape, int number) const;
  CGCardBase* FindCard(CGCARD_SHAPE shape, int number, const CGGameObject* parent) const;
  void SetAllCardAlpha(float alpha, bool fade);
  // A card taken from the shared pool, or made from the card template when there is none.
  CGCardSprite* TakeCardObject(engine::Transform* parent);

  void SwitchItemBg4Klondike(bool active);
  // Pushes the settings popup on `tab`; `onClose` runs when it closes (at once when it cannot open).
  void ShowPausePopup(std::function<void()> onClose, int tab);
  // The combo lesson, once: it waits while another popup is open and is dropped when the deal
  // ends first, so the next deal's first combo card asks again.
  engine::RoutineHandle StartComboTutorialPopup();
  // Whether this game's combo lesson (its in-game tutorial step 1) has been seen.
  static bool ComboHelpSeen(GAME_MODE mode);

  // --- the deal record, with the HUD, wallet and missions told ---
  CGDealContext DealContext() const;
  void SetScore(int total, int value, Vector3 pos);
  // Each scored move also lets the album roll a piece drop.
  void AddScore(int value, Vector3 pos);
  // In PLAY outside a tutorial: a fresh 10-second combo card; false when none was made.
  bool AddComboCard(CGCardBase* card);
  // A live combo card played in time: the new star count, none for another card.
  std::optional<int> CompleteComboCard(CGCardBase* card);
  void StartAutoCompleteEffect();

  // Touch: what the per-frame step runs while touch is allowed or a press is held.
  void TouchProcess();

  // --- fields the games and the screens use ---
  bool IsTutorialReward = false;
  // A weekend gold card is on its way to the HUD.
  bool IsFlyingGoldCardPlay = false;
  // This game's weekend gold-card roll, and whether the weekend event ran at the last check.
  WeekendEvent _weekendEvent;
  bool _isWeekendEventValidate = false;
  std::vector<engine::Ref<CGCardBase>> cardListAll;
  std::vector<engine::Ref<CGCardBase>> comboCardList;
  CGTouch touch;
  OnClickDelegate onClickForce;
  OnPressDelegate onPressForce;
  OnDragDelegate onDragForce;
  engine::Ref<engine::Camera> gameCamera;
  float lastUnscaledTime = 0;
  float timeOneSecCheck = 0;
  bool _isMagicItemUsing = false;
  bool _isGameRestartOrNewGameOrExit = false;
  bool onClickSkipTutorial = false;
  std::vector<engine::Ref<engine::GameObject>> _itemUseMoveTrs;
  std::function<void()> SupportModeEvent;

  // The settings popup's tab the pause opens on.
  static constexpr int kSettingTab = 3;  // its Setting tab
  // The system record's count of holiday letters shown in the last deal (the HUD counts them).
  static constexpr const char* kHolidayCountKey = "HOLIDAY_COUNT";

 protected:
  // Per-state work of a change, step 4.
  void RunStateWork(CONTROL_STATE state);
  void EnterTapToPlay();
  void EnterChanceMode();
  void EnterPreview();
  void EnterLoad();
  void PrepareHolidayForNewDeal();
  void EnterPause();
  void OnChanceAnswer(int answer);
  void PreviewCallback(bool shown);
  void TapToPlayCallback(bool shown);
  void RecommendCheck(bool shown);
  void DeleteUserPlayData();
  bool IsChallengeManager() const;
  // A won gold-card roll (number 0 or more) is counted and flown; false for none.
  bool FlyGoldCard(int number, Vector3 pos, bool isMagic);
  // One magic item is taken from the wallet with every count it feeds, unless the timed free
  // magic runs; the HUD's counts follow.
  void SpendMagicItem();

  engine::Routine ShowFullBanner(std::function<void(bool)> callback);
  engine::Routine ItemBgFade(bool active);
  engine::Routine DealyComboTutorialPopup();
  engine::Routine SkipTutorialComplete();
  engine::Routine WaitShowSkipButton();

  CONTROL_STATE _currentState = CONTROL_STATE::NONE;
  CONTROL_STATE _lastState = CONTROL_STATE::NONE;
  GAME_TYPE _gameType = GAME_TYPE::GENERAL;
  GAME_MODE _gameMode = GAME_MODE::NONE;
  GAME_LEVEL _gameLevel = GAME_LEVEL::EASY;
  CARD_DRAW _cardDrawMode = CARD_DRAW::ONE;
  TABLE_LAYOUT_POSITION _tableLayout = TABLE_LAYOUT_POSITION::Right;
  bool _isChanceMode = false;
  bool _isTutorialPlay = false;
  CGPlayRecord _playRecord;
  CGGamePlaySave _playSave;
  bool _isCanTouch = false;
  bool _showFullBanner = false;
  engine::Ref<engine::GameObject> _itemUseBgObj;
  engine::Ref<engine::UIWidget> _itemUseBg;
  engine::RoutineHandle _messageAlphaProc;
  engine::RoutineHandle _comboTutorialProc;
  bool _preMessageAlpha = false;
  bool _frameStarted = false;
  engine::Vector2 touchStartScreen_;
};

}  // namespace cardstead
