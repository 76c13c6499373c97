/*
 * Stores each integer beside a signature of its name and value, and checks that signature on
 * reading. Writing signs with the first active key while reading accepts any of them, so a new key
 * can go in front as long as the older ones stay in the list. With no active key nothing is
 * written and reads give the default.
 */
#include "foundation/secure_int_prefs.h"

#include "engine/core/prefs.h"
#include "foundation/crypt_util.h"
#include "foundation/game_settings.h"

namespace cardstead {
namespace {

std::vector<std::string>& Keys() {
  static std::vector<std::string> keys;
  return keys;
}
const std::vector<std::string>& ActiveKeys() {
  // Keys set by the app come first; if none were set, or all were empty, the settings' list is
  // used.
  return Keys().empty() ? GameSettings::Current().IntPrefsCheckKeys : Keys();
}
// The name gold with the value 5 signs the text "4:gold=5".
std::string Check(const std::string& checkKey, const std::string& key, int value) {
  // The name goes in length-prefixed so that no two (name, value) pairs sign the same text.
  return CryptUtil::HmacSha256Hex(checkKey, std::to_string(key.size()) + ":" + key + "=" + std::to_string(value));
}

}  // namespace

void SecureIntPrefs::SetCheckKeys(std::vector<std::string> keys) {
  std::erase_if(keys, [](const std::string& k) { return k.empty(); });
  Keys() = std::move(keys);
}

void SecureIntPrefs::SetInt(const std::string& key, int value) {
  const auto& keys = ActiveKeys();
  if (keys.empty()) return;
  engine::Prefs::SetInt(key, value);
  engine::Prefs::SetString(CheckKeyName(key), Check(keys.front(), key, value));
}

int SecureIntPrefs::GetInt(const std::string& key, int defaultValue) {
  if (!engine::Prefs::HasKey(key)) return defaultValue;
  const int value = engine::Prefs::GetInt(key, defaultValue);
  const std::string stored = engine::Prefs::GetString(CheckKeyName(key));
  for (const auto& checkKey : ActiveKeys())
    if (stored == Check(checkKey, key, value)) return value;
  return defaultValue;
}

// Tells only that a value is stored; GetInt may still answer the default for it.
bool SecureIntPrefs::HasKey(const std::string& key) { return engine::Prefs::HasKey(key); }

void SecureIntPrefs::DeleteKey(const std::string& key) {
  engine::Prefs::DeleteKey(key);
  engine::Prefs::DeleteKey(CheckKeyName(key));
}

}  // namespace cardstead
