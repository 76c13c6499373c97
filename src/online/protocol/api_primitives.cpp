#include "online/protocol/api_primitives.h"

#include <zlib.h>

#include <map>
#include <mutex>

#include "foundation/game_settings.h"

namespace cardstead {

Bytes Compressor::DeflateCompress(const Bytes& input) {
  // Level 6 with the full window (header 78 9C); a small input gets small hash tables, which
  // spares most of the set-up time of a short request.
  const int memLevel = input.size() < 4096 ? 2 : 8;
  z_stream zs{};
  Bytes out;
  if (deflateInit2(&zs, 6, Z_DEFLATED, 15, memLevel, Z_DEFAULT_STRATEGY) != Z_OK) return out;
  out.resize(deflateBound(&zs, static_cast<uLong>(input.size())));
  zs.next_in = const_cast<Bytef*>(input.data());
  zs.avail_in = static_cast<uInt>(input.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

Result<Bytes> Compressor::DeflateDecompress(const Bytes& input, size_t maxBytes) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return Result<Bytes>::Fail("inflate set-up failed");
  zs.next_in = const_cast<Bytef*>(input.data());
  zs.avail_in = static_cast<uInt>(input.size());
  Bytes out;
  unsigned char step[256];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = step;
    zs.avail_out = sizeof step;
    rc = inflate(&zs, Z_NO_FLUSH);
    const size_t got = sizeof step - zs.avail_out;
    if (out.size() + got > maxBytes) {
      inflateEnd(&zs);
      return Result<Bytes>::Fail("inflated data larger than " + std::to_string(maxBytes) + " bytes");
    }
    out.insert(out.end(), step, step + got);
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // input ended before the stream did
  }
  const bool whole = rc == Z_STREAM_END && zs.avail_in == 0;
  const std::string why = zs.msg ? zs.msg : (rc == Z_STREAM_END ? "bytes after the stream" : "stream cut short");
  inflateEnd(&zs);
  if (!whole) return Result<Bytes>::Fail("inflate failed: " + why);
  return Result<Bytes>::Ok(std::move(out));
}

namespace {
// The IV each key text was first used with.
std::string IvFor(const std::string& key, const std::string& iv) {
  static std::mutex mutex;
  static std::map<std::string, std::string> table;
  std::lock_guard lock(mutex);
  auto it = table.find(key);
  if (it != table.end()) return it->second;
  std::string use = iv.empty() ? CryptUtil::GetMD5HashString(key).substr(0, 16) : iv;
  table.emplace(key, use);
  return use;
}
}  // namespace

Result<Bytes> Encryptor::AesEncrypt(const Bytes& input, const std::string& key, const std::string& iv) {
  return CryptUtil::AesCbc(input, key, IvFor(key, iv), true);
}

Result<Bytes> Encryptor::AesDecrypt(const Bytes& input, const std::string& key, const std::string& iv) {
  return CryptUtil::AesCbc(input, key, IvFor(key, iv), false);
}

Result<std::string> Encryptor::AesDecryptBase64(std::string_view input, const std::string& key,
                                                const std::string& iv) {
  auto raw = CryptUtil::Base64Decode(input);
  if (!raw) return Result<std::string>::Fail(raw.error());
  auto plain = AesDecrypt(raw.value(), key, iv);
  if (!plain) return Result<std::string>::Fail(plain.error());
  return Result<std::string>::Ok(FromBytes(plain.value()));
}

Result<Bytes> Encryptor::AesEncryptDefault(const Bytes& input) {
  const GameSettings& s = GameSettings::Current();
  return AesEncrypt(input, s.ApiDefaultKey, s.ApiDefaultIV);
}

Result<Bytes> Encryptor::AesDecryptDefault(const Bytes& input) {
  const GameSettings& s = GameSettings::Current();
  return AesDecrypt(input, s.ApiDefaultKey, s.ApiDefaultIV);
}

Result<std::string> Encryptor::AesEncryptDefaultBase64(std::string_view input) {
  auto cipher = AesEncryptDefault(ToBytes(input));
  if (!cipher) return Result<std::string>::Fail(cipher.error());
  return Result<std::string>::Ok(CryptUtil::Base64Encode(cipher.value()));
}

Result<std::string> Encryptor::AesDecryptDefaultBase64(std::string_view input) {
  auto raw = CryptUtil::Base64Decode(input);
  if (!raw) return Result<std::string>::Fail(raw.error());
  auto plain = AesDecryptDefault(raw.value());
  if (!plain) return Result<std::string>::Fail(plain.error());
  return Result<std::string>::Ok(FromBytes(plain.value()));
}

Bytes Encryptor::GetMD5Hash(const Bytes& input) { return CryptUtil::HexToBytes(CryptUtil::GetMD5HashByte(input)); }
std::string Encryptor::GetMD5HashHex(const Bytes& input) { return CryptUtil::GetMD5HashByte(input); }
std::string Encryptor::GetMD5HashString(std::string_view str) { return CryptUtil::GetMD5HashString(str); }
std::string Encryptor::GetSHA1Hash(const Bytes& input) { return CryptUtil::GetSHA1HashByte(input); }
std::string Encryptor::GetSHA1HashString(std::string_view str) { return CryptUtil::GetSHA1HashString(str); }

}  // namespace cardstead
