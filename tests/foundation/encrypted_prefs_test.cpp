/*
 * Checks how text and records are stored encrypted in the preferences and how the settings that
 * supply the cipher key are read. The encrypted tests run against an in-memory store, so they can
 * look at the raw entry beside what the reading calls return. A write goes from logical name to
 * hashed key and from text to Base64 cipher text; a read reverses this and can stop with an error
 * at several stages. The cipher key comes from the current GameSettings, which must be in place
 * before the first call. The last two tests cover the settings text itself.
 */
#include "foundation/encrypted_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/prefs.h"
#include "foundation/game_settings.h"
#include "test_prefs.h"
#include "test_settings.h"

using namespace cardstead;

namespace {

struct Sample {
  int a = 0;
  std::string b = "x";
  static constexpr auto JsonFields() { return std::make_tuple(Field("a", &Sample::a), Field("b", &Sample::b)); }
};

class EncryptedPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { UseFixtureSettings(); }
  // The current settings are shared by the whole process, so they are reset here to keep the
  // fixture's key from reaching later tests.
  void TearDown() override { GameSettings::SetCurrent({}); }
  ScopedMemoryPrefs prefs;
};

}  // namespace

TEST_F(EncryptedPrefsTest, StoredKeyIsMd5HexOfTheLogicalNameWhichIsStoredNowhere) {
  const std::string key = EncryptedPrefs::StoredKey("UserInfo");
  EXPECT_EQ(key, "21d23644baa10e1eba75fdd29e179288");
  EXPECT_NE(key, EncryptedPrefs::StoredKey("UserSystem"));
  ASSERT_TRUE(EncryptedPrefs::SetPrefsDataString("UserInfo", std::string(R"({"a":1})")));
  EXPECT_TRUE(prefs.store().HasKey(key));
  EXPECT_FALSE(prefs.store().HasKey("UserInfo"));
}

TEST_F(EncryptedPrefsTest, ValueIsBase64OfAes128CbcAndRepeatable) {
  const std::string sixteen = "0123456789abcdef";
  ASSERT_TRUE(EncryptedPrefs::SetPrefsDataString("UserInfo", sixteen));
  const std::string first = prefs.store().GetString(EncryptedPrefs::StoredKey("UserInfo"));
  // 16 bytes of text and 16 of padding make 32, and Base64 turns 32 bytes into 11 groups of 4
  // characters, hence 44.
  EXPECT_EQ(first.size(), 44u);  // 16 bytes + a full padding block
  EXPECT_EQ(first, "B8nboZbqeNU0Jd1X8op0mtYrv1htVJoya/aZveE2qLo=");
  ASSERT_TRUE(EncryptedPrefs::SetPrefsDataString("UserInfo", sixteen));
  // Equal text under an equal key must give an equal entry, so nothing random may enter the
  // encryption.
  EXPECT_EQ(prefs.store().GetString(EncryptedPrefs::StoredKey("UserInfo")), first);

  auto back = EncryptedPrefs::GetPrefsDataString("UserInfo");
  ASSERT_TRUE(back);
  EXPECT_EQ(back.value(), std::optional<std::string>(sixteen));
}

TEST_F(EncryptedPrefsTest, AbsentOrEmptyTextLeavesTheEntry) {
  ASSERT_TRUE(EncryptedPrefs::SetPrefsDataString("UserInfo", std::string("keep")));
  // Both refused writes return false, and the earlier entry must survive them: an empty text is no
  // way to clear a record.
  EXPECT_FALSE(EncryptedPrefs::SetPrefsDataString("UserInfo", std::string()));
  EXPECT_FALSE(EncryptedPrefs::SetPrefsDataString("UserInfo", std::nullopt));
  EXPECT_EQ(EncryptedPrefs::GetPrefsDataString("UserInfo").value(), std::optional<std::string>("keep"));
}

TEST_F(EncryptedPrefsTest, MissingEntryReadsAsNoneAndDeleteRemoves) {
  auto none = EncryptedPrefs::GetPrefsDataString("GameControl");
  // The result has two layers: the outer one says that reading worked, the inner optional is empty
  // because there was no entry.
  ASSERT_TRUE(none);
  EXPECT_FALSE(none.value());
  ASSERT_TRUE(EncryptedPrefs::SetPrefsDataString("GameControl", std::string("x")));
  EncryptedPrefs::DeletePrefsData("GameControl");
  EXPECT_FALSE(EncryptedPrefs::GetPrefsDataString("GameControl").value());
}

TEST_F(EncryptedPrefsTest, UnreadableEntriesGiveErrorsAndStayAsTheyWere) {
  const std::string key = EncryptedPrefs::StoredKey("UserInfo");
  auto good = CryptUtil::AesEncrypt(ToBytes("hello"), GameSettings::Current().CryptDataKey, 128);
  ASSERT_TRUE(good);
  // The 5 bytes of "hello" are padded with 11 more to one block of 16; cutting it to 8 below gives
  // valid Base64 whose length the cipher can't accept.
  ASSERT_EQ(good->size(), 16u);
  Bytes shortBlock(good->begin(), good->begin() + 8);
  // The first block alone of a 16-byte text: whole blocks, but it deciphers to "...f", not padding.
  auto twoBlocks = CryptUtil::AesEncrypt(ToBytes("0123456789abcdef"), GameSettings::Current().CryptDataKey, 128);
  ASSERT_TRUE(twoBlocks);
  const Bytes badPadding(twoBlocks->begin(), twoBlocks->begin() + 16);
  // This one deciphers properly and fails only when parsed, so it is kept out of the table, whose
  // entries already fail as text.
  const std::string badJson = *CryptUtil::AesEncryptBase64(std::string("{not json"), GameSettings::Current().CryptDataKey);
  // The cases fail at successive stages: alphabet, Base64 length ("Zg=" has 3 characters where 4
  // are needed), block length, then padding.
  struct Case {
    const char* what;
    std::string stored;
  } cases[] = {
      {"not Base64", "%%%not-base64%%%"},
      {"Base64 with bad padding", "Zg="},
      {"not whole blocks", CryptUtil::Base64Encode(shortBlock)},
      {"bad PKCS7 padding", CryptUtil::Base64Encode(badPadding)},
  };
  for (const auto& c : cases) {
    prefs.store().SetString(key, c.stored);
    auto read = EncryptedPrefs::GetPrefsDataString("UserInfo");
    EXPECT_FALSE(read) << c.what;
    EXPECT_FALSE(read.error().empty()) << c.what;
    // A failed read must not delete or rewrite the entry, or data that might still be recovered
    // would be lost.
    EXPECT_EQ(prefs.store().GetString(key), c.stored) << c.what;
    EXPECT_FALSE(EncryptedPrefs::LoadRecord<Sample>("UserInfo")) << c.what;
  }
  prefs.store().SetString(key, badJson);
  auto record = EncryptedPrefs::LoadRecord<Sample>("UserInfo");
  ASSERT_FALSE(record);
  EXPECT_NE(record.error().find("JSON"), std::string::npos);
  EXPECT_EQ(prefs.store().GetString(key), badJson);
}

TEST_F(EncryptedPrefsTest, RecordsRoundTrip) {
  Sample s;
  s.a = 7;
  s.b = "héllo";
  ASSERT_TRUE(EncryptedPrefs::SaveRecord("UserSystem", s));
  auto back = EncryptedPrefs::LoadRecord<Sample>("UserSystem");
  ASSERT_TRUE(back);
  // Checked separately from the result, since a missing record is a success holding an empty
  // optional and would fail on the dereference below.
  ASSERT_TRUE(back.value());
  EXPECT_EQ(back.value()->a, 7);
  EXPECT_EQ(back.value()->b, "héllo");
}

// Each bad start keeps what it could not read under a name of its own; the value is copied as
// stored, whatever its kind, and only the oldest copies beyond the cap are dropped.
TEST_F(EncryptedPrefsTest, KeptCopiesAreNeverOverwrittenKeepTheirKindAndAreCapped) {
  const std::string key = EncryptedPrefs::StoredKey("UserInfo");
  EXPECT_FALSE(EncryptedPrefs::KeepAside("UserInfo")) << "no entry, nothing to keep";
  // Text, number, object and array are mixed because the copy has to preserve the JSON kind, not
  // turn everything into a string.
  const nlohmann::json stored[] = {"%%% text", 2165, nlohmann::json{{"coins", 5}}, nlohmann::json::array({1, 2}),
                                   "fifth", "sixth", "seventh"};
  std::vector<std::string> keys;
  for (const auto& value : stored) {
    prefs.store().SetValue(key, value);
    auto kept = EncryptedPrefs::KeepAside("UserInfo");
    ASSERT_TRUE(kept);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(kept->rfind(key + ".unreadable-", 0), 0u) << *kept;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), *kept), 0) << "a new name each time";
    keys.push_back(*kept);
  }
  const std::vector<std::string> left = EncryptedPrefs::KeptCopies("UserInfo");
  ASSERT_EQ(left.size(), EncryptedPrefs::kKeptCopies);
  EXPECT_EQ(left, std::vector<std::string>(keys.end() - EncryptedPrefs::kKeptCopies, keys.end())) << "oldest dropped";
  // Maps the surviving copies to the last values stored: with 7 values and, say, 5 copies left,
  // copy 0 matches value 2.
  for (size_t i = 0; i < left.size(); ++i)
    EXPECT_EQ(prefs.store().GetValue(left[i]), stored[std::size(stored) - left.size() + i]);
  EXPECT_TRUE(EncryptedPrefs::KeptCopies("UserSystem").empty()) << "each record keeps its own";
}

// Records already written can be read only with the key they were written with, so a change to the
// shipped keys has to fail here.
TEST(GameSettings, ShippedFileHoldsTheKeysStoredRecordsWereWrittenWith) {
  const GameSettings shipped = ShippedSettings();
  const GameSettings fixture = FixtureSettings();
  EXPECT_EQ(shipped.CryptDataKey, fixture.CryptDataKey);
  EXPECT_EQ(shipped.IntPrefsCheckKeys, fixture.IntPrefsCheckKeys);
  EXPECT_EQ(shipped.CryptDataKey.size(), 16u);
}

TEST(GameSettings, UnusableKeysAndBadJsonAreErrorsThatNameNoValue) {
  const std::string checkKeys = R"("IntPrefsCheckKeys":["", "k1"])";
  // Each text breaks one thing, and the error must name the field at fault. The numeric key has
  // sixteen digits, yet is refused because it isn't a string.
  const struct {
    std::string text;
    const char* names;
  } bad[] = {
      {"{oops", "JSON"},
      {"{" + checkKeys + "}", "CryptDataKey"},
      {R"({"CryptDataKey":"short",)" + checkKeys + "}", "CryptDataKey"},
      {R"({"CryptDataKey":1234567890123456,)" + checkKeys + "}", "CryptDataKey"},
      {R"({"CryptDataKey":"0123456789abcdef"})", "IntPrefsCheckKeys"},
      {R"({"CryptDataKey":"0123456789abcdef","IntPrefsCheckKeys":["", 7]})", "IntPrefsCheckKeys"},
  };
  for (const auto& c : bad) {
    auto read = GameSettings::LoadFromText(c.text);
    ASSERT_FALSE(read) << c.text;
    EXPECT_NE(read.error().find(c.names), std::string::npos) << read.error();
    // "short" is the key value in the third case; an error may name the field but must not repeat
    // its value.
    EXPECT_EQ(read.error().find("short"), std::string::npos);
  }
  auto custom = GameSettings::LoadFromText(R"({"CryptDataKey":"0123456789abcdefFEDCBA9876543210", "Other": 1,)" +
                                           checkKeys + "}");
  ASSERT_TRUE(custom) << custom.error();
  // A key of 32 characters is accepted as well as one of 16, and the unknown "Other" field does no
  // harm.
  EXPECT_EQ(custom->CryptDataKey.size(), 32u);
  EXPECT_EQ(custom->IntPrefsCheckKeys, std::vector<std::string>{"k1"});
}
