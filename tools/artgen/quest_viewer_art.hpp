#pragma once
#include <filesystem>

namespace artgen {
// UI/QuestViewer, after the story faces are written (its portraits are drawn from them).
void writeUiQuestViewer(const std::filesystem::path& root);
}  // namespace artgen
