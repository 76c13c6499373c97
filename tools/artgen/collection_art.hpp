#pragma once
#include <filesystem>

namespace artgen {
// UI/Collection: the collection book's frames, menus, entry frames, marks, collection icons and
// banners, and the season coins its prices show.
void writeUiCollection(const std::filesystem::path& root);
}  // namespace artgen
