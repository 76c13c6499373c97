#include "foundation/encrypted_prefs.h"

#include "engine/core/prefs.h"
#include "foundation/game_settings.h"

namespace cardstead {

bool EncryptedPrefs::SetPrefsDataString(std::string_view keyName, const std::optional<std::string>& data) {
  if (!data || data->empty()) return false;
  return SetPrefsDataBytes(keyName, ToBytes(*data));
}

bool EncryptedPrefs::StorePrefsDataBytes(std::string_view keyName, const Bytes& bytes) {
  auto cipher = CryptUtil::AesEncrypt(bytes, GameSettings::Current().CryptDataKey, 128);
  if (!cipher) return false;
  engine::Prefs::SetString(StoredKey(keyName), CryptUtil::Base64Encode(cipher.value()));
  return true;
}

bool EncryptedPrefs::SetPrefsDataBytes(std::string_view keyName, const Bytes& bytes) {
  return StorePrefsDataBytes(keyName, bytes) && engine::Prefs::Save();
}

Result<std::optional<Bytes>> EncryptedPrefs::GetPrefsDataBytes(std::string_view keyName) {
  using R = Result<std::optional<Bytes>>;
  const std::string key = StoredKey(keyName);
  if (!engine::Prefs::HasKey(key)) return R::Ok(std::nullopt);
  const std::string stored = engine::Prefs::GetString(key);
  auto raw = CryptUtil::Base64Decode(stored);
  if (!raw) return R::Fail(std::string(keyName) + ": " + raw.error());
  auto plain = CryptUtil::AesDecrypt(raw.value(), GameSettings::Current().CryptDataKey, 128);
  if (!plain) return R::Fail(std::string(keyName) + ": " + plain.error());
  return R::Ok(std::move(plain).value());
}

Result<std::optional<std::string>> EncryptedPrefs::GetPrefsDataString(std::string_view keyName) {
  using R = Result<std::optional<std::string>>;
  auto bytes = GetPrefsDataBytes(keyName);
  if (!bytes) return R::Fail(bytes.error());
  if (!bytes.value()) return R::Ok(std::nullopt);
  return R::Ok(FromBytes(*bytes.value()));
}

void EncryptedPrefs::DeletePrefsData(std::string_view keyName) { engine::Prefs::DeleteKey(StoredKey(keyName)); }

}  // namespace cardstead
