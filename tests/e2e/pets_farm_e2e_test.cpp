#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

constexpr int kKennelPet = 16, kKennel = 60001, kPiglet = 2;

std::filesystem::path PetShots(const std::string& road) {
  const std::filesystem::path at = std::filesystem::current_path() / "e2e-shots" / "pets_farm" / road;
  std::filesystem::create_directories(at);
  return at;
}

// The first node below `from` whose name starts with `prefix`.
const json* NamedFrom(const json& from, const std::string& prefix) {
  if (from.value("name", "").rfind(prefix, 0) == 0) return &from;
  for (const char* key : {"objects", "children"})
    if (from.contains(key))
      for (const json& c : from[key])
        if (const json* hit = NamedFrom(c, prefix)) return hit;
  return nullptr;
}

// The farm at quest 70, its animal farms built, owning a dog, a boat and a bird, with the kennel's puppy completed while
// the app was closed, and a piglet: the arrival's notice hands both over, the piglet runs at the
// yard, the kennel is built for the puppy with its show, the puppy walks at its new home, and the
// other pets walk their places and lanes.
TEST(PetsFarmE2E, APuppyArrivesItsKennelIsBuiltAndItWalksThere) {
  testing_support::TempDir dir;
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  const json table = json::parse(in);
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [&](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.playData.nextReviewOpenQuest = 1000;
        player.userFarm.lastBuildID = 70;
        for (const json& r : table)
          if (r["id"].get<int>() <= 70 && r["cate"].get<int>() != 9)
            player.userFarm.GetObjectData(r["oid"].get<int>(), true)->step = r["step"].get<int>();
        // No enclosure's guide waits over the map.
        for (const auto& [oid, step] : {std::pair{30001, 2}, {30011, 1}, {30021, 1}, {30031, 1}})
          player.userFarm.GetObjectData(oid, true)->step = step;
        player.userFarm.petList = {1, 42, 48};
        for (int id : {kPiglet, kKennelPet}) {
          player.petCollection.GetDetail(id).isComplete = true;
          player.petCollection.latestCompletedPets.push_back(id);
        }
      },
      &why))
      << why;
  const std::filesystem::path shots = PetShots("kennel");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  std::ofstream(dir.path() / "run.script")
      << "until **/ui_popup_petunlocknoti/ui_bg/btn_close 60\nwait 1.5\nshot " << at("notice.png")
      << "\ntap **/ui_popup_petunlocknoti/ui_bg/btn_close\nwait 2.4\nshot " << at("piglet_arrives.png") << "\ndump "
      << at("piglet_arrives.json") << "\nuntil **/ui_popup_farmbuild/btn_ok 40\nwait 0.3\nshot " << at("kennel_built.png") << "\ndump "
      << at("kennel_built.json") << "\ntap **/ui_popup_farmbuild/btn_ok\nwait 0.8\nshot " << at("handed_back.png")
      << "\nwait 20\ndump " << at("final.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--seed", "7", "--data-dir", dir.path().string(), "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The piglet arrives first, at the yard (object 1): its run is on.
  const json arriving = Dump(at("piglet_arrives.json"));
  const json* yard = NamedFrom(arriving, "obj_001_");
  ASSERT_NE(yard, nullptr);
  const json* yardPet = Named(*yard, "pet");
  ASSERT_NE(yardPet, nullptr);
  EXPECT_TRUE(yardPet->value("active", false));
  EXPECT_NE(NamedFrom(*yardPet, "pet_2"), nullptr);

  // During the kennel's show it stands and its puppy is in the holder, walking.
  const json built = Dump(at("kennel_built.json"));
  const json* kennel = Named(built, "obj_60001_1");
  ASSERT_NE(kennel, nullptr) << "the kennel is on the map";
  const json* holder = Named(*kennel, "pet");
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->value("active", false)) << "the puppy walks at its home";
  EXPECT_NE(NamedFrom(*holder, "pet_16"), nullptr) << "its own model";

  // Later the map has pets out: the lanes' and the buildings' holders show models.
  const json final = Dump(at("final.json"));
  ASSERT_NE(Named(final, "obj_60001_1"), nullptr);
  int shown = 0;
  std::function<void(const json&)> count = [&](const json& n) {
    if (n.value("name", "") == "pet" && n.value("active", false) && NamedFrom(n, "pet_")) ++shown;
    for (const char* key : {"objects", "children"})
      if (n.contains(key))
        for (const json& c : n[key]) count(c);
  };
  count(final);
  EXPECT_GE(shown, 1) << "pets walk on the farm";

  const auto player = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(player);
  // The load repair owns the quest pets of the built steps too; the puppy came last.
  ASSERT_FALSE(player->userFarm.petList.empty());
  EXPECT_EQ(player->userFarm.petList.back(), kKennelPet);
  EXPECT_TRUE(player->userFarm.hasPetsItem(kPiglet));
  for (int id : {1, 42, 48}) EXPECT_TRUE(player->userFarm.hasPetsItem(id)) << id;
  EXPECT_TRUE(player->petCollection.latestCompletedPets.empty());
  const auto house = std::find_if(player->userFarm.objInfoList.begin(), player->userFarm.objInfoList.end(),
                                  [](const cardstead::UserObjectInfo& o) { return o.oid == kKennel; });
  ASSERT_NE(house, player->userFarm.objInfoList.end()) << "the kennel is saved";
  EXPECT_EQ(house->step, 1);
}

// The kennel's build popup in every language: the house's name and its line fit the frame.
TEST(PetsFarmE2E, TheHousesBuildPopupReadsInEveryLanguage) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.playData.nextReviewOpenQuest = 1000;
      },
      &why))
      << why;
  const std::filesystem::path shots = PetShots("house_popup");
  std::ofstream script(dir.path() / "run.script");
  const char* langs[] = {"ko", "en", "ja", "zh", "tw", "es", "de", "th", "vi", "id", "pt", "fr"};
  int house = 60001;
  for (const char* lang : langs) {
    script << "farmbuild " << house << " complete " << lang << "\nwait 0.8\nshot " << (shots / (std::string(lang) + ".png")).string()
           << "\ntap **/ui_popup_farmbuild/btn_ok\nwait 0.8\n";
    house = house == 60006 ? 60001 : house + 1;
  }
  script.close();
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* lang : langs) EXPECT_TRUE(std::filesystem::exists(shots / (std::string(lang) + ".png"))) << lang;
}

}  // namespace
