/*
 * Renders a complete table without a window, saves it as a picture and samples a few pixels.
 * RenderedTable does the setup in its constructor: manager objects, HUD, table look and
 * decoration, then five columns and a stock card. Save steps the engine, presents a frame and
 * writes the file, and it has to run before ReadPixel so that there is a drawn frame to read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "card_scene.h"
#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_sprite.h"
#include "ingame/ui_game_control.h"

namespace cardstead {
namespace {

// Draws a table with fanned columns of fronts and backs on a 1080 x 1920 phone frame and saves
// it in the working folder, to be looked at.
struct RenderedTable {
  // Members are built in this order and destroyed in reverse: render uses both the engine and the
  // device, so it must come after them.
  testing_cards::CardScene s;
  std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::CreateHeadless(1080, 1920);
  engine::RenderSystem render{*s.engine, device.get()};
  int producer = engine::UIRoot::InstallLayerProducer();
  CGGameManager* games = nullptr;

  explicit RenderedTable(int table) {
    auto* manager = engine::GameObject::Create("CGGameManager", s.root);
    auto* objs = engine::GameObject::Create("TableObjs", manager);
    auto* bg = engine::GameObject::Create("Bg", objs)->AddComponent<engine::UITexture>();
    const uint8_t white[4] = {255, 255, 255, 255};
    // A single white texel stretched over the widget leaves the visible colour to the tint that
    // the table look sets.
    bg->SetTexture(engine::Texture::FromRGBA(1, 1, white));
    bg->SetDimensions(1200, 2000);
    // Lower depths are drawn first, which puts the background at -20 under the pattern at -10 and
    // the logo at -5.
    bg->depth = -20;
    engine::GameObject::Create("Pattern", objs)->AddComponent<engine::UISprite>()->depth = -10;
    engine::GameObject::Create("Logo", objs)->AddComponent<engine::UISprite>()->depth = -5;
    engine::GameObject::Create("DecoObj", manager);
    games = manager->AddComponent<CGGameManager>();
    auto* hud = engine::GameObject::Create("UIGameControl", s.root);
    hud->AddComponent<engine::UIWidget>()->SetDimensions(640, 1136);
    games->_uiGameControl = hud->AddComponent<UIGameControl>();
    AppManager::Instance()->UserItem().currentTable = table;
    games->SetTableLook(table, nullptr, GAME_MODE::KLONDIKE);
    games->SwitchLogo(true);
    games->SetDeco(true);

    int id = 1;
    // Column col has col cards face down and 2 + col face up, so the five hold 2, 4, 6, 8 and 10
    // cards. They take the ids 1 to 30, and the stock card gets 31.
    for (int col = 0; col < 5; ++col) {
      CGPanelBase* pile = s.Panel(-1 - col, {-240.0f + 120.0f * static_cast<float>(col), 300, 0});
      auto cards = s.Column(pile, col, 2 + col, id);
      id += static_cast<int>(cards.size());
      pile->SetOrderDepth(1, true);
      pile->SetChildReposition(0.0f);
    }
    CGCardBase* stock = s.Card(id++, CGCARD_SHAPE::SPADE, 1, false);
    stock->SetLocalPosition({-240, 480, 0});
    stock->SetOrderDepth(1, false);
  }
  // The layer producer is registered outside this object, so it is removed by its handle here or
  // it would outlive the scene.
  ~RenderedTable() { engine::RenderSystem::RemoveLayerProducer(producer); }

  bool Save(const std::string& path) {
    s.engine.Step(3);
    render.PresentNow();
    return render.SaveScreenshot(path);
  }
};

TEST(TableRender, FannedColumnsOnTableOne) {
  RenderedTable t(1);
  ASSERT_TRUE(t.Save("cardgame_table.png"));
  // The felt shows between the columns, a face-up card shows its light face.
  const engine::Color felt = t.device->ReadPixel(540, 1800);
  EXPECT_GT(felt.g, felt.r);
  EXPECT_GT(felt.g, felt.b);
  // The last card of the fifth column lies 4 x 15 + 5 x 50 = 310 below the pile at y = 300, so at
  // (240, -10). At about 1.69 pixels per unit from the centre (540, 960) that is pixel (946, 977).
  const engine::Color face = t.device->ReadPixel(946, 977);  // the middle of the four of diamonds
  EXPECT_GT(face.r + face.g + face.b, 2.0f);
}

// Table 3 with its garlands over the HUD, saved as cardgame_table3.png.
TEST(TableRender, DecoratedTableThree) {
  RenderedTable t(3);
  ASSERT_TRUE(t.Save("cardgame_table3.png"));
  // The picture would be saved without a decoration too, so the cache entry is what shows that one
  // was made.
  ASSERT_EQ(t.games->tableLook._tableDecoDict.size(), 1u);
  const engine::Color felt = t.device->ReadPixel(540, 1800);
  EXPECT_GT(felt.r, felt.g);
}

}  // namespace
}  // namespace cardstead
