#pragma once
#include <string>
#include <vector>

namespace cardstead {

// Integer preferences with a tamper check. The value is kept in plain under its own name; beside it,
// under "<name>#chk", a keyed hash (HMAC-SHA256) over the name and the value. A value whose check
// does not match under any check key reads as the caller's default.
class SecureIntPrefs {
 public:
  // The check keys, handed over by the app at start-up (from the settings resource).
  static void SetCheckKeys(std::vector<std::string> keys);

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);

  static std::string CheckKeyName(const std::string& key) { return key + "#chk"; }
};

}  // namespace cardstead
