#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/crypt_util.h"
#include "foundation/json_helper.h"
#include "foundation/result.h"

namespace cardstead {

// Whole records stored as single enciphered entries of the engine's preferences:
//   key   = lower-case hex MD5 of the UTF-8 logical name ("UserInfo" ...)
//   value = Base64(AES-CBC, zero IV, PKCS7, key CryptDataKey) of the record's UTF-8 JSON.
// No header, version or checksum; the same text always stores the same value. The table store
// offers these operations under the same names.
class EncryptedPrefs {
 public:
  static std::string StoredKey(std::string_view keyName) { return CryptUtil::GetMD5HashString(keyName); }

  // Absent or empty text is never written: the entry keeps its value. Answers whether the entry
  // was written and flushed.
  static bool SetPrefsDataString(std::string_view keyName, const std::optional<std::string>& data);
  static bool SetPrefsDataBytes(std::string_view keyName, const Bytes& bytes);
  // The same, leaving the flush to the caller (several entries written at once, or measured alone).
  static bool StorePrefsDataBytes(std::string_view keyName, const Bytes& bytes);

  // Ok(none) when there is no entry; an error value when the entry is not Base64 or its cipher text
  // is not whole blocks or has bad padding. A failed read changes nothing in the store.
  static Result<std::optional<std::string>> GetPrefsDataString(std::string_view keyName);
  static Result<std::optional<Bytes>> GetPrefsDataBytes(std::string_view keyName);

  // Removes the entry; the removal reaches the disk with the next flush.
  static void DeletePrefsData(std::string_view keyName);

  // Copies the stored entry of `keyName`, exactly as stored (whatever its kind), to a backup entry
  // of its own, "<stored key>.unreadable-<counter>-<UTC time>", before it is replaced. No copy is
  // ever overwritten; beyond kKeptCopies the oldest are dropped. Answers the backup key, or none
  // when there is no entry. The copy reaches the disk with the next flush.
  static constexpr size_t kKeptCopies = 5;
  static std::optional<std::string> KeepAside(std::string_view keyName);
  // The backup keys of `keyName`, oldest first.
  static std::vector<std::string> KeptCopies(std::string_view keyName);

  // A record written as compact JSON under `keyName`.
  template <class T>
  static bool SaveRecord(std::string_view keyName, const T& record) {
    return SetPrefsDataString(keyName, JsonHelper::SerializeObject(record));
  }
  // The record under `keyName`: Ok(none) when there is no entry, an error value when the entry
  // cannot be deciphered or is not JSON of the record's shape. The entry is left as it was.
  // `defaulted`, when given, gets the fields that did not fit their type and read as defaults.
  template <class T>
  static Result<std::optional<T>> LoadRecord(std::string_view keyName, std::vector<std::string>* defaulted = nullptr) {
    using R = Result<std::optional<T>>;
    auto text = GetPrefsDataString(keyName);
    if (!text) return R::Fail(text.error());
    if (!text.value()) return R::Ok(std::nullopt);
    auto record = JsonHelper::DeserializeObject<T>(*text.value(), defaulted);
    if (!record) return R::Fail(std::string(keyName) + ": " + record.error());
    return R::Ok(std::move(record).value());
  }
};

}  // namespace cardstead
