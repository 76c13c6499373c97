/*
 * Wraps OpenSSL's AES-CBC, MD5, SHA-1 and HMAC-SHA256, and adds Base64, hex and random-text
 * helpers written by hand. The AES calls all end in RunCipher, which picks the variant from the
 * key length and reports failures as error values. The Base64 variants chain the two halves: text
 * is encrypted and then encoded, or decoded and then decrypted, stopping at the first failure.
 * Digests come out as lower-case hex through BytesToHex.
 */
#include "foundation/crypt_util.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

#include "engine/core/random.h"

namespace cardstead {
namespace {

// Null for any other length, which RunCipher turns into an error before it sets up a context.
const EVP_CIPHER* CipherForKey(size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Result<Bytes> RunCipher(const Bytes& input, std::string_view key, const uint8_t* iv, bool encrypt) {
  const EVP_CIPHER* cipher = CipherForKey(key.size());
  if (!cipher) return Result<Bytes>::Fail("cipher key must be 16, 24 or 32 bytes");
  // Padding always adds at least one byte, so real cipher text is never empty. Encryption does
  // accept empty input and yields one block of padding.
  if (!encrypt && (input.empty() || input.size() % 16 != 0))
    return Result<Bytes>::Fail("cipher text is not a whole number of blocks");
  // The smart pointer frees the context on every return below, including the failures.
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) return Result<Bytes>::Fail("cipher context unavailable");
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, iv, encrypt ? 1 : 0) != 1)
    return Result<Bytes>::Fail("cipher set-up failed");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become 32.
  Bytes out(input.size() + 16);
  int written = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return Result<Bytes>::Fail("cipher failed");
  // The final step writes the last padded block, or checks and strips the padding when decrypting.
  // A wrong key usually shows up here as bad padding.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
    return Result<Bytes>::Fail(encrypt ? "cipher failed" : "bad padding");
  // Cuts the buffer to the bytes really produced; decrypting the 16 bytes made from a 5-byte text
  // leaves 5.
  out.resize(static_cast<size_t>(written + tail));
  return Result<Bytes>::Ok(std::move(out));
}

// Both directions must use the same IV, so encryption and decryption without an explicit one both
// pass through this overload.
Result<Bytes> RunCipher(const Bytes& input, std::string_view key, bool encrypt) {
  const uint8_t zero[16] = {};
  return RunCipher(input, key, zero, encrypt);
}

// The hex is twice the digest's length: 32 characters for MD5, 40 for SHA-1.
std::string Digest(const EVP_MD* md, const uint8_t* data, size_t size) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(data, size, out, &len, md, nullptr);
  return CryptUtil::BytesToHex(out, len);
}

std::string DigestStream(const EVP_MD* md, std::istream& stream) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(ctx.get(), md, nullptr);
  char buf[8192];
  // A short last read sets the stream's fail state but still delivers bytes, so the count is
  // tested too. 10000 bytes are hashed as 8192 and then 1808. Hashing starts at the stream's
  // current position and leaves the stream at its end.
  while (stream.read(buf, sizeof buf) || stream.gcount() > 0) {
    EVP_DigestUpdate(ctx.get(), buf, static_cast<size_t>(stream.gcount()));
    if (!stream) break;
  }
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx.get(), out, &len);
  return CryptUtil::BytesToHex(out, len);
}

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The values follow the order of kBase64Alphabet, and the two must stay in step. The padding sign
// gives -1 like any foreign character, so the decoder has to handle it first.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Result<Bytes> CryptUtil::AesCbc(const Bytes& input, std::string_view key, std::string_view iv, bool encrypt) {
  // The cipher reads 16 bytes through a bare pointer, so a shorter IV must be stopped here.
  if (iv.size() != 16) return Result<Bytes>::Fail("cipher IV must be 16 bytes");
  return RunCipher(input, key, reinterpret_cast<const uint8_t*>(iv.data()), encrypt);
}

Result<Bytes> CryptUtil::AesEncrypt(const Bytes& toEncrypt, std::string_view key, int /*keySize*/) {
  return RunCipher(toEncrypt, key, true);
}

Result<Bytes> CryptUtil::AesDecrypt(const Bytes& toDecrypt, std::string_view key, int /*keySize*/) {
  return RunCipher(toDecrypt, key, false);
}

std::optional<std::string> CryptUtil::AesEncryptBase64(const std::optional<std::string>& toEncrypt,
                                                       std::string_view key) {
  if (!toEncrypt || toEncrypt->empty()) return std::nullopt;
  auto cipher = AesEncrypt(ToBytes(*toEncrypt), key, 256);
  // None also stands for a cipher failure, such as a key of the wrong length.
  if (!cipher) return std::nullopt;
  return Base64Encode(cipher.value());
}

Result<std::optional<std::string>> CryptUtil::AesDecryptBase64(const std::optional<std::string>& toDecrypt,
                                                               std::string_view key) {
  using R = Result<std::optional<std::string>>;
  if (!toDecrypt || toDecrypt->empty()) return R::Ok(std::nullopt);
  auto raw = Base64Decode(*toDecrypt);
  if (!raw) return R::Fail(raw.error());
  auto plain = AesDecrypt(raw.value(), key, 256);
  if (!plain) return R::Fail(plain.error());
  return R::Ok(FromBytes(plain.value()));
}

std::string CryptUtil::GetMD5HashString(std::string_view str) {
  return Digest(EVP_md5(), reinterpret_cast<const uint8_t*>(str.data()), str.size());
}
std::string CryptUtil::GetMD5HashByte(const Bytes& buffer) { return Digest(EVP_md5(), buffer.data(), buffer.size()); }
std::string CryptUtil::GetMD5HashStream(std::istream& stream) { return DigestStream(EVP_md5(), stream); }
std::string CryptUtil::GetSHA1HashString(std::string_view str) {
  return Digest(EVP_sha1(), reinterpret_cast<const uint8_t*>(str.data()), str.size());
}
std::string CryptUtil::GetSHA1HashByte(const Bytes& buffer) { return Digest(EVP_sha1(), buffer.data(), buffer.size()); }
std::string CryptUtil::GetSHA1HashStream(std::istream& stream) { return DigestStream(EVP_sha1(), stream); }

std::string CryptUtil::Base64Encoding(std::string_view str) {
  return Base64Encode(reinterpret_cast<const uint8_t*>(str.data()), str.size());
}

Result<std::string> CryptUtil::Base64Decoding(std::string_view str) {
  auto bytes = Base64Decode(str);
  if (!bytes) return Result<std::string>::Fail(bytes.error());
  return Result<std::string>::Ok(FromBytes(bytes.value()));
}

std::string CryptUtil::Base64Encode(const uint8_t* data, size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for an input of 0 or 1 bytes.
  for (; i + 2 < size; i += 3) {
    // Three bytes form 24 bits, cut into four 6-bit indexes: "Man" becomes "TWFu".
    const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    out += kBase64Alphabet[(v >> 18) & 63];
    out += kBase64Alphabet[(v >> 12) & 63];
    out += kBase64Alphabet[(v >> 6) & 63];
    out += kBase64Alphabet[v & 63];
  }
  // One or two bytes remain, and the missing ones count as zero bits: "M" becomes "TQ==" and "Ma"
  // becomes "TWE=".
  if (i < size) {
    uint32_t v = uint32_t{data[i]} << 16;
    if (i + 1 < size) v |= uint32_t{data[i + 1]} << 8;
    out += kBase64Alphabet[(v >> 18) & 63];
    out += kBase64Alphabet[(v >> 12) & 63];
    out += i + 1 < size ? kBase64Alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

Result<Bytes> CryptUtil::Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
  // White space is already gone, so wrapped lines do not upset the length test. Empty text passes
  // and decodes to no bytes.
  if (clean.size() % 4 != 0) return Result<Bytes>::Fail("not Base64: length is not a multiple of 4");
  Bytes out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    const bool last = i + 4 == clean.size();
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = clean[i + k];
      // Padding is accepted only in the last two places of the last group; elsewhere the sign
      // falls through and fails as a bad character.
      if (c == '=' && last && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      // Catches a group such as "TQ=A", where a character follows the padding.
      if (pad > 0) return Result<Bytes>::Fail("not Base64: data after padding");
      v[k] = Base64Value(c);
      if (v[k] < 0) return Result<Bytes>::Fail("not Base64: bad character");
    }
    const uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
    // Each padding sign drops one output byte: "TQ==" gives the values 19 and 16, and only the top
    // byte, 77 or "M", is kept.
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return Result<Bytes>::Ok(std::move(out));
}

Bytes CryptUtil::HexToBytes(std::string_view str_hex) {
  Bytes out(str_hex.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    const int hi = HexValue(str_hex[2 * i]), lo = HexValue(str_hex[2 * i + 1]);
    // One bad digit zeroes the whole byte but not its neighbours, so the output length depends
    // only on the input length.
    out[i] = hi < 0 || lo < 0 ? 0 : static_cast<uint8_t>(hi * 16 + lo);
  }
  return out;
}

std::string CryptUtil::BytesToHex(const uint8_t* data, size_t size) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (size_t i = 0; i < size; ++i) {
    // High half first, the order HexToBytes expects: 167 is written as "a7" and read back as 10 *
    // 16 + 7.
    out[2 * i] = kHex[data[i] >> 4];
    out[2 * i + 1] = kHex[data[i] & 15];
  }
  return out;
}

std::string CryptUtil::HmacSha256Hex(std::string_view key, std::string_view message) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
       message.size(), out, &len);
  // The digest is 32 bytes, so the text has 64 characters.
  return BytesToHex(out, len);
}

std::string CryptUtil::Base62String(int size) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  // A size of 0 or less draws nothing and gives an empty string.
  for (int i = 0; i < size; ++i) out += kAlphabet[engine::Random::Below(static_cast<uint32_t>(kAlphabet.size()))];
  return out;
}

}  // namespace cardstead
