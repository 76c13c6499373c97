/*
 * Turns a slot count and index into angles and positions: skins fan out from left to right above
 * the object, steps stand in a centred row.
 */
#include "farm/skin/skin_layout.h"

#include <algorithm>
#include <cmath>

namespace cardstead::skin_layout {

// Three slots give 60, 30 and 30, so they stand at 30, 0 and -30 degrees.
DegreeInfo::DegreeInfo(int n) {
  if (n < 2) degreeMax = 0;
  else if (n == 2) degreeMax = 40;
  else if (n == 3) degreeMax = 60;
  else if (n == 4) degreeMax = 90;
  else if (n == 5) degreeMax = 120;
  else if (n == 6) degreeMax = 170;
  else degreeMax = 150;
  degreeStart = degreeMax / 2;
  degreeGap = degreeMax / static_cast<float>(std::max(n - 1, 1));
}

std::vector<DegreeInfo> GetSkinSlotDegree(int count) {
  std::vector<DegreeInfo> arcs;
  if (count <= 0) return arcs;
  for (int i = 0; i < count / kSkinsPerArc; ++i) arcs.emplace_back(170.0f, 85.0f, 34.0f);
  if (const int rest = count % kSkinsPerArc; rest > 0) arcs.emplace_back(rest);
  return arcs;
}

float SkinSlotDegree(int count, int k) {
  const std::vector<DegreeInfo> arcs = GetSkinSlotDegree(count);
  const int arc = k / kSkinsPerArc;
  if (k < 0 || arc >= static_cast<int>(arcs.size())) return 0;
  const DegreeInfo& d = arcs[static_cast<size_t>(arc)];
  // Of eight skins, k = 7 is the second on an arc of two: 20 - 40 = -20 degrees.
  return d.degreeStart - d.degreeGap * static_cast<float>(k % kSkinsPerArc);
}

engine::Vector3 SkinSlotPosition(float degrees, float radius, float raise) {
  const float rad = degrees * 3.14159265358979f / 180.0f;
  return {-std::sin(rad) * radius, std::cos(rad) * radius + raise, 0};
}

float StepSlotX(int n, int i) {
  // Four steps start at -90 - 45 = -135, five at -180 with the third on 0.
  const float a = (n % 2 == 1) ? -static_cast<float>(n / 2) * kStepPitch
                               : -static_cast<float>(n / 2 - 1) * kStepPitch - kStepPitch / 2;
  return a + kStepPitch * static_cast<float>(i);
}

}  // namespace cardstead::skin_layout
