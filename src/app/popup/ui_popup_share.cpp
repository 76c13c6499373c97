/*
 * Shows a screenshot and hands a logo-stamped copy to the chosen network through NativeManager.
 * SetTexture supplies the images, the first Share builds the stamped copy, and later shares reuse
 * it until the popup closes. The image helpers work on RGBA bytes stored top row first, but place
 * pixels by rows counted from the bottom, so they flip the row on each read and write.
 */
#include "app/popup/ui_popup_share.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/device/native_manager.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"
#include "app/popup/popup_buttons.h"

namespace cardstead {
namespace {

// Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Four bytes per pixel, row by row: at width 100, x 3 in row 2 starts at byte (2 * 100 + 3) * 4 =
// 812. The position must lie inside the buffer, so callers clip first.
void Put(std::vector<uint8_t>& rgba, int width, int x, int topRow, const engine::Color& c) {
  uint8_t* p = rgba.data() + (static_cast<size_t>(topRow) * width + x) * 4;
  p[0] = Byte(c.r);
  p[1] = Byte(c.g);
  p[2] = Byte(c.b);
  p[3] = Byte(c.a);
}

// Source and target both count rows from the top here, so no flip is needed.
std::vector<uint8_t> CopyPixels(const engine::Texture& t) {
  std::vector<uint8_t> rgba(static_cast<size_t>(t.width()) * t.height() * 4);
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) Put(rgba, t.width(), x, y, t.PixelAt(x, y));
  return rgba;
}

}  // namespace

void UIPopupShare::OnAwake() {
  BindButton(BtnTwitter.get(), this, &UIPopupShare::OnClickTwitter);
  BindButton(BtnFacebook.get(), this, &UIPopupShare::OnClickFacebook);
  BindButton(BtnInstagram.get(), this, &UIPopupShare::OnClickInstagram);
  BindButton(BtnClose.get(), this, &UIPopupShare::OnClickClose);
}

void UIPopupShare::SetTexture(std::shared_ptr<engine::Texture> screenShot, std::shared_ptr<const engine::Texture> logo) {
  _screenShot = std::move(screenShot);
  _logo = std::move(logo);
  if (Texture) Texture->SetTexture(_screenShot);
}

std::string UIPopupShare::ShareMessage() {
  // A missing app name leaves just "#".
  std::string message = "#" + DataManager::exportTextDic().GetGameText("app_name").value_or("");
  std::erase(message, ' ');
  return message;
}

std::shared_ptr<engine::Texture> UIPopupShare::ResizeTexture(const engine::Texture* source, int size_x, int size_y) {
  // AddLogo relies on this null to recognise a missing logo.
  if (!source || source->width() <= 0 || source->height() <= 0 || size_x <= 0 || size_y <= 0) return nullptr;
  const int w = source->width(), h = source->height();
  // Half the width and height of the source area that one target pixel covers. Shrinking 8 columns
  // to 4 gives hx = 1, so target column 1 is centred on 2 and averages source columns 1 and 2.
  // Column 0 is cut at the edge and reads only column 0.
  const float hx = static_cast<float>(w) / size_x / 2.0f, hy = static_cast<float>(h) / size_y / 2.0f;
  std::vector<uint8_t> rgba(static_cast<size_t>(size_x) * size_y * 4);
  // Rows are counted from the bottom, as the stamp's placement is.
  for (int y = 0; y < size_y; ++y) {
    const float py = static_cast<float>(y) / size_y * h;
    const int y0 = std::max(static_cast<int>(std::floor(py - hy)), 0);
    const int y1 = std::min(static_cast<int>(std::ceil(py + hy)), h);
    for (int x = 0; x < size_x; ++x) {
      const float px = static_cast<float>(x) / size_x * w;
      const int x0 = std::max(static_cast<int>(std::floor(px - hx)), 0);
      const int x1 = std::min(static_cast<int>(std::ceil(px + hx)), w);
      engine::Color sum{0, 0, 0, 0};
      int count = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          // sy counts from the bottom and PixelAt from the top, hence the flip; the write below
          // flips back.
          const engine::Color c = source->PixelAt(sx, h - 1 - sy);
          sum.r += c.r;
          sum.g += c.g;
          sum.b += c.b;
          sum.a += c.a;
          ++count;
        }
      // An empty box would divide by zero, so its pixel stays transparent black.
      if (count > 0) sum = {sum.r / count, sum.g / count, sum.b / count, sum.a / count};
      Put(rgba, size_x, x, size_y - 1 - y, sum);
    }
  }
  return engine::Texture::FromRGBA(size_x, size_y, rgba.data());
}

std::shared_ptr<engine::Texture> UIPopupShare::AddLogo(const engine::Texture* screenShot, const engine::Texture* logo) {
  if (!screenShot || screenShot->width() <= 0 || screenShot->height() <= 0) return nullptr;
  const int w = screenShot->width(), h = screenShot->height();
  std::vector<uint8_t> rgba = CopyPixels(*screenShot);
  if (auto scaled = ResizeTexture(logo, kLogoWidth, kLogoHeight)) {
    // On a screenshot 1000 wide, left is 1000 - 221 - 30 = 749, so the logo covers columns 749 to
    // 969 and 30 stay free. Below a width of 251, left is negative and the logo's left part is cut
    // off.
    const int left = w - kLogoWidth - kLogoMargin, bottom = kLogoMargin;
    for (int ly = 0; ly < kLogoHeight; ++ly) {
      const int y = bottom + ly;
      // Put needs a position inside the picture, so rows and columns outside it are skipped.
      if (y < 0 || y >= h) continue;
      for (int lx = 0; lx < kLogoWidth; ++lx) {
        const int x = left + lx;
        if (x < 0 || x >= w) continue;
        const engine::Color c = scaled->PixelAt(lx, kLogoHeight - 1 - ly);
        // The logo pixel replaces the screenshot's pixel, alpha included; nothing is blended.
        if (c.a >= 0.8f) Put(rgba, w, x, h - 1 - y, c);
      }
    }
  }
  return engine::Texture::FromRGBA(w, h, rgba.data());
}

void UIPopupShare::OnClickTwitter() { Share(Network::Twitter); }
void UIPopupShare::OnClickFacebook() { Share(Network::Facebook); }
void UIPopupShare::OnClickInstagram() { Share(Network::Instagram); }

void UIPopupShare::Share(Network network) {
  PlaySoundBtnClick();
  // Stamping visits every pixel, so the result is kept for further shares. Without a screenshot it
  // stays null, is tried again on the next tap, and a null picture is passed on.
  if (!_addedLogoTexture) _addedLogoTexture = AddLogo(_screenShot.get(), _logo.get());
  NativeManager* native = NativeManager::Instance();
  if (!native) return;
  const std::string message = ShareMessage();
  // A plain pointer; the popup keeps ownership through _addedLogoTexture.
  const engine::Texture* picture = _addedLogoTexture.get();
  switch (network) {
    // The callback is static and carries no popup pointer, so an answer arriving after the popup
    // has closed can still be handled.
    case Network::Twitter: native->ShareTwitter(message, picture, &UIPopupShare::OnShareComplete); break;
    case Network::Facebook: native->ShareFacebook(message, picture, &UIPopupShare::OnShareComplete); break;
    case Network::Instagram: native->ShareInstagram(message, picture, &UIPopupShare::OnShareComplete); break;
  }
}

void UIPopupShare::OnShareComplete(const CError& error) {
  // Success returns first, whatever the code; a failure with code 2, for example, ends here
  // silently.
  if (error.success || (error.code != 1 && error.code != -1)) return;
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok);
  if (!box) return;
  box->SetPopupTitle("");
  box->SetPopupText(DataManager::exportTextDic().GetGameText("share_error_not_installed").value_or(""));
  box->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

void UIPopupShare::OnClickClose() {
  PlaySoundBtnClick();
  // The preview lets go of the screenshot before the popup drops its own references. Dropping the
  // stamped copy makes the next share build a new one; _logo is kept.
  if (Texture) Texture->SetTexture(nullptr);
  _screenShot.reset();
  _addedLogoTexture.reset();
  OnPopupCancel();
}

// These names tie the members to the template's fields, so renaming one here means changing the
// template too.
CARDSTEAD_REGISTER(engine::Register<UIPopupShare>("UIPopupShare")
                       .Inherits<UIPopupBase>()
                       .Field("Texture", &UIPopupShare::Texture)
                       .Field("BtnTwitter", &UIPopupShare::BtnTwitter)
                       .Field("BtnFacebook", &UIPopupShare::BtnFacebook)
                       .Field("BtnInstagram", &UIPopupShare::BtnInstagram)
                       .Field("BtnClose", &UIPopupShare::BtnClose)
                       .Field("Blank", &UIPopupShare::Blank)
                       .Field("Bottom", &UIPopupShare::Bottom));

}  // namespace cardstead
