#pragma once
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/shared_records.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The screenshot share sheet: a preview and one button per network. The shared picture is the
// screenshot with the game logo stamped in its lower-right corner, made on the first share.
class UIPopupShare : public UIPopupBase {
 public:
  static constexpr int kLogoWidth = 221, kLogoHeight = 121, kLogoMargin = 30;

  // Set in the template.
  engine::Ref<engine::UITexture> Texture;
  engine::Ref<engine::GameObject> BtnTwitter;
  engine::Ref<engine::GameObject> BtnFacebook;
  engine::Ref<engine::GameObject> BtnInstagram;
  engine::Ref<engine::GameObject> BtnClose;
  engine::Ref<engine::UIWidget> Blank;
  engine::Ref<engine::GameObject> Bottom;

  std::shared_ptr<engine::Texture> _screenShot;
  std::shared_ptr<const engine::Texture> _logo;
  std::shared_ptr<engine::Texture> _addedLogoTexture;

  void SetTexture(std::shared_ptr<engine::Texture> screenShot, std::shared_ptr<const engine::Texture> logo);

  // "#<app name>" without spaces.
  static std::string ShareMessage();
  // The screenshot with the logo scaled to 221 x 121 and stamped 30 pixels from the right and
  // bottom edges; only logo pixels of alpha 0.8 and above are written, and only those that fall
  // inside the screenshot. Null without a screenshot; an unchanged copy without a logo.
  static std::shared_ptr<engine::Texture> AddLogo(const engine::Texture* screenShot, const engine::Texture* logo);
  // A box-filtered copy of `source` at size_x x size_y: each pixel is the mean of the source
  // pixels under it. Null for an empty source or size.
  static std::shared_ptr<engine::Texture> ResizeTexture(const engine::Texture* source, int size_x, int size_y);

  void OnAwake() override;
  void OnClickTwitter();
  void OnClickFacebook();
  void OnClickInstagram();
  void OnClickClose();
  // A network's answer: a missing app (code 1 or -1) is told to the player, other failures are not.
  static void OnShareComplete(const CError& error);

 private:
  enum class Network { Twitter, Facebook, Instagram };
  void Share(Network network);
};

}  // namespace cardstead
