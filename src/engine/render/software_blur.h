#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/software_raster.h"

namespace engine {

// Blurs an RGBA picture in place, the headless half of the backdrop blur. The picture is halved,
// box-blurred across and down `passes` times with a radius that follows the strength (fractional
// radii weigh the outermost taps, so a tweened strength changes smoothly) and filtered back up.
// Low strengths also mix the result with the sharp picture, so 0+ starts from the sharp frame.
// The scratch buffers are kept between frames.
class SoftwareBlur {
 public:
  // Box radius at strength 1, in frame pixels for every 1136 pixels of frame height (the design
  // height: the blur looks the same on every screen).
  static constexpr float kFullRadius = 12;

  // strength 0..1 (0 or less leaves the picture alone), passes 1..8.
  void Apply(const PixelRect& target, float strength, int passes);

 private:
  void Halve(const PixelRect& target);
  void BlurRows(float radius);
  void BlurColumns(float radius);
  void Restore(const PixelRect& target, uint32_t mix);

  int w_ = 0, h_ = 0;               // the halved picture
  std::vector<uint8_t> small_;      // halved picture, RGBA
  std::vector<uint8_t> spare_;      // the column pass's output
  std::vector<int32_t> line_;       // one padded row, four channels
  std::vector<uint32_t> sums_;      // the column pass's running sums
  std::vector<uint16_t> restoreLine_;  // Restore: two halved rows mixed, edges repeated
};

}  // namespace engine
