// The season's scenery over the background, and the season collections over the buildings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "farm/farm_manager.h"
#include "farm/farm_test_kit.h"
#include "farm/scene/farm_theme.h"
#include "foundation/data_manager.h"
#include "online/firebase_database_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// A small background built by hand, with the effect objects the themes switch, so a theme can be
// applied without a whole farm. The atlas comes from the current resources, so the engine must be
// declared before it.
struct ThemeRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  std::shared_ptr<const engine::Atlas> atlas = engine::Resources::current()->Load<engine::Atlas>("Farm/Scenery");
  engine::GameObject* bg = engine::GameObject::Create("BG");

  ThemeRig() {
    engine::GameObject* fx = engine::GameObject::Create("FieldFX", bg);
    for (const char* name : {"fx_heart", "fx_flowerleaf", "fx_festival", "fx_summer", "fx_autumn", "fx_snow"})
      engine::GameObject::Create(name, fx);
  }
  // The prop starts with an authored drawing from the atlas, whose name the tests compare after
  // the theme has run. It is switched off last, for tests that need a hidden prop.
  engine::SpriteRenderer* Prop(const std::string& sprite, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(sprite, bg);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(atlas->Find(sprite));
    go->SetActive(active);
    return r;
  }
  // Each path in kFieldEffects is looked up from BG and used without a check, so the constructor
  // must create an object for every one of them.
  std::vector<std::string> EffectsOn() {
    std::vector<std::string> on;
    for (const char* fx : kFieldEffects)
      if (bg->transform().Find(fx)->gameObject()->activeSelf()) on.push_back(fx);
    return on;
  }
};

std::string NameOf(const engine::SpriteRenderer* r) { return r->sprite() ? r->sprite()->name : "<none>"; }

TEST(BackgroundTheme, EachSeasonSwapsItsPropsAndLightsItsOneEffect) {
  struct Case {
    SEASON_EVENT_TYPE season;
    std::vector<std::pair<std::string, std::string>> swaps;  // authored -> shown
    std::string effect;
  };
  // A pair with the same name twice is a prop the season must leave alone. NONE and MOON still
  // change bushes, grass or rough ground to spring, but light no effect. Halloween mixes two
  // endings: prop_bush_01 turns to _halloween while prop_forest_01 turns to _autumn.
  const std::vector<Case> cases = {
      {SEASON_EVENT_TYPE::NONE,
       {{"prop_bush_01", "prop_bush_01_spring"}, {"prop_rough_01", "prop_rough_01_spring"}, {"prop_tree_01", "prop_tree_01"}},
       ""},
      {SEASON_EVENT_TYPE::MOON, {{"prop_grass_02", "prop_grass_02_spring"}, {"prop_forest_01", "prop_forest_01"}}, ""},
      {SEASON_EVENT_TYPE::SPRING, {{"prop_tree_04", "prop_tree_04_spring"}}, "FieldFX/fx_flowerleaf"},
      {SEASON_EVENT_TYPE::FESTIVAL, {{"prop_tree_04", "prop_tree_04_spring"}}, "FieldFX/fx_festival"},
      {SEASON_EVENT_TYPE::VACANCE, {{"Prop_Stump", "Prop_Stump_summer"}, {"prop_tree_01", "prop_tree_01"}}, "FieldFX/fx_summer"},
      {SEASON_EVENT_TYPE::HALLOWEEN,
       {{"prop_bush_01", "prop_bush_01_halloween"}, {"prop_forest_01", "prop_forest_01_autumn"},
        {"prop_tree_03", "prop_tree_03_halloween"}, {"prop_rough_01", "prop_rough_01_autumn"}},
       "FieldFX/fx_autumn"},
      {SEASON_EVENT_TYPE::CHRISTMAS, {{"prop_dirt_01", "prop_dirt_01_christmas"}, {"prop_bush_01", "prop_bush_01"}}, "FieldFX/fx_snow"},
      {SEASON_EVENT_TYPE::VALENTINES, {{"prop_tree_02", "prop_tree_02_valentine"}}, "FieldFX/fx_heart"},
  };
  for (const Case& c : cases) {
    // Every season gets a fresh rig. A swapped prop no longer carries its authored name, so a
    // second theme on the same props would not find it.
    ThemeRig r;
    ASSERT_TRUE(r.atlas);
    std::vector<engine::SpriteRenderer*> props;
    for (const auto& [from, to] : c.swaps) props.push_back(r.Prop(from));
    ApplyBackgroundTheme(r.bg, BackgroundThemeFor(c.season), r.atlas.get(), true);
    for (size_t i = 0; i < props.size(); ++i)
      EXPECT_EQ(NameOf(props[i]), c.swaps[i].second) << "season " << static_cast<int>(c.season);
    // Comparing the whole list also catches an effect that should have been switched off, not just
    // one that failed to light.
    EXPECT_EQ(r.EffectsOn(), c.effect.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.effect})
        << "season " << static_cast<int>(c.season);
  }
}

TEST(BackgroundTheme, NamesMatchExactlyAndHiddenPropsChangeToo) {
  ThemeRig r;
  // This name begins with that of a prop the theme swaps, so matching by prefix would change it a
  // second time. Only the hidden bush may count, which gives the result of 1.
  engine::SpriteRenderer* dressed = r.Prop("prop_bush_01_spring");
  engine::SpriteRenderer* hidden = r.Prop("prop_bush_01", false);
  engine::SpriteRenderer* rock = r.Prop("prop_rock_01");
  const int changed = ApplyBackgroundTheme(r.bg, BackgroundThemeFor(SEASON_EVENT_TYPE::NONE), r.atlas.get(), true);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(NameOf(dressed), "prop_bush_01_spring");
  EXPECT_EQ(NameOf(hidden), "prop_bush_01_spring");
  EXPECT_EQ(NameOf(rock), "prop_rock_01");
}

TEST(BackgroundTheme, ADrawingMissingFromTheAtlasLeavesThePropAsAuthored) {
  ThemeRig r;
  engine::SpriteRenderer* bush = r.Prop("prop_bush_01");
  // Without an atlas no seasonal drawing can be found. The prop must then keep its sprite instead
  // of losing it, and must not be counted as changed.
  EXPECT_EQ(ApplyBackgroundTheme(r.bg, BackgroundThemeFor(SEASON_EVENT_TYPE::NONE), nullptr, true), 0);
  EXPECT_EQ(NameOf(bush), "prop_bush_01");
}

TEST(BackgroundTheme, TheAtlasHoldsEverySeasonalDrawingAtItsBasesSize) {
  ThemeRig r;
  ASSERT_TRUE(r.atlas);
  for (const std::string& name : AllSeasonalPropNames()) {
    const engine::AtlasSprite* s = r.atlas->Find(name);
    ASSERT_NE(s, nullptr) << name;
    // Cutting at the last underscore gives the authored name: prop_bush_01_halloween becomes
    // prop_bush_01. Equal sizes mean a swap does not change how much of the map the prop covers.
    const std::string base = name.substr(0, name.rfind('_'));
    const engine::AtlasSprite* b = r.atlas->Find(base);
    ASSERT_NE(b, nullptr) << base;
    EXPECT_EQ(s->rect.width, b->rect.width) << name;
    EXPECT_EQ(s->rect.height, b->rect.height) << name;
  }
}

TEST(BackgroundTheme, AFarmSetUpInsideHalloweenDressesTheMapAndOutsideShowsSpring) {
  for (const bool halloween : {true, false}) {
    ThemeRig r;
    AppManager* app = AppManager::Instance();
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    ASSERT_NE(remote, nullptr);
    app->UserSeasonEventSystemData().type = SEASON_EVENT_TYPE::HALLOWEEN;
    // The season's type is Halloween in both rounds, and only the window differs. From 0 to
    // INT64_MAX it holds the present, while a start of INT64_MAX - 1 is still to come, so the farm
    // must count as outside the season.
    remote->SeasonStart = halloween ? 0 : INT64_MAX - 1;
    remote->SeasonEnd = INT64_MAX;
    engine::GameObject* farmRoot = engine::GameObject::Create("Farm");
    engine::GameObject* bg = engine::Instantiate("Farms/Background", farmRoot);
    ASSERT_NE(bg, nullptr);
    for (const char* fx : kFieldEffects) ASSERT_NE(bg->transform().Find(std::string("BG/") + fx), nullptr) << fx;
    // Adding the manager sets up the farm, and the checks below run without a single frame in
    // between. The season's values and the background must therefore be in place before this line.
    FarmManager* farm = farmRoot->AddComponent<FarmManager>();
    int spring = 0, autumn = 0, trees = 0;
    for (auto* s : farm->transBG->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      const std::string n = NameOf(s);
      // Each comparison adds 0 or 1, so these are counts of sprites by ending. Hidden props are
      // counted as well.
      spring += n.ends_with("_spring");
      autumn += n.ends_with("_autumn") || n.ends_with("_halloween");
      trees += n == "prop_tree_01";
    }
    EXPECT_EQ(farm->backgroundThemeLoads, 1);
    EXPECT_EQ(bg->transform().Find("BG/FieldFX/fx_autumn")->gameObject()->activeSelf(), halloween);
    if (halloween) {
      EXPECT_GT(autumn, 0);
      EXPECT_EQ(spring, 0);
      EXPECT_EQ(trees, 0) << "every oak turns";
    } else {
      EXPECT_GT(spring, 0);
      EXPECT_EQ(autumn, 0);
      EXPECT_GT(trees, 0) << "trees stay as authored outside a season";
    }
    // These values live in shared managers, not in the rig, so they are put back before the next
    // round builds its own farm.
    remote->SeasonStart = remote->SeasonEnd = 0;
    app->UserSeasonEventSystemData().type = SEASON_EVENT_TYPE::NONE;
    engine::Destroy(farmRoot);
  }
}

}  // namespace
}  // namespace cardstead
