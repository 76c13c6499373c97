#include "foundation/game_settings.h"

#include <fstream>
#include <sstream>

namespace cardstead {
namespace {
GameSettings& CurrentSettings() {
  static GameSettings settings;
  return settings;
}
}  // namespace

Result<GameSettings> GameSettings::LoadFromText(std::string_view text) {
  using R = Result<GameSettings>;
  auto read = JsonHelper::DeserializeObject<GameSettings>(text);
  if (!read) return R::Fail(read.error());
  GameSettings s = std::move(read).value();
  const size_t n = s.CryptDataKey.size();
  if (n != 16 && n != 24 && n != 32) return R::Fail("CryptDataKey is missing, not text, or not 16, 24 or 32 bytes");
  std::erase_if(s.IntPrefsCheckKeys, [](const std::string& k) { return k.empty(); });
  if (s.IntPrefsCheckKeys.empty()) return R::Fail("IntPrefsCheckKeys holds no key");
  return R::Ok(std::move(s));
}

Result<GameSettings> GameSettings::LoadLayered(std::string_view text, std::string_view overrideText) {
  if (overrideText.empty()) return LoadFromText(text);
  Json base = Json::parse(text.begin(), text.end(), nullptr, false);
  const Json over = Json::parse(overrideText.begin(), overrideText.end(), nullptr, false);
  if (base.is_discarded() || !base.is_object()) return Result<GameSettings>::Fail("settings: not a JSON object");
  if (over.is_discarded() || !over.is_object()) return Result<GameSettings>::Fail("settings file: not a JSON object");
  for (const auto& [key, value] : over.items()) base[key] = value;
  return LoadFromText(base.dump());
}

namespace {
std::string& OverrideStore() {
  static std::string text;
  return text;
}
}  // namespace

Result<bool> GameSettings::SetOverrideFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (!in || !(text << in.rdbuf())) return Result<bool>::Fail("cannot read the settings file " + path);
  const std::string body = text.str();
  const Json parsed = Json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object())
    return Result<bool>::Fail("the settings file " + path + " is not a JSON object");
  OverrideStore() = body;
  return Result<bool>::Ok(true);
}

const std::string& GameSettings::OverrideText() { return OverrideStore(); }

const GameSettings& GameSettings::Current() { return CurrentSettings(); }
void GameSettings::SetCurrent(GameSettings settings) { CurrentSettings() = std::move(settings); }

}  // namespace cardstead
