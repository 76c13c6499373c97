/*
 * Changes the player that an earlier game run left on disk: the record is decrypted and parsed,
 * handed to the caller's edit, then encrypted again and stored under the same key. Each return of
 * false comes before the write, so a failure leaves prefs.json as it was.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "foundation/crypt_util.h"
#include "foundation/json_helper.h"
#include "foundation/test_settings.h"
#include "foundation/user_info_data.h"

namespace features_test {

// Rewrites the player saved in the data folder's prefs.json (the game must have run on it once);
// false when there is no readable player.
inline bool EditSavedPlayer(const std::filesystem::path& data,
                            const std::function<void(cardstead::UserInfoData&)>& edit) {
  nlohmann::json prefs;
  {
    // The inner block closes this reader before the same path is opened for writing at the end.
    std::ifstream in(data / "prefs.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which is_object()
    // turns away below.
    prefs = nlohmann::json::parse(in, nullptr, false);
  }
  const std::string key = cardstead::CryptUtil::GetMD5HashString("UserInfo");
  if (!prefs.is_object() || !prefs.contains(key)) return false;
  auto text = cardstead::CryptUtil::AesDecryptBase64(prefs[key].get<std::string>(), ShippedSettings().CryptDataKey);
  // Two layers are tested: the decryption may fail, and a result may still hold no text.
  if (!text || !text.value()) return false;
  auto record = cardstead::JsonHelper::DeserializeObject<cardstead::UserInfoData>(*text.value());
  if (!record) return false;
  cardstead::UserInfoData player = std::move(record).value();
  edit(player);
  auto sealed = cardstead::CryptUtil::AesEncryptBase64(cardstead::JsonHelper::SerializeObject(player),
                                                       ShippedSettings().CryptDataKey);
  if (!sealed) return false;
  prefs[key] = *sealed;
  std::ofstream(data / "prefs.json") << prefs.dump();
  return true;
}

}  // namespace features_test
