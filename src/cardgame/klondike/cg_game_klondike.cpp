/*
 * Sets up the Klondike table and runs the life of a deal on it. OnInit has FindTable resolve the
 * template's objects and piles, and _tableReady then guards the code that relies on them. State
 * changes drive the rest: OnStateChange places the layout, loads an existing deal, starts one
 * through PrepareGameCard, or unloads. A pile exists both as a panel in the scene and as a card
 * list, so DetachAll empties both. The deal runs as the routine in _dealProc, which UnLoadObject
 * stops before it takes the cards away.
 */
#include "cardgame/klondike/cg_game_klondike.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

namespace {

// x of the waste pile, the foundations, fan anchors 0 to 2 and "ThreeBg", for Right and Left.
struct SideX {
  // anchor[i] belongs to waste slot i. On both sides each slot lies 40 further left than the one
  // before (-105, -145, -185 and 185, 145, 105), so the fan runs the same way and the Left values
  // are not a mirror image.
  float waste, foundations, anchor[3], threeBg;
};
constexpr SideX kRight{300, -150, {-105, -145, -185}, -147.4f};
constexpr SideX kLeft{-300, 150, {185, 145, 105}, 143};

void SetLocalX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.x = x;
  go->transform().SetLocalPosition(p);
}

}  // namespace

// --- table ---

bool CGGameKlondike::FindTable() {
  engine::Transform& root = transform();
  auto need = [&](const std::string& path) -> engine::GameObject* {
    engine::Transform* t = root.Find(path);
    if (!t) engine::Log::Error(std::string(kTemplate) + " lacks \"" + path + "\"; the deal cannot start");
    return t ? t->gameObject() : nullptr;
  };
  bool ok = true;
  auto part = [&](const std::string& path) {
    engine::GameObject* go = need(path);
    // Once false, ok stays false while the search goes on, so one run logs several missing parts.
    ok = ok && go;
    return go;
  };
  _basePanel = part("BasePanel");
  _foundationTr = part("BasePanel/Foundation");
  _tableauTr = part("BasePanel/Tableau");
  _wasteTr = part("BasePanel/Waste");
  // The parts searched below lie under these objects, so going on would mostly add follow-up
  // errors.
  if (!ok) return false;
  // The names run backwards: slot 0 is "pos3" and slot 2 is "pos1".
  const char* wasteParts[] = {"pos3", "pos2", "pos1"};
  for (int i = 0; i < 3; ++i) _wasteChildPanels[size_t(i)] = part(std::string("BasePanel/Waste/") + wasteParts[i]);
  engine::GameObject* count = part("BasePanel/Waste/Count");
  _masterLimitObj = part("BasePanel/Waste/MasterLimit");
  engine::GameObject* three = part("BasePanel/Waste/ThreeBg");
  for (int i = 0; i < 4; ++i) {
    const std::string f = "BasePanel/Foundation/f" + std::to_string(i + 1);
    engine::GameObject* pile = part(f);
    _foundationParticles[size_t(i)] = part(f + "/fx_popcard_noblink");
    // ok is already false here; the skip only avoids using the null pile.
    if (!pile) continue;
    auto* panel = pile->GetComponent<CGKlondikePanel>();
    if (!panel) panel = pile->AddComponent<CGKlondikePanel>();
    panel->Init();
    panel->SetPanelKind(PANEL_KIND(8 + i), i);
    panel->SetPanelId(FOUNDATION_ID - i);
    _foundationPanelList[size_t(i)] = panel;
    _foundationSpr.emplace_back(pile->GetComponent<engine::UISprite>());
  }
  for (int i = 0; i < 7; ++i) {
    engine::GameObject* pile = part("BasePanel/Tableau/t" + std::to_string(i + 1));
    if (!pile) continue;
    auto* panel = pile->GetComponent<CGKlondikePanel>();
    if (!panel) panel = pile->AddComponent<CGKlondikePanel>();
    panel->Init();
    panel->SetPanelKind(PANEL_KIND(1 + i), i);
    panel->SetPanelId(TABLEAU_ID - i);
    panel->SetOrderDepth(50, false);
    _tableauPanelList[size_t(i)] = panel;
    _tableauSprs.emplace_back(pile->GetComponent<engine::UISprite>());
  }
  if (!ok) return false;
  auto* waste = _wasteTr->GetComponent<CGKlondikePanel>();
  if (!waste) waste = _wasteTr->AddComponent<CGKlondikePanel>();
  waste->Init();
  // The waste has no line, so it gets NONE (100), outside the 0 to 6 of the columns.
  waste->SetPanelKind(PANEL_KIND::WASTE, CGCardKlondike::NONE);
  waste->SetPanelId(WASTE_ID);
  _wastePanel = waste;
  _refreshSpr = _wasteTr->GetComponent<engine::UISprite>();
  _refreshWasteCountLabel = count->GetComponent<engine::UILabel>();
  _threeBg = three->GetComponent<engine::UISprite>();
  _itemUseMoveTrs.emplace_back(_wasteTr.get());
  _itemUseMoveTrs.emplace_back(_tableauTr.get());
  // _tableauSpr gathers what SwitchItemBg pushes back in depth, the fan background and the
  // columns; _tableauSprs holds the columns alone, which SetTableCards dresses with one sprite.
  _tableauSpr.emplace_back(_threeBg.get());
  for (auto& s : _tableauSprs) _tableauSpr.push_back(s);
  _masterLimitObj->SetActive(false);
  return true;
}

void CGGameKlondike::OnInit() {
  CGGameControl::OnInit();
  _tableReady = FindTable();
}

void CGGameKlondike::SetTableLayoutPosition(TABLE_LAYOUT_POSITION layout) {
  if (!_tableReady) return;
  // A layout other than Right or Left leaves the objects where they are, but the face-up waste
  // cards are still put on their anchors below.
  const SideX* side = layout == TABLE_LAYOUT_POSITION::Right ? &kRight : layout == TABLE_LAYOUT_POSITION::Left ? &kLeft : nullptr;
  if (side) {
    SetLocalX(_wasteTr.get(), side->waste);
    SetLocalX(_foundationTr.get(), side->foundations);
    for (int i = 0; i < 3; ++i) SetLocalX(_wasteChildPanels[size_t(i)].get(), side->anchor[i]);
    if (_threeBg) SetLocalX(_threeBg->gameObject(), side->threeBg);
  }
  // Drawn cards jump to their anchors, so a switch in the middle of a deal shows at once.
  for (auto& ref : _wasteCardList)
    if (CGCardKlondike* card = ref.get(); card && card->isCardFront()) card->SetPosition(GetWasteChildWorldPos(card->wasteIndex()));
  _masterLimitObj->SetActive(false);
}

// Local to the anchor's parent, as CGCardKlondike::GetLocalDestPos needs it. GetWasteChildWorldPos
// gives the same anchor in world space and falls back to the pile's position for a bad index,
// where this one gives zero.
CGObject::Vector3 CGGameKlondike::GetWasteChildPos(int index) const {
  if (index < 0 || index > 2 || !_wasteChildPanels[size_t(index)]) return {};
  return _wasteChildPanels[size_t(index)]->transform().localPosition();
}

CGObject::Vector3 CGGameKlondike::GetWasteChildWorldPos(int index) const {
  if (index < 0 || index > 2 || !_wasteChildPanels[size_t(index)]) return _wastePanel ? _wastePanel->position() : Vector3{};
  return _wasteChildPanels[size_t(index)]->transform().position();
}

void CGGameKlondike::SetTableCards(std::shared_ptr<const engine::Atlas> atlas, int tableId) {
  if (!_tableReady) return;
  // Sprite names are the table id plus a suffix: table 3 uses "3_A" for the foundations and "3_k"
  // for the columns.
  const std::string id = std::to_string(tableId);
  auto dress = [&](engine::UISprite* s, const std::string& name) {
    if (!s) return;
    s->SetAtlas(atlas);
    s->SetSprite(id + name);
  };
  for (auto& s : _foundationSpr) dress(s.get(), "_A");
  for (auto& s : _tableauSprs) dress(s.get(), "_k");
  dress(_refreshSpr.get(), "_refresh");
  dress(_threeBg.get(), "_card");
  if (engine::UILabel* label = _refreshWasteCountLabel.get()) {
    engine::Color c = label->color;
    if (DataManager* data = DataManager::Instance()) c = data->GetTableColor(tableId);
    // Half of each colour channel with the label's own alpha: 0.8 becomes 0.4.
    label->color = {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, label->color.a};
  }
}

void CGGameKlondike::SwitchBackgroundForWinning(bool value) {
  CGGameControl::SwitchBackgroundForWinning(value);
  if (_basePanel) _basePanel->SetActive(value);
}

void CGGameKlondike::SwitchItemBg(bool active) {
  // The waste and the tableau move under the item background's holder while the foundations stay
  // where they are; ItemBgOffProc reverses this.
  if (active && _tableReady) {
    if (engine::GameObject* holder = _itemUseBgObj.get()) {
      _wasteTr->transform().SetParent(&holder->transform(), true);
      _tableauTr->transform().SetParent(&holder->transform(), true);
    }
    for (auto& s : _tableauSpr)
      if (s) s->depth = -1;
  }
  CGGameControl::SwitchItemBg(active);
}

void CGGameKlondike::ItemBgOffProc() {
  CGGameControl::ItemBgOffProc();
  // The base part above runs even without a table. The rest undoes SwitchItemBg: both groups go
  // back under _basePanel, and the sprite depths return from -1 to 0.
  if (!_tableReady) return;
  _wasteTr->transform().SetParent(&_basePanel->transform(), true);
  _tableauTr->transform().SetParent(&_basePanel->transform(), true);
  for (auto& s : _tableauSpr)
    if (s) s->depth = 0;
}

CGGameObject* CGGameKlondike::FindGameObject(const std::string& key, int value) {
  // The keys treat a bad value differently: "b" gives null outside 0 to 3, while "t" clamps, so 9
  // finds the seventh column. "w" ignores the value, and a key not listed here goes to the base.
  if (key == "b") return value >= 0 && value < 4 ? _foundationPanelList[size_t(value)].get() : nullptr;
  if (key == "w") return _wastePanel.get();
  if (key == "f") return nullptr;
  if (key == "t") return _tableauPanelList[size_t(std::clamp(value, 0, 6))].get();
  return CGGameControl::FindGameObject(key, value);
}

void CGGameKlondike::PlayFoundationParticle(int line) {
  if (line < 0 || line > 3) return;
  if (engine::GameObject* fx = _foundationParticles[size_t(line)].get()) {
    // Switched off first, because activating an effect that is already active would change
    // nothing.
    fx->SetActive(false);
    fx->SetActive(true);
  }
}

std::vector<engine::Ref<CGCardKlondike>>* CGGameKlondike::ListOf(POS pos, int line) {
  // The waste ignores the line; the other kinds give null when it is out of range, so callers must
  // check. The pointer leads to the member list itself, so a change made through it changes the
  // pile. PanelOf maps its arguments the same way.
  switch (pos) {
    case POS::WASTE: return &_wasteCardList;
    case POS::FOUNDATION: return line >= 0 && line < 4 ? &_foundationCardList[size_t(line)] : nullptr;
    case POS::TABLEAU: return line >= 0 && line < 7 ? &_tableauCardList[size_t(line)] : nullptr;
  }
  return nullptr;
}

CGKlondikePanel* CGGameKlondike::PanelOf(POS pos, int line) const {
  switch (pos) {
    case POS::WASTE: return _wastePanel.get();
    case POS::FOUNDATION: return line >= 0 && line < 4 ? _foundationPanelList[size_t(line)].get() : nullptr;
    case POS::TABLEAU: return line >= 0 && line < 7 ? _tableauPanelList[size_t(line)].get() : nullptr;
  }
  return nullptr;
}

CGKlondikePanel* CGGameKlondike::PileOf(const CGGameObject* node) const {
  // Starts at the node itself, so a pile is its own result; a card deep in a column climbs through
  // the cards it lies on.
  for (const CGGameObject* n = node; n; n = n->parent())
    if (auto* pile = dynamic_cast<const CGKlondikePanel*>(n)) return const_cast<CGKlondikePanel*>(pile);
  return nullptr;
}

// --- lifecycle ---

void CGGameKlondike::OnStateChange() {
  switch (_currentState) {
    case CONTROL_STATE::LOAD:
      // Layout first, so the fan anchors are in place when the existing deal is loaded.
      SetTableLayoutPosition(_tableLayout);
      LoadExistGameInfo();
      break;
    case CONTROL_STATE::TAPTOPLAY:
      SetTableLayoutPosition(_tableLayout);
      break;
    case CONTROL_STATE::PREVIEW:
      PrepareGameCard();
      break;
    case CONTROL_STATE::PLAY:
      if (IsGameLevelMaster()) SetMasterLimitColor();
      break;
    case CONTROL_STATE::EXIT:
      UnLoadObject();
      break;
    default:
      break;
  }
}

void CGGameKlondike::RefreshValues() {
  _refreshWasteCount = 0;
  _currentWasteIndex = 0;
  // The move list and the counters are cleared together, so no count from an earlier deal outlives
  // its moves.
  _cardMoveInfo.clear();
  _cardsInFlight = _wastePulls = 0;
  SetRefreshCount();
  if (_masterLimitObj) _masterLimitObj->SetActive(false);
}

void CGGameKlondike::DetachAll() {
  // Emptying the lists and panels is not unloading: UnLoadObject does that as a further step, and
  // ReStart leaves it out.
  _wasteCardList.clear();
  for (auto& l : _foundationCardList) l.clear();
  for (auto& l : _tableauCardList) l.clear();
  // The lists can be cleared without a table, but the panels below are used without a null check.
  if (!_tableReady) return;
  _wastePanel->RemoveChildAll();
  for (auto& p : _foundationPanelList) p->RemoveChildAll();
  for (auto& p : _tableauPanelList) p->RemoveChildAll();
}

void CGGameKlondike::ReStart() {
  StopHint();
  // Set before the change to PREVIEW, because PrepareGameCard reads it to choose the routine.
  _isGameRestart = true;
  DetachAll();
  SetState(CONTROL_STATE::PREVIEW);
}

void CGGameKlondike::UnLoadObject() {
  StopHint();
  // The deal stops before its cards are detached and unloaded; otherwise it could go on working
  // with them.
  StopRoutine(_dealProc);
  DetachAll();
  UnloadCardObjectList(false);
}

void CGGameKlondike::PrepareGameCard() {
  if (!_tableReady) {
    engine::Log::Error(std::string(kTemplate) + " is incomplete; no deal is laid");
    return;
  }
  // One deal at a time: a deal asked for while one is laid replaces it.
  StopRoutine(_dealProc);
  if (_isChanceMode) {
    // A chance deal gets a count of 2 on a restart too; only a deal that is not a restart takes
    // the extra frame of ChanceProc.
    _chanceCount = 2;
    _dealProc = StartRoutine(_isGameRestart ? CardSetting() : ChanceProc());
  } else {
    _dealProc = StartRoutine(CardSetting());
  }
  SetRefreshCount();
}

engine::Routine CGGameKlondike::ChanceProc() {
  co_await engine::NextFrame();
  co_await CardSetting();
}

CARDSTEAD_REGISTER(engine::Register<CGGameKlondike>("CGGameKlondike")
                       .Field("_firstMoveSpeed", &CGGameKlondike::_firstMoveSpeed)
                       .Field("_cardMoveSpeed", &CGGameKlondike::_cardMoveSpeed)
                       .Field("scoreTable", std::function<void(CGGameKlondike&, const nlohmann::json&)>(
                                                [](CGGameKlondike& g, const nlohmann::json& j) {
                                                  auto read = [&](const char* key, int32_t& out) {
                                                    auto it = j.find(key);
                                                    // A key that is missing or not an integer sets its
                                                    // field to 0 instead of keeping the earlier value.
                                                    out = it != j.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
                                                  };
                                                  // Data that is not an object leaves the whole score
                                                  // table as it was.
                                                  if (!j.is_object()) return;
                                                  read("cardRotOrEmpty", g.scoreTable.cardRotOrEmpty);
                                                  read("upToFoundation", g.scoreTable.upToFoundation);
                                                  read("downFromWaste", g.scoreTable.downFromWaste);
                                                  read("refreshDrawAfter3times", g.scoreTable.refreshDrawAfter3times);
                                                  read("getElement", g.scoreTable.getElement);
                                                })));

}  // namespace cardstead
