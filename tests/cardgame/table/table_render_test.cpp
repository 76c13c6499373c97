#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "card_scene.h"
#include "cardgame/cg_game_manager.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {
namespace {

// Draws table 1 with fanned columns of fronts and backs on a 1080 x 1920 phone frame and saves
// it as cardgame_table.png in the working folder, to be looked at.
TEST(TableRender, FannedColumnsOnTableOne) {
  testing_cards::CardScene s;
  auto device = engine::RenderDevice::CreateHeadless(1080, 1920);
  engine::RenderSystem render(*s.engine, device.get());
  const int producer = engine::UIRoot::InstallLayerProducer();

  auto* manager = engine::GameObject::Create("CGGameManager", s.root);
  auto* objs = engine::GameObject::Create("TableObjs", manager);
  auto* bg = engine::GameObject::Create("Bg", objs)->AddComponent<engine::UITexture>();
  const uint8_t white[4] = {255, 255, 255, 255};
  bg->SetTexture(engine::Texture::FromRGBA(1, 1, white));
  bg->SetDimensions(1200, 2000);
  bg->depth = -20;
  engine::GameObject::Create("Pattern", objs)->AddComponent<engine::UISprite>()->depth = -10;
  engine::GameObject::Create("Logo", objs)->AddComponent<engine::UISprite>()->depth = -5;
  engine::GameObject::Create("DecoObj", manager);
  auto* games = manager->AddComponent<CGGameManager>();
  games->SetTableLook(1, nullptr, GAME_MODE::KLONDIKE);
  games->SwitchLogo(true);

  int id = 1;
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

  s.engine.Step(3);
  render.PresentNow();
  ASSERT_TRUE(render.SaveScreenshot("cardgame_table.png"));
  engine::RenderSystem::RemoveLayerProducer(producer);

  // The felt shows between the columns, a face-up card shows its light face.
  const engine::Color felt = device->ReadPixel(540, 1800);
  EXPECT_GT(felt.g, felt.r);
  EXPECT_GT(felt.g, felt.b);
  const engine::Color face = device->ReadPixel(946, 977);  // the middle of the four of diamonds
  EXPECT_GT(face.r + face.g + face.b, 2.0f);
}

}  // namespace
}  // namespace cardstead
