/*
 * Dresses the card table for a design id and shows its decoration. Find binds the scene objects
 * and has to run first, as the other methods skip whatever is not bound. Apply then sets colour,
 * pattern, cards and logo, and leaves the pattern size to a routine at the end of the frame.
 * SwitchLogo goes by the table last applied, whereas SetDeco goes by the player's current table
 * and keeps its objects in _tableDecoDict until CleanDecoPool empties it.
 */
#include "cardgame/table/cg_table_look.h"

#include <algorithm>
#include <set>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "cardgame/cg_game_hud.h"

namespace cardstead {

namespace {

constexpr const char* kLogoAtlas = "UI/Logos";

// Gives an empty reference when either the path or the component is not found, so users of the
// result test it first.
template <class T>
engine::Ref<T> Child(engine::Transform& from, const char* path) {
  engine::Transform* t = from.Find(path);
  return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

bool InList(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

int PlayerTable() {
  AppManager* app = AppManager::Instance();
  return app ? app->UserItem().currentTable : 0;
}

}  // namespace

void CGTableLook::Find(engine::Transform& manager) {
  if (engine::Transform* t = manager.Find("TableObjs")) tableObjs = t->gameObject();
  if (engine::Transform* t = manager.Find("DecoObj")) decoObj = t->gameObject();
  bg = Child<engine::UIWidget>(manager, "TableObjs/Bg");
  pattern = Child<engine::UISprite>(manager, "TableObjs/Pattern");
  logo = Child<engine::UISprite>(manager, "TableObjs/Logo");
  // An atlas that is already set is kept; the default is loaded only into an empty slot.
  if (!logoSprite) logoSprite = ResourceHelper::LoadObject<engine::Atlas>(kLogoAtlas);
}

// Maps a design to the way its pattern is drawn: 42 is Filled, 76 Sliced, 96 Simple. An id in none
// of the lists, such as 1, falls through to Tiled, so a new design needs an entry only if it is
// drawn otherwise.
engine::UISprite::Type CGTableLook::PatternType(int id) {
  if (id == 56 || InList(id, {42, 44, 49, 52, 53, 58, 60, 61, 62, 64, 65, 66, 67, 69, 70, 71, 73, 74, 78, 81, 84, 86, 87, 88, 89, 91, 92, 93}))
    return engine::UISprite::Type::Filled;
  if (id == 76) return engine::UISprite::Type::Sliced;
  if (InList(id, {96, 98, 100, 103, 105, 106, 108, 112, 114, 116, 119, 121, 123, 125, 129, 131, 133, 135, 137, 139, 141, 142, 144,
                  145, 146, 152, 154}))
    return engine::UISprite::Type::Simple;
  return engine::UISprite::Type::Tiled;
}

void CGTableLook::Apply(engine::Component& owner, int tableId, CGGameControl* game, GAME_MODE mode) {
  currentTable = tableId;
  tableAtlas = ResourceHelper::GetTableAtlas(tableId);
  if (!tableAtlas) {
    // Lives as long as the program, so each missing atlas is logged once and not at every deal.
    static std::set<int> logged;
    if (logged.insert(tableId).second)
      engine::Log::Warning(ResourceHelper::TableAtlasPath(tableId) + " is missing; the table shows its colour only");
  }
  if (engine::UIWidget* b = bg.get()) {
    // Design 56 switches the background off further down. Without this line it would stay hidden
    // when the next design is applied.
    b->SetEnabled(true);
    DataManager* data = DataManager::Instance();
    b->color = data ? data->GetTableColor(tableId) : engine::Color::white();
  }
  // Only design 76 sets a gradient, so the former one is cleared here and on the sprite, or it
  // would tint the next design as well.
  patternGradient.reset();
  if (engine::UISprite* p = pattern.get()) {
    p->gradient.reset();
    p->SetAtlas(tableAtlas);
    p->SetSprite(std::to_string(tableId) + "_pattern");
    p->color = tableId == 5 ? engine::Color{0.1176f, 0.4f, 0.3019f, 1} : engine::Color::white();
    p->type = patternTypeOverride.value_or(PatternType(tableId));
    if (tableId == 56)
      if (engine::UIWidget* b = bg.get()) b->SetEnabled(false);
    if (tableId == 76)
      patternGradient = std::make_pair(engine::Color{0.7921569f, 0.8901961f, 0.7058824f, 1}, engine::Color{0.8509804f, 0.95686275f, 0.79607844f, 1});
    // The pair is top, then bottom; the sprite takes bottom, then top.
    if (patternGradient) p->gradient = std::make_pair(patternGradient->second, patternGradient->first);
  }
  // Cleared even when there is no pattern sprite to use it, so the override cannot reach a later
  // dressing.
  patternTypeOverride.reset();
  StartPatternSize(owner, tableId);
  if (game) game->SetTableCards(tableAtlas, tableId);
  if (engine::UISprite* l = logo.get()) {
    l->SetAtlas(logoSprite);
    l->SetSprite(GetLogoSprite(mode));
    engine::Vector3 at{0, -90, 0};
    if (mode == GAME_MODE::KLONDIKE) at = {26, -90, 0};
    if (mode == GAME_MODE::PYRAMID) at = {0, 120, 0};
    l->transform().SetLocalPosition(at);
    l->MakePixelPerfect();
  }
}

void CGTableLook::StartPatternSize(engine::Component& owner, int tableId) {
  // If the routine does not start, the size is applied at once instead of being lost.
  if (!owner.StartRoutine(PatternSizeRoutine(tableId))) ApplyPatternSize(tableId);
}

engine::Routine CGTableLook::PatternSizeRoutine(int tableId) {
  co_await engine::EndOfFrame();
  ApplyPatternSize(tableId);
}

void CGTableLook::ApplyPatternSize(int tableId) {
  engine::UISprite* p = pattern.get();
  if (!p) return;
  // This design needs a square pattern, and the longer side wins: 720 by 1280 becomes 1280 by
  // 1280.
  if (tableId == 106) {
    const int side = std::max(p->width(), p->height());
    p->SetDimensions(side, side);
    return;
  }
  if (tableId == 52) {
    // The width follows the height at three to four, with the fraction cut off: a height of 1001
    // gives 750.
    p->SetWidth(static_cast<int>(static_cast<float>(p->height()) * 0.75f));
    return;
  }
  // Already anchored to a target with the two-unit overhang at left and right, so there is nothing
  // to redo.
  if (p->leftAnchor.absolute == -2 && p->rightAnchor.absolute == 2 && p->leftAnchor.target) return;
  // Without a target of its own the pattern covers the screen.
  engine::GameObject* target = p->leftAnchor.target.get();
  if (!target)
    if (engine::UIRoot* root = engine::UIRoot::Find(p->gameObject())) target = root->gameObject();
  // The offsets let the pattern reach two units past the target on each side.
  p->SetAnchor(target, -2, -2, 2, 2);
  p->ResetAndUpdateAnchors();
}

std::string CGTableLook::GetLogoSprite(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return "k_logo";
    case GAME_MODE::SPIDER: return "s_logo";
    case GAME_MODE::PYRAMID: return "p_logo";
    case GAME_MODE::FREECELL: return "f_logo";
    // Other modes get an empty sprite name.
    default: return {};
  }
}

void CGTableLook::SwitchLogo(bool show) {
  engine::UISprite* l = logo.get();
  if (!l) return;
  DataManager* data = DataManager::Instance();
  // The logo needs both the caller's wish and the design's consent; without a DataManager it is
  // hidden.
  l->gameObject()->SetActive(show && data && data->GetTableShowLogo(currentTable));
}

void CGTableLook::SetDeco(CGGameHud* hud, bool active) {
  if (hud) hud->SetBgAlpha(kDecoBgAlpha);
  const int tableId = PlayerTable();
  DataManager* data = DataManager::Instance();
  if (!data || !data->GetTableUseDeco(tableId)) return;
  engine::GameObject* made = nullptr;
  // The entry may outlive its object. The reference then gives null, and a new decoration is made
  // and stored under the same id.
  if (auto it = _tableDecoDict.find(tableId); it != _tableDecoDict.end()) made = it->second.get();
  if (!made) {
    const auto prefab = ResourceHelper::GetTableDecoObject(tableId);
    if (!prefab) return;
    made = engine::Instantiate(*prefab, decoObj.get());
    if (!made) return;
    _tableDecoDict[tableId] = made;
  }
  made->SetActive(active);
  // The margin is set again at each showing, also for a decoration taken from the cache, because
  // the HUD passed in may differ.
  if (active) data->SetTableMargin(tableId, made, hud ? &hud->transform() : nullptr, false);
}

void CGTableLook::CleanDecoPool() {
  // Up to three decorations are kept. From the fourth on, all of them are destroyed together, and
  // SetDeco makes the one it needs anew.
  if (static_cast<int>(_tableDecoDict.size()) < kDecoCacheLimit) return;
  for (auto& [id, obj] : _tableDecoDict)
    if (engine::GameObject* o = obj.get()) engine::Destroy(o);
  _tableDecoDict.clear();
}

}  // namespace cardstead
