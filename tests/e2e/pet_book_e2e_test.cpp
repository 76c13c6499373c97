/*
 * Takes players through the pet book and the special missions in the headless game: the guided
 * tour, a purchase with stars, a claimed reward and the same screens in three languages. A test
 * prepares a save in Road's folder, writes its steps into Road's script and calls Look() at the
 * moments it wants to examine. Run() then closes the script and plays it in one go, so the dumps
 * can be read only after it returns. The final state is judged from those dumps and, except in the
 * language test, from the saved player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

// `dir` has to stay declared before `script`: members are initialised in declaration order, and
// the script file is opened inside that folder. The shots go under the working directory instead,
// apart from the player's folder.
struct Road {
  testing_support::TempDir dir;
  std::filesystem::path shots;
  std::ofstream script;
  explicit Road(const std::string& name)
      : shots(std::filesystem::current_path() / "e2e-shots" / name), script(dir.path() / "run.script") {
    std::filesystem::create_directories(shots);
  }
  std::string At(const std::string& file) const { return (shots / file).string(); }
  // A shot and a dump of the moment.
  void Look(const std::string& name) { script << "shot " << At(name + ".png") << "\ndump " << At(name + ".json") << "\n"; }
  // Closing flushes the buffered steps to disk; without it the game could read a script that is
  // cut short. Nothing can be added to the script afterwards, so a Road is good for one run.
  testing_support::ProgramRun Run() {
    script.close();
    return testing_support::RunGame(
        {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  }
};

// A player with a first pet who has not had the pets' tour: the lobby runs it through the book to
// a pet's detail, and the end of the book saves the flag.
TEST(PetBookE2E, TheTourRunsFromTheLobbyToAPetsDetail) {
  Road road("pet_tour");
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, road.dir.path(), [](cardstead::UserInfoData& p) {
    testing_support::PastTheFirstTour(p);
    // Set after PastTheFirstTour, so this value is the one that is saved and the pets' tour is
    // still due.
    p.tutorial._petCollection = false;
    p.tutorial._backup = true;
    p.playData.nextReviewOpenQuest = 1000;
    p.userFarm.petList = {1};
  }, &why)) << why;
  const std::string help = "**/ui_popup_helppetcollection/";
  road.script << "until " << help << "back 20\nwait 0.5\n";
  road.Look("1_entry");
  road.script << "tap " << help << "back\n";
  // Writes the same steps six times, one OK per page of the story. Every round first waits for the
  // button to be there, then 1.5 more before tapping it.
  for (int i = 0; i < 6; ++i)
    road.script << "until **/ui_popup_scenario/ui_box/btn_ok 5\nwait 1.5\ntap **/ui_popup_scenario/ui_box/btn_ok\nwait 0.5\n";
  road.script << "wait 2\n";
  road.Look("1b_story");
  road.script << "until " << help << "4 10\nwait 0.5\n";
  road.Look("2_book");
  // The back key is pressed in the middle of the tour on purpose: the tour has to survive it, or
  // the tap on `4` that follows has no target.
  road.script << "key back\nwait 0.2\ntap " << help << "4\nuntil " << help << "_guide/_btnConfirm 5\nwait 0.5\n";
  road.Look("3_detail");
  road.script << "tap " << help << "_guide/_btnConfirm\nwait 1\ntap **/ui_popup_collection_petdetail/Back/state/lock\nwait 1\n";
  road.Look("4_back");
  road.script << "tap **/ui_popup_collection/ui_bg/btn_close\nwait 1.5\n";
  road.Look("5_done");
  const auto run = road.Run();
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json book = Dump(road.At("2_book.json"));
  const json* tab = Named(book, "ui_pets");
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->value("active", false)) << "the book opened on its pets";
  // The explanation holds the detail's name and unlock labels above its darkening.
  const json detail = Dump(road.At("3_detail.json"));
  std::vector<const json*> guides;
  // A std::function, since the lambda has to call itself. It gathers the nodes in walk order as
  // pointers into `detail`, so `detail` has to outlive `guides`.
  std::function<void(const json&)> collect = [&](const json& node) {
    if (node.value("name", "") == "ui_popup_helppetcollection") guides.push_back(&node);
    if (const auto kids = node.find("children"); kids != node.end())
      for (const json& child : *kids) collect(child);
  };
  // The root of a dump lists its nodes under "objects" while the nodes use "children", so the walk
  // is started here by hand.
  for (const json& root : detail["objects"]) collect(root);
  ASSERT_FALSE(guides.empty());
  // More than one node can carry the popup's name; the last one in walk order is searched. Looking
  // inside it, and not in the whole dump, is what shows that the label was moved onto the
  // explanation.
  const json* name = Named(*guides.back(), "name");
  ASSERT_NE(name, nullptr) << "lifted onto the explanation";
  EXPECT_EQ(name->value("text", ""), "???") << "pet 5 is not the player's yet";
  EXPECT_NE(Named(*guides.back(), "unlock_desc"), nullptr);
  EXPECT_NE(Named(Dump(road.At("4_back.json")), "ui_popup_collection"), nullptr) << "back in the book";
  EXPECT_EQ(Named(Dump(road.At("5_done.json")), "ui_popup_collection"), nullptr);
  const auto saved = testing_support::ReadPlayer(road.dir.path());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->tutorial._petCollection);
  // The tour just shows pet 5, so the player still owns pet 1 alone.
  EXPECT_EQ(saved->userFarm.petList, std::vector<int32_t>{1});
}

// At quest 100 with 500 stars: the book's pets tab, a pet's detail, bought for stars; the book
// closes, the notice announces it and the pet walks home.
TEST(PetBookE2E, BuyAPetWithStars) {
  Road road("pet_buy");
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, road.dir.path(), [](cardstead::UserInfoData& p) {
    testing_support::PastTheFirstTour(p);
    p.tutorial._backup = true;
    p.playData.nextReviewOpenQuest = 1000;
    p.userFarm.lastBuildID = 70;
    // Object 30001 starts at step 2 and the other three at step 1.
    for (int oid : {30001, 30011, 30021, 30031}) p.userFarm.objInfoList.push_back({oid, oid == 30001 ? 2 : 1, 0, 0, 0});
    p.item.star = 500;
    p.farmDelivery.isAniShow = true;
    p.farmDelivery.isShowTutorial = true;
  }, &why)) << why;
  road.script << "wait 3\n";
  road.Look("0_lobby");
  road.script << "tap **/Bottom/MenuIcon/Collection/back\nwait 1.5\n";
  road.Look("0_book");
  // The second tab holds the pets, and entry 0 of its scroll view is the pet bought below.
  road.script << "tap **/ui_popup_collection/ui_tab/btn_tab2\nwait 1\n";
  road.Look("1_pets");
  road.script << "tap **/ui_pets/ui_scrollview/0\nwait 1\n";
  road.Look("2_detail");
  road.script << "tap **/ui_popup_collection_petdetail/Back/state/buy\nwait 2\n";
  road.Look("3_notice");
  road.script << "tap **/ui_popup_petunlocknoti/ui_bg/btn_close\nwait 6\n";
  road.Look("4_home");
  const auto run = road.Run();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const json detail = Dump(road.At("2_detail.json"));
  const json* count = Named(detail, "count");
  EXPECT_NE(Named(detail, "ui_popup_collection_petdetail"), nullptr);
  const json notice = Dump(road.At("3_notice.json"));
  // The notice dump is taken 2 after the buy tap, with no tap on the book's close button in
  // between, so the book can be gone only because the purchase closed it.
  EXPECT_EQ(Named(notice, "ui_popup_collection"), nullptr) << "the purchase closed the book";
  EXPECT_NE(Named(notice, "ui_popup_petunlocknoti"), nullptr);
  (void)count;
  const auto saved = testing_support::ReadPlayer(road.dir.path());
  ASSERT_TRUE(saved);
  // 500 stars at the start and 200 left means the pet cost 300, taken once.
  EXPECT_EQ(saved->item.star, 200);
  EXPECT_EQ(saved->userFarm.petList, std::vector<int32_t>{1});
}

// A complete special mission: its popup offers the reward, the preview shows it, and its OK grants
// it and moves the chain on.
TEST(PetBookE2E, ClaimASpecialMission) {
  Road road("pet_mission");
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, road.dir.path(), [](cardstead::UserInfoData& p) {
    testing_support::PastTheFirstTour(p);
    p.tutorial._backup = true;
    p.playData.nextReviewOpenQuest = 1000;
    // Group 1, mission 1, already complete: the popup can offer its reward at once, and the claim
    // has to move `num` from 1 to 2 and clear `complete`.
    p.petMission.gid = 1;
    p.petMission.num = 1;
    p.petMission.data = std::vector<int32_t>{5};
    p.petMission.complete = true;
    p.petMission.is_view = true;
    p.petMission.scenario = true;
    // Takes table 1 away from the player first, so that finding it in the save later proves the
    // reward was granted.
    std::erase(p.item.tableOwn, 1);
  }, &why)) << why;
  // The popup command opens the mission popup directly, without a way through the lobby's buttons.
  road.script << "wait 3\npopup ui_popup_petsmission\nwait 1\n";
  road.Look("1_mission");
  road.script << "tap **/ui_popup_petsmission/ui_btn/btn_reward\nwait 1.5\n";
  road.Look("2_reward");
  road.script << "tap **/ui_popup_petsinfo/btn_ok\nwait 1.5\n";
  road.Look("3_claimed");
  const auto run = road.Run();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const json mission = Dump(road.At("1_mission.json"));
  EXPECT_TRUE(testing_support::Active(mission, "btn_reward"));
  EXPECT_NE(Named(Dump(road.At("2_reward.json")), "ui_popup_petsinfo"), nullptr);
  EXPECT_EQ(Named(Dump(road.At("3_claimed.json")), "ui_popup_petsinfo"), nullptr);
  const auto saved = testing_support::ReadPlayer(road.dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->petMission.num, 2);
  EXPECT_FALSE(saved->petMission.complete);
  // Counts instead of searching, so a table granted twice fails as well as one not granted.
  EXPECT_EQ(std::count(saved->item.tableOwn.begin(), saved->item.tableOwn.end(), 1), 1);
}

// The pets tab, a pet's detail and the special mission popup in languages of other scripts and
// lengths, for looking at: every screen opens and keeps its texts.
TEST(PetBookE2E, ThePetScreensInOtherLanguages) {
  // Each language gets its own Road and a newly written player, so nothing carries over. A failed
  // ASSERT ends the whole test, and the languages after it are then not run.
  for (const auto language : {cardstead::AppLanguage::JPN, cardstead::AppLanguage::GER, cardstead::AppLanguage::THA}) {
    // Adds the language's enum number to any failure below, since the checks themselves read the
    // same in every round.
    SCOPED_TRACE(static_cast<int>(language));
    // The enum value doubles as the index into the code table, so the two have to keep the same
    // order. The code then names the subfolder for this language's shots.
    const std::string code(cardstead::kLanguageCodes[static_cast<size_t>(language)]);
    Road road("pet_languages/" + code);
    std::string why;
    ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, road.dir.path(), [language](cardstead::UserInfoData& p) {
      testing_support::PastTheFirstTour(p);
      p.option.language = language;
      p.tutorial._backup = true;
      p.playData.nextReviewOpenQuest = 1000;
      p.userFarm.petList = {1};
      // Group 2 and number 5 select mission 2005, whose four goals are counted at the end.
      p.petMission.gid = 2;
      p.petMission.num = 5;
      p.petMission.is_view = true;
      p.petMission.scenario = true;
    }, &why)) << why;
    road.script << "wait 3\ntap **/Bottom/MenuIcon/Collection/back\nwait 1.5\ntap **/ui_popup_collection/ui_tab/btn_tab2\nwait 1\n";
    road.Look("1_pets");
    road.script << "tap **/ui_pets/ui_scrollview/1\nwait 1\n";
    road.Look("2_detail");
    // The detail and then the book are closed before the mission popup opens, so that it is shown
    // over the lobby and not over the book.
    road.script << "tap **/ui_popup_collection_petdetail/Back/close\nwait 1\ntap **/ui_popup_collection/ui_bg/btn_close\nwait 1\n"
                   "popup ui_popup_petsmission\nwait 1\n";
    road.Look("3_mission");
    const auto run = road.Run();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json mission = Dump(road.At("3_mission.json"));
    const json* title = Named(mission, "ui_title");
    ASSERT_NE(title, nullptr);
    // Checks that there is a title without fixing its wording, which differs by language.
    EXPECT_FALSE(title->value("text", "").empty());
    EXPECT_EQ(testing_support::CountNamed(mission, "UIPetsMissionGoal"), 4) << "mission 2005's goals";
  }
}

}  // namespace
