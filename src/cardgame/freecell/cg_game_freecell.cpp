// FreeCell: the table, the card transfer, the deal and the state routines.
#include "cardgame/freecell/cg_game_freecell.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/rules/freecell_rules.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_sprite.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

// --- set-up ---

void CGGameFreeCell::OnInit() {
  CGGameControl::OnInit();
  // A template without Root or one of its groups leaves null here, and InitCardPanelList then
  // gives empty pile lists.
  engine::Transform* root = gameObject()->transform().Find("Root");
  transRoot = root ? root->gameObject() : nullptr;
  auto group = [root](const char* name) -> engine::GameObject* {
    engine::Transform* t = root ? root->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
  };
  transBasePanel = group("BasePanel");
  transFreePanel = group("FreePanel");
  transTreePanel = group("TreePanel");
  InitCardPanelList();
  // The result is kept because StatePreviewProc refuses to deal on an incomplete table.
  tableReady_ = TemplateIsWhole();
  if (!tableReady_)
    engine::Log::Error("FreeCell template needs Root with 4 foundations, at least 1 free cell and 8 columns");
  SetTableLayoutPosition(_tableLayout, false);
}

void CGGameFreeCell::InitCardPanelList() {
  // Children without a pile component are skipped and use up no id, so ids run without gaps from
  // base + 1. The sprite list stays parallel to the pile list, with a null where a pile has no
  // sprite; SwitchItemBg relies on equal indexes.
  auto collect = [](engine::GameObject* group, FREECELL_PANEL kind, int base,
                    std::vector<engine::Ref<CGPanelFreeCell>>& list, std::vector<engine::Ref<engine::UISprite>>& sprs) {
    list.clear();
    sprs.clear();
    if (!group) return;
    engine::Transform& t = group->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      auto* pile = t.GetChild(i)->gameObject()->GetComponent<CGPanelFreeCell>();
      if (!pile) continue;
      pile->Init();
      pile->panelType = kind;
      pile->SetPanelId(base + 1 + static_cast<int>(list.size()));
      list.emplace_back(pile);
      sprs.emplace_back(pile->sprite());
    }
  };
  collect(transTreePanel.get(), FREECELL_PANEL::TREE, PANEL_TREE_ID, treePanelList, treeSprs);
  collect(transFreePanel.get(), FREECELL_PANEL::FREE, PANEL_FREE_ID, freePanelList, freeSprs);
  collect(transBasePanel.get(), FREECELL_PANEL::BASE, PANEL_BASE_ID, basePanelList, baseSprs);
  // The starting depths are kept so that ItemBgOffProc can set columns back to exact values,
  // however often they were raised.
  originTreeDepthList.clear();
  originTreeSprDepthList.clear();
  for (auto& ref : treePanelList) {
    originTreeDepthList.push_back(ref->orderDepth());
    engine::UISprite* s = ref->sprite();
    originTreeSprDepthList.push_back(s ? s->depth : 0);
  }
  freeSmallSprs.clear();
  for (auto& ref : freePanelList) {
    engine::Transform* inner = ref->Component::transform().Find("Sprite");
    freeSmallSprs.emplace_back(inner ? inner->gameObject()->GetComponent<engine::UISprite>() : nullptr);
  }
  // Moves the effect's widgets into the depth band of their foundation: pile depth 3 and own depth
  // 2 give 32. The sum builds on the widget's present depth, so this counts on running once per
  // table.
  for (auto& ref : basePanelList) {
    if (engine::Transform* fx = ref->Component::transform().Find("fx_popcard_noblink"))
      for (engine::UIWidget* w : fx->gameObject()->GetComponentsInChildren<engine::UIWidget>(true))
        w->depth = ref->orderDepth() * 10 + w->depth;
  }
  // The last free cell is the extra one that easy games have; its particle effect starts hidden.
  if (!freePanelList.empty()) {
    CGPanelFreeCell* last = freePanelList.back().get();
    freeChanceSprite = last->sprite();
    if (auto* ps = last->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true))
      ps->gameObject()->SetActive(false);
  }
}

// BatchingCardAll picks columns by index modulo kColumns without a bounds check, so the exact
// column count must hold before a deal.
bool CGGameFreeCell::TemplateIsWhole() const {
  return transRoot && basePanelList.size() == kFoundations && !freePanelList.empty() &&
         treePanelList.size() == kColumns;
}

// Number of free cells in play, which leaves out the extra one unless the level is easy: of five
// cells, a non-easy game uses four.
int CGGameFreeCell::freePanelCount() const {
  const int n = static_cast<int>(freePanelList.size());
  return IsGameLevelEasy() ? n : std::max(n - 1, 0);
}

int CGGameFreeCell::GetFreePanelEmptyCount() const { return static_cast<int>(GetFreePanelEmptyList().size()); }

// Stops at freePanelCount(), so the hidden extra cell is not offered as a place to put a card.
std::vector<CGPanelFreeCell*> CGGameFreeCell::GetFreePanelEmptyList() const {
  std::vector<CGPanelFreeCell*> out;
  for (int i = 0; i < freePanelCount(); ++i)
    if (CGPanelFreeCell* p = freePanelList[static_cast<size_t>(i)].get(); p && p->childCount() == 0) out.push_back(p);
  return out;
}

CGGameObject* CGGameFreeCell::FindGameObject(const std::string& key, int value) {
  // Out-of-range values are clamped to the nearest pile: 12 with eight columns gives the last one,
  // index 7. An empty group gives null.
  auto pick = [value](const std::vector<engine::Ref<CGPanelFreeCell>>& list, int count) -> CGGameObject* {
    if (count <= 0) return nullptr;
    return list[static_cast<size_t>(std::clamp(value, 0, count - 1))].get();
  };
  if (key == "b") return pick(basePanelList, static_cast<int>(basePanelList.size()));
  if (key == "t") return pick(treePanelList, static_cast<int>(treePanelList.size()));
  if (key == "f") return pick(freePanelList, freePanelCount());
  // Answered here so that the key does not reach the base class lookup.
  if (key == "w") return nullptr;
  return CGGameControl::FindGameObject(key, value);
}

CGGameObject* CGGameFreeCell::FindGameObject(int find_id) const {
  // Cards and piles share one id space, split at 999: larger ids are looked up among the piles,
  // the rest among the cards. Card ids must therefore stay at or below 999 and pile ids above it.
  if (find_id > 999) {
    for (const auto* list : {&basePanelList, &freePanelList, &treePanelList})
      for (auto& ref : *list)
        if (ref && ref->objectId() == find_id) return ref.get();
    return nullptr;
  }
  return FindCardBase(find_id);
}

CGCardBase* CGGameFreeCell::FindCardBase(int card_id) const {
  for (auto& ref : cardListAll)
    if (CGCardBase* c = ref.get(); c && c->cardId() == card_id) return c;
  return nullptr;
}

CGCardBase* CGGameFreeCell::FindCardBase(CGCARD_SHAPE card_shape, int card_number) const {
  return FindCard(card_shape, card_number);
}

// Finds the card by its face and returns it only if its root pile is a foundation. Cards covered
// by others count too.
CGCardBase* CGGameFreeCell::FindCardBaseForBasePanel(CGCARD_SHAPE card_shape, int card_number) const {
  CGCardBase* card = FindCard(card_shape, card_number);
  CGPanelFreeCell* pile = card ? RootPanel(card) : nullptr;
  return pile && pile->panelType == FREECELL_PANEL::BASE ? card : nullptr;
}

// Null when the topmost node is not a pile, as for a card that has been detached from the table.
CGPanelFreeCell* CGGameFreeCell::RootPanel(CGGameObject* node) {
  return node ? dynamic_cast<CGPanelFreeCell*>(node->root()) : nullptr;
}

// --- layout and looks ---

void CGGameFreeCell::SetTableLayoutPosition(TABLE_LAYOUT_POSITION layout_position, bool is_easy) {
  // `is_easy` changes the spacing of the foundations and shows the extra free cell. The layout
  // side mirrors the table: foundations go to one side, free cells to the other.
  const float a = is_easy ? 75.0f : PANEL_POSITION_MARGIN_RIGHT;
  const bool left = layout_position == TABLE_LAYOUT_POSITION::Left;
  const float side = left ? -1.0f : 1.0f;
  auto setX = [](engine::GameObject* go, float x) {
    if (!go) return;
    Vector3 p = go->transform().localPosition();
    go->transform().SetLocalPosition({x, p.y, p.z});
  };
  setX(transBasePanel.get(), side * PANEL_POSITION_BASE_RIGHT);
  setX(transFreePanel.get(), -side * PANEL_POSITION_BASE_RIGHT);
  const int n = static_cast<int>(basePanelList.size());
  for (int i = 0; i < n; ++i) {
    CGPanelFreeCell* p = basePanelList[static_cast<size_t>(i)].get();
    // The row starts at 0 in the left layout and ends at 0 in the other: four piles at a spacing
    // of 75 lie at -225, -150, -75 and 0.
    p->SetLocalPosition({left ? i * a : -a * (n - 1) + i * a, p->localPosition().y, 0});
    if (engine::UISprite* s = p->sprite()) s->depth = p->orderDepth() * 10;
  }
  for (size_t i = 0; i < freePanelList.size(); ++i) {
    CGPanelFreeCell* p = freePanelList[i].get();
    // Free cells keep the fixed margin whatever the level, and run in the opposite direction to
    // the foundations' side.
    const float x = PANEL_POSITION_MARGIN_RIGHT * static_cast<float>(i);
    p->SetLocalPosition({left ? -x : x, p->localPosition().y, 0});
  }
  // The extra cell is switched off as an object, which matches the smaller count from
  // freePanelCount().
  if (!freePanelList.empty()) freePanelList.back()->gameObject()->SetActive(is_easy);
}

void CGGameFreeCell::OnChangeTableLayout() { SetTableLayoutPosition(_tableLayout, IsGameLevelEasy()); }
void CGGameFreeCell::OnChangeAutoCardMargin() { SetPanelChildReposition(true); }

void CGGameFreeCell::SetBasePanelShadowEnable(bool is_enable) {
  for (auto& ref : basePanelList)
    if (engine::Transform* s = ref->Component::transform().Find("shadow")) s->gameObject()->SetActive(is_enable);
}

void CGGameFreeCell::SetTableCards(std::shared_ptr<const engine::Atlas> atlas, int tableId) {
  // Sprite names are built from the table id: table 7 uses 7_A, 7_k, 7_card and 7_small.
  const std::string id = std::to_string(tableId);
  auto dress = [&atlas](std::vector<engine::Ref<engine::UISprite>>& list, const std::string& name) {
    for (auto& ref : list)
      if (engine::UISprite* s = ref.get()) {
        s->SetAtlas(atlas);
        s->SetSprite(name);
      }
  };
  dress(baseSprs, id + "_A");
  dress(treeSprs, id + "_k");
  dress(freeSprs, id + "_card");
  dress(freeSmallSprs, id + "_small");
}

void CGGameFreeCell::SwitchBackgroundForWinning(bool value) {
  CGGameControl::SwitchBackgroundForWinning(value);
  if (transRoot) transRoot->SetActive(value);
}

void CGGameFreeCell::SwitchItemBg(bool active) {
  CGGameControl::SwitchItemBg(active);
  if (!active) return;
  // Free cells are raised by adding to their present depth, so the flag keeps a repeated call from
  // raising them twice. ItemBgOffProc subtracts the same amounts.
  if (!show_switch_bg) {
    for (size_t i = 0; i < freePanelList.size(); ++i) {
      CGPanelFreeCell* p = freePanelList[i].get();
      p->SetOrderDepth(p->orderDepth() + CARD_HIGHLIGHT_DEPTH, false);
      p->SetOrderDepthChild(true);
      if (freeSprs[i]) freeSprs[i]->depth += 5000;
      if (freeSmallSprs[i]) freeSmallSprs[i]->depth += 5000;
    }
    show_switch_bg = true;
  }
  for (size_t i = 0; i < treePanelList.size(); ++i) {
    CGPanelFreeCell* p = treePanelList[i].get();
    // An empty column is raised only while a magic wand card is selected. Depths are computed from
    // the stored originals, so this part may run again as the selection changes.
    const bool lift = selectMagicWandCard || p->childCount() > 0;
    p->SetOrderDepth(originTreeDepthList[i] + (lift ? CARD_HIGHLIGHT_DEPTH : 0), true);
    if (treeSprs[i]) treeSprs[i]->depth = originTreeSprDepthList[i] + (lift ? 5000 : 0);
  }
}

void CGGameFreeCell::ItemBgOffProc() {
  CGGameControl::ItemBgOffProc();
  // Subtracting is right only after a raise, hence the flag. The columns below are set from stored
  // values and need no such guard.
  if (show_switch_bg) {
    for (size_t i = 0; i < freePanelList.size(); ++i) {
      CGPanelFreeCell* p = freePanelList[i].get();
      p->SetOrderDepth(p->orderDepth() - CARD_HIGHLIGHT_DEPTH, false);
      p->SetOrderDepthChild(true);
      if (freeSprs[i]) freeSprs[i]->depth -= 5000;
      if (freeSmallSprs[i]) freeSmallSprs[i]->depth -= 5000;
    }
    show_switch_bg = false;
  }
  for (size_t i = 0; i < treePanelList.size(); ++i) {
    treePanelList[i]->SetOrderDepth(originTreeDepthList[i], true);
    if (treeSprs[i]) treeSprs[i]->depth = originTreeSprDepthList[i];
  }
}

// --- card transfer ---

void CGGameFreeCell::TransCardAddNow(CGGameObject* target, CGCardBase* move_card) {
  if (!target || !move_card) return;
  // The local position counts from the parent, so the card is attached first and placed second.
  target->AddChild(move_card, true, true);
  move_card->SetLocalPosition(target->GetChildMargin());
}

void CGGameFreeCell::TransCardAddMove(CGGameObject* target, CGCardBase* move_card, float duration, int depth_offset,
                                      bool relay, std::function<void(CGCardBase*)> onComplete, bool isScale) {
  // The card joins its new parent at once and only the picture travels, so rules, score and saves
  // see the finished move during the flight. `flying_` counts the flights; the deal and the
  // automatic finish wait for it to reach 0.
  if (!target || !move_card) return;
  CGPanelFreeCell* pile = RootPanel(target);
  CGGameObject* dest = target;
  // Foundations and free cells stay flat: a target card lying directly on one is replaced by its
  // pile. In columns the card hangs from the target card, which builds the chain.
  if (dynamic_cast<CGPanelFreeCell*>(target)) {
    target->AddChild(move_card, false, relay);
  } else if (auto* under = dynamic_cast<CGPanelFreeCell*>(target->parent());
             under && under->panelType != FREECELL_PANEL::TREE) {
    dest = under;
    under->AddChild(move_card, false, relay);
  } else {
    // The column's spacing is prepared for the arriving cards before the landing point is read
    // below.
    if (AUTO_CARD_MARGIN && pile && pile->panelType == FREECELL_PANEL::TREE)
      pile->SetChildRepositionPreCalc(GetTreeCardCount(move_card), duration);
    target->AddChild(move_card, false, relay);
  }
  const Vector3 landing = dest->GetChildMargin();
  const bool toBase = pile && pile->panelType == FREECELL_PANEL::BASE;
  // The gold card check comes as the card leaves for the foundation, not when it lands.
  if (toBase) CheckGoldCard(pile->position(), move_card, nullptr, false);
  // In flight the card is drawn above the table; the callback gives it its resting depth.
  move_card->SetOrderDepth(CARD_OVER_DEPTH + depth_offset, relay);
  // Taken now, so cards joining the pile during the flight do not change this card's depth. As the
  // third child it lands at the pile's depth plus 3.
  const int count = dest->childCount();
  ++flying_;
  // The flight can outlast the pile or the game, so the callback asks these references again on
  // landing. If the game is gone, onComplete does not run either.
  engine::Ref<CGGameObject> destRef(dest);
  engine::Ref<CGGameFreeCell> self(this);
  move_card->TransLocalMove(
      landing, duration,
      [self, destRef, count, relay, onComplete, toBase](CGCardBase* card) {
        CGGameFreeCell* me = self.get();
        if (!me) return;
        // InitGameData and UnloadCardObjectAll reset the count, and a flight landing after that
        // must not push it below 0.
        me->flying_ = std::max(me->flying_ - 1, 0);
        if (CGGameObject* d = destRef.get()) card->SetOrderDepth(d->orderDepth() + count, relay);
        if (onComplete) onComplete(card);
        if (SoundManager* sound = SoundManager::Instance())
          sound->PlayOneShot(EFFECT::CARD_MOVE, AUDIO_MIXER_CHILD::Effect);
        if (toBase)
          if (auto* ps = destRef ? destRef->gameObject()->GetComponentInChildren<engine::ParticleSystem>() : nullptr)
            ps->Play();
      },
      isScale, toBase);
}

void CGGameFreeCell::SetPanelChildReposition(bool is_instant, std::function<void()> onComplete) {
  bool first = true;
  for (auto& ref : treePanelList) {
    CGPanelFreeCell* p = ref.get();
    CGPanelBase::Callback cb;
    // The callback is tied to the first column, so it is not repeated for each one. With no
    // columns it does not run.
    if (first && onComplete) cb = [onComplete](CGPanelBase*) { onComplete(); };
    first = false;
    p->SetChildReposition(is_instant ? 0.0f : CARD_MOVE_DURATION, cb);
  }
}

// --- deal ---

void CGGameFreeCell::LoadCardObjectAll(bool is_shuffle) {
  // Card objects are made when the list is empty and reused otherwise. Ids follow suit and number:
  // suit s and number n get s * CARD_NUMBER_COUNT + n.
  if (cardListAll.empty() && transRoot) {
    int id = 0;
    for (int s = 0; s < 4; ++s)
      for (int n = 1; n <= CARD_NUMBER_COUNT; ++n) {
        CGCardSprite* sprite = TakeCardObject(&transRoot->transform());
        if (!sprite) return;
        auto* card = sprite->gameObject()->AddComponent<CGCardBase>();
        card->SetCardId(++id);
        card->SetCardInfo(static_cast<CGCARD_SHAPE>(s), n, false, 0);
        cardListAll.emplace_back(card);
      }
  }
  // StateLoadProc stops here because it takes the faces from the save, and a retry because it
  // keeps the same deal.
  if (!is_shuffle) return;
  std::vector<CGCardData> cards;
  for (auto& ref : cardListAll)
    if (CGCardBase* c = ref.get()) cards.push_back({c->cardId(), c->cardShape(), c->cardNumber()});
  CGGameManager* manager = CGGameManager::Instance();
  AppManager* app = AppManager::Instance();
  bool dealt = false;
  // A deal the script driver names (CGDealSource::forcedDealNumber) passes over the easy deals and
  // replaces the odds pick.
  if (_isTutorialPlay) {
    dealt = dealSource_.EasyCardDeckSetting(cards, _playRecord, CARD_DRAW::THREE, 0);
    if (dealt && app && app->Usertutorial()._fDeckThree == 0) app->Usertutorial()._fDeckThree = 1;
  } else if (app && app->Usertutorial()._fDeckThree <= 2) {
    // The easy deal works on a copy of the counter, which is stored back whether or not a deal was
    // found.
    int counter = app->Usertutorial()._fDeckThree;
    dealt = dealSource_.EasyCardDeckSettingByCount(cards, _playRecord, CARD_DRAW::THREE, counter);
    app->Usertutorial()._fDeckThree = counter;
  }
  // Fallback when no easy deal was made. A challenge shuffles by its game number; without a
  // manager it is treated like an ordinary game of this level.
  if (!dealt) {
    if (_gameType == GAME_TYPE::CHALLENGE && manager)
      CGDealSource::ShuffleCardList(cards, _playRecord, manager->_challengeGameNo);
    else
      CGDealSource::ShuffleCardList(cards, _playRecord, GAME_MODE::FREECELL, _gameLevel);
  }
  // The card objects keep their places in the list and take the new order's faces.
  for (size_t i = 0; i < cards.size() && i < cardListAll.size(); ++i)
    if (CGCardBase* c = cardListAll[i].get()) c->SetCardInfo(cards[i].shape, cards[i].number, false, 0);
}

void CGGameFreeCell::ReadyCardAllPosition() {
  // The deck is gathered face down on the first free cell, or at the origin when there is none,
  // and the deal flies out from there.
  const Vector3 at = freePanelList.empty() ? Vector3{} : freePanelList.front()->position();
  int index = 0;
  for (auto& ref : cardListAll) {
    CGCardBase* card = ref.get();
    if (!card) continue;
    // Links from the previous game are cut first, or the cards would move along with their old
    // parents.
    if (CGGameObject* p = card->parent()) p->RemoveChild(card);
    card->SetCardBack();
    card->SetOrderDepth(index++, false);
    card->Reset();
    if (transRoot) card->Component::transform().SetParent(&transRoot->transform(), true);
    card->SetPosition(at);
    card->SetLocalScale(Vector3::one());
    card->gameObject()->SetActive(true);
  }
}

const std::vector<int>& CGGameFreeCell::GetMasterHideBatchData(int game_no) {
  return cardrules::freecell::MasterHidePattern(game_no);
}

engine::Routine CGGameFreeCell::BatchingCardAll(std::function<void()> onCOmplete) {
  // The value -100 marks a card that stays face down; the loop below skips turning such cards.
  // Indexes outside the list are ignored.
  if (IsGameLevelMaster()) {
    for (int index : GetMasterHideBatchData(dealNumber()))
      if (index >= 0 && index < static_cast<int>(cardListAll.size()))
        if (CGCardBase* c = cardListAll[static_cast<size_t>(index)].get()) c->SetCardPosition(-100);
  }
  int dealt = 0;
  // Deals from the end of the list, one card to each column in turn. With 52 cards and 8 columns
  // the first four get seven and the others six.
  for (int i = static_cast<int>(cardListAll.size()) - 1; i >= 0; --i) {
    CGCardBase* card = cardListAll[static_cast<size_t>(i)].get();
    if (!card) continue;
    CGPanelFreeCell* column = treePanelList[static_cast<size_t>(dealt % kColumns)].get();
    // The tail is already the card dealt in the previous round, even if still in the air, because
    // a transfer attaches it at once. An empty column is its own target.
    CGGameObject* target = column->GetTailCard();
    if (!target) target = column;
    if (card->cardPosition() != -100) card->SetCardFrontTween(true, CARD_MOVE_DURATION, 0);
    TransCardAddMove(target, card, 0.25f, dealt, true, {}, true);
    ++dealt;
    // Shorter than the 0.25 second flight, so about a dozen cards are in the air together.
    co_await engine::Seconds(0.02f);
  }
  while (flying_ > 0) co_await engine::NextFrame();
  // Landings set depths one card at a time, so the columns are put in order again once nothing
  // moves.
  for (auto& ref : treePanelList) ref->SetOrderDepthChild(true);
  if (onCOmplete) onCOmplete();
}

void CGGameFreeCell::UnloadCardObjectAll() {
  // Links from piles to cards go first, then those between cards, so the objects are given back
  // without children from this game.
  for (const auto* list : {&basePanelList, &freePanelList, &treePanelList})
    for (auto& ref : *list)
      if (ref) ref->RemoveChildAll();
  for (auto& ref : cardListAll)
    if (CGCardBase* c = ref.get())
      if (CGGameObject* first = c->GetChildFirst()) c->RemoveChild(first);
  UnloadCardObjectList(false);
  // Flights cut short may not report back, and a leftover count would keep the next deal waiting.
  flying_ = 0;
}

void CGGameFreeCell::InitGameData() {
  // A running move is stopped before the values it might still change are cleared.
  moveProc_.Stop();
  flying_ = 0;
  _isMagicItemUsing = false;
  selectMagicWandCard = nullptr;
  ItemHintStop();
  undoInfoStack.clear();
  undoInfoLast = {};
  CardFocusClearAll();
}

// --- states ---

void CGGameFreeCell::StartState(engine::Routine routine) { currentEnumerator = StartRoutine(std::move(routine)); }

void CGGameFreeCell::OnStateChange() {
  // The routine of the state being left is stopped before the next one starts. MissionFade is
  // started apart from this handle and so plays on.
  currentEnumerator.Stop();
  // Touch is shut on every change, and a state that accepts input opens it again itself.
  _isCanTouch = false;
  switch (_currentState) {
    case CONTROL_STATE::LOAD:
      isNewGame = false;
      StartState(StateLoadProc());
      break;
    case CONTROL_STATE::TAPTOPLAY:
      isNewGame = true;
      // Tells StatePreviewProc that the table stands in the easy layout and may have to slide to
      // the normal one.
      isLayoutChange = true;
      _isCanTouch = true;
      SetBasePanelShadowEnable(true);
      SetTableLayoutPosition(_tableLayout, true);
      break;
    case CONTROL_STATE::CHANCE_MODE: StartState(StateChanceModeProc()); break;
    case CONTROL_STATE::PREVIEW: StartState(StatePreviewProc()); break;
    // READY and PLAY share a routine; they differ in whether the new-game mark is cleared.
    case CONTROL_STATE::READY: StartState(StateReadyProc(true)); break;
    case CONTROL_STATE::PLAY: StartState(StateReadyProc(false)); break;
    case CONTROL_STATE::COMPLETE: StartState(StateCompleteProc()); break;
    case CONTROL_STATE::EXIT: UnloadCardObjectAll(); break;
    case CONTROL_STATE::PAUSE: StartState(StatePauseProc()); break;
    default: break;
  }
}

engine::Routine CGGameFreeCell::StateLoadProc() {
  InitGameData();
  SetTableLayoutPosition(_tableLayout, IsGameLevelEasy());
  SetBasePanelShadowEnable(IsGameLevelEasy());
  // The order matters: the objects must exist before they take the saved faces, and
  // LoadCustomPlayData then finds them by id.
  LoadCardObjectAll(false);
  bool restored = false;
  if (_playSave.gamePlayData && _playSave.gamePlayData->dealList) {
    std::vector<CGCardInfo> infos;
    for (auto& ref : cardListAll)
      if (CGCardBase* c = ref.get()) infos.push_back(c->GetCardInfo<CGCardInfo>());
    // Faces are changed only once the saved list has been accepted, so a list that does not fit
    // leaves the cards as they are.
    if (CGGamePlaySave::SetDealCardInfoList(*_playSave.gamePlayData->dealList, infos)) {
      for (size_t i = 0; i < infos.size() && i < cardListAll.size(); ++i)
        if (CGCardBase* c = cardListAll[i].get()) c->SetCardInfo(infos[i]);
      restored = LoadCustomPlayData();
    } else {
      engine::Log::Warning("FreeCell resume: the saved card list does not fit; a new deal is dealt");
    }
  } else {
    engine::Log::Warning("FreeCell resume: the saved game has no cards; a new deal is dealt");
  }
  // Whatever the reason for the failure, the player goes on to a new deal through CHANCE_MODE.
  if (!restored) {
    isNewGame = true;
    SetState(CONTROL_STATE::CHANCE_MODE);
    co_return;
  }
  // The play data holds no mission marks, so they are derived again from the win rule.
  if (auto& info = _playRecord.data().winInfo; info && info->winType == GAME_WIN::CARD_CLEAR)
    for (int id : _playRecord.GameWinCardSetting(info->cardList))
      if (CGCardBase* c = FindCardBase(id)) c->SetMissionCard(true);
  // A deal saved with no play time counts as just dealt and goes to READY, others straight to
  // PLAY.
  SetState(_playRecord.data().playTime != 0 ? CONTROL_STATE::PLAY : CONTROL_STATE::READY);
}

engine::Routine CGGameFreeCell::StateChanceModeProc() {
  isNewGame = true;
  // Clears the table and shows the easy layout, then ends without choosing a next state; that has
  // to come from elsewhere.
  UnloadCardObjectAll();
  SetTableLayoutPosition(_tableLayout, true);
  SetBasePanelShadowEnable(true);
  co_return;
}

engine::Routine CGGameFreeCell::StatePreviewProc() {
  InitGameData();
  // Waits while a full banner is on screen. The manager is fetched again every frame, and the wait
  // ends if there is none.
  while (AdsManager* ads = AdsManager::Instance()) {
    if (!ads->_isFullBannerShow()) break;
    co_await engine::NextFrame();
  }
  if (!tableReady_) {
    engine::Log::Error("FreeCell cannot deal: the table template is incomplete");
    co_return;
  }
  SetBasePanelShadowEnable(IsGameLevelEasy());
  // Plays the change from the easy to the normal layout: the extra free cell fades out while the
  // foundations slide together.
  if (isLayoutChange && !IsGameLevelEasy()) {
    if (engine::UISprite* s = freeChanceSprite.get()) {
      // The alpha returns to 1 after the cell is hidden, so it is visible again when a later
      // layout switches it on.
      engine::Tweens::DOFade(*s, 0.0f, 0.4f).OnComplete([ref = freeChanceSprite] {
        if (engine::UISprite* sp = ref.get()) {
          sp->gameObject()->SetActive(false);
          sp->SetAlpha(1);
        }
      });
    }
    const int n = static_cast<int>(basePanelList.size());
    const bool left = _tableLayout == TABLE_LAYOUT_POSITION::Left;
    for (int i = 0; i < n; ++i) {
      CGPanelFreeCell* p = basePanelList[static_cast<size_t>(i)].get();
      // Same end points as in SetTableLayoutPosition: in the right layout four foundations stand
      // at -3, -2, -1 and 0 margins. The exact call below therefore causes no jump.
      const float x = left ? i * PANEL_POSITION_MARGIN_RIGHT : (i - n + 1) * PANEL_POSITION_MARGIN_RIGHT;
      p->TransLocalMove({x, p->localPosition().y, 0}, 0.8f);
    }
    // The two waits make 1.4 seconds, which covers the 0.8 second slide.
    co_await engine::Seconds(0.4f);
    co_await engine::Seconds(1.0f);
  }
  isLayoutChange = false;
  SetTableLayoutPosition(_tableLayout, IsGameLevelEasy());
  // A retry has isNewGame false, so the cards keep their faces and the same deal is laid out
  // again.
  LoadCardObjectAll(isNewGame);
  ReadyCardAllPosition();
  // Done after the shuffle, since the win rule names cards by suit and number and these have just
  // moved to other objects.
  if (auto& info = _playRecord.data().winInfo; info && info->winType == GAME_WIN::CARD_CLEAR)
    for (int id : _playRecord.GameWinCardSetting(info->cardList))
      if (CGCardBase* c = FindCardBase(id)) c->SetMissionCard(true);
  // Waits until the last card has landed, so READY does not open touch during the deal.
  co_await StartRoutine(BatchingCardAll({}));
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendGameStart();
  Hud([](IGameUIEventHandler& h) { h.ShowWinStreakHelp(); });
  SetState(CONTROL_STATE::READY);
}

engine::Routine CGGameFreeCell::StateReadyProc(bool clearNewGame) {
  if (clearNewGame) isNewGame = false;
  if (AppManager* app = AppManager::Instance()) showCardRoute = app->UserOption().showCardRoute;
  _isCanTouch = true;
  co_return;
}

engine::Routine CGGameFreeCell::StatePauseProc() {
  // A card still held is let go as if the finger had lifted. OnStateChange has just shut touch, so
  // it is opened for this one call.
  if (CGCardBase* held = selectCard.get()) {
    _isCanTouch = true;
    OnPressObject(held, false);
    _isCanTouch = false;
  }
  co_await engine::NextFrame();
}

void CGGameFreeCell::OnClickNewGamePopup(PAUSE_KIND kind) {
  CGGameControl::OnClickNewGamePopup(kind);
  if (kind == PAUSE_KIND::EXIT) {
    SetState(CONTROL_STATE::FINISH);
  } else if (kind == PAUSE_KIND::RETRY) {
    // With the mark cleared, the preview lays out the same cards again instead of shuffling.
    isNewGame = false;
    SetState(CONTROL_STATE::PREVIEW);
  } else if (kind == PAUSE_KIND::NEWGAME) {
    isNewGame = true;
    SetState(CONTROL_STATE::CHANCE_MODE);
  }
}

void CGGameFreeCell::OnClickTutorialSkip() {
  // Builds the finished table directly, without flights or score: the foundation at index i takes
  // the suit with value i, from number 1 upward.
  for (int suit = 0; suit < static_cast<int>(basePanelList.size()) && suit < 4; ++suit) {
    CGPanelFreeCell* base = basePanelList[static_cast<size_t>(suit)].get();
    for (int n = 1; n <= CARD_NUMBER_COUNT; ++n) {
      CGCardBase* card = FindCard(static_cast<CGCARD_SHAPE>(suit), n);
      if (!card) continue;
      // Whatever lies on the card goes to its parent first, so it does not travel along to the
      // foundation.
      if (CGGameObject* above = card->GetChildFirst()) {
        if (CGGameObject* below = card->parent()) below->AddChild(above, false, false);
      }
      card->SetCardFront(true);
      // The qualified call runs the CGGameObject version itself, past any override in the pile
      // class.
      base->CGGameObject::AddChild(card, false, false);
      // Numbers lie ten apart and suits one apart: number 3 of suit 2 gets 22, above the lower
      // numbers.
      card->SetOrderDepth(10 * (n - 1) + suit, false);
      card->SetPosition(base->position());
    }
  }
}

// Registers the class by name and lets the template set the score table. If that JSON does not
// convert, the table keeps its defaults of 0.
CARDSTEAD_REGISTER(engine::Register<CGGameFreeCell>("CGGameFreeCell")
                       .Field("scoreTable", std::function<void(CGGameFreeCell&, const nlohmann::json&)>(
                                                [](CGGameFreeCell& g, const nlohmann::json& j) {
                                                  auto t = JsonHelper::FromJson<CGFreecellScoreTable>(Json(j));
                                                  if (t) g.scoreTable = t.value();
                                                })));

}  // namespace cardstead
