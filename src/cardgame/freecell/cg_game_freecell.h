/*
 * Runs a FreeCell table on top of CGGameControl, from the deal through moves, scoring, items and
 * undo to saved play. Cards sit in three sets of panels: foundations (base), cells (free) and
 * columns (tree). Input comes in through the overridden handlers, const checks decide whether and
 * where a run may go, and routines then carry the cards there. A move can outlast the call that
 * starts it, so moveRunning() and flyingCount() tell whether the table is still busy.
 */
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/cg_game_control.h"
#include "cardgame/data/cg_deal_source.h"
#include "cardgame/freecell/cg_freecell_records.h"
#include "cardgame/freecell/cg_panel_freecell.h"
#include "foundation/weekend_event.h"

namespace engine {
class UISprite;
class ParticleSystem;
}  // namespace engine

namespace cardstead {

class CGCardFocus;
class CGHintCard;
// The fixed underlying type lets SetCardFocus take this enum by value before its enumerators are
// known; it has to match the type in the full definition.
enum class FOCUS_TYPE : int32_t;

// FreeCell: eight columns, free cells (the last one usable at EASY only) and four foundations.
// One state routine runs at a time; every move is a routine that holds the touch flag clear.
class CGGameFreeCell : public CGGameControl {
 public:
  static constexpr int PANEL_TREE_ID = 1000;
  static constexpr int PANEL_FREE_ID = 2000;
  static constexpr int PANEL_BASE_ID = 3000;
  static constexpr int UNDO_DATA_ID = 9999;
  static constexpr int WEEKEND_EVENT_ID = 9100;
  static constexpr int HIDE_INDEX_ID = 9200;
  static constexpr float PANEL_POSITION_BASE_RIGHT = 365;
  static constexpr float PANEL_POSITION_MARGIN_RIGHT = 100;
  static constexpr float CARD_MOVE_DURATION = 0.2f;
  static constexpr float CARD_MOVE_FAST_DURATION = 0.1f;
  static constexpr int kFoundations = 4;
  // A standard 52-card FreeCell deal over eight columns gives four columns of seven and four of
  // six.
  static constexpr int kColumns = 8;

  // --- virtual operations of the base ---
  void OnInit() override;
  void SwitchItemBg(bool active) override;
  void ItemBgOffProc() override;
  void OnStateChange() override;
  bool IsGameWinCheck() override;
  void OnChangeTableLayout() override;
  void OnChangeAutoCardMargin() override;
  void OnClickObject(CGGameObject* go) override;
  void OnPressObject(CGGameObject* go, bool pressed) override;
  void OnDragObject(CGGameObject* go, engine::Vector2 delta) override;
  std::optional<std::string> GetCustomPlayData() override;
  USE_ITEM_RESULT UseItemMagic() override;
  USE_ITEM_RESULT UseItemHint() override;
  USE_ITEM_RESULT UseItemUndo() override;
  void UseItemCancel() override;
  void OnClickNewGamePopup(PAUSE_KIND kind) override;
  CGGameObject* FindGameObject(const std::string& key, int value) override;
  void SwitchBackgroundForWinning(bool value) override;
  void SetTableCards(std::shared_ptr<const engine::Atlas> atlas, int tableId) override;
  void OnClickTutorialSkip() override;
  bool CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* card2, bool isMagic) override;

  // --- table ---
  bool tableReady() const { return tableReady_; }
  // The cells have no constant like kColumns, since how many are usable depends on the difficulty.
  int freePanelCount() const;
  int GetFreePanelEmptyCount() const;
  std::vector<CGPanelFreeCell*> GetFreePanelEmptyList() const;
  CGGameObject* FindGameObject(int find_id) const;
  CGCardBase* FindCardBase(int card_id) const;
  CGCardBase* FindCardBase(CGCARD_SHAPE card_shape, int card_number) const;
  CGCardBase* FindCardBaseForBasePanel(CGCARD_SHAPE card_shape, int card_number) const;
  // Static, so it cannot consult this table's panel lists and has to work from the node it is
  // given.
  static CGPanelFreeCell* RootPanel(CGGameObject* node);
  void TransCardAddNow(CGGameObject* target, CGCardBase* move_card);
  // onComplete is held by value and may run after the caller has returned, so whatever it captures
  // by reference must still be alive then.
  void TransCardAddMove(CGGameObject* target, CGCardBase* move_card, float duration, int depth_offset, bool relay,
                        std::function<void(CGCardBase*)> onComplete, bool isScale);
  // The default onComplete is an empty std::function; calling one throws std::bad_function_call,
  // so it needs a test before use.
  void SetPanelChildReposition(bool is_instant, std::function<void()> onComplete = {});
  void SetTableLayoutPosition(TABLE_LAYOUT_POSITION layout_position, bool is_easy);
  void SetBasePanelShadowEnable(bool is_enable);
  // Covers the wand and the hint only. A running undo does not count here; moveRunning() reports
  // that one.
  bool isUseItem() const { return _isMagicItemUsing || isUseItemHint; }
  // Cards still travelling (deal, moves, undo, completion).
  int flyingCount() const { return flying_; }

  // --- deal ---
  void LoadCardObjectAll(bool is_shuffle);
  void ReadyCardAllPosition();
  engine::Routine BatchingCardAll(std::function<void()> onCOmplete);
  // Needs nothing but the deal number, so the pattern can be looked up again for the same deal
  // through dealNumber().
  static const std::vector<int>& GetMasterHideBatchData(int game_no);
  void UnloadCardObjectAll();
  void InitGameData();

  // --- rules (over the shared rule functions) ---
  static bool IsCardSequenceTree(const CGCardBase* card_parent, const CGCardBase* card_child);
  bool IsCardSequenceBase(CGGameObject* card_parent, const CGCardBase* card_child) const;
  static int GetTreeCardCount(CGGameObject* card_base);
  // Returned by value, so the list stays as it was while the cards in it are moved to another
  // pile.
  static std::vector<CGCardBase*> GetTreeCardList(CGCardBase* card_base);
  bool IsCanMoveStart(CGCardBase* card_base) const;
  bool IsCanMoveEnd(CGGameObject* parent, CGCardBase* child) const;
  // By the usual FreeCell rule, n empty cells and m empty columns other than the target let (n +
  // 1) * 2^m cards move together. Two cells and one spare column give 3 * 2 = 6; if that column is
  // itself the target, only 3.
  int GetMaxMoveCardCount(CGGameObject* target) const;
  bool IsCanMoveCardTreeCount(CGGameObject* parent, CGCardBase* child, bool show_message) const;
  CGPanelFreeCell* GetCanMoveBasePanel(CGCardBase* card) const;
  // Names a destination and leaves the move to the caller. Being const, it can be asked without
  // changing the table's own members.
  CGGameObject* GetAutoMoveTarget(CGCardBase* auto_card, bool check_base, bool check_free, bool check_tree_child,
                                  bool check_tree_top, bool show_message) const;
  CGGameObject* GetDragHitObject(CGCardBase* target) const;
  static bool IsCardSequenceTreeAll(CGCardBase* card);
  static CGCardBase* GetCardStackHeadTop(CGCardBase* card);

  // --- moves ---
  void TransCardReturnMove(CGCardBase* move_card, std::function<void()> onComplete, bool isScale);
  engine::Routine PlayCardMove(CGGameObject* target, CGCardBase* card, int action_id,
                               std::function<void(CGCardBase*)> onComplete);
  engine::Routine PlayCardMoveRoute(CGGameObject* target, CGCardBase* card, int action_id,
                                    std::function<void(CGCardBase*)> onComplete);
  // Both lists are taken by value, so the routine does not depend on the caller's vectors while it
  // runs. The pointers inside own nothing: the cards and cells must outlive it.
  engine::Routine CardMovePathFreecell(CGGameObject* target, std::vector<CGCardBase*> card_list,
                                       std::vector<CGPanelFreeCell*> freecell_list, float duration,
                                       std::function<void()> onComplete);
  // With foundations at 3, 4, 5 and 6 the lowest is 3, so cards up to 4 go home by themselves. A 5
  // stays even where its own foundation would take it, because a 4 of the other colour may still
  // need it in a column.
  engine::Routine AutoCardMoveToBasePanel();
  // The next card the automatic moves take home (usable free cells first, then column tails) and
  // its foundation; none when no card is at most one above the lowest foundation.
  CGCardBase* FindAutoMoveCard(CGPanelFreeCell** base) const;
  // A dropped card: the plain move when `target` takes its run (a foundation pile stands for the
  // foundation that takes the card); false, changing nothing, otherwise.
  bool DropCard(CGCardBase* card, CGGameObject* target);
  // True while a move, an undo or the wand's flight runs.
  bool moveRunning() const { return moveProc_.running(); }

  // --- score, combo, completion ---
  void GameScoreProc(CGCardBase* card);
  void GameScoreAutoProc(CGCardBase* card);
  void GameComboProc(bool advance, Vector3 position);
  CGCardBase* GetRandomComboCard() const;
  void MissionAutoComplete();

  // --- items ---
  bool ItemHintProc();
  void ItemHintStart(CGGameObject* target, CGCardBase* card);
  void ItemHintStop();
  engine::Routine ItemUndoProc();
  bool ProcMagicWandCardSelect(CGGameObject* go);
  void SetCardFocus(CGCardBase* card, FOCUS_TYPE focut_tyoe);
  void SetCardFocusDisable(CGCardBase* card);
  void CardFocusClearAll();

  // --- saved state ---
  void SetCardTableInfo();
  // Rebuilds piles and undo stack from the saved game's play data; false, logged, when it does not
  // read (the caller then deals anew).
  bool LoadCustomPlayData();

  // --- fields ---
  engine::Ref<engine::GameObject> transRoot, transBasePanel, transFreePanel, transTreePanel;
  std::vector<engine::Ref<CGPanelFreeCell>> basePanelList, freePanelList, treePanelList;
  bool isNewGame = false;
  bool isLayoutChange = false;
  bool showCardRoute = false;
  int hideBatchIndex = 0;
  CGFreecellScoreTable scoreTable;
  bool isDragObject = false;
  engine::Ref<CGCardBase> selectCard;
  std::vector<engine::Ref<CGCardFocus>> focusCardList;
  engine::Ref<CGCardBase> selectMagicWandCard;
  // Read by isUseItem(), so leaving it set after the hint ends would keep reporting an item in
  // use.
  bool isUseItemHint = false;
  engine::Ref<CGCardBase> selectHintCard;
  std::vector<engine::Ref<CGHintCard>> hintCardList;
  FREECELL_UNDO_INFO undoInfoLast;
  // Undo has to go newest first: a record's piles match the table only once the moves made after
  // it have been taken back.
  std::vector<FREECELL_UNDO_INFO> undoInfoStack;
  engine::Ref<engine::UISprite> freeChanceSprite;
  std::vector<engine::Ref<engine::UISprite>> baseSprs, freeSprs, freeSmallSprs, treeSprs;
  std::vector<int> originTreeDepthList, originTreeSprDepthList;
  bool _isCacheCardTable = false;
  std::map<int, std::string> dicCardTableInfo;
  bool show_switch_bg = false;
  engine::RoutineHandle currentEnumerator;
  // The deal number the last deal was made from (the MASTER pattern follows it).
  int dealNumber() const { return _playRecord.data().gameShuffleNumber; }

 private:
  void InitCardPanelList();
  // The state routines go through here because only one may run at a time; a second started beside
  // it would break that rule.
  void StartState(engine::Routine routine);
  engine::Routine StateLoadProc();
  engine::Routine StateChanceModeProc();
  engine::Routine StatePreviewProc();
  engine::Routine StateReadyProc(bool clearNewGame);
  engine::Routine StatePauseProc();
  engine::Routine StateCompleteProc();
  engine::Routine MissionFade();
  engine::Routine WandFlight(CGCardBase* card, CGGameObject* target);
  void StartMove(CGGameObject* target, CGCardBase* card);
  void WinCheckAfterMove();
  void AddScoreAt(int value, Vector3 pos);
  // Takes the new total where AddScoreAt takes the gain: from 100, adding 20 and setting 120 come
  // to the same score.
  void SetScoreAt(int total, Vector3 pos);
  // prev must be read before the card is attached to its new pile, as the card's own link then no
  // longer leads to the old one.
  void PushUndo(int action, CGCardBase* card, CGGameObject* prev, CGGameObject* now);
  // Const and returned by value: building a record leaves the undo stack untouched, while PushUndo
  // is the step that may change it.
  FREECELL_UNDO_INFO MakeUndo(int action, CGCardBase* card, CGGameObject* prev, CGGameObject* now) const;
  // Writes through record, so call it before the record is copied onto the stack; a copy made
  // earlier would miss the change.
  void TurnUpIfFaceDown(CGGameObject* node, FREECELL_UNDO_INFO* record);
  // Const so that the const checks with a show_message flag can call it.
  void ShowMessage(const std::string& key, std::optional<int> arg) const;
  void TakeCardOut(CGCardBase* card, bool toCell);
  std::vector<CGPanelFreeCell*> ColumnsEmptyExcept(const CGGameObject* target) const;
  bool TemplateIsWhole() const;

  CGDealSource dealSource_{GAME_MODE::FREECELL};
  // A count, not a flag, because several cards can travel at once: when one of three lands, two
  // are still in the air.
  int flying_ = 0;
  // The one thing moveRunning() looks at. A move, undo or wand flight whose handle is not stored
  // here would go unnoticed by its callers.
  engine::RoutineHandle moveProc_;
  bool tableReady_ = false;
};

}  // namespace cardstead
