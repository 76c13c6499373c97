#include "foundation/game_settings.h"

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

const GameSettings& GameSettings::Current() { return CurrentSettings(); }
void GameSettings::SetCurrent(GameSettings settings) { CurrentSettings() = std::move(settings); }

}  // namespace cardstead
