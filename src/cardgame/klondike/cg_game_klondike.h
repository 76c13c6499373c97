/*
 * Declares the controller of a Klondike table: the pile lists, the panels under them, the undo
 * records and the routines that animate over many frames. A pile is held twice, as a vector of
 * Refs here and as parent and child links among the cards, and a move has to change both. A new
 * table runs CardSetting, then StartCardPrepare, which ends in READY; the chance runs
 * ChanceClickProc out of PLAY. Both paths switch _isCanTouch off while they work, so a handler has
 * to look at it before it changes a pile.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/cg_game_control.h"
#include "cardgame/data/cg_deal_source.h"
#include "cardgame/hint/cg_hint_show.h"
#include "cardgame/klondike/cg_card_klondike.h"
#include "cardgame/klondike/klondike_undo_info.h"
#include "engine/core/routine.h"
#include "foundation/weekend_event.h"

namespace engine {
class UILabel;
class UISprite;
class ParticleSystem;
}  // namespace engine

namespace cardstead {

// What each Klondike move kind is worth; template data (a missing value reads 0).
struct CGKlondikeScoreTable {
  int32_t cardRotOrEmpty = 0;
  int32_t upToFoundation = 0;
  int32_t downFromWaste = 0;
  int32_t refreshDrawAfter3times = 0;
  int32_t getElement = 0;
};

// Klondike: seven columns, four foundations and one stock-and-waste pile, drawn one card at EASY
// and three at HARD and MASTER.
class CGGameKlondike : public CGGameControl {
 public:
  using PANEL_KIND = CGKlondikePanel::KLONDIKE_PANEL_KIND;
  using POS = CGCardKlondike::KLONDIKE_CARD_POSITION;
  enum class KLONDIKE_DRAW_MODE : int32_t { One = 0, Three = 1 };

  static constexpr int WHOLE_CARD_COUNT = 52;
  static constexpr int COUNT_OF_CARD_KIND = 13;
  static constexpr int TABLEAU_WIDTH_COUNT = 7;
  static constexpr int TABLEAU_HEIGHT_COUNT = 7;
  static constexpr int FOUNDATION_COUNT = 4;
  static constexpr int WASTE_COUNT = 24;
  // The columns take 1 + 2 + ... + 7 = 28 cards, so deal positions 0 to 27 go to the tableau and
  // position 28 is the first one of the stock. The other 52 - 28 = 24 cards are WASTE_COUNT, so
  // these numbers can only change together.
  static constexpr int FIRST_TABLEAU_CARD = 28;
  static constexpr int LIMIT_WASTE_REFRESH_COUNT = 2;
  // Pile ids are negative, so none can equal a card id, which the deal hands out as 1 to 52.
  // ChanceClickProc passes WASTE_ID as the old parent of a card taken from the waste.
  static constexpr int WASTE_ID = -300;
  static constexpr int FOUNDATION_ID = -100;
  static constexpr int TABLEAU_ID = -200;
  static constexpr const char* kTemplate = "CardGame/GameKlondike";

  // --- overrides ---
  void OnInit() override;
  void SwitchItemBg(bool active) override;
  void ItemBgOffProc() override;
  void OnStateChange() override;
  bool IsGameWinCheck() override;
  void OnChangeTableLayout() override { SetTableLayoutPosition(_tableLayout); }
  void OnClickObject(CGGameObject* go) override;
  void OnPressObject(CGGameObject* go, bool isPress) override;
  void OnDragObject(CGGameObject* go, engine::Vector2 delta) override;
  std::optional<std::string> GetCustomPlayData() override;
  USE_ITEM_RESULT UseItemMagic() override;
  USE_ITEM_RESULT UseItemHint() override;
  USE_ITEM_RESULT UseItemUndo() override;
  USE_ITEM_RESULT OnClickChance() override;
  void OnClickNewGamePopup(PAUSE_KIND kind) override;
  CGGameObject* FindGameObject(const std::string& key, int value) override;
  void SwitchBackgroundForWinning(bool value) override;
  void SetTableCards(std::shared_ptr<const engine::Atlas> atlas, int tableId) override;
  void OnClickTutorialSkip() override;
#ifdef CARDSTEAD_DEVELOPER
  void OnClickEditorClear() override;
#endif
  bool CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* second, bool magic) override;
  void CardShuffle() override;

  // --- table and deal ---
  // False, with the missing part named in the log, when the template lacks a listed part.
  bool tableReady() const { return _tableReady; }
  void SetTableLayoutPosition(TABLE_LAYOUT_POSITION layout);
  void PrepareGameCard();
  void RefreshValues();
  void ReStart();
  void UnLoadObject();
  void GameStart() { SetState(CONTROL_STATE::PREVIEW); }
  Vector3 GetWasteChildPos(int index) const;
  Vector3 GetWasteChildWorldPos(int index) const;
  // Every setting other than CARD_DRAW::ONE reads as Three here.
  KLONDIKE_DRAW_MODE drawMode() const {
    return _cardDrawMode == CARD_DRAW::ONE ? KLONDIKE_DRAW_MODE::One : KLONDIKE_DRAW_MODE::Three;
  }

  // --- rules and moves ---
  static bool CheckValidCardPattern(const CGCardKlondike* srcCard, const CGCardKlondike* descCard);
  static bool CheckValidPanel(const CGCardKlondike* srcCard, const CGKlondikePanel* panel);
  bool AutoMoveCard(CGCardKlondike* card);
  // A move the player names (a tap that names its target): false, changing nothing, when the
  // rules refuse it or a move is in flight.
  bool PlayMove(CGCardKlondike* card, CGGameObject* target);
  // parentId, isParentBack and preMyBack describe the place the card came from, so the caller has
  // to read them before it re-parents or turns the card. The chance passes preWasteCardIndex as
  // the list index plus one, for example 6 for index 5, and 0 for a card from a column.
  void RefreshCardList(CGCardKlondike* card, POS newPos, int newLine, int parentId, bool isParentBack,
                       int wasteMoveCount, bool saveUndoInfo, bool isChance, int preWasteCardIndex, bool preMyBack);
  CGCardKlondike* GetFoundationAutoCardParent() const;
  CGCardBase* FindCardBaseForFoundationPanel(CGCARD_SHAPE shape, int number) const;
  void OnCardArrived(CGCardKlondike* card, bool toFoundation);

  // --- stock and waste ---
  void PushWasteCard();
  int GetWasteCardIndex(const CGCardKlondike* card) const;
  void InitWasteDepth();
  void SetRefreshCount();
  void CheckWasteRefreshScore();
  void SetMasterLimitColor();
  int RecycleLimit() const { return cardFlipCountMax(); }
  bool IsMasterLimitShown() const;

  // --- score and win ---
  void ScoreNComboCheck(int score, int scoreGainCount, CGObject* posTr = nullptr);
  void SelectComboCard();
  bool IsMissionFail() const;
  bool ForceMoveToFoundation(CGCardKlondike* card);

  // --- items ---
  void StopHint() { _hint.StopHint(); }
  bool IsHintPlay() const { return _hint.IsHintPlay(); }
  // One lock for both items: while a hint plays or the magic is at work, UseItemMagic and
  // OnClickChance refuse to start.
  bool isUseItem() const { return IsHintPlay() || _isMagicItemUsing; }
  const CGHintShow& hint() const { return _hint; }
  // The four passes of the hint; the move found, without showing it.
  struct HintMove {
    CGCardKlondike* card = nullptr;
    CGGameObject* target = nullptr;
    bool isPanel = false;
  };
  HintMove FindHintMove() const;

  // --- views the tests and the driver read ---
  CGKlondikePanel* wastePanel() const { return _wastePanel.get(); }
  // The index is not range checked: i has to be 0 to 3 here and in foundationCards, and 0 to 6 for
  // the tableau getters.
  CGKlondikePanel* foundationPanel(int i) const { return _foundationPanelList[size_t(i)].get(); }
  CGKlondikePanel* tableauPanel(int i) const { return _tableauPanelList[size_t(i)].get(); }
  // Gives the live list and not a copy, so a held reference or iterator can go stale as soon as a
  // card moves.
  const std::vector<engine::Ref<CGCardKlondike>>& wasteCards() const { return _wasteCardList; }
  const std::vector<engine::Ref<CGCardKlondike>>& foundationCards(int i) const { return _foundationCardList[size_t(i)]; }
  const std::vector<engine::Ref<CGCardKlondike>>& tableauCards(int i) const { return _tableauCardList[size_t(i)]; }
  const std::vector<KLONDIKE_UNDO_INFO>& undoList() const { return _cardMoveInfo; }
  int currentWasteIndex() const { return _currentWasteIndex; }
  int refreshWasteCount() const { return _refreshWasteCount; }
  int chanceCount() const { return _chanceCount; }
  CGDealSource& dealSource() { return _dealSource; }
  bool isGameRestart() const { return _isGameRestart; }
  bool isFailRetry() const { return _isFailRetry; }
  engine::GameObject* masterLimitObj() const { return _masterLimitObj.get(); }

  CGKlondikeScoreTable scoreTable;
  float _firstMoveSpeed = 0.25f;
  float _cardMoveSpeed = 0.2f;
  // Index of the stored deal last taken for one-card draw; _threeCardRandomIndex is its three-card
  // twin. MakeDealOrder writes just the one that fits the draw mode, and neither when no stored
  // deal was found.
  int _oneCardRandomIndex = 0;
  int _threeCardRandomIndex = 0;

 protected:
  friend class CGCardKlondike;

  // Table parts.
  bool FindTable();
  // A coroutine: its body is spread over frames, so a member read before a co_await may have
  // changed after it.
  engine::Routine CardSetting();
  engine::Routine ChanceProc();
  engine::Routine StartCardPrepare();
  void MakeDealOrder();
  void LayOutCards();
  void DetachAll();
  // Callers have to test the result for null before they use the list.
  std::vector<engine::Ref<CGCardKlondike>>* ListOf(POS pos, int line);
  CGKlondikePanel* PanelOf(POS pos, int line) const;
  CGKlondikePanel* PileOf(const CGGameObject* node) const;
  void PlayFoundationParticle(int line);
  void LoadExistGameInfo();
  bool RebuildFromSave(const std::string& playData);
  void FallBackToNewDeal(const std::string& why);

  // Moves.
  void MoveToTarget(CGCardKlondike* card, CGGameObject* target, bool tap);
  int PreviousParent(CGCardKlondike* card, bool pileTargetKnown, bool& turned);
  void DropCard(CGCardKlondike* card);
  void RefuseCard(CGCardKlondike* card);

  // Stock.
  engine::Routine WastePushProc();
  engine::Routine WastePullProc(int preWasteCardIndex);
  void RecordStockAction(int openCount);
  void SendToSlot(CGCardKlondike* card, int slot, float seconds, std::shared_ptr<int> pending, std::function<void()> first = {});

  // Score and win.
  void AddScoreAt(int value, Vector3 at);
  engine::Routine AutoCompleteProc();
  engine::Routine MissionAutoComplete();
  void PutEveryCardHome(bool editorDepth);

  // Undo.
  bool UndoCardMove(const KLONDIKE_UNDO_INFO& info, CGCardKlondike* card);
  // Returns as soon as the routine is started, so the cards may still be on their way back when
  // the caller goes on.
  void UndoWateCard(int preMoveCount) { StartRoutine(UndoWasteProc(preMoveCount, true)); }
  void UndoWasteChanceCard(int preWasteCardIndex, bool /*preMyBack*/) {
    StartRoutine(UndoWasteChancCardProc(preWasteCardIndex));
  }
  engine::Routine UndoWasteProc(int preMoveCount, bool stockAction);
  engine::Routine UndoWasteChancCardProc(int preWasteCardIndex);
  void RelayFan(int top, std::shared_ptr<int> pending);
  void TurnToStock(CGCardKlondike* card, std::shared_ptr<int> pending);
  void BackToColumnTail(CGCardKlondike* card, const KLONDIKE_UNDO_INFO& info, CGGameObject* parent);

  // Chance.
  engine::Routine ChanceClickProc();
  // Shared by the magic item and the chance button. It makes no check of its own: the caller must
  // have made sure that the state is PLAY, touch is on and no item is running.
  void StartChance() { StartRoutine(ChanceClickProc()); }

  bool _tableReady = false;
  engine::Ref<engine::GameObject> _basePanel, _foundationTr, _wasteTr, _tableauTr;
  engine::Ref<CGKlondikePanel> _wastePanel;
  // The sizes 4 and 7 repeat FOUNDATION_COUNT and TABLEAU_WIDTH_COUNT; loops over those constants
  // index these arrays, so the values have to stay equal.
  std::array<engine::Ref<CGKlondikePanel>, 4> _foundationPanelList;
  std::array<engine::Ref<CGKlondikePanel>, 7> _tableauPanelList;
  std::array<engine::Ref<engine::GameObject>, 3> _wasteChildPanels;
  std::array<engine::Ref<engine::GameObject>, 4> _foundationParticles;
  engine::Ref<engine::UISprite> _refreshSpr, _threeBg;
  engine::Ref<engine::UILabel> _refreshWasteCountLabel;
  engine::Ref<engine::GameObject> _masterLimitObj;
  std::vector<engine::Ref<engine::UISprite>> _foundationSpr, _tableauSprs, _tableauSpr;

  // Stock and waste share this one list, and a card's face tells the two apart. The deal fills it
  // from position 51 down to 28, so position 28 ends up at the back. A higher index is drawn above
  // a lower one.
  std::vector<engine::Ref<CGCardKlondike>> _wasteCardList;
  // The back of each list is the top card, the one whose number and suit decide what may follow.
  // An empty list wants an Ace.
  std::array<std::vector<engine::Ref<CGCardKlondike>>, 4> _foundationCardList;
  // Index 0 lies on the column's panel and each later card is a child of the one before it, so the
  // order here has to match the parent chain. The back is the uncovered card.
  std::array<std::vector<engine::Ref<CGCardKlondike>>, 7> _tableauCardList;
  // Set for a replay of the same deal: CardSetting then keeps the cards and their order.
  // StartCardPrepare clears it when the table is laid.
  bool _isGameRestart = false;
  // Overrides _isGameRestart, so that a restart gets a new order after all. CardShuffle sets it
  // and MakeDealOrder clears it.
  bool _isFailRetry = false;
  int _currentWasteIndex = 0;
  int _refreshWasteCount = 0;
  // Drops by one for each chance that moves a card; a chance that finds none leaves it alone.
  int _chanceCount = 0;
  engine::Ref<CGCardKlondike> _lastMoveCard;
  std::vector<KLONDIKE_UNDO_INFO> _cardMoveInfo;
  // These four vectors hold raw pointers and own nothing, so an entry must not be used once its
  // card or panel is gone.
  std::vector<CGGameObject*> hitList;
  std::vector<CGCardKlondike*> cardList;
  std::vector<CGKlondikePanel*> panelList;
  std::vector<CGGameObject*> allChild;
  CGHintShow _hint;
  engine::RoutineHandle _dealProc;
  CGDealSource _dealSource{GAME_MODE::KLONDIKE};
  bool _isPress = false;
  // Moved cards still flying and fan re-lays running: touch comes back when both are done.
  int _cardsInFlight = 0;
  int _wastePulls = 0;
};

}  // namespace cardstead
