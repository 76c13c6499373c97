/*
 * Checks how the game manager dresses a table: background colour, pattern sprite, logo and
 * decoration. TableScene adds the manager's objects to a CardScene, and the tests feed property
 * rows to the shared DataManager before asking for a look. SetTableLook takes the table id
 * directly, whereas SetDeco reads the current table from the user's items, so that value has to be
 * set first.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "card_scene.h"
#include "cardgame/cg_game_manager.h"
#include "foundation/data_manager.h"
#include "ingame/ui_game_control.h"

namespace cardstead {
namespace {

// The manager's table objects, made as its template lays them out.
struct TableScene : testing_cards::CardScene {
  CGGameManager* manager = nullptr;
  UIGameControl* hud = nullptr;

  // The children are created before the manager component is added. Nothing here hands them to the
  // look, so the manager finds them in the hierarchy by itself; the HUD is the one link set by
  // hand.
  TableScene() {
    auto* go = engine::GameObject::Create("CGGameManager", root);
    auto* objs = engine::GameObject::Create("TableObjs", go);
    engine::GameObject::Create("Bg", objs)->AddComponent<engine::UIWidget>();
    engine::GameObject::Create("Pattern", objs)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("Logo", objs)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("DecoObj", go);
    manager = go->AddComponent<CGGameManager>();
    hud = engine::GameObject::Create("UIGameControl", root)->AddComponent<UIGameControl>();
    manager->_uiGameControl = hud;
  }
  CGTableLook& look() { return manager->tableLook; }
  // Replaces the whole list, so rows from an earlier call are gone.
  void Rows(std::vector<ExportTableProperty> rows) { DataManager::Instance()->exportTableProperty = std::move(rows); }
  static ExportTableProperty Row(int id, bool deco, bool logo, std::string color = "1,1,1,1") {
    ExportTableProperty r;
    r.id = id;
    r.usedeco = deco;
    r.showlogo = logo;
    r.color = std::move(color);
    return r;
  }
};

TEST(TableLook, DressesPatternColourAndLogo) {
  TableScene s;
  s.Rows({TableScene::Row(1, false, true, "0.2,0.4,0.6,1")});
  s.manager->SetTableLook(1, nullptr, GAME_MODE::KLONDIKE);
  EXPECT_EQ(s.look().bg->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(s.look().pattern->spriteName(), "1_pattern");
  EXPECT_TRUE(s.look().pattern->isValid());
  EXPECT_EQ(s.look().pattern->type, engine::UISprite::Type::Tiled);
  EXPECT_EQ(s.look().logo->spriteName(), "k_logo");
  EXPECT_TRUE(s.look().logo->isValid());
  EXPECT_EQ(s.look().logo->transform().localPosition(), (engine::Vector3{26, -90, 0}));
  // Switching the logo on shows it only if the table's row has showlogo set. Table 7 below has no
  // row, so the same call leaves its logo hidden.
  s.manager->SwitchLogo(true);
  EXPECT_TRUE(s.look().logo->gameObject()->activeSelf());
  s.manager->SwitchLogo(false);
  EXPECT_FALSE(s.look().logo->gameObject()->activeSelf());
  // The pattern's anchors are read after a frame has run; its left edge is then moved by -2 and
  // its top edge by 2.
  s.engine.Step();
  EXPECT_EQ(s.look().pattern->leftAnchor.absolute, -2);
  EXPECT_EQ(s.look().pattern->topAnchor.absolute, 2);

  // A table without a row: white background, no logo; a colour that does not read is white too.
  s.manager->SetTableLook(7, nullptr, GAME_MODE::PYRAMID);
  EXPECT_EQ(s.look().bg->color, engine::Color::white());
  EXPECT_EQ(s.look().logo->transform().localPosition(), (engine::Vector3{0, 120, 0}));
  s.manager->SwitchLogo(true);
  EXPECT_FALSE(s.look().logo->gameObject()->activeSelf());
  s.Rows({TableScene::Row(8, false, false, "0.2,zz,1")});
  EXPECT_EQ(DataManager::Instance()->GetTableColor(8), engine::Color::white());
  EXPECT_EQ(s.manager->GetLogoSprite(GAME_MODE::NONE), "");
}

// The order of the tables matters, because each look must undo what the one before it left. Table
// 56 turns the background off and 76 has to turn it on again; 76 sets a gradient and 5 has to
// clear it.
TEST(TableLook, SpecialTablePatterns) {
  TableScene s;
  s.manager->SetTableLook(5, nullptr, GAME_MODE::SPIDER);
  EXPECT_EQ(s.look().pattern->color, (engine::Color{0.1176f, 0.4f, 0.3019f, 1}));
  s.manager->SetTableLook(56, nullptr, GAME_MODE::SPIDER);
  EXPECT_FALSE(s.look().bg->enabled());
  EXPECT_EQ(s.look().pattern->type, engine::UISprite::Type::Filled);
  s.manager->SetTableLook(76, nullptr, GAME_MODE::SPIDER);
  EXPECT_TRUE(s.look().bg->enabled());
  EXPECT_EQ(s.look().pattern->type, engine::UISprite::Type::Sliced);
  EXPECT_TRUE(s.look().patternGradient.has_value());
  ASSERT_TRUE(s.look().pattern->gradient.has_value());
  EXPECT_EQ(s.look().pattern->gradient->second, (engine::Color{0.7921569f, 0.8901961f, 0.7058824f, 1})) << "top";
  s.manager->SetTableLook(5, nullptr, GAME_MODE::SPIDER);
  EXPECT_FALSE(s.look().pattern->gradient.has_value()) << "the next table has none";
  EXPECT_EQ(CGTableLook::PatternType(106), engine::UISprite::Type::Simple);
  EXPECT_EQ(CGTableLook::PatternType(64), engine::UISprite::Type::Filled);

  // The table decides which side is adjusted: for 106 the height goes from 200 to 300, for 52 the
  // width goes from 100 to 300.
  s.look().pattern->SetDimensions(300, 200);
  s.look().ApplyPatternSize(106);
  EXPECT_EQ(s.look().pattern->height(), 300);
  s.look().pattern->SetDimensions(100, 400);
  s.look().ApplyPatternSize(52);
  EXPECT_EQ(s.look().pattern->width(), 300);
}

TEST(TableLook, DecorationCacheCleansAtFour) {
  TableScene s;
  s.Rows({TableScene::Row(901, true, false), TableScene::Row(902, true, false), TableScene::Row(903, true, false),
          TableScene::Row(904, true, false), TableScene::Row(905, true, false), TableScene::Row(906, false, false)});
  // SetDeco takes no table id, so the wanted table goes into the user's items first.
  auto wear = [&](int table) {
    AppManager::Instance()->UserItem().currentTable = table;
    s.manager->SetDeco(true);
  };
  // No template for 905, no flag for 906: nothing made, the cache unchanged.
  for (int t : {901, 902, 905, 906}) wear(t);
  EXPECT_EQ(s.look()._tableDecoDict.size(), 2u);
  EXPECT_FLOAT_EQ(s.hud->bgAlpha, CGTableLook::kDecoBgAlpha);
  // Wearing a table again reuses its cached object, so the count stays at two and the object is
  // active.
  wear(901);
  EXPECT_EQ(s.look()._tableDecoDict.size(), 2u);
  EXPECT_TRUE(s.look()._tableDecoDict[901]->activeSelf());
  wear(903);
  // Three entries are below the limit, so cleaning leaves them all in place.
  s.manager->CleanDecoPool();
  EXPECT_EQ(s.look()._tableDecoDict.size(), 3u);
  // Taking the decoration off only deactivates the object; its entry stays in the cache for the
  // next use.
  s.manager->SetDeco(false);
  EXPECT_FALSE(s.look()._tableDecoDict[903]->activeSelf());
  wear(904);
  // The fourth entry reaches the limit, and then the whole cache is emptied, including the
  // decoration of 904 that was just put on.
  s.manager->CleanDecoPool();
  EXPECT_TRUE(s.look()._tableDecoDict.empty());
}

}  // namespace
}  // namespace cardstead
