#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_helper.h"
#include "foundation/result.h"

namespace cardstead {

// Keys the build ships with, read at start-up from the settings resource
// "Settings/GameSettings" (data/Settings/GameSettings.json). The built-in defaults are the shipped
// values, so a store written with them stays readable when the resource is missing.
// Nothing logs these values.
struct GameSettings {
  // Cipher key of the encrypted record entries and of the cloud copy; 16 characters (AES-128).
  std::string CryptDataKey = "8Rbe&*3Pqowut^?%";
  // Keys of the tamper check of integer preferences. The first signs new values; a value signed with
  // any of them is accepted, so a key can be rotated without losing stored values.
  std::vector<std::string> IntPrefsCheckKeys = {"cs-int-prefs-1:Vq7#Lm2!Tz9@Hx4$"};

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("CryptDataKey", &GameSettings::CryptDataKey),
                           Field("IntPrefsCheckKeys", &GameSettings::IntPrefsCheckKeys));
  }

  static constexpr std::string_view kResourcePath = "Settings/GameSettings";

  // Missing keys keep the defaults; a key of the wrong kind or unusable value (a cipher key that is
  // not 16, 24 or 32 bytes, an empty check-key list) keeps its default too. Bad JSON is an error value.
  static Result<GameSettings> LoadFromText(std::string_view text);

  // The settings in force. Starts as the defaults; the app's start-up replaces them.
  static const GameSettings& Current();
  static void SetCurrent(GameSettings settings);
};

}  // namespace cardstead
