/*
 * Finds resource files under a list of root folders, reads them and trims the cache of loaded
 * assets. A load goes from the asset type's LoadResource to ReadFile and on to Locate, and null
 * travels back when no file is found or opened. Instances also form a chain: the newest becomes
 * current, and destroying it brings back the one before.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
namespace {
Resources*& CurrentResources() {
  static Resources* current = nullptr;
  return current;
}
// Resource paths are relative and stay inside their root.
bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  // Compares whole path parts, so a/../b is refused while a name such as a..b passes.
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}
}  // namespace

Resources::Resources(std::vector<fs::path> roots) : roots_(std::move(roots)), previous_(CurrentResources()) { CurrentResources() = this; }

Resources::~Resources() {
  if (CurrentResources() == this) CurrentResources() = previous_;
}

Resources* Resources::current() { return CurrentResources(); }

const std::vector<std::string>& Resources::TextExtensions() {
  static const std::vector<std::string> ext{".json", ".txt", ".bytes", ""};
  return ext;
}

std::optional<fs::path> Resources::Locate(std::string_view path, const std::vector<std::string>& extensions) const {
  if (!SafeRelative(path)) return std::nullopt;
  std::error_code ec;
  // Roots count before extensions: with the text list, deal.txt in the first root wins over
  // deal.json in the second.
  for (const auto& root : roots_)
    for (const auto& ext : extensions) {
      fs::path candidate = root / (std::string(path) + ext);
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view path, const std::vector<std::string>& extensions) const {
  auto file = Locate(path, extensions);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file still gives an empty string, which callers can tell from the nullopt of a
  // missing one.
  text << in.rdbuf();
  return std::move(text).str();
}

void Resources::Unload(std::string_view path) {
  std::erase_if(cache_, [&](const auto& entry) { return entry.first.first == path; });
}

void Resources::UnloadUnused() {
  // An atlas holds its texture: dropping one can leave the other unheld, so repeat until stable.
  for (size_t before = 0; before != cache_.size();) {
    before = cache_.size();
    // A count of one means the cache is the sole holder. With an unused atlas and its texture, one
    // pass may drop only the atlas, the next drops the texture, and a last one finds the size
    // unchanged.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
}

std::shared_ptr<TextAsset> TextAsset::LoadResource(Resources& resources, std::string_view path) {
  auto text = resources.ReadFile(path, Resources::TextExtensions());
  if (!text) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  asset->text = std::move(*text);
  return asset;
}

std::shared_ptr<BinaryAsset> BinaryAsset::LoadResource(Resources& resources, std::string_view path) {
  // The .bytes file goes first because the text list would let a .json or .txt file of the same
  // name hide it.
  auto text = resources.ReadFile(path, {".bytes", ""});
  if (!text) text = resources.ReadFile(path, Resources::TextExtensions());
  if (!text) return nullptr;
  auto asset = std::make_shared<BinaryAsset>();
  asset->bytes.assign(text->begin(), text->end());
  return asset;
}

}  // namespace engine
