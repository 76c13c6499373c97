#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/card/cg_card_focus.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/data/cg_deal_source.h"
#include "cardgame/pyramid/cg_panel_pyramid.h"
#include "cardgame/pyramid/pyramid_data.h"
#include "foundation/weekend_event.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace cardstead {

class CGCardBase;
class SoundManager;

// Pyramid: seven rows dealt face up from a stock of 52; Kings leave alone, pairs leave when they
// add up to 13. EASY draws onto three open piles, HARD and MASTER onto a fanned waste. One free
// cell, two resets a deal, a card switch as the magic item.
class CGGamePyramid : public CGGameControl {
 public:
  using CardCallback = std::function<void(CGCardBase*)>;

  static constexpr int PANEL_PYRAMID_COUNT = 7;
  static constexpr int PANEL_PYRAMID_ID = 1000;
  static constexpr int PANEL_BASE_ID = 2000;
  static constexpr int PANEL_OPEN_ID = 3000;
  static constexpr int FLIP_COUNT_ID = 9000;
  static constexpr int WEEKEND_EVENT_ID = 9100;
  // The rows already paid for their clear this deal; older saves lack it.
  static constexpr int ROW_CLEAR_PAID_ID = 9200;
  static constexpr int UNDO_DATA_ID = 9999;
  static constexpr int CARD_SET_COUNT = 4;
  static constexpr int CARD_PLAY_COUNT = 52;
  static constexpr int GAME_CARDNUMBER_CLEAR = 13;
  static constexpr float CARD_SWITCH_LOCAL_POS = 35.0f;
  static constexpr int pyramidPanelStartPos = 500;
  static constexpr float pyramidPanelMargin = -70.0f;
  static constexpr int pyramidCellWidth = 96;
  static constexpr int PANEL_THREECARD_POS_RIGHT = 180;
  static constexpr int PANEL_EASYCARD_POS_RIGHT = 230;
  static constexpr int kWaitId = PANEL_BASE_ID + 1, kNextId = PANEL_BASE_ID + 2, kFreeId = PANEL_BASE_ID + 3,
                       kClearId = PANEL_BASE_ID + 4;
  // One world unit of the table's motion paths in UI units (half the design height).
  static constexpr float kWorldUnit = 568.0f;

  CGGamePyramid();

  // --- template objects ---
  engine::Ref<engine::GameObject> transPyramidPanel, transWaitPanel, transClearPanel, backgroundPanel;
  engine::Ref<engine::UILabel> pyramidDescript;
  engine::Ref<CGPanelBase> waitCardPanel, nextCardPanel, freeCardPanel, clearCardPanel;
  engine::Ref<engine::UISprite> waitPanelSprite, nextPanelSprite, freePanelSprite;
  engine::Ref<engine::UILabel> waitPanelCount;
  engine::Ref<engine::GameObject> masterLimitObj, btnCardPass, btnCardReset;
  std::vector<engine::Ref<engine::GameObject>> transOpenPosition;
  std::vector<engine::Ref<CGPanelBase>> openPanelList;
  std::vector<engine::Ref<engine::UISprite>> openPanelSpriteList;
  std::vector<engine::Ref<CGPanelPyramid>> pyramidPanelList;
  engine::Ref<engine::GameObject> _chanceParticle;
  int nextPanelPositionCount() const { return static_cast<int>(openPanelList.size()); }

  // --- state ---
  CGPyramidTableData pyramidTable;
  Vector3 LINE_CLEAR_MARGIN;
  bool isNewGame = false;
  bool isLayoutChange = false;
  engine::Ref<CGCardBase> selectCard;
  std::vector<engine::Ref<CGCardFocus>> focusCardList;
  bool isHint = false;
  int clearMoveCount = 0;
  PYRAMID_UNDO_INFO undoInfoLast;
  std::vector<PYRAMID_UNDO_INFO> undoInfoStack;
  engine::RoutineHandle currentEnumerator;
  bool isDragObject = false;
  engine::Ref<CGCardBase> dragCard;
  bool show_switch_bg = false;
  bool _isPress = false;
  std::string originDescript, supportDescript;
  // Rows paid for their clear: in an earlier pass of the deal (before a reset) or in this one.
  enum class RowPaid : int { None = 0, Earlier = 1, ThisPass = 2 };
  std::array<RowPaid, PANEL_PYRAMID_COUNT> rowClearPaid{};
  // Why the start failed (a template without its rows or waste children); empty when it did not.
  std::string initError;

  int cardFlipCount() const { return _cardFlipCount; }
  void SetCardFlipCount(int value);
  int cardResetCount() const { return _cardResetCount; }

  // --- overrides ---
  void OnInit() override;
  void OnChangeTableLayout() override;
  void SetTableCards(std::shared_ptr<const engine::Atlas> atlas, int tableId) override;
  void SwitchBackgroundForWinning(bool value) override;
  CGGameObject* FindGameObject(const std::string& key, int val) override;
  void OnStateChange() override;
  void OnClickNewGamePopup(PAUSE_KIND pauseKind) override;
  void OnClickTutorialSkip() override { CGGameControl::OnClickTutorialSkip(); }
  void OnClickObject(CGGameObject* go) override;
  void OnPressObject(CGGameObject* go, bool is_press) override;
  void OnDragObject(CGGameObject* go, engine::Vector2 delta) override;
  std::optional<std::string> GetCustomPlayData() override;
  bool IsGameWinCheck() override;
  bool CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* card2, bool isMagic) override;
  void SetEventCoinGinCards(CGCardBase* card, CGCardBase* card2, bool isMagic) override;
  USE_ITEM_RESULT UseItemHint() override;
  USE_ITEM_RESULT UseItemUndo() override;
  USE_ITEM_RESULT UseItemMagic() override;
  void UseItemCancel() override;
  void SwitchItemBg(bool active) override;
  void ItemBgOffProc() override;

  // --- table and deal ---
  bool InitCardPanelList();
  void SetTableLayoutPosition(bool is_easy, float duration = 0, std::function<void()> onComplete = {});
  void SetDrawModePosition(bool is_easy, float duration);
  void SetTableLayoutChanceTween(bool is_easy, float duration, std::function<void()> onComplete);
  void InitDescript();
  void ChangeDescript();
  void InitGameData();
  void LoadCardObjectAll(bool is_shuffle);
  void UnloadCardAllPanel();
  void WaitPanelSetMoveCardAll(bool is_shuffle, bool keep_marks = false);
  engine::Routine WaitCardListToPyramidPanel(std::function<void()> onComplete);
  void SetActiveAllCard(bool active);
  CGCardBase* FindCardBase(int find_id) const;
  CGPanelPyramid* FindPanelPyramid(int find_id) const;
  CGPanelBase* FindPanelBase(int find_id) const;
  void GameWinCardSetting();
  // The faces of `cardListAll` in list order, and a new order given to them (ids stay).
  std::vector<CGCardData> CardOrder() const;
  void ApplyOrder(const std::vector<CGCardData>& order);

  // --- play ---
  bool IsUnlockCard(CGCardBase* card) const;
  bool ProcCardSelect(CGCardBase* card);
  void CardClearProc(CGCardBase* card, bool move_right, int card_count);
  engine::Routine CardClearAniamtion(CGCardBase* card, bool move_right);
  void OnClickWaitCardPanel();
  engine::Routine ProcWaitPanelToNextPanel(std::function<void()> onComplete);
  void ProcNextPanelEmptyCheck(int action_count);
  engine::Routine PanelCardAllToTargetPanel(CGPanelBase* from_panel, CGPanelBase* to_panel, int card_count, int add_depth,
                                            std::function<void()> onComplete);
  engine::Routine OpenPanelCardAllToTargetPanel(CGPanelBase* to_panel, std::function<void()> onComplete);
  void OnClickBtnCardReset();
  CGGameObject* GetDragHitObject(CGCardBase* target);

  // --- card movers ---
  void CardMoveToPanel(CGGameObject* target_panel, CGCardBase* move_card, float duration, CardCallback onComplete = {});
  void CardMoveToPanelDepth(CGGameObject* target_panel, CGCardBase* move_card, int move_depth, float duration,
                            CardCallback onComplete = {});
  void CardMoveToPanelNow(CGGameObject* target_panel, CGCardBase* move_card);
  void CardMoveToNextPanel(CGCardBase* move_card, int panel_position, float duration, CardCallback onComplete = {},
                           bool isScale = true);
  void FlyToFanSlot(CGCardBase* move_card, CGPanelBase* waste, int slot, float duration, bool isScale,
                    CardCallback onComplete);
  void CardMoveToNextPanelIndex(CGCardBase* move_card, int index, int panel_position, float duration,
                                CardCallback onComplete = {});
  void CardMoveToNextPanelNow(CGCardBase* move_card, int panel_position);
  void CardMoveReturn(CGCardBase* move_card, CardCallback onComplete = {});
  CGCardBase* GetPanelTopCard(CGGameObject* target_panel);

  // --- score, win, completion ---
  void GameScoreAdd(int add_score, Vector3 score_pos);
  CGCardBase* GetRandomComboCard();
  CGCardBase* FindCardBaseForClear(CGCARD_SHAPE card_shape, int card_number) const;
  void RowClearReward(CGPanelPyramid* row, CGCardBase* card, CGCardBase* card2);
  engine::Routine StateCompleteProc();
  engine::Routine MissionAutoComplete();

  // --- items ---
  bool ItemHintProc();
  std::optional<USE_ITEM_RESULT> ItemRefusal(bool usable);
  std::vector<CGCardBase*> GetUnlockCardPyramidList() const;
  engine::Routine ItemUndoProc();
  bool ProcCardSwitchSelect(CGCardBase* card);
  void SetCardFocus(CGCardBase* card, FOCUS_TYPE focut_tyoe);
  void SetCardFocusDisable(CGCardBase* card);
  void CardFocusClearAll();
  bool IsUndoRunning() const { return undoRunning_; }

  // --- saved state ---
  // False, with the reason, when the saved text cannot be laid out; the caller deals anew.
  bool LoadCustomPlayData(std::string* why = nullptr);

  // --- deal record helpers (the HUD told of each change) ---
  void SetComboCount(int value);
  void AddComboCount(int value, Vector3 pos);
  void AddCardMoveCount(int n) { _playRecord.AddCardMoveCount(n); }

  CGDealSource dealSource{GAME_MODE::PYRAMID};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine StateLoadProc();
  engine::Routine StateChanceModeProc();
  engine::Routine StatePreviewProc();
  engine::Routine StateReadyProc();
  engine::Routine StatePlayProc();
  engine::Routine StateExitProc();
  engine::Routine StatePauseProc();
  engine::Routine StockDrawRoutine();
  engine::Routine StockRecycleRoutine(bool easy);
  engine::Routine ResetRoutine();
  engine::Routine ClearLeftCards(std::vector<CGGameObject*> piles, bool top_first);
  engine::Routine SwitchRoutine(CGCardBase* a, CGCardBase* b);
  bool RestoreSavedDeal(std::string& why);
  void CreateCards();
  void RefreshMasterLimit();
  void PushUndo(const PYRAMID_UNDO_INFO& info);
  // Where a card lies: its pile or row identifier, its slot or child index, its fan slot or slot + 1.
  PYRAMID_UNDO_INFO PlaceOf(CGCardBase* card, int action_count) const;
  CGGameObject* PileOf(CGCardBase* card) const;
  Vector3 FanSlotLocal(int slot) const;
  Vector3 FanSlotWorld(int slot) const;
  bool IsOnPile(CGCardBase* card, const CGPanelBase* pile) const;
  bool HasCardsOutsidePyramid() const;
  void PlaySound(int effect) const;
  void HidePopupMessage(const std::string& key) const;

  int _cardFlipCount = 0;
  int _cardResetCount = 0;
  bool undoRunning_ = false;
  // The removal under way pays: one of its cards has not scored in this deal before.
  bool removalScores_ = true;
  bool descriptStored_ = false;
  SoundManager* _soundManager = nullptr;
};

}  // namespace cardstead
