/*
 * Checks the stored form of the player record and the rules for building and repairing it. The key
 * names and their order are compared literally, because saved records are read back by those
 * names. Other tests build a new player, run VersionCheck, and send a record through encrypted
 * storage and back. Damaged input is tried at two levels: single bad fields, and text that is no
 * JSON object at all. Tests that need fixed ids or times seed the random generator or freeze the
 * clock first.
 */
#include "foundation/user_info_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "engine/core/random.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/win_streak_range.h"
#include "test_prefs.h"
#include "test_settings.h"

using namespace cardstead;

namespace {
// Lists the keys in iteration order. The expected lists are not sorted, so the comparison relies
// on Json keeping the order of writing.
std::vector<std::string> Keys(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}
NewPlayerInfo Device() { return {"1.12.72", "Pixel", "Android 14", AppLanguage::KOR}; }
}  // namespace

TEST(UserInfoData, FreshRecordWritesEveryKeyInOrderAndNoSignUpFlag) {
  const Json j = JsonHelper::ToJson(UserInfoData{});
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"US9", "US0", "US1", "US2", "US11", "US12", "US13", "US14", "U1",
                                                "U2",  "U3",  "U5",  "U6",  "U7",   "U8",   "U9",   "U11",  "U12",
                                                "U13", "U14", "U15", "U16", "U17",  "U18",  "U19",  "U20",  "U22",
                                                "U23", "U24", "U26", "U27", "U28",  "U29",  "U91",  "U99",  "U92"}));
  // An unset id is written as null and an empty pass map as an empty object; neither key is left
  // out.
  EXPECT_TRUE(j["US0"].is_null());
  EXPECT_EQ(j["U92"], Json::object());
  const Json option = JsonHelper::ToJson(UserOptionData{});
  EXPECT_EQ(Keys(option), (std::vector<std::string>{"O0", "O1", "O2", "O3", "O4", "O5", "O7", "O9", "11", "12", "13",
                                                     "14", "O15", "O16", "O17", "O18", "O19"}));
  const Json play = JsonHelper::ToJson(UserPlayData{});
  EXPECT_EQ(play.size(), 104u);
  EXPECT_EQ(play.begin().key(), "P1");
  EXPECT_EQ(Keys(play).back(), "P204");
}

TEST(UserInfoData, NewPlayerGetsTheStartingKit) {
  engine::Random::InitState(7);
  UserInfoData info = UserInfoData::NewPlayer(Device());
  EXPECT_FALSE(info.VersionCheck());
  ASSERT_TRUE(info.uid);
  EXPECT_TRUE(std::regex_match(*info.uid, std::regex("S[0-9]{14}")));
  EXPECT_EQ(info.oid, info.uid);
  EXPECT_TRUE(info.signUp);
  EXPECT_EQ(info.item.hint, 5);
  EXPECT_EQ(info.item.undo, 5);
  EXPECT_EQ(info.item.magic, 5);
  EXPECT_EQ(info.item.frontOwnDeck, std::vector<int32_t>{1001});
  EXPECT_EQ(info.item.backOwnDeck, std::vector<int32_t>{2001});
  EXPECT_EQ(info.item.tableOwn, std::vector<int32_t>{1});
  EXPECT_EQ(info.item.currentFrontDeck, 1001);
  EXPECT_EQ(info.item.currentBackDeck, 2001);
  EXPECT_EQ(info.item.currentTable, 1);
  EXPECT_EQ(info.playData.preFrontCardId, 1001);
  EXPECT_EQ(info.playData.preTableId, 1);
  EXPECT_EQ(info.playData.nextReviewOpenQuest, 3);
  EXPECT_EQ(info.userGrade._pyramidLevelId, 1);
  EXPECT_EQ(info.option.language, AppLanguage::KOR);
  EXPECT_TRUE(info.option.isLocalNotiOn);
  EXPECT_EQ(info.option.game_mode, KLONDIKE_DRAW_MODE::Three);
  EXPECT_EQ(info.petMission.gid, 1);
  EXPECT_EQ(info.petMission.num, 1);
  EXPECT_EQ(info.version, std::optional<std::string>("1.12.72"));
  // signUp is true in memory but is not written, so it is lost once the record is stored and read
  // back.
  EXPECT_EQ(JsonHelper::ToJson(info).count("signUp"), 0u);
}

TEST(UserInfoData, VersionCheckCopiesUidIntoOidAndIsStable) {
  UserInfoData info;
  info.uid = "S26010203040599";
  info.VersionCheck();
  EXPECT_EQ(info.oid, info.uid);
  EXPECT_FALSE(info.signUp);
  const std::string once = JsonHelper::SerializeObject(info);
  info.VersionCheck();
  // A second run must change nothing, as the repair can be applied again to a record that already
  // had it.
  EXPECT_EQ(JsonHelper::SerializeObject(info), once);

  UserInfoData fromCloud;
  fromCloud.uid = "S1";
  fromCloud.oid = "S0";
  fromCloud.VersionCheck();
  // Only a missing oid is filled from uid; one that is already there is kept even when the two
  // differ.
  EXPECT_EQ(fromCloud.oid, std::optional<std::string>("S0"));
}

TEST(UserInfoData, RecordWithoutPlayDataReadsBackWithFreshPlayData) {
  UserInfoData info = UserInfoData::NewPlayer(Device());
  info.VersionCheck();
  // A value unlike the default, so that play data surviving the erase below could not pass for
  // fresh data.
  info.playData.k_winGameCount = 9;
  Json j = JsonHelper::ToJson(info);
  j.erase("U3");
  auto back = JsonHelper::FromJson<UserInfoData>(j);
  ASSERT_TRUE(back);
  EXPECT_EQ(JsonHelper::SerializeObject(back->playData), JsonHelper::SerializeObject(UserPlayData{}));
  EXPECT_EQ(back->uid, info.uid);
  EXPECT_EQ(back->item.frontOwnDeck, info.item.frontOwnDeck);
}

TEST(UserInfoData, StoredUnderUserInfoAndReadBackAsTheSameText) {
  ScopedMemoryPrefs prefs;
  UseFixtureSettings();
  UserInfoData info = UserInfoData::NewPlayer(Device());
  info.VersionCheck();
  // Sets an enum-keyed entry with an extreme date here, and an inventory count and fractional
  // numbers below, since a fresh record would leave these paths untested.
  info.dictNoAdsPass.Set(NoAdsType::BannerInter, {NoAdsType::BannerInter, DateTime::UtcNow(), DateTime::MaxValue()});
  info.farmDelivery.cropsInventory.Set(DELIVERY_REWARD_KIND::FEED_HORSE, 12);
  info.userRecord.appRunningTime = 90.0f;
  info.farming._todayPetBonus = 1.25f;
  const std::string text = JsonHelper::SerializeObject(info);
  ASSERT_TRUE(EncryptedPrefs::SaveRecord(PrefsDefine::UserInfo, info));
  auto back = EncryptedPrefs::LoadRecord<UserInfoData>(PrefsDefine::UserInfo);
  ASSERT_TRUE(back);
  // The answer has two layers: the outer one says that loading worked, the inner one that a record
  // was there.
  ASSERT_TRUE(back.value());
  // Comparing the texts covers each written field without an equality operator, but says nothing
  // about fields that are not written, such as signUp.
  EXPECT_EQ(JsonHelper::SerializeObject(*back.value()), text);
  // Map keys are written as enum names, while the type inside the pass is written as its number.
  EXPECT_NE(text.find(R"("BannerInter":{"NAP01":1,)"), std::string::npos);
  EXPECT_NE(text.find(R"("FD3":{"FEED_HORSE":12})"), std::string::npos);
}

TEST(UserInfoData, CreateUserIdAndVersion) {
  Clock::FreezeUtcForTests(CivilToTicks(2026, 1, 2, 3, 4, 5));
  engine::Random::InitState(1);
  const std::string id = UserInfoData::CreateUserID();
  // Released before the first ASSERT, because a failing ASSERT leaves the test at once and the
  // clock would stay frozen for later tests.
  Clock::FreezeUtcForTests(std::nullopt);
  ASSERT_EQ(id.size(), 15u);
  // The letter S and the time as two digits each for year, month, day, hour, minute and second
  // make 13 characters. The tail from 10 to 99 adds exactly two, so the length is always 15.
  EXPECT_EQ(id.substr(0, 13), "S260102030405");
  const int tail = std::stoi(id.substr(13));
  EXPECT_GE(tail, 10);
  EXPECT_LE(tail, 99);

  UserInfoData info;
  // A version needs two to four numeric parts. One part, five parts, an empty part, a letter or a
  // null text give no value instead of a partial list.
  for (auto [text, parts] : std::vector<std::pair<std::optional<std::string>, std::optional<std::vector<int>>>>{
           {"1.12", std::vector<int>{1, 12}},
           {"1.12.72.3", std::vector<int>{1, 12, 72, 3}},
           {"1", std::nullopt},
           {"1.2.3.4.5", std::nullopt},
           {"1..2", std::nullopt},
           {"1.a", std::nullopt},
           {std::nullopt, std::nullopt}}) {
    info.version = text;
    EXPECT_EQ(info.GetVersion(), parts) << text.value_or("(none)");
  }
}

TEST(UserInfoData, OddFieldsOfAStoredRecordCostOnlyThemselves) {
  // Most fields here have the wrong type. "many" and "lots" read as 0, and the array in U3 and the
  // null in U7 do not stop the rest from loading. The pass with the unknown name Nope is dropped,
  // while Reward is kept.
  auto back = JsonHelper::DeserializeObject<UserInfoData>(
      R"({"US0":"S1","US1":"many","U1":{"I0":"lots","I2":3,"I5":[1001,"x",1002]},"U3":[1],"U7":null,)"
      R"("U92":{"Reward":{"NAP01":2,"NAP03":"not a date"},"Nope":{}},"U99":{"UF0":12}})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->uid, std::optional<std::string>("S1"));
  EXPECT_EQ(back->sid, 0);
  EXPECT_EQ(back->item.coins, 0);
  EXPECT_EQ(back->item.hint, 3);
  // The bad element becomes 0 in its place, so the list keeps its length and the later ids keep
  // their positions.
  EXPECT_EQ(back->item.frontOwnDeck, (std::vector<int32_t>{1001, 0, 1002}));
  EXPECT_EQ(back->userGrade._klondikeLevelId, 0);
  EXPECT_EQ(back->userFarm.lastBuildID, 12);
  ASSERT_EQ(back->dictNoAdsPass.size(), 1u);
  // The unreadable date falls back to the minimum date, not to an unlimited pass.
  EXPECT_EQ(back->dictNoAdsPass.Get(NoAdsType::Reward)->endDate, DateTime::MinValue());
  // Only text that is not one complete JSON object fails as a whole.
  for (const char* bad : {"", "{", "[]", "\"S1\"", "{\"US0\":\"S1\""}) {
    EXPECT_FALSE(JsonHelper::DeserializeObject<UserInfoData>(bad)) << bad;
  }
}

TEST(WinStreakRange, ThirtyNineRisingThresholds) {
  EXPECT_EQ(kWinningStreakRange.front(), 0);
  // Pinning a neighbouring pair in the middle as well as both ends makes an entry added or dropped
  // earlier in the table show up as a shifted value.
  EXPECT_EQ(kWinningStreakRange[19], 850);
  EXPECT_EQ(kWinningStreakRange[20], 1000);
  EXPECT_EQ(kWinningStreakRange.back(), 10000);
  EXPECT_TRUE(std::is_sorted(kWinningStreakRange.begin(), kWinningStreakRange.end()));
}
