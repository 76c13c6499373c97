#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// The standard easing shapes; each maps progress 0..1 to eased progress with f(0)=0, f(1)=1.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Eased progress at `t`; t is clamped to 0..1 and the ends are exact.
float Evaluate(Ease ease, float t);

// Every ease, in declaration order, for tables and data files.
std::span<const Ease> AllEases();
// The ease's name as written in the enum ("OutBack").
std::string_view EaseName(Ease ease);
// Reads a name as written by EaseName; none for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
