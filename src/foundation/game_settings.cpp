#include "foundation/game_settings.h"

namespace cardstead {
namespace {
GameSettings& CurrentSettings() {
  static GameSettings settings;
  return settings;
}
}  // namespace

Result<GameSettings> GameSettings::LoadFromText(std::string_view text) {
  auto read = JsonHelper::DeserializeObject<GameSettings>(text);
  if (!read) return Result<GameSettings>::Fail("settings: " + read.error());
  GameSettings s = std::move(read).value();
  const GameSettings defaults;
  const size_t n = s.CryptDataKey.size();
  if (n != 16 && n != 24 && n != 32) s.CryptDataKey = defaults.CryptDataKey;
  std::erase_if(s.IntPrefsCheckKeys, [](const std::string& k) { return k.empty(); });
  if (s.IntPrefsCheckKeys.empty()) s.IntPrefsCheckKeys = defaults.IntPrefsCheckKeys;
  return Result<GameSettings>::Ok(std::move(s));
}

const GameSettings& GameSettings::Current() { return CurrentSettings(); }
void GameSettings::SetCurrent(GameSettings settings) { CurrentSettings() = std::move(settings); }

}  // namespace cardstead
