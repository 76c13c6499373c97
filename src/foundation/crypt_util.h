#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/result.h"

namespace cardstead {

using Bytes = std::vector<uint8_t>;

// Cipher, digests and text encodings of the stored records and a few other callers.
// Every call builds its own cipher context, so calls never share state.
class CryptUtil {
 public:
  // AES-CBC with PKCS7 padding and an all-zero IV. The variant follows the key's byte length
  // (16, 24 or 32 bytes); `keySize` is accepted for the callers' sake and not consulted.
  static Result<Bytes> AesEncrypt(const Bytes& toEncrypt, std::string_view key, int keySize);
  // Fails on a cipher text that is not whole blocks or whose padding is wrong.
  static Result<Bytes> AesDecrypt(const Bytes& toDecrypt, std::string_view key, int keySize);

  // AES-CBC with PKCS7 padding and an explicit 16-byte IV, one whole-buffer transform.
  static Result<Bytes> AesCbc(const Bytes& input, std::string_view key, std::string_view iv, bool encrypt);
  // None for an absent or empty text; otherwise Base64 of the cipher text of its UTF-8 bytes.
  static std::optional<std::string> AesEncryptBase64(const std::optional<std::string>& toEncrypt,
                                                     std::string_view key);
  // Ok(none) for an absent or empty text; an error value for bad Base64 or bad cipher text.
  static Result<std::optional<std::string>> AesDecryptBase64(const std::optional<std::string>& toDecrypt,
                                                             std::string_view key);

  static std::string GetMD5HashString(std::string_view str);
  static std::string GetMD5HashByte(const Bytes& buffer);
  static std::string GetMD5HashStream(std::istream& stream);
  static std::string GetSHA1HashString(std::string_view str);
  static std::string GetSHA1HashByte(const Bytes& buffer);
  static std::string GetSHA1HashStream(std::istream& stream);

  static std::string Base64Encoding(std::string_view str);
  static Result<std::string> Base64Decoding(std::string_view str);
  static std::string Base64Encode(const uint8_t* data, size_t size);
  static std::string Base64Encode(const Bytes& bytes) { return Base64Encode(bytes.data(), bytes.size()); }
  // Standard alphabet with "=" padding; white space is skipped; anything else malformed fails.
  static Result<Bytes> Base64Decode(std::string_view text);

  // length / 2 bytes; a trailing odd character is ignored; a pair that is not hex reads as 0.
  static Bytes HexToBytes(std::string_view str_hex);
  static std::string BytesToHex(const uint8_t* data, size_t size);

  // Lower-case hex of HMAC-SHA256 over `message` keyed by `key`.
  static std::string HmacSha256Hex(std::string_view key, std::string_view message);

  // `size` characters drawn uniformly from A-Z a-z 0-9 by the shared random source.
  static std::string Base62String(int size);
};

inline Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }
inline std::string FromBytes(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace cardstead
