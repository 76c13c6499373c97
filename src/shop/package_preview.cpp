/*
 * Draws the random faces of the preview cards and sizes the preview's pattern to its sprite.
 */
#include "shop/package_preview.h"

#include <cstddef>

#include "engine/core/random.h"

namespace cardstead {

std::vector<PreviewFace> ShuffleDeckFaces(int count) {
  std::vector<CGCARD_SHAPE> suits = {CGCARD_SHAPE::CLOVER, CGCARD_SHAPE::DIAMOND, CGCARD_SHAPE::HEART, CGCARD_SHAPE::SPADE};
  std::vector<int> numbers = {1, engine::Random::Range(11, 14), engine::Random::Range(11, 14), engine::Random::Range(2, 11)};
  std::vector<PreviewFace> faces;
  // `h` is the next open index, `g` the gap after it: 2, 2+3=5, 5+4=9, 9+5=14.
  int h = 2, g = 3;
  for (int i = 0; i < count; ++i) {
    PreviewFace face;
    if (i == h && !suits.empty() && !numbers.empty()) {
      const std::size_t s = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(suits.size())));
      const std::size_t n = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(numbers.size())));
      face.shape = suits[s];
      face.number = numbers[n];
      face.open = true;
      // Erasing the drawn entries keeps a suit from coming twice and uses each number slot once,
      // though both 11..13 slots may hold the same number.
      suits.erase(suits.begin() + static_cast<long>(s));
      numbers.erase(numbers.begin() + static_cast<long>(n));
      face.order = count - i;
      h += g;
      ++g;
    } else if (i != h) {
      face.order = count - i;
    }
    faces.push_back(face);
  }
  return faces;
}

PatternSize PreviewPatternSize(int width, int height) {
  if (height <= 0) return {360, 360};
  // 720 x 480 gives 540 wide, 400 x 800 gives 180; the fraction is cut off.
  if (width >= 360) return {static_cast<int>(static_cast<float>(width) / static_cast<float>(height) * 360.0f), 360};
  return {360, 360};
}

}  // namespace cardstead
