#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/shared_records.h"

namespace cardstead {

// The view of one level id, made fresh on every request from the level table.
struct GradeInfo {
  int32_t id = 0;
  Grade grade = Grade::BRONZE;
  int32_t level = 0;  // the row's place inside its grade
  int32_t requireExpForNextLevel = 0;
  bool canLevelUp = false;
  bool existNextLevel = false;
};

// One item kind a level-up reward flies to its counter.
struct LEVELUP_ITEM_INFO {
  ITEM_TYPE type = ITEM_TYPE::NONE;
  int32_t count = 0;
  engine::Vector3 startPos{};
  Dimension startDimension{};
};

}  // namespace cardstead
