/*
 * Checks the building blocks of the protocol on their own, with no engine and no peer: AES-CBC,
 * the zlib stream, the derived IV and the time zone hours. Fixed published values pin the byte
 * format, and round trips show that the reverse direction agrees with it. Damaged or oversized
 * input has to come back as an error result.
 */
#include <gtest/gtest.h>

#include "online/protocol/api_primitives.h"
#include "online/protocol/api_message_handler.h"

using cardstead::Bytes;
using cardstead::Compressor;
using cardstead::CryptUtil;

namespace {
Bytes Hex(const std::string& hex) { return CryptUtil::HexToBytes(hex); }
std::string HexOf(const Bytes& b) { return CryptUtil::BytesToHex(b.data(), b.size()); }
}  // namespace

// NIST SP 800-38A, F.2.1 and F.2.2 (AES-128-CBC), first block; PKCS #7 adds one block of padding.
TEST(NetPrimitives, AesCbcMatchesThePublishedVectors) {
  const std::string key = cardstead::FromBytes(Hex("2b7e151628aed2a6abf7158809cf4f3c"));
  const std::string iv = cardstead::FromBytes(Hex("000102030405060708090a0b0c0d0e0f"));
  struct Case {
    std::string plain, cipher;
  };
  // The second case repeats the first block and adds another, so its second cipher block is right
  // only if the chaining works.
  const Case cases[] = {{"6bc1bee22e409f96e93d7e117393172a", "7649abac8119b246cee98e9b12e9197d"},
                        {"6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
                         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"}};
  for (const Case& c : cases) {
    auto sealed = CryptUtil::AesCbc(Hex(c.plain), key, iv, true);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(HexOf(sealed.value()).substr(0, c.cipher.size()), c.cipher);
    // Two hex digits make a byte, so 32 digits are 16 bytes; input that already fills its blocks
    // still gains 16 bytes of padding, giving 32.
    EXPECT_EQ(sealed.value().size(), c.plain.size() / 2 + 16);
    auto opened = CryptUtil::AesCbc(sealed.value(), key, iv, false);
    ASSERT_TRUE(opened);
    EXPECT_EQ(HexOf(opened.value()), c.plain);
  }
}

// RFC 1950: header 78 9C for the default level, Adler-32 big-endian at the end ("Wikipedia" is
// 0x11E60398, the empty input 1).
TEST(NetPrimitives, ZlibStreamHasTheHeaderAndAdlerTrailer) {
  struct Case {
    std::string text, adler;
  };
  for (const Case& c : {Case{"Wikipedia", "11e60398"}, Case{"", "00000001"}}) {
    const Bytes z = Compressor::DeflateCompress(cardstead::ToBytes(c.text));
    // Two header bytes and four trailer bytes are the least a stream can have, and the slices
    // below rely on it.
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(HexOf(Bytes(z.begin(), z.begin() + 2)), "789c");
    EXPECT_EQ(HexOf(Bytes(z.end() - 4, z.end())), c.adler);
    auto back = Compressor::DeflateDecompress(z);
    ASSERT_TRUE(back);
    EXPECT_EQ(cardstead::FromBytes(back.value()), c.text);
  }
}

TEST(NetPrimitives, DamagedStreamsAreRefused) {
  const Bytes good = Compressor::DeflateCompress(cardstead::ToBytes(std::string(5000, 'x') + "tail"));
  Bytes cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  Bytes flipped = good;
  flipped[flipped.size() - 1] ^= 0xFF;  // the trailer no longer matches
  Bytes trailing = good;
  trailing.push_back(0);
  // Besides a cut stream and a wrong checksum, one stray byte after a complete stream is refused,
  // as are empty input and plain text.
  for (const Bytes& bad : {cut, flipped, trailing, Bytes{}, Bytes{'n', 'o', 'p', 'e'}})
    EXPECT_FALSE(Compressor::DeflateDecompress(bad));
  // A small stream that inflates past the bound.
  const Bytes bomb = Compressor::DeflateCompress(Bytes(size_t{2} << 20, 0));
  // The data inflates to 2 MiB against a bound of 1 MiB. The error text is checked too, to tell
  // this refusal from a damaged stream.
  auto refused = Compressor::DeflateDecompress(bomb, size_t{1} << 20);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("larger"), std::string::npos);
}

TEST(NetPrimitives, AppIvIsDerivedFromTheApplicationName) {
  cardstead::ApiMessageHandler client;
  client.SetAppKey(cardstead::STORE_TYPE::GOOGLE, "Cloverdale", "Tq2RiUr1TdHd2DqT");
  // PeerKeys takes the first 16 characters of the name's MD5 string for the peer; both sides must
  // arrive at the same value.
  EXPECT_EQ(client.AppIV, "006da7d28580f68f");
  EXPECT_EQ(client.AppKey, "Tq2RiUr1TdHd2DqT");
}

TEST(NetPrimitives, GmtIsTheWholeHoursOfTheOffset) {
  // One minute in ticks of 100 nanoseconds: 60 seconds of 10,000,000 ticks.
  constexpr int64_t kMinute = 600'000'000;
  EXPECT_EQ(cardstead::ApiMessageHandler::GmtHours(330 * kMinute), 5);
  // Minus 210 minutes is -3.5 hours and gives -3: the fraction is cut towards zero, where rounding
  // down would give -4.
  EXPECT_EQ(cardstead::ApiMessageHandler::GmtHours(-210 * kMinute), -3);
  EXPECT_EQ(cardstead::ApiMessageHandler::GmtHours(0), 0);
  EXPECT_EQ(cardstead::ApiMessageHandler::GmtHours(540 * kMinute), 9);
}
