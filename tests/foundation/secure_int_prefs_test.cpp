/*
 * Writes integers through SecureIntPrefs, then reads or alters the raw in-memory store beneath it
 * to pin down when a stored value is believed. Each test starts with an empty store and the single
 * check key key-one. A value whose check does not match reads as the caller's default.
 */
#include "foundation/secure_int_prefs.h"

#include <gtest/gtest.h>

#include "test_prefs.h"

using namespace cardstead;

class SecureIntPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { SecureIntPrefs::SetCheckKeys({"key-one"}); }
  void TearDown() override { SecureIntPrefs::SetCheckKeys({}); }
  ScopedMemoryPrefs prefs;
};

TEST_F(SecureIntPrefsTest, StoresPlainValuesWithACheck) {
  EXPECT_FALSE(SecureIntPrefs::HasKey("GRADE"));
  EXPECT_EQ(SecureIntPrefs::GetInt("GRADE", -1), -1);
  SecureIntPrefs::SetInt("GRADE", 3);
  EXPECT_TRUE(SecureIntPrefs::HasKey("GRADE"));
  EXPECT_EQ(SecureIntPrefs::GetInt("GRADE", -1), 3);
  EXPECT_EQ(prefs.store().GetInt("GRADE"), 3);
  SecureIntPrefs::DeleteKey("GRADE");
  EXPECT_FALSE(prefs.store().HasKey("GRADE"));
  EXPECT_FALSE(prefs.store().HasKey(SecureIntPrefs::CheckKeyName("GRADE")));
}

TEST_F(SecureIntPrefsTest, TamperedValuesReadAsTheDefault) {
  SecureIntPrefs::SetInt("WINSINAROW", 2);
  // The raw write changes the number but leaves the check that was made for 2, so the read gives
  // 0, not 99.
  prefs.store().SetInt("WINSINAROW", 99);
  EXPECT_EQ(SecureIntPrefs::GetInt("WINSINAROW", 0), 0);
  // A check copied from another name does not carry over.
  SecureIntPrefs::SetInt("A", 5);
  prefs.store().SetInt("B", 5);
  prefs.store().SetString(SecureIntPrefs::CheckKeyName("B"), prefs.store().GetString(SecureIntPrefs::CheckKeyName("A")));
  EXPECT_EQ(SecureIntPrefs::GetInt("B", -1), -1);
}

TEST_F(SecureIntPrefsTest, ValuesSignedWithAnOlderKeyStayReadable) {
  SecureIntPrefs::SetInt("FinishGameAdsCount", 4);
  SecureIntPrefs::SetCheckKeys({"key-two", "key-one"});
  EXPECT_EQ(SecureIntPrefs::GetInt("FinishGameAdsCount", 0), 4);
  // While key-one was second in the list the value still verified; with key-three alone nothing
  // matches.
  SecureIntPrefs::SetCheckKeys({"key-three"});
  EXPECT_EQ(SecureIntPrefs::GetInt("FinishGameAdsCount", 0), 0);
}
