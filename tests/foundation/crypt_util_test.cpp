/*
 * Pins the digests, AES, Base64, hex and random text helpers to fixed results and to their answers
 * on bad input. Failures come back as empty optionals, not exceptions, so the tests check the
 * optional before they read it. The AES cases share two keys whose lengths select the cipher
 * strength.
 */
#include "foundation/crypt_util.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/random.h"

using namespace cardstead;

namespace {
// Sixteen characters select AES-128 in the calls that take no bit count; the 32 of the next key
// select AES-256.
const std::string kKey16 = "8Rbe&*3Pqowut^?%";
const std::string kKey32 = "0123456789abcdefFEDCBA9876543210";
}  // namespace

TEST(CryptUtil, DigestsAreLowerCaseHexOfUtf8) {
  EXPECT_EQ(CryptUtil::GetMD5HashString("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(CryptUtil::GetSHA1HashString("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(CryptUtil::GetMD5HashByte(ToBytes("abc")), CryptUtil::GetMD5HashString("abc"));
  std::istringstream stream("abc");
  EXPECT_EQ(CryptUtil::GetSHA1HashStream(stream), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // SHA-1 gives 20 bytes, hence 40 hex digits even for empty text.
  EXPECT_EQ(CryptUtil::GetSHA1HashString("").size(), 40u);
}

TEST(CryptUtil, AesMatchesCbcWithZeroIvAndFollowsKeyLength) {
  // Reference values from an independent AES-CBC implementation with a zero IV.
  auto b128 = CryptUtil::AesEncryptBase64(std::string(R"({"a":1})"), kKey16);
  ASSERT_TRUE(b128);
  EXPECT_EQ(*b128, "zRvvc3xw2fQSsMyyjp9XMQ==");
  auto b256 = CryptUtil::AesEncryptBase64(std::string(R"({"a":1})"), kKey32);
  ASSERT_TRUE(b256);
  EXPECT_EQ(*b256, "sLzUqc/YjxI/tzA1E2ZAMg==");

  auto back = CryptUtil::AesDecryptBase64(*b256, kKey32);
  ASSERT_TRUE(back);
  // Two optionals are nested here: the outer one tells whether decryption worked, the inner one
  // whether there was any text.
  EXPECT_EQ(back.value(), std::optional<std::string>(R"({"a":1})"));
  EXPECT_FALSE(CryptUtil::AesEncrypt(ToBytes("x"), "short key", 256));
}

TEST(CryptUtil, PaddingAlwaysAddsUpToOneFullBlock) {
  for (size_t n : {0u, 1u, 15u, 16u, 17u, 32u}) {
    auto c = CryptUtil::AesEncrypt(Bytes(n, 'x'), kKey16, 128);
    ASSERT_TRUE(c);
    // A length that already fills its blocks gains a whole extra one: 15 bytes give 16, but 16
    // give (16 / 16 + 1) * 16 = 32.
    EXPECT_EQ(c->size(), (n / 16 + 1) * 16) << n;
  }
}

TEST(CryptUtil, EmptyTextsAnswerNone) {
  EXPECT_FALSE(CryptUtil::AesEncryptBase64(std::string(), kKey16));
  EXPECT_FALSE(CryptUtil::AesEncryptBase64(std::nullopt, kKey16));
  // Unlike encryption, decrypting empty text succeeds and holds no text, so it can be told apart
  // from a failure.
  auto d = CryptUtil::AesDecryptBase64(std::string(), kKey16);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d.value());
}

TEST(CryptUtil, BadCipherInputIsAnErrorValue) {
  auto good = CryptUtil::AesEncrypt(ToBytes("hello"), kKey16, 128);
  ASSERT_TRUE(good);
  // Five bytes encrypt to one block of 16; dropping the last byte leaves 15, which is no whole
  // number of blocks.
  Bytes truncated(good->begin(), good->end() - 1);
  EXPECT_FALSE(CryptUtil::AesDecrypt(truncated, kKey16, 128));
  EXPECT_FALSE(CryptUtil::AesDecrypt(Bytes(), kKey16, 128));
  // Same length, wrong key: the padding check fails (or, rarely, garbage passes it; never a crash).
  auto wrong = CryptUtil::AesDecrypt(good.value(), "AAAAAAAAAAAAAAAA", 128);
  if (wrong) {
    EXPECT_NE(FromBytes(wrong.value()), "hello");
  }
  EXPECT_FALSE(CryptUtil::AesDecryptBase64(std::string("not base64!"), kKey16));
}

TEST(CryptUtil, Base64RoundTripsAndRejectsMalformedText) {
  struct Case {
    std::string plain, encoded;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
  for (const auto& c : cases) {
    EXPECT_EQ(CryptUtil::Base64Encoding(c.plain), c.encoded);
    auto back = CryptUtil::Base64Decoding(c.encoded);
    ASSERT_TRUE(back) << c.encoded;
    EXPECT_EQ(back.value(), c.plain);
  }
  // In turn: a length that is no multiple of four, too much padding, a character outside the
  // alphabet, padding in front, data after padding, and a stray character at the end.
  for (const char* bad : {"Zg=", "Zg===", "Z$==", "=Zg=", "Zg==Zg==", "Zm9v!"}) {
    EXPECT_FALSE(CryptUtil::Base64Decode(bad)) << bad;
  }
}

TEST(CryptUtil, HexToBytesIgnoresATrailingOddCharacter) {
  // The pairs 0a and Ff are read in either case, and the lone 1 at the end is dropped.
  EXPECT_EQ(CryptUtil::HexToBytes("0aFf1"), (Bytes{0x0a, 0xff}));
  EXPECT_TRUE(CryptUtil::HexToBytes("").empty());
  EXPECT_TRUE(CryptUtil::HexToBytes("7").empty());
}

TEST(CryptUtil, Base62StringDrawsFromTheSharedSeededSource) {
  engine::Random::InitState(42);
  const std::string a = CryptUtil::Base62String(24);
  // Seeding again replays the same draws. Any other draw from the shared source in between would
  // change the text.
  engine::Random::InitState(42);
  EXPECT_EQ(CryptUtil::Base62String(24), a);
  EXPECT_EQ(a.size(), 24u);
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char c : a) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
  EXPECT_EQ(CryptUtil::Base62String(0), "");
}
