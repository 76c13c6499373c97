#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/record_enums.h"
#include "online/remote_config_records.h"

namespace cardstead {

// What the grade and streak reward popup shows for one pending reward, made by the online
// database from its remote tables.
struct GradeRewardPopupInfo {
  std::optional<GradeReward> data;  // none: no reward configured for the grade
  std::optional<std::string> gradeName, textureId, levelbgId, logoId;
  int32_t levelId = 0;
  Grade grade = Grade::BRONZE;
};

struct GradeLevelupRewardPopupInfo {
  int32_t itemCount = 0;
  std::optional<std::string> gradeName, textureId, levelbgId, logoId;
  int32_t levelId = 0;
  Grade grade = Grade::BRONZE;
};

struct WinsinarowRewardPopupInfo {
  std::optional<WinsInaRowReward> data;
  int32_t winsInaRow = 0;
};

}  // namespace cardstead
