/*
 * Exercises the share popup from its picture helpers up to a complete share. ResizeTexture,
 * AddLogo and ShareMessage are first called directly, on small inputs whose result can be worked
 * out by hand. A popup pushed on the fixture's scene then takes a screenshot and a logo, keeps one
 * stamped picture for its share buttons and passes each press to the fake share service. That
 * service's `installed` flag decides whether a press ends quietly or puts a message box over the
 * popup. Closing answers Cancel and must release both pictures.
 */
#include <gtest/gtest.h>

#include "app/popup/ui_popup_share.h"
#include "popup_fixture.h"

using cardstead::UIPopupBase;
using cardstead::UIPopupShare;
using engine::Color;
using engine::Texture;
using popup_test::AppPopupScene;

namespace {

std::shared_ptr<Texture> Filled(int w, int h, Color c) {
  auto t = Texture::Blank(w, h);
  // The cast on the first factor makes the whole product size_t, so it is not computed in int.
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    // The cast drops the fraction, so a channel may come back up to one step of 255 too low; Near
    // allows for that.
    rgba[i] = static_cast<uint8_t>(c.r * 255);
    rgba[i + 1] = static_cast<uint8_t>(c.g * 255);
    rgba[i + 2] = static_cast<uint8_t>(c.b * 255);
    rgba[i + 3] = static_cast<uint8_t>(c.a * 255);
  }
  t->Update(0, 0, w, h, rgba.data());
  return t;
}

// A limit of 1.5 steps of 255 accepts a byte that is off by one and refuses one that is off by
// two. Alpha is held to the same limit as the colours.
bool Near(Color a, Color b) {
  auto close = [](float x, float y) { return std::abs(x - y) < 1.5f / 255; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

const Color kShot{0.2f, 0.4f, 0.6f, 1};
const Color kLogo{1, 1, 1, 1};

TEST(SharePopup, ResizeAveragesTheSourcePixelsUnderEachTargetPixel) {
  // 4 x 2: the top row red, the bottom row blue, so the vertical order shows.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool top = y == 0;
      rgba.insert(rgba.end(), {static_cast<uint8_t>(top ? 255 : 0), 0, static_cast<uint8_t>(top ? 0 : 255), 255});
    }
  auto source = Texture::FromRGBA(4, 2, rgba.data());
  struct Case {
    int w, h;
    int x, y;  // a target pixel (rows top down)
    Color expected;
  };
  const Case cases[] = {
      // Each target pixel takes the source span from half a step before its lower-left corner to
      // half a step after it, so even the same size mixes neighbours; the bottom row stays pure.
      {4, 2, 0, 0, {0.5f, 0, 0.5f, 1}},
      {4, 2, 3, 1, {0, 0, 1, 1}},
      {2, 1, 0, 0, {0, 0, 1, 1}},  // rows counted from the bottom: the blue row
      {1, 1, 0, 0, {0, 0, 1, 1}},
      {8, 4, 5, 0, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto scaled = UIPopupShare::ResizeTexture(source.get(), c.w, c.h);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->width(), c.w);
    EXPECT_EQ(scaled->height(), c.h);
    EXPECT_TRUE(Near(scaled->PixelAt(c.x, c.y), c.expected));
  }
  // A null source and a zero width both give a null result, so callers must test what they get.
  EXPECT_FALSE(UIPopupShare::ResizeTexture(nullptr, 4, 4));
  EXPECT_FALSE(UIPopupShare::ResizeTexture(source.get(), 0, 4));
}

TEST(SharePopup, TheLogoIsStampedInTheLowerRightCornerAndClippedOnSmallPictures) {
  struct Case {
    int w, h;
  };
  // From a phone screenshot down to pictures smaller than the logo and its margin.
  const Case cases[] = {{640, 1136}, {251, 151}, {250, 150}, {120, 60}, {1, 1}};
  // The logo's own size differs from the 221 x 121 area checked below, so the stamp has to stretch
  // it to that fixed size.
  auto logo = Filled(50, 20, kLogo);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto shot = Filled(c.w, c.h, kShot);
    auto stamped = UIPopupShare::AddLogo(shot.get(), logo.get());
    ASSERT_TRUE(stamped);
    ASSERT_EQ(stamped->width(), c.w);
    ASSERT_EQ(stamped->height(), c.h);
    // The logo keeps 30 pixels to the right edge. At width 640 it covers columns 389 to 609; at
    // 251 it starts at column 0; at 250 it starts at -1 and loses a column; at width 1 nothing of
    // it is left.
    const int left = c.w - 221 - 30;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        // PixelAt counts rows from the top but the margin is measured from the bottom. At height
        // 1136, row 1105 becomes 30, the lowest row of the logo.
        const int fromBottom = c.h - 1 - y;
        const bool underLogo = x >= left && x < left + 221 && fromBottom >= 30 && fromBottom < 30 + 121;
        if (!Near(stamped->PixelAt(x, y), underLogo ? kLogo : kShot)) {
          // ADD_FAILURE does not leave the test, so the return is needed to report one wrong pixel
          // rather than hundreds of thousands.
          ADD_FAILURE() << "pixel " << x << "," << y;
          return;
        }
      }
    EXPECT_TRUE(Near(shot->PixelAt(c.w - 1, c.h - 1), kShot)) << "the screenshot itself is left alone";
  }
}

TEST(SharePopup, OnlyLogoPixelsOfAlphaFromPointEightAreWritten) {
  auto shot = Filled(400, 300, kShot);
  // Stored as bytes the two alphas become 201 and 206, about 0.788 and 0.808, so each is still on
  // its own side of 0.8 after the truncation in Filled.
  for (float alpha : {0.79f, 0.81f}) {
    auto stamped = UIPopupShare::AddLogo(shot.get(), Filled(10, 10, {1, 0, 0, alpha}).get());
    // Column 270 lies within the logo's columns 149 to 369, and row 209 is 90 up from the bottom,
    // within 30 to 150, so only the alpha can keep the logo out.
    const Color inside = stamped->PixelAt(400 - 30 - 100, 300 - 1 - 90);
    EXPECT_EQ(Near(inside, kShot), alpha < 0.8f) << alpha;
  }
  EXPECT_TRUE(Near(UIPopupShare::AddLogo(shot.get(), nullptr)->PixelAt(300, 250), kShot)) << "no logo: a copy";
  EXPECT_FALSE(UIPopupShare::AddLogo(nullptr, shot.get()));
}

TEST(SharePopup, TheMessageIsTheGameNameAsOneTag) {
  AppPopupScene s;
  // The name holds a single and a double space; both must vanish, since a space would end the tag.
  cardstead::FoundationTables::GameText().Load(
      R"([{"id": "app_name", "text": ["Card Stead  Farm", "Card Stead  Farm", "", "", "", "", "", "", "", "", "", ""]}])");
  EXPECT_EQ(UIPopupShare::ShareMessage(), "#CardSteadFarm");
}

TEST(SharePopup, SharingStampsOnceAndTellsOnlyAMissingApp) {
  AppPopupScene s;
  auto* popup = s.Push<UIPopupShare>("ui_popup_share");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->Texture && popup->BtnTwitter && popup->BtnFacebook && popup->BtnInstagram && popup->BtnClose);
  ASSERT_TRUE(popup->Blank && popup->Bottom);
  popup->SetTexture(Filled(320, 568, kShot), Filled(40, 20, kLogo));
  EXPECT_EQ(popup->Texture->mainTexture(), popup->_screenShot);

  s.share->installed = true;
  s.Click(popup->BtnTwitter.get(), 2);
  // Held as a shared pointer, so the comparison after the other two presses is one of identity: a
  // second stamping would give another texture even with equal pixels.
  const auto first = popup->_addedLogoTexture;
  ASSERT_TRUE(first);
  s.Click(popup->BtnFacebook.get(), 2);
  s.Click(popup->BtnInstagram.get(), 2);
  EXPECT_EQ(popup->_addedLogoTexture, first) << "the stamped picture is made once";
  EXPECT_EQ(s.share->shared, (std::vector<platform::ShareTarget>{platform::ShareTarget::Twitter, platform::ShareTarget::Facebook,
                                                                 platform::ShareTarget::Instagram}));
  EXPECT_EQ(UIPopupBase::CurrentPopup(), popup) << "a share that went through shows nothing";

  s.share->installed = false;
  s.Click(popup->BtnTwitter.get(), 2);
  UIPopupBase* box = UIPopupBase::CurrentPopup();
  ASSERT_NE(box, popup);
  EXPECT_EQ(box->popupTagName, "ui_popup_common");
  EXPECT_EQ(box->PopupText(), cardstead::FoundationTables::GameText().GetGameText("share_error_not_installed"));
  box->OnPopupOk();
  s.engine().Step(30);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), popup) << "the message box pops itself";

  // Other failures are silent.
  UIPopupShare::OnShareComplete(cardstead::CError::Fail(5, "cancelled"));
  // The share popup plus one box makes 2. Had code 5 opened a box as well, the count would be 3.
  UIPopupShare::OnShareComplete(cardstead::CError::Fail(1, "no app"));
  s.engine().Step(2);
  EXPECT_EQ(UIPopupBase::PopupCount(), 2) << "code 1 also means a missing app";

  UIPopupBase::Pop(UIPopupBase::CurrentPopup());
  s.engine().Step(30);
  s.Click(popup->BtnClose.get(), 30);
  EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

TEST(SharePopup, CloseReleasesThePictures) {
  AppPopupScene s;
  auto* popup = s.Push<UIPopupShare>("ui_popup_share");
  ASSERT_NE(popup, nullptr);
  // The lambda ends the life of the test's own strong reference, so afterwards only the popup's
  // side can keep the screenshot alive. A shared_ptr left in this scope would make the expiry
  // check below fail.
  std::weak_ptr<Texture> shot = [&] {
    auto t = Filled(64, 64, kShot);
    popup->SetTexture(t, nullptr);
    return std::weak_ptr<Texture>(t);
  }();
  s.share->installed = true;
  s.Click(popup->BtnTwitter.get(), 2);
  std::weak_ptr<Texture> stamped = popup->_addedLogoTexture;
  s.Click(popup->BtnClose.get(), 2);
  EXPECT_TRUE(shot.expired());
  EXPECT_TRUE(stamped.expired());
  EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});
}

}  // namespace
