/*
 * Builds the Spider table from the objects under BasePanel and handles its state changes, its look
 * and its clearing. OnInit fills the panel lists, and the later methods reach the piles through
 * them by line number. OnStateChange then drives the table: LOAD takes up an existing game or a
 * new deal, PREVIEW prepares the cards and EXIT unloads them. The piles exist twice, as card lists
 * and as objects under the panels, so code that changes one has to keep the other in step.
 */
#include "cardgame/spider/cg_game_spider.h"

#include <algorithm>
#include <functional>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_focus.h"
#include "cardgame/table/cg_hint_card.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"

namespace cardstead {

namespace {

// A missing start object, path or component gives null in each case, so callers need a single
// test.
template <class T>
T* FindIn(engine::GameObject* from, const std::string& path) {
  if (!from) return nullptr;
  engine::Transform* t = from->transform().Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// A pile object that has no CGSpiderPanel gets one here, so the scene need only supply the object
// at the path.
CGSpiderPanel* FindPile(engine::GameObject* from, const std::string& path) {
  if (!from) return nullptr;
  engine::Transform* t = from->transform().Find(path);
  if (!t) return nullptr;
  auto* pile = t->gameObject()->GetComponent<CGSpiderPanel>();
  if (!pile) pile = t->gameObject()->AddComponent<CGSpiderPanel>();
  return pile;
}

}  // namespace

// --- table set-up ---

void CGGameSpider::OnInit() {
  CGGameControl::OnInit();
  engine::GameObject* self = gameObject();
  engine::Transform* base = self->transform().Find("BasePanel");
  engine::Transform* waste = self->transform().Find("BasePanel/Waste");
  engine::Transform* foundation = self->transform().Find("BasePanel/Foundation");
  // Names are gathered through the whole set-up and logged at its end, so one run shows each
  // absent object and not just the first.
  std::vector<std::string> missing;
  if (!base) missing.push_back("BasePanel");
  if (!waste) missing.push_back("BasePanel/Waste");
  if (!foundation) missing.push_back("BasePanel/Foundation");
  _basePanelTr = base ? base->gameObject() : nullptr;
  _wasteTr = waste ? waste->gameObject() : nullptr;
  _foundationTr = foundation ? foundation->gameObject() : nullptr;
  _wasteSpr = FindIn<engine::UISprite>(self, "BasePanel/Waste/Bg");
  _foundationSpr = FindIn<engine::UISprite>(self, "BasePanel/Foundation/Bg");

  // One kind of pile: its paths, kinds from `firstKind`, ids down from `firstId`.
  auto piles = [&](const char* group, char letter, int count, int firstKind, int firstId,
                   std::vector<engine::Ref<CGSpiderPanel>>& into, const std::function<void(CGSpiderPanel*, int)>& more) {
    // Clearing first keeps a repeated OnInit from listing the piles twice.
    into.clear();
    for (int line = 0; line < count; ++line) {
      const std::string path = std::string("BasePanel/") + group + "/" + letter + std::to_string(line + 1);
      CGSpiderPanel* pile = FindPile(self, path);
      if (!pile) {
        missing.push_back(path);
        // No placeholder is added, so after a gap the list indexes no longer match the lines;
        // tableFound_ ends up false in that case.
        continue;
      }
      pile->Init();
      pile->SetPanelKind(static_cast<SPIDER_PANEL_KIND>(firstKind + line), LineOf(line));
      pile->SetPanelId(firstId - line);
      into.emplace_back(pile);
      more(pile, line);
    }
  };
  // Depths fall by 5 from pile to pile, 40 for w1 and 30 for w3, whereas the foundations below
  // rise by 15.
  piles("Waste", 'w', WASTE_COUNT, 0, -300, _wastePanelList,
        [](CGSpiderPanel* pile, int line) { pile->SetOrderDepth(40 - 5 * line, true); });
  _foundationParticles.clear();
  piles("Foundation", 'f', FOUNDATION_COUNT, 13, -100, _foundationPanelList, [this](CGSpiderPanel* pile, int line) {
    pile->SetOrderDepth(15 * line, true);
    // The entry is added even when the effect is not found, so the particle list keeps the same
    // indexes as the foundation list.
    _foundationParticles.emplace_back(FindIn<engine::ParticleSystem>(pile->gameObject(), "fx_popcard_noblink"));
  });
  _tableauSpr.clear();
  _tableauSprs.clear();
  piles("Tableau", 't', TABLEAU_WIDTH_COUNT, 5, -200, _tableauPanelList, [this](CGSpiderPanel* pile, int) {
    engine::UISprite* spr = pile->gameObject()->GetComponent<engine::UISprite>();
    _tableauSprs.emplace_back(spr);
    _tableauSpr.emplace_back(spr);
  });
  if (engine::Transform* t = self->transform().Find("BasePanel/Tableau")) _itemUseMoveTrs.emplace_back(t->gameObject());
  _chanceParticle = FindIn<engine::ParticleSystem>(self, "BasePanel/Tableau/t1/fx_chance");
  // Only the three group objects and the numbered piles count here; an absent sprite or particle
  // effect is left null without a message.
  tableFound_ = missing.empty();
  for (const std::string& name : missing) engine::Log::Error("CardGame/GameSpider has no " + name + "; the deal cannot start");
}

CGSpiderPanel* CGGameSpider::TableauPanel(int line) const {
  return line >= 0 && line < static_cast<int>(_tableauPanelList.size()) ? _tableauPanelList[size_t(line)].get() : nullptr;
}
CGSpiderPanel* CGGameSpider::WastePanel(int line) const {
  return line >= 0 && line < static_cast<int>(_wastePanelList.size()) ? _wastePanelList[size_t(line)].get() : nullptr;
}
CGSpiderPanel* CGGameSpider::FoundationPanel(int line) const {
  return line >= 0 && line < static_cast<int>(_foundationPanelList.size()) ? _foundationPanelList[size_t(line)].get()
                                                                            : nullptr;
}

CGCardSpider* CGGameSpider::TopCard(int column) const {
  if (column < 0 || column >= TABLEAU_WIDTH_COUNT) return nullptr;
  const CardList& list = _tableauCardList[size_t(column)];
  // The end of a column's list is its top card.
  return list.empty() ? nullptr : list.back().get();
}

// Searches the full card list one by one; an unknown id, or a card that is not a CGCardSpider,
// gives null.
CGCardSpider* CGGameSpider::CardById(int id) const {
  for (const auto& ref : cardListAll)
    if (CGCardBase* c = ref.get(); c && c->cardId() == id) return dynamic_cast<CGCardSpider*>(c);
  return nullptr;
}

// Hands out the live list, so a change made through the pointer changes the table. The same line
// can fit one position and not another, since each position has its own count; a line that does
// not fit gives null.
CGGameSpider::CardList* CGGameSpider::ListOf(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line) {
  const int i = LineIndex(line);
  switch (pos) {
    case SPIDER_CARD_POSITION::WASTE: return i >= 0 && i < WASTE_COUNT ? &_wasteCardList[size_t(i)] : nullptr;
    case SPIDER_CARD_POSITION::TABLEAU: return i >= 0 && i < TABLEAU_WIDTH_COUNT ? &_tableauCardList[size_t(i)] : nullptr;
    case SPIDER_CARD_POSITION::FOUNDATION: return i >= 0 && i < FOUNDATION_COUNT ? &_foundationCardList[size_t(i)] : nullptr;
  }
  return nullptr;
}

int CGGameSpider::CardsInColumns() const {
  int n = 0;
  for (const CardList& l : _tableauCardList) n += static_cast<int>(l.size());
  return n;
}

int CGGameSpider::FullFoundations() const {
  int n = 0;
  // A partly filled foundation adds nothing.
  for (const CardList& l : _foundationCardList) n += l.size() >= size_t(ONE_LINE_CARD_COUNT) ? 1 : 0;
  return n;
}

void CGGameSpider::PlaySound(EFFECT effect) const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::CardEffect);
}

std::string CGGameSpider::Text(const char* key) const {
  DataManager* data = DataManager::Instance();
  std::optional<std::string> text = data ? data->GetGameText(key) : std::nullopt;
  // Without a DataManager or a text for the key, the key itself is shown.
  return text ? *text : std::string(key);
}

// Waste and foundation change sides, and the foundation piles are mirrored within their group: the
// third pile (i = 2) stands at 75 - 60 = 15 in the Left layout and at 60 - 75 = -15 in the other.
void CGGameSpider::SetTableLayoutPosition(TABLE_LAYOUT_POSITION layout_position) {
  const bool left = layout_position == TABLE_LAYOUT_POSITION::Left;
  auto setX = [](engine::GameObject* go, float x) {
    if (!go) return;
    engine::Vector3 p = go->transform().localPosition();
    p.x = x;
    go->transform().SetLocalPosition(p);
  };
  setX(_wasteTr.get(), left ? -304.0f : 304.0f);
  setX(_foundationTr.get(), left ? 289.0f : -289.0f);
  for (size_t i = 0; i < _foundationPanelList.size(); ++i)
    if (CGSpiderPanel* f = _foundationPanelList[i].get())
      f->SetLocalPositionX(left ? 75.0f - 30.0f * float(i) : 30.0f * float(i) - 75.0f);
}

void CGGameSpider::OnChangeAutoCardMargin() {
  CGGameControl::OnChangeAutoCardMargin();
  for (auto& ref : _tableauPanelList)
    if (CGSpiderPanel* pile = ref.get()) pile->SetChildReposition(0.0f);
}

void CGGameSpider::RunChildMarginRefresh(int panelIndex, float duration) {
  if (CGSpiderPanel* pile = TableauPanel(panelIndex)) pile->SetChildReposition(duration);
}

// Sprite names are built from the table id: table 3 needs "3_spider", "3_k" and "3_card" in the
// atlas.
void CGGameSpider::SetTableCards(std::shared_ptr<const engine::Atlas> atlas, int tableId) {
  const std::string id = std::to_string(tableId);
  if (engine::UISprite* f = _foundationSpr.get()) {
    f->SetAtlas(atlas);
    f->SetSprite(id + "_spider");
  }
  for (auto& ref : _tableauSprs)
    if (engine::UISprite* s = ref.get()) {
      s->SetAtlas(atlas);
      s->SetSprite(id + "_k");
    }
  if (engine::UISprite* w = _wasteSpr.get()) {
    w->SetAtlas(atlas);
    w->SetSprite(id + "_card");
  }
}

// --- states ---

void CGGameSpider::OnStateChange() {
  // Puts the current table's slot picture back on the first column, with table 0 when there is no
  // AppManager. pixelPerfect and the fixed 94 x 130 matter only when the second column has no
  // sprite to copy the size from.
  auto firstColumnBase = [this](bool pixelPerfect) {
    if (_tableauSpr.empty() || !_tableauSpr[0]) return;
    AppManager* app = AppManager::Instance();
    const int table = app ? app->UserItem().currentTable : 0;
    engine::UISprite* s = _tableauSpr[0].get();
    s->SetAtlas(ResourceHelper::GetTableAtlas(table));
    s->SetSprite(std::to_string(table) + "_k");
    // The same size as its neighbours' slots: a slot of its own size read as a narrower column.
    const engine::UISprite* other = _tableauSpr.size() > 1 ? _tableauSpr[1].get() : nullptr;
    if (other) {
      s->SetDimensions(other->width(), other->height());
    } else if (pixelPerfect) {
      s->MakePixelPerfect();
    } else {
      s->SetDimensions(94, 130);
    }
  };
  switch (_currentState) {
    case CONTROL_STATE::LOAD:
      SetTableLayoutPosition(_tableLayout);
      firstColumnBase(true);
      // The layout and the first slot are already set at this point, whichever of the two calls
      // supplies the game.
      if (!LoadExistGameInfo()) NewDealAfterBrokenSave();
      break;
    case CONTROL_STATE::TAPTOPLAY:
    case CONTROL_STATE::CHANCE_MODE:
      firstColumnBase(false);
      SetTableLayoutPosition(_tableLayout);
      break;
    case CONTROL_STATE::PREVIEW:
      firstColumnBase(true);
      PrepareGameCard();
      break;
    case CONTROL_STATE::EXIT:
      UnLoadObject();
      break;
    default:
      break;
  }
}

void CGGameSpider::SwitchBackgroundForWinning(bool value) {
  CGGameControl::SwitchBackgroundForWinning(value);
  // The piles all lie under BasePanel, so false hides them together with this one call.
  if (engine::GameObject* base = _basePanelTr.get()) base->SetActive(value);
}

CGGameObject* CGGameSpider::FindGameObject(const std::string& key, int val) {
  auto pick = [val](const std::vector<engine::Ref<CGSpiderPanel>>& list) -> CGGameObject* {
    if (list.empty()) return nullptr;
    // The number is clamped, not refused: -1 gives the first pile and 99 the last.
    return list[size_t(std::clamp(val, 0, static_cast<int>(list.size()) - 1))].get();
  };
  // The keys differ from the letters in the scene paths: foundations are "b" here but f1, f2 and
  // so on in the scene. Key "f" ends with null and does not reach the base class, which handles
  // only the keys not listed here.
  if (key == "b") return pick(_foundationPanelList);
  if (key == "w") return pick(_wastePanelList);
  if (key == "t") return pick(_tableauPanelList);
  if (key == "f") return nullptr;
  return CGGameControl::FindGameObject(key, val);
}

// --- restart and unloading ---

void CGGameSpider::ClearPiles() {
  // Lists and panel children describe the same cards, so both are emptied here. cardListAll is not
  // cleared, which leaves the cards available to a restart.
  for (auto& l : _wasteCardList) l.clear();
  for (auto& l : _foundationCardList) l.clear();
  for (auto& l : _tableauCardList) l.clear();
  for (auto* list : {&_wastePanelList, &_foundationPanelList, &_tableauPanelList})
    for (auto& ref : *list)
      if (CGSpiderPanel* p = ref.get()) p->RemoveChildAll();
}

void CGGameSpider::ReStart() {
  StopHint();
  // The flag and the empty piles must be in place before SetState, because PREVIEW leads to
  // PrepareGameCard.
  _isGameRestart = true;
  ClearPiles();
  SetState(CONTROL_STATE::PREVIEW);
}

void CGGameSpider::UnLoadObject() {
  StopHint();
  // Emptied before UnloadCardObjectList, so that the pile lists keep no entries for unloaded
  // cards.
  ClearPiles();
  SetCardFocusDisable();
  UnloadCardObjectList(true);
}

static void ReadScoreTable(CGGameSpider& g, const nlohmann::json& j) {
  if (!j.is_object()) return;
  auto read = [&j](const char* key, int32_t& into) {
    auto it = j.find(key);
    // A missing key or a value that is not an integer, such as 1.5, leaves the field as it was, so
    // a table may give just some of the scores.
    if (it != j.end() && it->is_number_integer()) into = it->get<int32_t>();
  };
  read("cardRotOrEmpty", g.scoreTable.cardRotOrEmpty);
  read("completeCardDeck", g.scoreTable.completeCardDeck);
  read("getElement", g.scoreTable.getElement);
}

CARDSTEAD_REGISTER(engine::Register<CGGameSpider>("CGGameSpider")
                       .Field("scoreTable", std::function<void(CGGameSpider&, const nlohmann::json&)>(ReadScoreTable)));
CARDSTEAD_REGISTER(engine::Register<CGSpiderPanel>("CGSpiderPanel"));

}  // namespace cardstead
