/*
 * Keeps a table of seasonal scenery and applies one row of it to a tree of sprites. A season's
 * number picks the row, and each sprite whose name is among the row's base names gets the drawing
 * at the same index. Matching goes by the sprite shown at the moment, so it expects props that
 * still wear their base drawing. The table is built on first use and not changed afterwards, so
 * references to its rows stay valid.
 */
#include "farm/scene/farm_theme.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"

namespace cardstead {

namespace {

// Builds a row in which every prop takes the same ending: "prop_tree_01" with "_spring" becomes
// "prop_tree_01_spring" at the same index. The season names are made first, because the move below
// empties the list.
BackgroundTheme Suffixed(std::vector<std::string> names, const std::string& suffix, std::string effect) {
  BackgroundTheme t;
  for (const std::string& n : names) t.seasonNames.push_back(n + suffix);
  t.baseNames = std::move(names);
  t.fieldEffect = std::move(effect);
  return t;
}

// Shared by two rows that differ only in their effect. It must be constructed before Themes first
// runs, since the rows copy it.
const std::vector<std::string> kSpringProps = {"prop_bush_01",  "prop_flower_01", "prop_forest_01", "prop_grass_01",
                                               "prop_grass_02", "prop_rough_01",  "prop_tree_01",   "prop_tree_02",
                                               "prop_tree_03",  "prop_tree_04"};

// The first six rows stand in the order of the season values 0 to 5, so their order is part of the
// lookup. The seventh is the fallback and has to stay last.
const std::vector<BackgroundTheme>& Themes() {
  static const std::vector<BackgroundTheme> themes = [] {
    std::vector<BackgroundTheme> t;
    t.push_back(Suffixed({"prop_bush_01", "prop_forest_01", "prop_tree_01", "prop_tree_02", "prop_tree_03", "prop_tree_04"},
                         "_valentine", "FieldFX/fx_heart"));
    t.push_back(Suffixed(kSpringProps, "_spring", "FieldFX/fx_flowerleaf"));
    t.push_back(Suffixed(kSpringProps, "_spring", "FieldFX/fx_festival"));
    t.push_back({{"prop_tree_02", "prop_tree_03", "Prop_Stump"},
                 {"prop_tree_02_summer", "prop_tree_03_summer", "Prop_Stump_summer"},
                 "FieldFX/fx_summer"});
    // Written out because the endings are mixed. The two lists pair up by position, index 4
    // turning prop_tree_03 into prop_tree_03_halloween, so a prop has to be added at the same
    // place in both.
    t.push_back({{"prop_bush_01", "prop_forest_01", "prop_tree_01", "prop_tree_02", "prop_tree_03", "prop_tree_04",
                  "prop_flower_01", "prop_grass_01", "prop_grass_02", "prop_rough_01"},
                 {"prop_bush_01_halloween", "prop_forest_01_autumn", "prop_tree_01_autumn", "prop_tree_02_autumn",
                  "prop_tree_03_halloween", "prop_tree_04_halloween", "prop_flower_01_autumn", "prop_grass_01_autumn",
                  "prop_grass_02_autumn", "prop_rough_01_autumn"},
                 "FieldFX/fx_autumn"});
    t.push_back(Suffixed({"prop_dirt_01", "prop_forest_01", "prop_grass_01", "prop_grass_02", "prop_rough_01",
                          "prop_tree_01", "prop_tree_02"},
                         "_christmas", "FieldFX/fx_snow"));
    t.push_back(Suffixed({"prop_bush_01", "prop_flower_01", "prop_grass_01", "prop_grass_02", "prop_rough_01"}, "_spring",
                         ""));
    return t;
  }();
  return themes;
}

}  // namespace

const BackgroundTheme& BackgroundThemeFor(SEASON_EVENT_TYPE season) {
  const int i = static_cast<int>(season);
  const auto& themes = Themes();
  // The cast value is checked on both sides before it is used as an index. A further season row
  // needs the limit 5 raised with it, or it is never chosen.
  return i >= 0 && i <= 5 ? themes[static_cast<size_t>(i)] : themes.back();
}

std::vector<std::string> AllSeasonalPropNames() {
  std::vector<std::string> names;
  // The spring names occur in three rows; the search keeps the first occurrence, so the result is
  // in table order.
  for (const BackgroundTheme& t : Themes())
    for (const std::string& n : t.seasonNames)
      if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  return names;
}

int ApplyBackgroundTheme(engine::GameObject* root, const BackgroundTheme& theme, const engine::Atlas* atlas,
                         bool effects) {
  if (!root) return 0;
  if (effects) {
    // Goes through every known effect, not just the wanted one, so that the effect of an earlier
    // season is switched off. An empty fieldEffect matches none and turns them all off.
    for (const char* fx : kFieldEffects)
      if (engine::Transform* t = root->transform().Find(fx)) t->gameObject()->SetActive(theme.fieldEffect == fx);
  }
  // Each name is looked up once here instead of once per renderer. A missing drawing is kept as
  // null, so that the indexes still match baseNames.
  std::vector<const engine::AtlasSprite*> drawings;
  drawings.reserve(theme.seasonNames.size());
  for (const std::string& n : theme.seasonNames) drawings.push_back(atlas ? atlas->Find(n) : nullptr);
  int changed = 0;
  const std::vector<engine::SpriteRenderer*> renderers = root->GetComponentsInChildren<engine::SpriteRenderer>(true);
  for (auto it = renderers.rbegin(); it != renderers.rend(); ++it) {
    const engine::AtlasSprite* sprite = (*it)->sprite();
    if (!sprite) continue;
    for (size_t i = 0; i < theme.baseNames.size(); ++i) {
      if (sprite->name != theme.baseNames[i]) continue;
      if (drawings[i]) {
        (*it)->SetSprite(drawings[i]);
        ++changed;
      }
      // Stops at the first matching name even when it has no drawing, so a renderer is counted at
      // most once.
      break;
    }
  }
  return changed;
}

}  // namespace cardstead
