#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
}

namespace cardstead {

// Keeps a scene camera on the 640 x 1136 design area at a fixed orthographic size: screens wider
// than the design get a centred band of its proportions, taller ones the whole screen. Re-fits
// when the screen size changes.
class CameraResolution : public engine::Component {
 public:
  static constexpr int DevWidth = 640;
  static constexpr int DevHeight = 1136;
  static constexpr float AspectScreenRate = 1.1833f;
  enum class CameraMode : int32_t { FixedWidth = 0 };

  CameraMode mode = CameraMode::FixedWidth;
  engine::Ref<engine::Camera> myCamera;
  float devAspect = 0.5633803f;
  float devOrthographic = 5.68f;
  float currentAspect = 0;
  int32_t lastScreenWidth = 0;
  int32_t lastScreenHeight = 0;
  static inline float targetOrthographic = 5.68f;

  void SetResolutionCamera();
  engine::Routine CheckScreenSize();
  static float GetAspectScreen();
  // The viewport, in fractions of the screen, for a screen of that size.
  static engine::Rect ViewportFor(int width, int height, float devAspect);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace cardstead
