#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_helper.h"
#include "foundation/result.h"

namespace cardstead {

// Keys the build ships with, read at start-up from the settings resource
// "Settings/GameSettings" (data/Settings/GameSettings.json), their only source: the program holds
// no key of its own, and start-up stops when the resource is missing or unusable.
// Nothing logs these values.
struct GameSettings {
  // Cipher key of the encrypted record entries and of the cloud copy; 16, 24 or 32 characters.
  std::string CryptDataKey;
  // Keys of the tamper check of integer preferences. The first signs new values; a value signed with
  // any of them is accepted, so a key can be rotated without losing stored values.
  std::vector<std::string> IntPrefsCheckKeys;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("CryptDataKey", &GameSettings::CryptDataKey),
                           Field("IntPrefsCheckKeys", &GameSettings::IntPrefsCheckKeys));
  }

  static constexpr std::string_view kResourcePath = "Settings/GameSettings";

  // An error value, naming the field but never a value, for text that is not JSON, a cipher key
  // that is missing or not 16, 24 or 32 bytes, or no check key that is not empty. Empty check keys
  // are dropped; unknown fields are ignored.
  static Result<GameSettings> LoadFromText(std::string_view text);

  // The settings in force. Empty, and so unusable, until start-up reads the resource.
  static const GameSettings& Current();
  static void SetCurrent(GameSettings settings);
};

}  // namespace cardstead
