#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "foundation/unlock_item_info.h"

namespace engine {
class Animation;
class ParticleSystem;
class UISprite;
class UITexture;
class UIWidget;
}  // namespace engine

namespace cardstead {

class UIPopupUnlockNoti;

// One look of the unlock notice ("ObjectPool/UnlockItem"): grows towards the list's centre,
// brightens there, and tells the notice when it becomes the centred one.
class UnlockItem : public engine::Component {
 public:
  struct Size {
    int w, h;
  };
  // Sizes away from the centre and at it.
  static constexpr Size kPictureSmall{150, 206}, kPictureBig{220, 304};
  static constexpr Size kShadowSmall{190, 230}, kShadowBig{270, 336};
  static constexpr Size kGlowSmall{116, 116}, kGlowBig{194, 194};
  static constexpr Size kTouchSmall{100, 100}, kTouchBig{209, 380};
  // A cell this far (in the notice's width measure) from the centre is small.
  static constexpr float kCentreReach = 0.3f;
  static constexpr float kDim = 0.6f;

  UnlockItemInfo info;
  bool isSmall = false;
  bool updateDetailInfo = false;
  bool isScaleProcComplete = false;
  float fs = 0;
  engine::Color color = engine::Color::white();
  engine::Color currentCardColor = engine::Color::white();
  int openFxPlays = 0;  // read by tests

  void Init(UnlockItemInfo item, UIPopupUnlockNoti* popup, std::function<void()> onCenter);
  engine::Routine StartScaleUp(std::function<void()> onComplete, bool fxOn);
  // The picture's animation may call these at its end; nothing here does.
  void UndoScale();
  engine::Routine DelayFxPlay();

  // The cell's place across the list: 0 at the centre, about +-0.56 at the design screen's edges.
  float CentreOffset() const;
  // One frame of the size and brightness rule at offset x.
  void ApplyOffset(float x);

  engine::UITexture* picture() const { return texture_.get(); }
  engine::UITexture* glow() const { return touch_.get(); }
  engine::UISprite* shadow() const { return shadow_.get(); }
  engine::UIWidget* touchArea() const { return area_.get(); }
  engine::ParticleSystem* openFx() const { return openFx_.get(); }
  engine::ParticleSystem* glowFx() const { return glowFx_.get(); }

 protected:
  void Update() override;

 private:
  void Bind();
  bool bound_ = false;
  engine::Ref<UIPopupUnlockNoti> popup_;
  std::function<void()> onCenter_;
  engine::Ref<engine::UITexture> texture_, touch_;
  engine::Ref<engine::UISprite> shadow_;
  engine::Ref<engine::UIWidget> area_;
  engine::Ref<engine::Animation> animation_;
  engine::Ref<engine::ParticleSystem> openFx_, glowFx_;
};

}  // namespace cardstead
