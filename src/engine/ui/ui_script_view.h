#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// Where a driver script taps a UI object: the centre of its widget (or its position) in screen
// pixels. None for an object that is not under a UI root, so other locators can answer.
std::optional<Vector2> UIScreenPointOf(GameObject& object);

// What an object dump shows of a UI object: its widget's size, depth and final alpha, a
// label's text, a panel's depth and alpha. Objects without UI components are left alone.
void DescribeUIObject(GameObject& object, nlohmann::json& entry);

}  // namespace engine
