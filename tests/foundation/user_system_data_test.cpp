/*
 * Checks the saved player records for sync state, read marks, music choice, play counts and
 * running time, mostly on plain objects built inside the test. JSON is compared as literal text,
 * so a renamed, reordered or newly omitted field fails here. The playlist test also needs the
 * shared music table, which its fixture loads beforehand and clears afterwards.
 */
#include "foundation/user_system_data.h"

#include <gtest/gtest.h>

#include "foundation/foundation_tables.h"
#include "foundation/user_info_data.h"
#include "foundation/user_play_data.h"

using namespace cardstead;

TEST(UserSystemData, SyncCountAndAccount) {
  UserSystemData s;
  s.syncCount = 12;
  EXPECT_EQ(s.GetSyncCountExecute(), 19);
  UserInfoData info;
  info.sid = 19;
  EXPECT_FALSE(info.sid > s.GetSyncCountExecute());
  info.sid = 20;
  EXPECT_TRUE(info.sid > s.GetSyncCountExecute());
  s.syncID = "acct";
  // The id alone is not enough: the answer stays empty until a platform is set too.
  EXPECT_FALSE(s.GetSyncUserId());
  s.syncPlatform = PLATFORM_KIND::GoogleGames;
  EXPECT_EQ(s.GetSyncUserId(), std::optional<std::string>("acct"));
}

TEST(UserSystemData, ReadKeysAndNewMusicMarks) {
  UserSystemData s;
  s.SetReadKey("k", std::string("abc"));
  EXPECT_EQ(s.GetReadKeyInt("k"), 0);
  // Numbers are kept as decimal text. Text that is no number and a missing key both read as 0, so
  // 0 does not prove that a key exists.
  s.SetReadKeyInt("k", -5);
  EXPECT_EQ(s.GetReadKey("k"), std::optional<std::string>("-5"));
  EXPECT_EQ(s.GetReadKeyInt("k"), -5);
  EXPECT_EQ(s.GetReadKeyInt("missing"), 0);
  s.SetReadKey("col_skin_tuto", std::nullopt);
  EXPECT_TRUE(s.HasReadKey("col_skin_tuto"));
  EXPECT_TRUE(s.RemoveReadKey("k"));
  EXPECT_FALSE(s.RemoveReadKey("k"));

  EXPECT_FALSE(s.IsAddedNewBgm(3));
  s.AddNewBgm(3);
  s.AddNewBgm(3);
  EXPECT_EQ(s.newBgmList, std::optional<std::vector<int32_t>>(std::vector<int32_t>{3}));
  EXPECT_EQ(JsonHelper::SerializeObject(s),
            R"({"US90":null,"US0":0,"US1":null,"US3":0,"US4":0,"US8":0,"US9":0,"US10":[3],"US11":[],)"
            R"("US99":{"col_skin_tuto":null}})");
}

TEST(UserSystemData, MailRepeatKeysAreKeyValueObjects) {
  UserSystemData s;
  s.mailRepeatKeys.emplace_back(7, 20260102);
  const std::string text = JsonHelper::SerializeObject(s);
  // The literal check comes before the round trip, which would also pass if writer and reader
  // agreed on another shape.
  EXPECT_NE(text.find(R"("US11":[{"Key":7,"Value":20260102}])"), std::string::npos);
  auto back = JsonHelper::DeserializeObject<UserSystemData>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->mailRepeatKeys, s.mailRepeatKeys);
}

class UserOptionMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FoundationTables::BgmList().Load(std::string(R"([
      {"id":1,"gid":0,"bid":0,"kind":0},{"id":2,"gid":1,"bid":2,"kind":1},
      {"id":3,"gid":2,"bid":6,"kind":2},{"id":4,"gid":0,"bid":1,"kind":2}])"));
  }
  void TearDown() override { FoundationTables::Clear(); }
};

TEST_F(UserOptionMusicTest, PlaylistStartsFromTheDefaultListOnce) {
  UserOptionData o;
  EXPECT_FALSE(o.IsBgmSelect(1));
  EXPECT_TRUE(o.CheckBgmSelected(1));
  EXPECT_EQ(o.bgmList, std::optional<std::vector<int32_t>>(std::vector<int32_t>{1, 2, 4}));
  // Adding a listed id or removing an unlisted one changes nothing, so the size stays 3.
  o.AddBgm(1);
  o.SubtractionBgm(3);
  EXPECT_EQ(o.bgmList->size(), 3u);
  o.AllClearBgmList();
  o.CheckBgmList();
  EXPECT_TRUE(o.bgmList->empty());  // an empty playlist stays empty
  o.AddBgm(3);
  o.AddBgm(99);  // no longer in the table
  o.AddBgm(2);
  o.AddBgm(4);
  // Id 99 has no row and is skipped in both lists; the lobby list also leaves out KLONDIKE.
  EXPECT_EQ(o.GetLobbyBgm(), (std::vector<BGM>{BGM::MAIN_THEME_HOLLWEEN, BGM::MAIN_THEME2}));
  EXPECT_EQ(o.GetGameBgm(), (std::vector<BGM>{BGM::MAIN_THEME_HOLLWEEN, BGM::KLONDIKE, BGM::MAIN_THEME2}));
  o.SubtractionBgm(99);
  EXPECT_FALSE(o.IsBgmSelectedAll());
  o.AddBgm(1);
  EXPECT_TRUE(o.IsBgmSelectedAll());
}

TEST(UserPlayData, DataCheckRaisesGamesToWins) {
  UserPlayData p;
  p.s_winGameCount = 10;
  p.s_totalGameCount = 7;
  p.k_winGameCount = 2;
  p.k_totalGameCount = 5;
  p.DataCheck();
  EXPECT_EQ(p.s_totalGameCount, 10);
  EXPECT_EQ(p.k_totalGameCount, 5);
}

TEST(UserRecordData, CountsWholeSecondsPerForegroundPeriod) {
  UserRecordData r;
  r.AppRunningTimeStart(10.0f);
  r.AppRunningTimeProc(100.6f);
  r.AppRunningTimeStart(200.0f);
  r.AppRunningTimeProc(230.7f);
  // Each period drops its own fraction: 90.6 gives 90 and 30.7 gives 30. Adding first would give
  // 121.3.
  EXPECT_EQ(r.appRunningTime, 120.0f);
  EXPECT_EQ(JsonHelper::SerializeObject(r), R"({"RD01":120.0})");
}
