#pragma once
#include <vector>

#include "engine/core/math.h"

namespace cardstead {

// Where the ring's slots stand: skins on arcs of six above the object, steps in a row below it.
namespace skin_layout {

// One arc of skin slots, in degrees.
struct DegreeInfo {
  float degreeMax = 0, degreeStart = 0, degreeGap = 0;
  DegreeInfo() = default;
  DegreeInfo(float max, float start, float gap) : degreeMax(max), degreeStart(start), degreeGap(gap) {}
  // The arc of `n` slots.
  explicit DegreeInfo(int n);
};

inline constexpr int kSkinsPerArc = 6;
inline constexpr int kStepSlots = 5;
inline constexpr float kSkinRadiusStart = 150, kSkinRadiusEnd = 170;
inline constexpr float kStepStartY = -70, kStepEndY = -90, kStepZ = 20, kStepPitch = 90;

// One arc per six skins, the last for the rest.
std::vector<DegreeInfo> GetSkinSlotDegree(int count);
// The angle of skin `k` among `count`.
float SkinSlotDegree(int count, int k);
// The up direction turned by `degrees` about the screen normal, at `radius`, raised by `raise`.
engine::Vector3 SkinSlotPosition(float degrees, float radius, float raise);
// The row's x of step `i` of `n` (centred on the object).
float StepSlotX(int n, int i);

}  // namespace skin_layout
}  // namespace cardstead
