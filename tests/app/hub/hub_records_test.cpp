/*
 * Follows the player's records through saving, damage, failed writes, deletion and restart.
 * HubFixture::Restart builds a new engine on the same folder, so whatever is found afterwards came
 * from disk. The tests use sid, which goes up with each successful save, to count writes, and
 * LogCapture to check that a failure is reported. Data has to be saved before a restart, because
 * unsaved changes live in memory only.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/prefs.h"
#include "foundation/crypt_util.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/test_settings.h"
#include "hub_fixture.h"

using cardstead::AppManager;
using cardstead::EncryptedPrefs;
using cardstead::UserInfoData;

TEST(HubRecords, RecordSurvivesARestartAndEverySaveRaisesSid) {
  hub_test::HubFixture hub;
  hub.app().UserItem().coins = 777;
  ASSERT_TRUE(hub.app().UserInfoSave());
  const int64_t saved = hub.app().UserInfo().sid;
  const auto uid = hub.app().UserInfo().uid;

  hub.Restart();
  EXPECT_EQ(hub.app().UserItem().coins, 777);
  EXPECT_EQ(hub.app().UserInfo().uid, uid);
  EXPECT_EQ(hub.app().UserInfo().sid, saved + 1) << "the start-up writes the record once";
  // Reads the store directly, past the hub's own copy. Two checks are needed: that the load
  // succeeded, and that it found a record.
  auto stored = EncryptedPrefs::LoadRecord<UserInfoData>("UserInfo");
  ASSERT_TRUE(stored && stored.value());
  EXPECT_EQ(stored.value()->sid, saved + 1);
}

TEST(HubRecords, UnreadableEntriesAreKeptAsBackupsAndFreshRecordsServe) {
  struct Case {
    const char* name;
    std::string stored;
  };
  // The hub reads the shipped settings as it starts; the damaged entries are made with them first.
  const std::string notJson =
      *cardstead::CryptUtil::AesEncryptBase64(std::string("{not json"), ShippedSettings().CryptDataKey);
  // The damage hits different layers of reading: text that is not base64, base64 of 3 bytes where
  // AES needs blocks of 16, and text that decrypts properly but is not JSON. The last is repeated
  // for the other two records, since each is loaded on its own.
  for (const Case& c : {Case{"UserInfo", "%%% not base64"}, Case{"UserInfo", "QUJD"} /* not whole blocks */,
                        Case{"UserInfo", notJson}, Case{"UserSystem", notJson}, Case{"UserSeasonEvent", notJson}}) {
    SCOPED_TRACE(std::string(c.name) + " <- " + c.stored.substr(0, 12));
    hub_test::HubFixture hub;
    const std::string key = EncryptedPrefs::StoredKey(c.name);
    // The hub has already written a good entry here; it is replaced and flushed so that the
    // restart meets the damaged one.
    engine::Prefs::SetString(key, c.stored);
    engine::Prefs::Save();

    // Set up before the restart, because the error is logged while the hub starts.
    testing_support::LogCapture log;
    hub.Restart();
    const auto kept = EncryptedPrefs::KeptCopies(c.name);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::Prefs::GetString(kept[0]), c.stored) << "the damaged value is kept";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, std::string(c.name) + " is unreadable"), 1);
    EXPECT_TRUE(hub.app().IsInit) << "start-up goes on with a fresh record";
    // A fresh system record must still be filled in by start-up, not just left empty.
    if (std::string(c.name) == "UserSystem") {
      EXPECT_TRUE(hub.app().UserSystem().updateVer.has_value());
    }
    if (std::string(c.name) == "UserSeasonEvent") {
      EXPECT_EQ(hub.app().UserSeasonEventSystemData().initCount, 49);
    }
  }
}

TEST(HubRecords, AFailedSaveIsReportedAndTheNextSaveWritesTheRecord) {
  hub_test::HubFixture hub;
  // A directory where the store's temporary file goes makes every flush fail.
  const auto blocker = hub.dir.path() / "prefs.json.tmp";
  // The store writes to this temporary name first; a directory of the same name cannot be opened
  // as a file.
  std::filesystem::create_directory(blocker);
  hub.app().UserItem().coins = 4321;
  testing_support::LogCapture log;
  EXPECT_FALSE(hub.app().UserInfoSave());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "UserInfo was not saved"), 1);
  EXPECT_EQ(hub.app().UserItem().coins, 4321) << "memory stays the truth";

  std::filesystem::remove(blocker);
  EXPECT_TRUE(hub.app().UserInfoSave());
  // Read after the good save, so the test does not depend on what the failed attempt did to the
  // counter.
  const int64_t sid = hub.app().UserInfo().sid;
  hub.Restart();
  EXPECT_EQ(hub.app().UserItem().coins, 4321);
  EXPECT_EQ(hub.app().UserInfo().sid, sid + 1);
}

TEST(HubRecords, DeleteRemovesPlayerAndSystemButKeepsTheSeason) {
  hub_test::HubFixture hub;
  hub.app().UserItem().coins = 55;
  hub.app().UserInfoSave();
  hub.app().UserDataDelete(false);
  EXPECT_FALSE(engine::Prefs::HasKey(EncryptedPrefs::StoredKey("UserInfo")));
  EXPECT_FALSE(engine::Prefs::HasKey(EncryptedPrefs::StoredKey("UserSystem")));
  // The season entry is kept apart from the player's and has to outlive the deletion.
  EXPECT_TRUE(engine::Prefs::HasKey(EncryptedPrefs::StoredKey("UserSeasonEvent")));
  hub.Restart();
  EXPECT_EQ(hub.app().UserItem().coins, 0) << "a new player";
  EXPECT_EQ(hub.app().UserItem().hint, 5);
}

TEST(HubRecords, PlaylistIdsWithoutMusicRowsAreRemovedInOneStart) {
  hub_test::HubFixture hub;
  // Two neighbouring ids also catch a removal loop that skips the element after the one it erases.
  hub.app().UserOption().bgmList = std::vector<int32_t>{9998, 9999};
  hub.app().UserInfoSave();
  hub.Restart();
  const auto& list = hub.app().UserOption().bgmList;
  // The cleaned list must still be present, since it is dereferenced in the next check.
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(std::count(list->begin(), list->end(), 9998) + std::count(list->begin(), list->end(), 9999), 0);
}
