// The farm photo: the logo placed for the zoom, the picture, the share popup and its blur.
#include <gtest/gtest.h>

#include <memory>


#include "app/popup/ui_popup_share.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "farm/farm_manager.h"
#include "farm/farm_test_kit.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// Position and scale are both divided by the zoom, from a base scale of 0.95. At zoom 2 the x of
// 0.6 becomes 0.3 and the scale 0.475; at zoom 0.5 they become 1.2 and 1.9. The scale's z is left
// out of the division.
TEST(FarmPhoto, TheLogoKeepsItsPlaceAndSizeWhateverTheZoom) {
  struct Case {
    float zoom;
    engine::Vector3 position, scale;
  };
  const engine::Vector3 authored{0.6f, -0.8f, 0};
  for (const Case& c : {Case{1.0f, {0.6f, -0.8f, 0}, {0.95f, 0.95f, 1}}, Case{2.0f, {0.3f, -0.4f, 0}, {0.475f, 0.475f, 1}},
                        Case{0.5f, {1.2f, -1.6f, 0}, {1.9f, 1.9f, 1}}}) {
    const auto [position, scale] = FarmManager::LogoPlacement(authored, c.zoom);
    EXPECT_NEAR(position.x, c.position.x, 1e-5f) << c.zoom;
    EXPECT_NEAR(position.y, c.position.y, 1e-5f) << c.zoom;
    EXPECT_NEAR(scale.x, c.scale.x, 1e-5f) << c.zoom;
    EXPECT_NEAR(scale.y, c.scale.y, 1e-5f) << c.zoom;
    EXPECT_EQ(scale.z, 1.0f) << "z keeps scale 1";
  }
}

TEST(FarmPhoto, ACaptureOpensTheShareSheetWithASquarePictureAndTheBlurComesBack) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  farm_test::EnglishPopupStage(720, 1280);
  FarmManager* farm = FarmManager::Instance();
  ASSERT_TRUE(farm->cameraFarm);
  ASSERT_TRUE(farm->transLogo);
  // A zoom other than 1 makes the logo's placement visible: the scale checked below is 0.95 / 2 =
  // 0.475.
  farm->cameraZoom->SetCurrentZoom(2.0f);
  std::shared_ptr<engine::Texture> picture;
  bool logoShownInPhoto = false;
  // The logo's state is noted inside the callback, at the moment the picture is handed over;
  // reading it after the frames have run could not tell when the logo was hidden.
  auto keep = [&](std::shared_ptr<engine::Texture> p) {
    picture = std::move(p);
    logoShownInPhoto = farm->transLogo->activeSelf();
  };
  farm->StartRoutine(farm->ScreenCaptureRoutine(farm->cameraFarm.get(), keep));
  engine.Step(2);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 1024);
  EXPECT_EQ(picture->height(), 1024);
  EXPECT_FALSE(logoShownInPhoto) << "the logo is hidden again once the picture is read";
  EXPECT_NEAR(farm->transLogo->transform().localScale().x, 0.475f, 1e-5f);

  // Blur has to be on before the capture, or finding it off later would not show that the share
  // popup switched it off.
  ASSERT_TRUE(UIPopupBase::UsedPopupBlur);
  farm->ScreenCapture();
  engine.Step(3);
  // The cast gives null both when no popup has that tag and when the popup found is of another
  // type, so the one assertion covers both.
  auto* share = dynamic_cast<UIPopupShare*>(UIPopupBase::GetPopupTagName("ui_popup_share"));
  ASSERT_NE(share, nullptr);
  ASSERT_TRUE(share->_screenShot);
  EXPECT_EQ(share->_screenShot->width(), 1024);
  EXPECT_TRUE(share->_logo) << "the logo's picture goes along";
  EXPECT_FALSE(UIPopupBase::UsedPopupBlur);
  // The message is sent by hand in place of a user closing the sheet, and its handler is what
  // turns the blur back on.
  share->onPopupMessage(share);
  EXPECT_TRUE(UIPopupBase::UsedPopupBlur);
  // The popups are reached through static calls, so they are cleared here rather than left open
  // for the next test.
  UIPopupBase::Clear();
}

}  // namespace
}  // namespace cardstead
