#include <memory>

#include "app/popup/ui_popup_share.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "farm/farm_manager.h"
#include "foundation/resource_helper.h"
#include "foundation/utility_tools.h"
#include "ui/ui_kit.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

namespace {
constexpr float kLogoWidth = 0.5f;  // in units of the camera's half height at zoom 1

engine::Routine SquareScreenAtEndOfFrame(int size) {
  co_await engine::EndOfFrame();
  engine::Screen::SetSize(size, size);
}
}  // namespace

std::pair<engine::Vector3, engine::Vector3> FarmManager::LogoPlacement(engine::Vector3 authored, float zoom) {
  const float z = zoom > 0 ? zoom : 1.0f;
  // z keeps scale 1: a flat scale of 0 on z would make the logo's transform degenerate.
  return {{authored.x / z, authored.y / z, authored.z / z}, {0.95f / z, 0.95f / z, 1.0f}};
}

void FarmManager::SetUpPhotoLogo() {
  if (transLogo) {
    transLogo->SetActive(false);
    return;
  }
  engine::Camera* camera = cameraFarm.get();
  if (!camera) return;
  // A farm camera made without a template gets the title logo in its lower right corner.
  engine::GameObject* logo = engine::GameObject::Create("Logo", camera->gameObject());
  engine::GameObject* art = engine::GameObject::Create("art", logo);
  auto* renderer = art->AddComponent<engine::SpriteRenderer>();
  // The view's sizes are world units; the camera may stand under the farm's own scale.
  const float k = camera->transform().lossyScale().y > 0 ? camera->transform().lossyScale().y : 1.0f;
  if (auto sprite = ResourceHelper::LoadAssetSprite("Logo/logotitle")) {
    renderer->SetSprite(sprite.get());
    const float drawn = renderer->localBounds().width;
    const float width = drawn > 0 ? drawn : 1.0f;
    const float s = kLogoWidth / width / k;
    art->transform().SetLocalScale({s, s, 1});
  }
  // Over every map object, whose orders grow as they stand lower on the map.
  renderer->SetSortingOrder(1 << 28);
  logoPosition = {0.62f / k, -0.80f / k, 0};
  logo->transform().SetLocalPosition(logoPosition);
  SetFarmLayer(logo->transform());
  logo->SetActive(false);
  transLogo = logo;
}

void FarmManager::ScreenCapture() {
  ++screenCaptures;
  ui_kit::Effect(EFFECT::CAMERA_TAKE);
  engine::Ref<FarmManager> self(this);
  auto shown = [self](std::shared_ptr<engine::Texture> picture) {
    if (!self) return;
    if (!picture) {
      if (!self->loggedNoCapture) engine::Log::Warning("farm: the photo gave no picture; nothing is shared");
      self->loggedNoCapture = true;
      return;
    }
    UIPopupBase::UsedPopupBlur = false;
    auto* share = dynamic_cast<UIPopupShare*>(UIPopupBase::Push("ui_popup_share"));
    if (!share) {
      UIPopupBase::UsedPopupBlur = true;
      return;
    }
    std::shared_ptr<const engine::Texture> logo;
    if (engine::GameObject* go = self->transLogo.get())
      if (auto* art = go->GetComponentInChildren<engine::SpriteRenderer>(true); art && art->sprite())
        logo = art->sprite()->texture;
    share->SetTexture(std::move(picture), std::move(logo));
    share->onPopupMessage = [](UIPopupBase* p) {
      UIPopupBase::Pop(p);
      UIPopupBase::UsedPopupBlur = true;
    };
  };
  StartRoutine(ScreenCaptureRoutine(cameraFarm.get(), std::move(shown)));
}

engine::Routine FarmManager::ScreenCaptureRoutine(engine::Camera* targetCamera,
                                                  std::function<void(std::shared_ptr<engine::Texture>)> onComplete) {
  engine::Ref<engine::GameObject> logo = transLogo;
  const float zoom = cameraZoom ? cameraZoom->CurrentZoom() : 1.0f;
  if (engine::GameObject* go = logo.get()) {
    const auto [position, scale] = LogoPlacement(logoPosition, zoom);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(scale);
    go->SetActive(true);
  }
  std::shared_ptr<engine::Texture> picture;
  // The camera lays its view out over the screen's pixels: for the picture it sees a square
  // screen of the picture's size, set at the end of this frame just before the capture draws
  // (this routine starts first, so it runs first) and put back as soon as the picture is read.
  const int screenW = engine::Screen::width(), screenH = engine::Screen::height();
  StartRoutine(SquareScreenAtEndOfFrame(kCaptureSize));
  auto keep = [&picture, screenW, screenH](std::shared_ptr<engine::Texture> p) {
    engine::Screen::SetSize(screenW, screenH);
    picture = std::move(p);
  };
  engine::Routine capture = UtilityTools::ScreenCaptureCamera(targetCamera, kCaptureSize, kCaptureSize, keep);
  co_await std::move(capture);
  // The logo shows in photos only.
  if (engine::GameObject* go = logo.get()) go->SetActive(false);
  if (onComplete) onComplete(std::move(picture));
}

}  // namespace cardstead
