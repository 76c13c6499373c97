#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/date_time.h"

namespace engine {
class Camera;
class GameObject;
class Texture;
}  // namespace engine

namespace cardstead {

struct RectF {
  float x = 0, y = 0, width = 0, height = 0;  // y is the top edge; the rectangle extends downwards
};
struct BoundsF {
  float cx = 0, cy = 0, cz = 0;  // centre
  float ex = 0, ey = 0, ez = 0;  // half-extents
};

// Small stateless helpers shared by screens.
class UtilityTools {
 public:
  // `index` wrapped into 0 .. maxCount - 1; a maxCount of 0 answers `index`.
  static int32_t GetLoopIndex(int32_t index, int32_t maxCount);
  // Destroys every child of `obj` (at the end of the frame), last child first.
  static void DestroyChild(engine::GameObject* obj);
  // Routines: at the end of the frame, render the camera(s) once into a picture of that size and
  // hand it to onComplete; the caller owns the picture.
  using CaptureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
  static engine::Routine ScreenCaptureCamera(engine::Camera* targetCamera, int targetWidth, int targetHeight,
                                             CaptureCallback onComplete);
  static engine::Routine ScreenCaptureCamera(std::vector<engine::Camera*> cameraList, int targetWidth,
                                             int targetHeight, CaptureCallback onComplete);
  // The Hangul syllable of the given jamo indexes; none when the code falls outside 16 bits.
  static std::optional<char16_t> GetKoreanCharacter(int32_t charFirst, int32_t charMIddle, int32_t charLast);
  // Overlap tests in which touching edges count as overlapping.
  static bool RectContains(const RectF& rect1, const RectF& rect2);
  static bool BoundsContains(const BoundsF& bounds1, const BoundsF& bounds2);

  static int64_t CurrentTimeStamp();
  static int32_t CurrentTimeStampToInt();
  static DateTime ConvertFromUnixTimestamp(int64_t timestamp);
  // A date not marked UTC counts as device local time.
  static int64_t ConvertToUnixTimestamp(const DateTime& date);

  // Steps through an enumeration's declared values (passed in any order); they are taken in
  // ascending order of their values read as unsigned. An undeclared value steps to the first
  // (next) or the last (previous) value.
  template <class E>
  static E NextEnum(E value, std::span<const E> declared) {
    auto sorted = Sorted(declared);
    if (sorted.empty()) return value;
    auto it = std::find(sorted.begin(), sorted.end(), value);
    if (it == sorted.end() || it + 1 == sorted.end()) return sorted.front();
    return *(it + 1);
  }
  template <class E>
  static E PrevEnum(E value, std::span<const E> declared) {
    auto sorted = Sorted(declared);
    if (sorted.empty()) return value;
    auto it = std::find(sorted.begin(), sorted.end(), value);
    if (it == sorted.end() || it == sorted.begin()) return sorted.back();
    return *(it - 1);
  }

 private:
  template <class E>
  static std::vector<E> Sorted(std::span<const E> declared) {
    std::vector<E> v(declared.begin(), declared.end());
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::stable_sort(v.begin(), v.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    return v;
  }
};

}  // namespace cardstead
