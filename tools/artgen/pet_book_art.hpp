#pragma once
#include <filesystem>

namespace artgen {
// UI/PetBook: the book's pets list and detail, the pet tour's guide, the special mission screens.
// SpecialMission/<res>: the special missions' reward pictures, from the mission table in `tables`.
void writeUiPetBook(const std::filesystem::path& root, const std::filesystem::path& tables);
}  // namespace artgen
