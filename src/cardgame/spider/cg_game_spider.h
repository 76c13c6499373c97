/*
 * Holds one Spider game's table: the cards, the piles they lie on and the record of moves, with
 * entry points for taps, drags and items. PrepareGameCard starts the deal, which runs as a chain
 * of coroutines and ends by opening touch. After that a tap or drop is checked by the static rule
 * methods, then the card is re-parented, the pile lists are updated and the card is animated. A
 * card's place is kept twice, as parent links between objects and as per-line lists, so a change
 * to one needs the matching change to the other. The inherited _isCanTouch stays closed while
 * cards travel.
 */
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/sound_enums.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/data/cg_deal_source.h"
#include "cardgame/hint/cg_hint_show.h"
#include "cardgame/spider/cg_card_spider.h"
#include "cardgame/spider/cg_spider_panel.h"
#include "cardgame/spider/cg_spider_types.h"
#include "foundation/weekend_event.h"

namespace engine {
class ParticleSystem;
class UISprite;
}  // namespace engine

namespace cardstead {

class CGCardFocus;
class CGHintCard;

// Spider: 78 cards in six suit sets on eight columns, a stock of five piles of eight, six
// foundations that each take one completed King-to-Ace run.
class CGGameSpider : public CGGameControl {
 public:
  using SPIDER_PANEL_KIND = cardstead::SPIDER_PANEL_KIND;
  using CardList = std::vector<engine::Ref<CGCardSpider>>;

  static constexpr int TABLEAU_WIDTH_COUNT = 8;
  // Rows of the normal deal. The fifth row is short: 4 * 8 + 6 = 38 cards start on the columns.
  static constexpr int TABLEAU_HEIGHT_COUNT = 5;
  static constexpr int FOUNDATION_COUNT = 6;
  // Six sets of thirteen, 6 * 13 = 78. The normal deal splits them into 40 stock and 38 column
  // cards; the easy deal leaves the first stock pile empty and splits them into 32 and 46.
  static constexpr int WHOLE_CARD_COUNT = 78;
  static constexpr int COUNT_OF_CARD_KIND = 13;
  static constexpr int WASTE_COUNT = 5;
  static constexpr int WASTE_ONELINE_COUNT = 8;
  static constexpr int WASTE_CARD_COUNT = 40;
  static constexpr int FIRST_TABLEAU_CARD = 38;
  // Length of a finished King-to-Ace run. The hint search compares the cards a move would join
  // with this number.
  static constexpr int ONE_LINE_CARD_COUNT = 13;
  static constexpr int WHOLE_CARD_SUITE = 6;
  static constexpr int kUndoKey = 9000;
  static constexpr int kWeekendKey = 9100;
  static constexpr int kShapesKey = 9998;

  // Assigned in the body because _gameMode is inherited, and a constructor's initializer list
  // can't name a base class's member.
  CGGameSpider() { _gameMode = GAME_MODE::SPIDER; }

  // --- overrides, slot order ---
  void OnInit() override;
  void SwitchItemBg(bool active) override;
  void ItemBgOffProc() override;
  void OnStateChange() override;
  bool IsGameWinCheck() override;
  void OnChangeTableLayout() override { SetTableLayoutPosition(_tableLayout); }
  void OnChangeAutoCardMargin() override;
  void OnClickObject(CGGameObject* go) override;
  void OnPressObject(CGGameObject* go, bool is_press) override;
  void OnDragObject(CGGameObject* go, engine::Vector2 delta) override;
  std::optional<std::string> GetCustomPlayData() override;
  USE_ITEM_RESULT UseItemMagic() override;
  USE_ITEM_RESULT UseItemHint() override;
  USE_ITEM_RESULT UseItemUndo() override;
  void UseItemCancel() override;
  void OnClickNewGamePopup(PAUSE_KIND pauseKind) override;
  CGGameObject* FindGameObject(const std::string& key, int val) override;
  void SwitchBackgroundForWinning(bool value) override;
  void SetTableCards(std::shared_ptr<const engine::Atlas> atlas, int tableId) override;
  void OnClickTutorialSkip() override;
  bool CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* card2, bool isMagic) override;
  void SetEventCoinGinCards(CGCardBase* card, CGCardBase* card2, bool isMagic) override;

  // --- table and deal ---
  void SetTableLayoutPosition(TABLE_LAYOUT_POSITION layout_position);
  // The move code calls this with the column a run has just left, after re-parenting the run.
  void RunChildMarginRefresh(int panelIndex, float duration);
  void GameStart(CONTROL_STATE state) { SetState(state); }
  void PrepareGameCard();
  void SortEasyModeCard();
  void RefreshValues();
  void ReStart();
  void UnLoadObject();

  // --- rules ---
  static bool CheckValidCard(const CGCardSpider* card, const CGCardSpider* parentCard);
  static bool IsCanMoveCard(const CGCardSpider* card);
  static bool CheckValidCardPattern(const CGCardSpider* srcCard, const CGCardSpider* descCard);
  static bool CheckValidPanel(const CGCardSpider* srcCard, const CGSpiderPanel* panel);
  static CGCardSpider* GetParent(const CGCardSpider* card);
  ParentInfo GetParentInfonRot(CGCardSpider* card, std::function<void()> onCompleteRot, bool isParentTurn);
  void AutoMoveCard(CGCardSpider* card);

  // --- stock and completed runs ---
  void PushWasteCard(int line);
  // The easy deal also calls this, with isSave false, once its thirteen-card first column is on
  // the table and before the player has moved.
  void CheckCompleteCardDeck(CGCardSpider* card, SPIDER_CARD_POSITION prePosition, SPIDER_CARD_LINE preLine, bool isSave);
  // While this is true, a column move that ends does not reopen touch.
  bool MoveFoundationComplete() const { return _moveFoundationComplete; }

  // --- bookkeeping, score, win ---
  void RefreshCardList(CGCardSpider* card, SPIDER_CARD_POSITION newPos, SPIDER_CARD_LINE newLine, int parentId,
                       bool isParentBack, bool isCompleteCardDeck, bool saveUndoInfo, bool CheckMoveCount);
  void ScoreNComboCheck(int score, bool combo);
  void SelectComboCard();
  void AutoCompleteCard();

  // --- saved state ---
  // False, with a log line, when the saved piles cannot rebuild a whole deal.
  bool LoadExistGameInfo();

  // --- items ---
  void HintStart(CGCardSpider* srcCard, Vector3 endPos, bool isPanel);
  void StopHint();
  void SetMagicWand(bool value);
  void SetCardFocusEnable(CGCardSpider* card, bool is_moveup);
  void SetCardFocusDisable();

  // --- read-only views ---
  bool IsHintPlay() const { return _hint.IsHintPlay(); }
  bool IsCardMove() const { return !cardMoveComplete; }
  // True from either item: the wand while it waits for its picks, or a hint while it plays.
  bool isUseItem() const { return _isMagicItemUsing || IsHintPlay(); }
  SPIDER_DRAW_MODE spiderGameMode() const { return _spiderGameMode; }
  const std::array<CGCARD_SHAPE, 2>& Shapes() const { return shapes; }
  const std::array<CardList, WASTE_COUNT>& wasteCardList() const { return _wasteCardList; }
  // The outer index is the column. Within a column, element 0 lies on the panel and each later
  // element lies on the one before it, so the last is the top card.
  const std::array<CardList, TABLEAU_WIDTH_COUNT>& tableauCardList() const { return _tableauCardList; }
  const std::array<CardList, FOUNDATION_COUNT>& foundationCardList() const { return _foundationCardList; }
  const std::vector<SPIDER_UNDO_INFO>& cardMoveInfo() const { return _cardMoveInfo; }
  CGSpiderPanel* TableauPanel(int line) const;
  CGSpiderPanel* WastePanel(int line) const;
  CGSpiderPanel* FoundationPanel(int line) const;
  CGCardSpider* TopCard(int column) const;
  CGCardSpider* CardById(int id) const;
  const std::vector<engine::Ref<CGHintCard>>& hintList() const { return _hint.hintList(); }
  Vector3 hintEnd() const { return _hint.endPosition(); }
  CGCardFocus* cardFocus() const { return card_focus.get(); }
  // Slot 0 is the card picked first and slot 1 the place it goes to, which may be a card or a
  // column. The slot is not range checked, so only 0 and 1 are valid.
  CGGameObject* magicWandCard(int slot) const { return _magicWandCards[static_cast<size_t>(slot)].get(); }

  CGSpiderScoreTable scoreTable;
  // False from the start of a deal or a move until the cards have landed. After a move onto
  // another card it turns true only when the column has been spaced out again.
  bool cardMoveComplete = true;
  float _firstMoveSpeed = 0.25f;
  float _cardMoveSpeed = 0.2f;
  int waveCurrentIndex = 0;
  int waveDescIndex = 0;

 protected:
  // --- deal ---
  engine::Routine CardSetting();
  // Started as the last step of CardSetting, so the cards already lie in their lists when the
  // flights begin.
  engine::Routine StartCardPrepare();
  void CreateSuitSets();
  void OrderDeal();
  void LayDealOnPiles();
  // --- moves ---
  void DropCard(CGCardSpider* card);
  void MoveOnto(CGCardSpider* card, CGGameObject* target);
  void ClickWand(CGGameObject* go);
  // --- stock and runs ---
  engine::Routine WastePushProc(int index);
  engine::Routine MoveFoundationProc(engine::Ref<CGCardSpider> card, bool isSave);
  // --- score and win ---
  engine::Routine AutoCompleteProc();
  engine::Routine MissionAutoComplete();
  engine::Routine GameAction();
  void AddScoreAt(int score, Vector3 pos);
  void CompleteCombo(CGCardSpider* card, bool withScore);
  // --- undo ---
  USE_ITEM_RESULT UndoRunMove(const SPIDER_UNDO_INFO& info);
  void UndoWasteCard(std::vector<SPIDER_UNDO_INFO> undoInfo);
  // The list is passed by value because a coroutine keeps its own copy of such a parameter; a
  // reference could dangle after the first suspension.
  engine::Routine UndoWasteCardProc(std::vector<SPIDER_UNDO_INFO> undoInfo);
  engine::Routine UndoFoundationCardProc(std::vector<SPIDER_UNDO_INFO> undoInfo);
  void CountUndo();
  // --- wand and hint ---
  engine::Routine MagicWandProc();
  // --- saved state ---
  void NewDealAfterBrokenSave();

  // Helpers over the pile lists.
  CardList* ListOf(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line);
  void RebuildList(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line);
  // Empties every pile and its card list; the cards stay.
  void ClearPiles();
  int CardsInColumns() const;
  int FullFoundations() const;
  CGCardSpider* MakeCard(int id, CGCARD_SHAPE shape, int number);
  void PlaySound(EFFECT effect) const;
  std::string Text(const char* key) const;
  void CheckWinAfterMove();

  engine::Ref<engine::GameObject> _basePanelTr, _wasteTr, _foundationTr;
  std::vector<engine::Ref<CGSpiderPanel>> _wastePanelList, _foundationPanelList, _tableauPanelList;
  std::array<CardList, WASTE_COUNT> _wasteCardList;
  std::array<CardList, FOUNDATION_COUNT> _foundationCardList;
  // LayDealOnPiles appends to these lists without clearing them, so they must be empty before each
  // deal.
  std::array<CardList, TABLEAU_WIDTH_COUNT> _tableauCardList;
  // Emptied by RefreshValues at the start of each deal, so no undo step outlives the deal it
  // belongs to.
  std::vector<SPIDER_UNDO_INFO> _cardMoveInfo;
  CGHintShow _hint;
  bool _wandMoving = false;
  bool _autoCompleteMoveComplete = false;
  bool _moveFoundationComplete = false;
  int _runsMoving = 0;
  std::vector<CGGameObject*> allChild;
  static inline std::vector<CGGameObject*> staticAllChild;
  // This list and the next two are scratch space for DropCard, which refills them on every drop.
  // They hold raw pointers, so don't rely on them between drops.
  std::vector<CGGameObject*> hitList;
  std::vector<CGCardSpider*> cardList;
  std::vector<CGSpiderPanel*> panelList;
  engine::Ref<CGCardSpider> _lastMoveCard;
  // Set for a replay of the same deal: CardSetting then keeps the card objects, their order and
  // the suits. StartCardPrepare clears it once the cards are out.
  bool _isGameRestart = false;
  // Typed as the common base because the second slot may hold a pile. An empty first slot means
  // that no card is picked yet.
  std::array<engine::Ref<CGGameObject>, 2> _magicWandCards;
  engine::Ref<CGCardFocus> card_focus;
  bool _isUseUndoItem = true;
  int _callMagicItemCount = 0;
  // Chosen from the game level in PrepareGameCard before the deal: two suits on master level,
  // otherwise one.
  SPIDER_DRAW_MODE _spiderGameMode = SPIDER_DRAW_MODE::One;
  // These defaults are overwritten by each new deal, which draws two suits of opposite colours.
  std::array<CGCARD_SHAPE, 2> shapes{CGCARD_SHAPE::SPADE, CGCARD_SHAPE::HEART};
  std::vector<engine::Ref<engine::UISprite>> _tableauSpr, _tableauSprs;
  engine::Ref<engine::UISprite> _foundationSpr, _wasteSpr;
  std::vector<engine::Ref<engine::ParticleSystem>> _foundationParticles;
  engine::Ref<engine::ParticleSystem> _chanceParticle;
  std::unique_ptr<CGDealSource> dealSource_ = std::make_unique<CGDealSource>(GAME_MODE::SPIDER);
  // Guards the deal: PrepareGameCard logs an error and lays nothing while this is false.
  bool tableFound_ = false;
};

}  // namespace cardstead
