#pragma once
#include <filesystem>
#include <vector>

#include "atlas.hpp"

namespace artgen {
// UI/MissionManage, after the atlases whose item sprites its reward icons are composed from.
void writeUiMissionManage(const std::filesystem::path& root, const std::vector<Atlas>& atlases);
}  // namespace artgen
