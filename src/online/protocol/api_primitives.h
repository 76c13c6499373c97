#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/crypt_util.h"
#include "foundation/result.h"

namespace cardstead {

// zlib streams (RFC 1950) of the game-server protocol.
class Compressor {
 public:
  // Largest inflated size accepted: a reply that would grow past it is refused.
  static constexpr size_t kMaxInflatedBytes = size_t{32} << 20;
  static Bytes DeflateCompress(const Bytes& input);
  // Fails on a stream that is broken, cut short, followed by other bytes or larger than the bound.
  static Result<Bytes> DeflateDecompress(const Bytes& input, size_t maxBytes = kMaxInflatedBytes);
};

// AES-CBC (PKCS #7) and digests of the protocol. Each key text keeps the first IV it was used
// with; an empty IV text is replaced by the first 16 characters of the key text's MD5 hex.
class Encryptor {
 public:
  static Result<Bytes> AesEncrypt(const Bytes& input, const std::string& key, const std::string& iv);
  static Result<Bytes> AesDecrypt(const Bytes& input, const std::string& key, const std::string& iv);
  // Base64 text to plain UTF-8 text.
  static Result<std::string> AesDecryptBase64(std::string_view input, const std::string& key, const std::string& iv);
  // The library default key and IV (settings "ApiDefaultKey", "ApiDefaultIV").
  static Result<Bytes> AesEncryptDefault(const Bytes& input);
  static Result<Bytes> AesDecryptDefault(const Bytes& input);
  static Result<std::string> AesEncryptDefaultBase64(std::string_view input);
  static Result<std::string> AesDecryptDefaultBase64(std::string_view input);

  static Bytes GetMD5Hash(const Bytes& input);
  static std::string GetMD5HashHex(const Bytes& input);
  static std::string GetMD5HashString(std::string_view str);
  static std::string GetSHA1Hash(const Bytes& input);
  static std::string GetSHA1HashString(std::string_view str);
};

}  // namespace cardstead
