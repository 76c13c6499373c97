/*
 * Reads a script whole, fills in the folder and writes it under the same file name; the writing
 * stream is a temporary, so the file is closed before its path is returned.
 */
#include "support/e2e_script.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace testing_support {

std::string ScriptIn(const TempDir& dir, const std::string& storedScript) {
  std::ifstream in(storedScript);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  text = std::regex_replace(text, std::regex("\\{out\\}"), dir.path().string());
  const auto file = dir.path() / std::filesystem::path(storedScript).filename();
  std::ofstream(file) << text;
  return file.string();
}

}  // namespace testing_support
