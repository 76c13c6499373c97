/*
 * Renders a small UI scene without a window and reads pixels back, to check that the popup blur
 * softens only what is drawn behind the popups. BlurScene builds the objects, Frame steps once and
 * copies the picture, and Spread turns one pixel row into a number that grows with softness. The
 * tests change the blur source between frames and compare the result with a sharp frame. Rows 40
 * and 200 and the columns around 80 are used as literals, so a change to the scene's geometry has
 * to be carried into the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "support/test_engine.h"
#include "ui/popup_blur_source.h"

using namespace engine;
using cardstead::PopupBlurSource;

namespace {

// A phone-shaped 160 x 284 frame (4 UI units a pixel). Behind: the right half white over black,
// a sharp edge at x = 80, and a small grey mark in the corner. A popup panel at depth 1000: a red
// square across the edge, pixels 60..99 x 20..59.
struct BlurScene {
  testing_support::TestEngine engine;
  std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless(160, 284);
  // The render system is given the engine and the device, so it is declared after both: members
  // are destroyed in reverse order, and it has to go first.
  std::unique_ptr<RenderSystem> render;
  int producer = 0;
  std::shared_ptr<Texture> white = Texture::FromRGBA(1, 1, std::vector<uint8_t>{255, 255, 255, 255}.data());
  GameObject* root = nullptr;
  GameObject* mark = nullptr;
  PopupBlurSource* blur = nullptr;

  BlurScene() {
    render = std::make_unique<RenderSystem>(*engine, device.get());
    producer = UIRoot::InstallLayerProducer();
    root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    GameObject* behind = Panel("behind", 0);
    Quad(behind, {160, 0}, {320, 1136}, Color::white());
    mark = Quad(behind, {-300, -540}, {16, 16}, {0.5f, 0.5f, 0.5f, 1})->gameObject();
    Quad(Panel("popup", 1000), {0, 408}, {160, 160}, {1, 0, 0, 1});
    blur = GameObject::Create("blur")->AddComponent<PopupBlurSource>();
    blur->iterations = 2;
  }
  ~BlurScene() { RenderSystem::RemoveLayerProducer(producer); }

  GameObject* Panel(const char* name, int depth) {
    auto* go = GameObject::Create(name, root);
    go->AddComponent<UIPanel>()->depth = depth;
    return go;
  }
  UITexture* Quad(GameObject* parent, Vector2 at, Vector2 size, Color c) {
    auto* go = GameObject::Create("quad", parent);
    go->transform().SetLocalPosition({at.x, at.y, 0});
    auto* t = go->AddComponent<UITexture>();
    t->SetTexture(white);
    t->color = c;
    t->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    return t;
  }

  std::vector<Color> Frame() {
    engine.Step();
    std::vector<Color> all;
    for (int y = 0; y < device->pixelHeight(); ++y)
      for (int x = 0; x < device->pixelWidth(); ++x) all.push_back(device->ReadPixel(x, y));
    return all;
  }
  // Pure black and pure white add 0 and greys add their distance to the nearer end: r = 0.3 and r
  // = 0.7 both add 0.3. The popup's red has r = 1 and adds nothing either.
  float Spread(int row) const {
    float soft = 0;
    for (int x = 0; x < device->pixelWidth(); ++x) soft += std::min(device->ReadPixel(x, row).r, 1 - device->ReadPixel(x, row).r);
    return soft;
  }
  void ExpectPopupSharp() const {
    for (int x : {60, 79, 80, 99})
      for (int y : {20, 59}) EXPECT_EQ(device->ReadPixel(x, y), Color(1, 0, 0, 1)) << x << "," << y;
    // One pixel left of the red square: red must not bleed out, and the white edge is still 20
    // pixels away.
    EXPECT_EQ(device->ReadPixel(59, 40), Color::black());
  }
};

TEST(PopupBlurRender, BlurSizeSoftensWhatIsBehindThePopupsOnly) {
  BlurScene s;
  ASSERT_TRUE(s.device);
  s.blur->SetEnabled(false);
  const std::vector<Color> sharp = s.Frame();
  EXPECT_EQ(s.Spread(200), 0);
  EXPECT_FALSE(RenderSystem::backdropBlur().active());

  s.blur->SetEnabled(true);
  // Size 0 skips the update at the loop's end, so size 1 is compared with 0 and each later size
  // with the one before it.
  float previous = 0;
  for (float size : {0.0f, 1.0f, 2.0f, 4.0f}) {
    s.blur->blurSize = size;
    const std::vector<Color> frame = s.Frame();
    if (size == 0) {
      EXPECT_EQ(frame, sharp);
      EXPECT_FALSE(RenderSystem::backdropBlur().active());
      continue;
    }
    EXPECT_GT(s.Spread(200), previous) << size;
    previous = s.Spread(200);
    s.ExpectPopupSharp();
    // Far from the edge a blurred white stays exactly white, so the blur neither darkens the
    // picture nor pulls in black from the frame's border.
    EXPECT_EQ(s.device->ReadPixel(150, 200), Color::white());
  }
  // Still the frame of size 4: both pixels beside the edge must have moved towards grey, not just
  // one side.
  const float left = s.device->ReadPixel(79, 200).r, right = s.device->ReadPixel(80, 200).r;
  EXPECT_GT(left, 0.1f);
  EXPECT_LT(right, 0.9f);

  // Taking a widget away behind the popup moves the popup's keys down in the same frame; the
  // split follows, so the popup stays sharp.
  s.mark->SetActive(false);
  s.Frame();
  s.ExpectPopupSharp();

  s.blur->SetEnabled(false);
  EXPECT_FALSE(RenderSystem::backdropBlur().active());
  // The mark has to be back before the comparison, since the sharp frame was taken with it.
  s.mark->SetActive(true);
  EXPECT_EQ(s.Frame(), sharp);
}

TEST(PopupBlurRender, WithoutPopupsTheWholeFrameIsBackdropAndDestroyingTheSourceEndsIt) {
  BlurScene s;
  ASSERT_TRUE(s.device);
  GameObject::Find("UI Root/popup")->SetActive(false);
  s.blur->blurSize = 4;
  s.Frame();
  // Row 40 is where the popup covered the edge; with the popup hidden, the edge shows there and is
  // blurred as well.
  EXPECT_GT(s.Spread(40), 1);
  EXPECT_TRUE(RenderSystem::backdropBlur().active());

  Destroy(s.blur->gameObject());
  s.Frame();
  EXPECT_FALSE(RenderSystem::backdropBlur().active());
  EXPECT_EQ(s.Spread(40), 0);
}

}  // namespace
