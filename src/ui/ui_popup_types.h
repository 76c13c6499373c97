#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace cardstead {

// How a popup was answered.
enum class UIPopupMsg : int32_t { Ok = 0, Cancel = 1, Custom = 2 };
// The message box's button layout.
enum class UIPopupPrefab : int32_t { Ok = 0, OkCancel = 1, None = 2 };
enum class EFFECT : int32_t;

// A popup's open and close animation.
enum class UIPopupTween : int32_t { None = 0, Tween = 1, SlideInLeft = 2, SlideInRight = 3, SlideInBottom = 4, TweenAlpha = 5 };

// Templates write these by name or by number; anything else keeps the field's default.
void from_json(const nlohmann::json& j, UIPopupTween& v);
void from_json(const nlohmann::json& j, UIPopupMsg& v);
void from_json(const nlohmann::json& j, UIPopupPrefab& v);
// A popup's opening sound, by effect name or number.
void from_json(const nlohmann::json& j, EFFECT& v);

}  // namespace cardstead
