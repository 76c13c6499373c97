#include "foundation/game_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/json_util.h"
#include "engine/core/log.h"

namespace cardstead {
namespace {
GameSettings& CurrentSettings() {
  static GameSettings settings;
  return settings;
}
}  // namespace

Result<GameSettings> GameSettings::LoadFromText(std::string_view text) {
  using R = Result<GameSettings>;
  std::vector<std::string> defaulted;
  auto read = JsonHelper::DeserializeObject<GameSettings>(text, &defaulted);
  if (!read) return R::Fail(read.error());
  // Only the field is named: its value may be a key.
  for (const std::string& field : defaulted)
    engine::Log::Warning("settings: " + field + " is not of its type; its default is used");
  GameSettings s = std::move(read).value();
  const size_t n = s.CryptDataKey.size();
  if (n != 16 && n != 24 && n != 32) return R::Fail("CryptDataKey is missing, not text, or not 16, 24 or 32 bytes");
  std::erase_if(s.IntPrefsCheckKeys, [](const std::string& k) { return k.empty(); });
  if (s.IntPrefsCheckKeys.empty()) return R::Fail("IntPrefsCheckKeys holds no key");
  return R::Ok(std::move(s));
}

Result<GameSettings> GameSettings::LoadLayered(std::string_view text, std::string_view overrideText,
                                               bool* overrideAtFault) {
  if (overrideAtFault) *overrideAtFault = false;
  if (overrideText.empty()) return LoadFromText(text);
  bool baseDeep = false, overDeep = false;
  Json base = engine::ParseJson<Json>(text, &baseDeep);
  const Json over = engine::ParseJson<Json>(overrideText, &overDeep);
  if (base.is_discarded() || !base.is_object())
    return Result<GameSettings>::Fail("settings: " + (baseDeep ? engine::JsonRefusal(true) : "not a JSON object"));
  if (over.is_discarded() || !over.is_object()) {
    if (overrideAtFault) *overrideAtFault = true;
    return Result<GameSettings>::Fail("settings file: " + (overDeep ? engine::JsonRefusal(true) : "not a JSON object"));
  }
  const Json shipped = base;
  for (const auto& [key, value] : over.items()) base[key] = value;
  auto layered = LoadFromText(base.dump());
  // A value laid over the shipped ones is what made them unusable when they read alone.
  if (!layered && overrideAtFault) *overrideAtFault = static_cast<bool>(LoadFromText(shipped.dump()));
  return layered;
}

namespace {
std::string& OverrideStore() {
  static std::string text;
  return text;
}

std::string& OverridePath() {
  static std::string path;
  return path;
}
}  // namespace

Result<bool> GameSettings::SetOverrideFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  if (in && std::filesystem::is_directory(path, ec))
    return Result<bool>::Fail("cannot read the settings file " + path + ": it is a folder");
  if (!in) return Result<bool>::Fail("cannot read the settings file " + path);
  std::stringstream text;
  // Streaming an empty file fails like a read error; an empty file is its own case.
  if (in.peek() == std::ifstream::traits_type::eof()) {
    if (in.bad()) return Result<bool>::Fail("cannot read the settings file " + path);
    return Result<bool>::Fail("the settings file " + path + " is empty");
  }
  if (!(text << in.rdbuf())) return Result<bool>::Fail("cannot read the settings file " + path);
  const std::string body = text.str();
  bool tooDeep = false;
  const Json parsed = engine::ParseJson<Json>(body, &tooDeep);
  if (tooDeep) return Result<bool>::Fail("the settings file " + path + " is refused: " + engine::JsonRefusal(true));
  if (parsed.is_discarded() || !parsed.is_object())
    return Result<bool>::Fail("the settings file " + path + " is not a JSON object");
  OverrideStore() = body;
  OverridePath() = path;
  return Result<bool>::Ok(true);
}

const std::string& GameSettings::OverrideFile() { return OverridePath(); }
const std::string& GameSettings::OverrideText() { return OverrideStore(); }

const GameSettings& GameSettings::Current() { return CurrentSettings(); }
void GameSettings::SetCurrent(GameSettings settings) { CurrentSettings() = std::move(settings); }

}  // namespace cardstead
