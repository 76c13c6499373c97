/*
 * Covers saving, reading back, refusing and deleting an unfinished deal, stored as JSON through
 * EncryptedPrefs under the GameControl key. Saving gathers the deal, its record and its cards into
 * one object and writes it; loading checks the stored text, and a separate call takes the result
 * into a live record. Tests run on preferences held in memory, apart from the delete test, which
 * binds a file to see what reaches the disk. The once-only damage report outlives a save object,
 * so it is reset before each test.
 */
#include "cardgame/data/cg_game_play_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/prefs.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/test_prefs.h"
#include "support/test_engine.h"

using namespace cardstead;
using testing_support::LogCapture;

namespace {

// Builds cards that can be predicted from their position: i = 30 gives id 31, shape 2, number 5,
// face up, pos 2 and gainCount 0. Shapes repeat after 52 cards unless a single one is passed in.
std::vector<CGCardInfo> Deal(int count, CGCARD_SHAPE only = CGCARD_SHAPE::MAX) {
  std::vector<CGCardInfo> cards;
  for (int i = 0; i < count; ++i) {
    CGCARD_SHAPE s = only == CGCARD_SHAPE::MAX ? CGCARD_SHAPE(i / 13 % 4) : only;
    cards.push_back({i + 1, s, i % 13 + 1, i % 2 == 0, i % 7, i % 3, i == 4, i == 5});
  }
  return cards;
}

// Reads in binary so that damaged bytes arrive unchanged. A file that cannot be opened gives an
// empty string, which the caller has to check.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(CARDSTEAD_TEST_FIXTURES) / "damaged" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SavedGameTest : public ::testing::Test {
 protected:
  void SetUp() override { CGGamePlaySave::ResetReportForTests(); }
  // The value as it lies in the store, not decoded, so a test can see that a load left it alone.
  std::string StoredValue() { return engine::Prefs::GetString(EncryptedPrefs::StoredKey("GameControl")); }
  ScopedMemoryPrefs prefs;
};

TEST_F(SavedGameTest, WritesTheExactKeysInOrder) {
  CGGamePlayData data;
  data.mode = GAME_MODE::PYRAMID;
  data.level = GAME_LEVEL::MASTER;
  // An empty optional is written as null, as playData shows below, so the record has to exist for
  // its keys to be listed.
  data.recordData.emplace();
  data.dealList = Deal(1);
  Json j = JsonHelper::ToJson(data);
  std::vector<std::string> keys;
  for (auto& [k, v] : j.items()) keys.push_back(k);
  // Order is compared as well as names, so adding, renaming or moving a saved field fails here.
  EXPECT_EQ(keys, (std::vector<std::string>{"type", "mode", "level", "ischanceMode", "recordData", "dealList",
                                            "playData", "challengeStageGame", "challengeGroupIndex",
                                            "challengeStageIndex"}));
  EXPECT_EQ(j["mode"], 2);
  EXPECT_EQ(j["level"], 3);
  EXPECT_TRUE(j["playData"].is_null());
  EXPECT_EQ(j["challengeGroupIndex"], -1);
  keys.clear();
  for (auto& [k, v] : j["recordData"].items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"score", "combo", "star", "eventCoin", "starMaster", "playTime", "itemHint",
                                            "itemUndo", "itemMagic", "isGameClear", "gameShuffleNumber", "treasureBox",
                                            "retryCount", "getGoldCardCount", "moveCount", "flipCount", "flipCountMax",
                                            "winInfo", "missionComplete", "gameKey"}));
  EXPECT_TRUE(j["recordData"]["winInfo"].is_null());
  EXPECT_EQ(j["recordData"]["treasureBox"].dump(),
            R"({"isTreasureBoxFirst":false,"treasureBoxGet":0,"treasureBoxTime":0.0,"canTimeAdd":false})");
  EXPECT_EQ(j["dealList"][0].dump(), R"({"id":1,"shape":0,"number":1,"front":true,"pos":0,"gainCount":0,)"
                                     R"("gainGoldCard":false,"gainEventCoin":false})");
  // MAX is written as shape 4, the number after the four suits.
  CGGameWinInfo win{GAME_WIN::CARD_CLEAR, 2, {{3, CGCARD_SHAPE::MAX, 7}}};
  EXPECT_EQ(JsonHelper::SerializeObject(win), R"({"winType":3,"winVal":2,"cardList":[{"id":3,"shape":4,"number":7}]})");
}

TEST_F(SavedGameTest, ASavedDealReadsBackWholeAndTheRecordIsTakenIn) {
  CGGamePlaySave save;
  CGRecordData record;
  record.Init(false);
  record.gameShuffleNumber = 812;
  record.score = 95;
  record.winInfo = CGGameWinInfo{GAME_WIN::SCORE, 300, {}};
  // The values are themselves JSON held in strings, and the whole text must come back unchanged,
  // escapes included.
  const std::string play = R"({"9000":"[1,2,3]","9100":"{\"upToFoundationCount\":3}"})";
  CGDealSnapshot deal{GAME_TYPE::GENERAL, GAME_MODE::SPIDER, GAME_LEVEL::HARD, true, false};
  // 78 cards of one suit make six runs of 1 to 13.
  ASSERT_TRUE(save.SaveUserGamePlayData(deal, record, Deal(78, CGCARD_SHAPE::SPADE), play, nullptr, nullptr));

  auto loaded = CGGamePlaySave::LoadGamePlayData();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->mode, GAME_MODE::SPIDER);
  EXPECT_TRUE(loaded->ischanceMode);
  EXPECT_EQ(loaded->playData, play);
  EXPECT_EQ(loaded->challengeGroupIndex, -1);
  // Comparing the serialized forms covers the saved fields without an equality operator.
  EXPECT_EQ(JsonHelper::SerializeObject(*loaded), JsonHelper::SerializeObject(*save.gamePlayData));

  CGPlayRecord live;
  // A second save object shows that resuming needs nothing left over in the one that wrote.
  CGGamePlaySave other;
  ASSERT_TRUE(other.LoadUserGamePlayData(loaded, live));
  EXPECT_EQ(live.data().gameShuffleNumber, 812);
  EXPECT_EQ(live.data().gameKey, record.gameKey);
  EXPECT_TRUE(live.data().treasureBox.canTimeAdd);
  EXPECT_FALSE(other.LoadUserGamePlayData(std::nullopt, live));

  // A tutorial deal is never saved.
  CGGamePlaySave tutorial;
  deal.isTutorial = true;
  EXPECT_FALSE(tutorial.SaveUserGamePlayData(deal, record, Deal(52), std::nullopt, nullptr, nullptr));
  EXPECT_FALSE(tutorial.gamePlayData);
}

TEST_F(SavedGameTest, ChallengeGroupIsFoundByTheStageRecordItself) {
  UserChallenge challenge;
  // 1 selects secondData, where the groups are set up, as the current challenge.
  challenge.currentDataIndex = 1;
  auto& groups = challenge.secondData.groupList;
  groups.resize(7);
  for (int i = 0; i < 7; ++i) groups[size_t(i)].idx = i;
  groups[6].gameList.resize(3);
  groups[6].gameList[2].index = 2;
  groups[6].gameList[2].isStageGame = true;
  // Points into the vectors, so groups and games must have their final size first; a later resize
  // could leave it dangling.
  const CChallengeGameData* stage = &groups[6].gameList[2];
  CGDealSnapshot deal{GAME_TYPE::CHALLENGE, GAME_MODE::KLONDIKE, GAME_LEVEL::EASY, false, false};

  CGGamePlaySave save;
  ASSERT_TRUE(save.SaveUserGamePlayData(deal, CGRecordData{}, Deal(52), std::nullopt, stage, &challenge));
  EXPECT_EQ(save.gamePlayData->challengeGroupIndex, 6);
  EXPECT_EQ(save.gamePlayData->challengeStageIndex, 2);
  EXPECT_TRUE(save.gamePlayData->challengeStageGame);
  EXPECT_EQ(CGGamePlaySave::FindChallengeStage(*save.gamePlayData, challenge), stage);

  // An equal copy that no current group holds leaves a first save at -1.
  CChallengeGameData copy = *stage;
  // Equal fields do not help: the group is matched by the record's address, and copy lies outside
  // the list.
  CGGamePlaySave fresh;
  ASSERT_TRUE(fresh.SaveUserGamePlayData(deal, CGRecordData{}, Deal(52), std::nullopt, &copy, &challenge));
  EXPECT_EQ(fresh.gamePlayData->challengeGroupIndex, -1);
  EXPECT_EQ(CGGamePlaySave::FindChallengeStage(*fresh.gamePlayData, challenge), nullptr);  // refused on resume
  challenge.currentDataIndex = 2;
  EXPECT_EQ(challenge.GetCurrentChallengeData(), nullptr);
}

TEST_F(SavedGameTest, LevelNoneIsReadAsEasyInChanceModeElseHard) {
  for (bool chance : {true, false}) {
    // The level is left unset, as are the record and the play data; a mode and 52 cards are enough
    // for Validate.
    CGGamePlayData data;
    data.mode = GAME_MODE::FREECELL;
    data.ischanceMode = chance;
    data.dealList = Deal(52);
    auto valid = CGGamePlaySave::Validate(data);
    ASSERT_TRUE(valid);
    EXPECT_EQ(valid->level, chance ? GAME_LEVEL::EASY : GAME_LEVEL::HARD);
  }
}

TEST_F(SavedGameTest, DeleteRemovesTheKeyAndReachesTheFileAtOnce) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "prefs.json";
  engine::PrefsStore store(file);
  engine::Prefs::Bind(&store);
  CGGamePlaySave save;
  ASSERT_TRUE(save.SaveUserGamePlayData({GAME_TYPE::GENERAL, GAME_MODE::KLONDIKE, GAME_LEVEL::EASY, false, false},
                                        CGRecordData{}, Deal(52), std::nullopt, nullptr, nullptr));
  const std::string key = EncryptedPrefs::StoredKey("GameControl");
  // A new store on the same file sees only what is on disk, so the save must already have been
  // written.
  EXPECT_TRUE(engine::PrefsStore(file).HasKey(key));
  save.DeleteUserPlayData();
  EXPECT_FALSE(save.gamePlayData);
  EXPECT_FALSE(engine::Prefs::HasKey(key));
  EXPECT_FALSE(engine::PrefsStore(file).HasKey(key));  // no later flush needed
  EXPECT_FALSE(CGGamePlaySave::LoadGamePlayData());
  // The local store is destroyed when this test ends, so the global binding goes back first;
  // otherwise Prefs would keep a pointer to a dead object.
  engine::Prefs::Bind(&prefs.store());
}

TEST_F(SavedGameTest, CardListsOfAnotherLengthAreRefusedWhole) {
  std::vector<CGCardInfo> cards = Deal(52);
  std::vector<CGCardInfo> saved = Deal(52);
  saved[0].gainCount = -4;
  saved[1].front = !saved[1].front;
  ASSERT_TRUE(CGGamePlaySave::SetDealCardInfoList(saved, cards));
  // A negative count is taken in as 0, not as -4.
  EXPECT_EQ(cards[0].gainCount, 0);
  EXPECT_EQ(cards[1].front, saved[1].front);
  // Kept to show that the refused list of 51 changes nothing, not even the cards it could have
  // matched.
  std::vector<CGCardInfo> before = cards;
  EXPECT_FALSE(CGGamePlaySave::SetDealCardInfoList(Deal(51), cards));
  EXPECT_EQ(JsonHelper::SerializeObject(cards), JsonHelper::SerializeObject(before));
}

TEST_F(SavedGameTest, DamagedSavesAreRefusedKeptAndReportedOnce) {
  int plain = 0, stored = 0;
  const auto folder = std::filesystem::path(CARDSTEAD_TEST_FIXTURES) / "damaged";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("gamecontrol_", 0) != 0) continue;
    // The warning is given once until reset, so without this the later files would log none and
    // fail the count.
    CGGamePlaySave::ResetReportForTests();
    std::string text = Fixture(name);
    ASSERT_FALSE(text.empty()) << name;
    // These files hold the raw stored value and are put in the store directly. The others hold
    // plain text that is encoded normally, so their damage lies in the content.
    if (name.rfind("gamecontrol_stored_", 0) == 0) {
      ++stored;
      while (!text.empty() && text.back() == '\n') text.pop_back();
      engine::Prefs::SetString(EncryptedPrefs::StoredKey("GameControl"), text);
    } else {
      ++plain;
      ASSERT_TRUE(EncryptedPrefs::SetPrefsDataString("GameControl", text));
    }
    const std::string value = StoredValue();
    // Starts after the value is written, so it counts what the two loads log.
    LogCapture log;
    EXPECT_FALSE(CGGamePlaySave::LoadGamePlayData()) << name;
    // Loading again must neither change the stored value nor repeat the warning.
    EXPECT_FALSE(CGGamePlaySave::LoadGamePlayData()) << name;
    EXPECT_EQ(StoredValue(), value) << name;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not resumed"), 1) << name;
  }
  // Lower bounds keep the loop from passing on an empty or thinned-out folder.
  EXPECT_GE(plain, 14);
  EXPECT_GE(stored, 2);
  // The same fixtures repaired load: only the damage is refused.
  std::string good = Fixture("gamecontrol_mode_out_of_range.json");
  // 8 is the length of the text being replaced. If it were absent, find would return npos and
  // replace would throw.
  good.replace(good.find("\"mode\":9"), 8, "\"mode\":0");
  ASSERT_TRUE(EncryptedPrefs::SetPrefsDataString("GameControl", good));
  EXPECT_TRUE(CGGamePlaySave::LoadGamePlayData());
}

TEST_F(SavedGameTest, FinishGameAdsCountIsATamperCheckedInteger) {
  SecureIntPrefs::SetCheckKeys({"test-check-key"});
  EXPECT_EQ(CGGamePlaySave::GetFinishGameAdsCount(), 0);
  CGGamePlaySave::SetFinishGameAdsCount(3);
  EXPECT_EQ(CGGamePlaySave::GetFinishGameAdsCount(), 3);
  EXPECT_TRUE(engine::Prefs::HasKey("FinishGameAdsCount"));
  // Changes the number alone, leaving the check made for 3, so the count reads as 0 and not 9.
  engine::Prefs::SetInt("FinishGameAdsCount", 9);  // edited without its check
  EXPECT_EQ(CGGamePlaySave::GetFinishGameAdsCount(), 0);
}

}  // namespace
