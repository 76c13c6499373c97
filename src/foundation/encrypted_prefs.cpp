/*
 * Moves records between memory and the engine's preferences: a write enciphers the bytes, encodes
 * them as Base64 and stores them under the hashed key, and a read undoes those steps in reverse.
 * The text functions wrap the byte functions, so both share one stored form. KeepAside works on
 * the raw stored value instead and never deciphers it, which lets it copy an entry that the read
 * path rejects.
 */
#include "foundation/encrypted_prefs.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/core/prefs.h"
#include "foundation/game_settings.h"

namespace cardstead {

bool EncryptedPrefs::SetPrefsDataString(std::string_view keyName, const std::optional<std::string>& data) {
  // Only the text path refuses empty input; the byte functions pass an empty buffer on to the
  // cipher.
  if (!data || data->empty()) return false;
  return SetPrefsDataBytes(keyName, ToBytes(*data));
}

bool EncryptedPrefs::StorePrefsDataBytes(std::string_view keyName, const Bytes& bytes) {
  auto cipher = CryptUtil::AesEncrypt(bytes, GameSettings::Current().CryptDataKey, 128);
  // Returning before SetString leaves the previous entry in place when enciphering fails.
  if (!cipher) return false;
  engine::Prefs::SetString(StoredKey(keyName), CryptUtil::Base64Encode(cipher.value()));
  return true;
}

bool EncryptedPrefs::SetPrefsDataBytes(std::string_view keyName, const Bytes& bytes) {
  // A failed store short-circuits, so nothing is flushed for it.
  return StorePrefsDataBytes(keyName, bytes) && engine::Prefs::Save();
}

Result<std::optional<Bytes>> EncryptedPrefs::GetPrefsDataBytes(std::string_view keyName) {
  using R = Result<std::optional<Bytes>>;
  const std::string key = StoredKey(keyName);
  // Asking for the key first keeps a missing entry, which is a normal answer, apart from a present
  // one that fails to decode.
  if (!engine::Prefs::HasKey(key)) return R::Ok(std::nullopt);
  const std::string stored = engine::Prefs::GetString(key);
  auto raw = CryptUtil::Base64Decode(stored);
  // Errors carry the logical name, because the stored key is only a hash.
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

namespace {
// The counter of a backup key under `prefix`, or none for any other key.
std::optional<uint64_t> CopyNumber(const std::string& key, const std::string& prefix) {
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  uint64_t n = 0;
  const char* begin = key.data() + prefix.size();
  auto [end, ec] = std::from_chars(begin, key.data() + key.size(), n);
  // The digits must run to the end of the key or to a '-': after the prefix, "12-2024" gives 12,
  // while "12x", "-12" and a number too large for 64 bits give none.
  if (ec != std::errc() || end == begin || (end != key.data() + key.size() && *end != '-')) return std::nullopt;
  return n;
}
std::string CopyPrefix(std::string_view keyName) { return EncryptedPrefs::StoredKey(keyName) + ".unreadable-"; }
}  // namespace

std::vector<std::string> EncryptedPrefs::KeptCopies(std::string_view keyName) {
  const std::string prefix = CopyPrefix(keyName);
  std::vector<std::pair<uint64_t, std::string>> copies;
  for (std::string& key : engine::Prefs::Store().Keys())
    if (auto n = CopyNumber(key, prefix)) copies.emplace_back(*n, std::move(key));
  // Sorting by the parsed number puts copy 10 after copy 9, which plain text order would reverse.
  std::sort(copies.begin(), copies.end());
  std::vector<std::string> keys;
  for (auto& [n, key] : copies) keys.push_back(std::move(key));
  return keys;
}

std::optional<std::string> EncryptedPrefs::KeepAside(std::string_view keyName) {
  engine::PrefsStore& store = engine::Prefs::Store();
  std::optional<nlohmann::json> value = store.GetValue(StoredKey(keyName));
  if (!value) return std::nullopt;
  const std::string prefix = CopyPrefix(keyName);
  std::vector<std::string> kept = KeptCopies(keyName);
  // The last kept key has the highest counter, and trimming starts at the front, so with copies 3
  // to 7 the next is 8. The dereference relies on KeptCopies returning only keys that CopyNumber
  // accepts.
  const uint64_t next = kept.empty() ? 1 : *CopyNumber(kept.back(), prefix) + 1;
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
  const std::string key = prefix + std::to_string(next) + "-" + stamp;
  store.SetValue(key, std::move(*value));
  kept.push_back(key);
  // With six keys and a limit of five, only index 0 satisfies i + 5 < 6. Adding rather than
  // subtracting avoids unsigned wrap-around when fewer than five exist.
  for (size_t i = 0; i + kKeptCopies < kept.size(); ++i) store.DeleteKey(kept[i]);
  return key;
}

}  // namespace cardstead
