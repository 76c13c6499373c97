// A preview of every atlas laid out on the felt, for people to look at.
#pragma once

#include "atlas.hpp"

#include <filesystem>
#include <vector>

namespace artgen {

void writeContactSheet(const std::vector<Atlas>& atlases, const std::filesystem::path& file);

}  // namespace artgen
