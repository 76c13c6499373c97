#include <memory>

#include "app/popup/ui_popup_share.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "farm/farm_manager.h"
#include "foundation/resource_helper.h"
#include "foundation/utility_tools.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

namespace {
constexpr float kLogoWidth = 0.52f;  // of the camera's half height at zoom 1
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
  if (auto sprite = ResourceHelper::LoadAssetSprite("Logo/logotitle")) {
    renderer->SetSprite(sprite.get());
    const float width = sprite->size().x > 0 ? sprite->size().x : 1.0f;
    const float s = kLogoWidth / width;
    art->transform().SetLocalScale({s, s, 1});
  }
  renderer->SetSortingOrder(30000);
  logoPosition = {0.62f, -0.84f, 0};
  logo->transform().SetLocalPosition(logoPosition);
  SetFarmLayer(logo->transform());
  logo->SetActive(false);
  transLogo = logo;
}

void FarmManager::ScreenCapture() {
  ++screenCaptures;
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::CAMERA_TAKE, AUDIO_MIXER_CHILD::Effect, 1.0f);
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
  auto keep = [&picture](std::shared_ptr<engine::Texture> p) { picture = std::move(p); };
  engine::Routine capture = UtilityTools::ScreenCaptureCamera(targetCamera, kCaptureSize, kCaptureSize, keep);
  co_await std::move(capture);
  // The logo shows in photos only.
  if (engine::GameObject* go = logo.get()) go->SetActive(false);
  if (onComplete) onComplete(std::move(picture));
}

}  // namespace cardstead
