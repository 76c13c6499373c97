#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "foundation/game_enums.h"
#include "foundation/shared_records.h"
#include "ui/ui_kit.h"

namespace cardstead {

// The lobby counter icon a granted kind flies to, its fly-in sprite, and its counter's refresh.
engine::Vector3 CounterTarget(ITEM_TYPE type);
std::string CounterSprite(ITEM_TYPE type);
// Shows `count` on the kind's lobby counter with its count-up and plays the counter's effect.
void ShowCounter(ITEM_TYPE type, int32_t count);

// Flies one pooled icon from `start` to the kind's lobby counter, from `startSize` down to 30 x 30,
// and calls `onArrived` when it lands (not when its owner is gone).
void FlyToCounter(engine::Transform* parent, ITEM_TYPE type, const std::string& sprite, engine::Vector3 start,
                  Dimension startSize, std::function<void()> onArrived);

}  // namespace cardstead
