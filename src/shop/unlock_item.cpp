/*
 * Keeps one picture cell sized and lit by how far it sits from the centre of the screen. Each
 * frame Update turns the cell's x position into an offset, and ApplyOffset sets sizes and colour
 * from it. Two flags carry state between frames: isSmall skips repeated work away from the centre,
 * and updateDetailInfo lets the popup and the callback hear of each arrival once. StartScaleUp
 * runs the opening animation and raises isScaleProcComplete, which DelayFxPlay waits for before it
 * starts the glow.
 */
#include "shop/unlock_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/resource_helper.h"
#include "foundation/table_touch_blend.h"
#include "shop/ui_popup_unlock_noti.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

// Truncates toward zero and does not limit t, so callers pass 0 to 1: 206 to 304 at 0.5 gives 255.
int Lerp(int small, int big, float t) { return small + static_cast<int>(static_cast<float>(big - small) * t); }

void Resize(engine::UIWidget* w, UnlockItem::Size small, UnlockItem::Size big, float t) {
  if (w) w->SetDimensions(Lerp(small.w, big.w, t), Lerp(small.h, big.h, t));
}

}  // namespace

// The lookup runs once, even when nodes are missing; those references stay null and are tested at
// each use. It leaves the picture at zero scale, so nothing shows until StartScaleUp or UndoScale
// runs.
void UnlockItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform& t = transform();
  texture_ = Child<engine::UITexture>(t, "Texture");
  touch_ = Child<engine::UITexture>(t, "Texture/Touch");
  shadow_ = Child<engine::UISprite>(t, "Texture/shadow");
  openFx_ = Child<engine::ParticleSystem>(t, "Texture/openFx");
  glowFx_ = Child<engine::ParticleSystem>(t, "Texture/fx_glow_square");
  area_ = gameObject()->GetComponent<engine::UIWidget>();
  if (texture_) {
    animation_ = texture_->gameObject()->GetComponent<engine::Animation>();
    // It grows to full size through its opening animation.
    texture_->transform().SetLocalScale({0, 0, 1});
  }
}

void UnlockItem::Init(UnlockItemInfo item, UIPopupUnlockNoti* popup, std::function<void()> onCenter) {
  Bind();
  info = item;
  popup_ = popup;
  onCenter_ = std::move(onCenter);
  if (touch_) touch_->gameObject()->SetActive(!item._iscard);
  if (texture_)
    texture_->SetTexture(item._iscard ? ResourceHelper::GetCardShopImage(item._id) : ResourceHelper::GetTableShopImage(item._id));
  if (!item._iscard && touch_) {
    touch_->SetTexture(ResourceHelper::GetTableEffectImage(item._id));
    SetTableTouchBlend(*touch_, item._id);
  }
  // Clearing both flags makes the next ApplyOffset do a full pass, so a cell given a new item is
  // redrawn and announced again.
  isSmall = false;
  updateDetailInfo = false;
  currentCardColor = engine::Color::white();
}

float UnlockItem::CentreOffset() const {
  // The notice's rule is written in a measure where half the design height is one unit.
  return transform().position().x / (static_cast<float>(engine::UIRoot::kDesignHeight) / 2);
}

void UnlockItem::Update() { ApplyOffset(CentreOffset()); }

// At x = 0.25, t is 0.5: the picture is 185 by 255 and its brightness 0.8. Just inside the reach t
// is about 0.4, so the width drops from about 178 to 150 as the cell leaves.
void UnlockItem::ApplyOffset(float x) {
  Bind();
  const float alpha = currentCardColor.a * color.a;
  // Written as a negation so that a NaN offset also takes the small branch.
  if (!(x > -kCentreReach && x < kCentreReach)) {
    if (isSmall) return;
    if (glowFx_) glowFx_->gameObject()->SetActive(false);
    Resize(texture_.get(), kPictureSmall, kPictureSmall, 0);
    Resize(shadow_.get(), kShadowSmall, kShadowSmall, 0);
    if (!info._iscard) Resize(touch_.get(), kGlowSmall, kGlowSmall, 0);
    Resize(area_.get(), kTouchSmall, kTouchSmall, 0);
    if (texture_) {
      const engine::Color c = currentCardColor * kDim;
      texture_->color = {c.r, c.g, c.b, alpha};
    }
    isSmall = true;
    updateDetailInfo = false;
    return;
  }
  isSmall = false;
  fs = 1 - std::fabs(2 * x);
  const float t = std::clamp(fs, 0.f, 1.f);
  Resize(texture_.get(), kPictureSmall, kPictureBig, t);
  Resize(shadow_.get(), kShadowSmall, kShadowBig, t);
  if (!info._iscard) Resize(touch_.get(), kGlowSmall, kGlowBig, t);
  Resize(area_.get(), kTouchSmall, kTouchBig, t);
  const float d = kDim + (1 - kDim) * t;
  if (texture_) texture_->color = {d * currentCardColor.r, d * currentCardColor.g, d * currentCardColor.b, alpha};
  if (updateDetailInfo) return;
  if (glowFx_) {
    glowFx_->gameObject()->SetActive(true);
    if (!glowFx_->isPlaying()) glowFx_->Play();
  }
  // Set before the calls below, so a callback that leads back here does not announce the item
  // twice.
  updateDetailInfo = true;
  if (popup_) popup_->OnCenter(info);
  if (onCenter_) onCenter_();
}

engine::Routine UnlockItem::StartScaleUp(std::function<void()> onComplete, bool fxOn) {
  Bind();
  isScaleProcComplete = false;
  if (fxOn && openFx_) {
    openFx_->gameObject()->SetActive(true);
    openFx_->Play();
    ++openFxPlays;
  }
  // The reference is tested again after each frame's wait, because it can become null while the
  // clip plays.
  if (animation_ && animation_->Play()) {
    while (animation_ && animation_->isPlaying()) co_await engine::NextFrame();
  } else if (texture_) {
    // No opening clip: the picture simply appears.
    UndoScale();
  }
  isScaleProcComplete = true;
  if (onComplete) onComplete();
}

void UnlockItem::UndoScale() {
  if (texture_) texture_->transform().SetLocalScale({1, 1, 1});
}

engine::Routine UnlockItem::DelayFxPlay() {
  while (!isScaleProcComplete) co_await engine::NextFrame();
  if (!glowFx_) co_return;
  glowFx_->gameObject()->SetActive(true);
  glowFx_->Play();
}

CARDSTEAD_REGISTER(engine::Register<UnlockItem>("UnlockItem"));

}  // namespace cardstead
