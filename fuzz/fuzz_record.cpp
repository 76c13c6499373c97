// The record decoder: a stored entry (Base64 of the AES cipher text) into the player's record.
// Each input is tried twice: as the stored entry itself, and as the record's JSON enciphered with
// the key, so that the JSON reader sees inputs the cipher would never let through by chance.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "foundation/crypt_util.h"
#include "foundation/encrypted_prefs.h"
#include "fuzz_support.h"
#include "foundation/json_helper.h"
#include "foundation/user_info_data.h"

using cardstead::EncryptedPrefs;
using cardstead::UserInfoData;

namespace {

void Decode(const std::string& stored) {
  engine::Prefs::SetString(EncryptedPrefs::StoredKey("UserInfo"), stored);
  // The hub's read, which names each field read as its default.
  std::vector<std::string> defaulted;
  auto loaded = EncryptedPrefs::LoadRecord<UserInfoData>("UserInfo", &defaulted);
  FUZZ_CHECK(engine::Prefs::GetString(EncryptedPrefs::StoredKey("UserInfo")) == stored);
  if (!loaded) {
    FUZZ_CHECK(!loaded.error().empty());
    return;
  }
  for (const std::string& field : defaulted) FUZZ_CHECK(!field.empty());
  FUZZ_CHECK(loaded.value().has_value());
  // What was read saves and reads back the same.
  const std::string json = cardstead::JsonHelper::SerializeObject(*loaded.value());
  auto again = cardstead::JsonHelper::DeserializeObject<UserInfoData>(json);
  FUZZ_CHECK(again);
  FUZZ_CHECK(cardstead::JsonHelper::SerializeObject(again.value()) == json);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  fuzz_support::UseShippedSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  Decode(input);
  if (auto cipher = cardstead::CryptUtil::AesEncryptBase64(input, cardstead::GameSettings::Current().CryptDataKey))
    Decode(*cipher);
  return 0;
}
