/*
 * Builds three images from a template, draws them over a backdrop on a headless device, and reads
 * pixels back to tell additive from alpha blending. Additive blending is requested in two ways, by
 * a shader name and by a blend field, and both must lead to the same material. The draw commands
 * are checked first, then the pixels, and finally a second draw after one shader is cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/render/render_device.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UIScene;

namespace {

// Sixteen copies of the four bytes fill the 4 x 4 texture, so any sampled point has the same
// colour.
std::shared_ptr<Texture> Solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> px;
  for (int i = 0; i < 16; ++i) px.insert(px.end(), {r, g, b, a});
  return Texture::FromRGBA(4, 4, px.data());
}

// Three half-transparent grey images over a brown backdrop, named by their template fields.
constexpr const char* kImages = R"({"name": "images", "layer": "UI", "children": [
  {"name": "add", "position": [-200, 0, 0], "components": [
    {"type": "UITexture", "width": 100, "height": 100, "depth": 1, "shader": "Unlit/Transparent Colored Additive"}]},
  {"name": "field", "position": [0, 0, 0], "components": [
    {"type": "UISprite", "width": 100, "height": 100, "depth": 1, "blend": "Additive"}]},
  {"name": "plain", "position": [200, 0, 0], "components": [
    {"type": "UITexture", "width": 100, "height": 100, "depth": 1, "shader": "Unlit/Transparent Colored Gray"}]}
]})";

TEST(UIImageBlend, TheTemplatesMaterialAddsLightWhereOtherImagesBlendWithAlpha) {
  UIScene ui;  // 640 x 1136: one UI unit to the pixel
  GameObject* panel = ui.Panel("p", 0)->gameObject();
  auto* back = GameObject::Create("back", panel)->AddComponent<UITexture>();
  // Dark enough that adding the grey does not saturate: red becomes 102 + 200 * 128 / 255, about
  // 202 of 255.
  back->SetTexture(Solid(102, 51, 26, 255));
  back->SetDimensions(640, 1136);
  auto tpl = Template::Parse(kImages, "images");
  ASSERT_TRUE(tpl);
  GameObject* images = Instantiate(*tpl, panel);
  ASSERT_TRUE(images);
  const auto grey = Solid(200, 200, 200, 128);
  auto* add = images->transform().Find("add")->gameObject()->GetComponent<UITexture>();
  auto* field = images->transform().Find("field")->gameObject()->GetComponent<UISprite>();
  auto* plain = images->transform().Find("plain")->gameObject()->GetComponent<UITexture>();
  add->SetTexture(grey);
  plain->SetTexture(grey);
  // The atlas has a single sprite, covering the whole grey texture, so the sprite image draws the
  // same colour as the other two.
  field->SetAtlas(Atlas::FromJson(nlohmann::json::parse(R"({"sprites": {"g": {"x": 0, "y": 0, "w": 4, "h": 4}}})"), grey, "g"));
  field->SetSprite("g");
  // One image names the shader and the other sets the blend field, but both report the additive
  // shader.
  EXPECT_EQ(add->shader(), UIImageMaterial::kAdditiveShader);
  EXPECT_EQ(field->shader(), UIImageMaterial::kAdditiveShader);
  EXPECT_EQ(plain->blend(), BlendMode::Alpha);

  DrawList list = ui.Draw();
  int additive = 0;
  // The comparison adds 1 for each additive command and 0 for the others.
  for (const DrawCommand& c : list.commands) additive += c.blend == BlendMode::Additive;
  EXPECT_EQ(additive, 2);

  auto device = RenderDevice::CreateHeadless(640, 1136);
  device->Present(list, Color::black());
  // Only the backdrop is here: the images are 100 high around y 568, so they start near y 518.
  const Color below = device->ReadPixel(320, 100);
  const float a = 128 / 255.0f, g = 200 / 255.0f;
  // The images sit 200 units apart around the screen centre at x 320, which puts their middles at
  // 120, 320 and 520.
  for (int x : {120, 320}) {  // the two additive images
    const Color c = device->ReadPixel(x, 568);
    EXPECT_NEAR(c.r, below.r + g * a, 0.02f) << x;
    EXPECT_NEAR(c.b, below.b + g * a, 0.02f) << x;
    EXPECT_GT(c.r, below.r);
  }
  const Color mixed = device->ReadPixel(520, 568);
  // Alpha blending dims the backdrop before adding the grey: red is about 0.4 * 0.5 + 0.39 = 0.59,
  // against 0.79 for the additive images.
  EXPECT_NEAR(mixed.r, below.r * (1 - a) + g * a, 0.02f);
  EXPECT_LT(mixed.r, device->ReadPixel(120, 568).r);

  // Cleared, the material draws with alpha again, and the kept placement follows it.
  add->SetShader("");
  list = ui.Draw();
  additive = 0;
  for (const DrawCommand& c : list.commands) additive += c.blend == BlendMode::Additive;
  // Only the image that uses the blend field is still additive.
  EXPECT_EQ(additive, 1);
}

}  // namespace
