// Each game's stored winning line played by the real program: the HUD's star counter and item
// counts, dumped as the win show plays, agree with what the result saved and the wallet holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "dump_tree.h"
#include "foundation/user_info_data.h"
#include "player_folder.h"
#include "replay_script.h"
#include "support/config_peer.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;


// One test case: how to start the deal, the moves that win it and where its star count is saved.
struct Line {
  const char* game;
  const char* deal;
  const char* file;  // under tests/fixtures/replays, one `line` move a row
  // Sets the pace of the replay script, one value per game.
  float secondsPerMove;
  // A pointer to member lets one test body read a different field of the play data for each game.
  int32_t cardstead::UserPlayData::*bestCombo;
  bool headed = false;  // the first row names the deal (the Spider lines)
};

// Four digits, so the label has to show a thousands comma. The literal the test compares with at
// its end must change along with this.
constexpr int kMagic = 1234;  // the wallet's magic items, shown "1,234"

const Line kLines[] = {
    {"KLONDIKE", "deal KLONDIKE EASY 10003", "klondike_easy_10003.txt", 0.6f, &cardstead::UserPlayData::k_bestComboBonusStar},
    {"FREECELL", "deal FREECELL HARD 1", "freecell_deal1.txt", 0.8f, &cardstead::UserPlayData::f_bestComboBonusStar},
    {"PYRAMID", "deal PYRAMID EASY 0", "pyramid_one_easy0.txt", 1.0f, &cardstead::UserPlayData::p_bestComboBonusStar},
    {"SPIDER", "deal SPIDER EASY 3", "spider_easy_1.txt", 0.4f, &cardstead::UserPlayData::s_bestComboBonusStar, true},
};

// GoogleTest finds this by the argument's type and prints the game's name in its messages in place
// of the struct's raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const Line& l, std::ostream* out) { *out << l.game; }


// The text of the first label named `name` whose parent is named `parent`, anywhere in the dump.
std::optional<std::string> LabelUnder(const nlohmann::json& node, const std::string& parent, const std::string& name) {
  // A dump's top level keeps its nodes under "objects" and a node keeps its own under "children",
  // so a whole dump or any part of it can be passed in.
  const nlohmann::json* kids = nullptr;
  if (node.contains("children")) kids = &node["children"];
  else if (node.contains("objects")) kids = &node["objects"];
  if (!kids) return std::nullopt;
  for (const auto& c : *kids) {
    // Only a direct child counts. A match without a text is passed over and the search goes on,
    // depth first, so the first hit in tree order wins.
    if (node.value("name", "") == parent && c.value("name", "") == name && c.contains("text"))
      return c["text"].get<std::string>();
    if (auto hit = LabelUnder(c, parent, name)) return hit;
  }
  return std::nullopt;
}

class HudCountsE2E : public ::testing::TestWithParam<Line> {};

TEST_P(HudCountsE2E, TheHudsStarAndItemCountsAgreeWithTheResultAndTheWallet) {
  const Line& l = GetParam();
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [](cardstead::UserInfoData& p) {
                                             p.tutorial._start = p.tutorial._agree = true;
                                             p.tutorial._kGamePlay = p.tutorial._sGamePlay = true;
                                             p.tutorial._pGamePlay = p.tutorial._fGamePlay = true;
                                             p.item.magic = kMagic;
                                             // The deal starts as a card's tap: nothing of the tour holds the lobby.
                                             testing_support::PastTheFirstTour(p);
                                                                                      },
                                           &why))
      << why;
  nlohmann::ordered_json config = testing_support::FixtureConfigTree();
  config["AOS"]["TreasureBoxLimit"] = 0;
  config["AOS"]["AppUpdate"] = false;
  // The program fetches its config from this peer, so the object must stay alive until the run has
  // ended.
  testing_support::ConfigPeer peer(dir.path(), nlohmann::ordered_json{{"Config", config}});
  const std::string settings = (dir.path() / "settings.json").string();
  // The address and the certificate file go in together: the program needs the first to find the
  // peer and the second to accept its connection.
  std::ofstream(settings) << nlohmann::json{{"RealtimeDatabaseUrl", peer.url()},
                                            {"TrustedCaFile", peer.certificate().certFile.string()}}
                                 .dump();
  const auto out = [&](const char* name) { return (dir.path() / name).string(); };
  const std::string script = out("run.script");
  // After the deal has had 8 s to settle the stored line is played. The dump comes 2 s after the
  // Win object appears, while the HUD can still be read, and the script then waits for the result
  // popup and 20 s more before the program ends and the record is read.
  std::ofstream(script) << l.deal << "\nwait 8\n"
                        << testing_support::ReplayLineScript(l.file, l.headed, l.secondsPerMove) << "until **/Win 60\nwait 2\ndump " << out("show.json")
                        << "\nuntil **/ui_popup_result 30\nwait 20\n";
  // The fixed seed keeps runs alike.
  const auto run = testing_support::RunGame({"--headless", "--seed", "5", "--data-dir", data.string(), "--settings",
                                             settings, "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const std::optional<cardstead::UserInfoData> player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  const nlohmann::json show = testing_support::Dump(out("show.json"));
  // Both counters are looked up below this node, so labels of the same name in other parts of the
  // scene do not count.
  const nlohmann::json* hud = testing_support::Named(show, "UIGameControl");
  ASSERT_NE(hud, nullptr);
  const auto stars = LabelUnder(*hud, "StarObj", "Label");
  ASSERT_TRUE(stars) << "the HUD's star counter in the dump";
  // The member access binds before the pointer-to-member operator, so this reads the field that
  // the row names: for SPIDER, s_bestComboBonusStar.
  const int combo = player->playData.*l.bestCombo;
  // Adds the count to the test report under a name such as SPIDER_combo_stars.
  RecordProperty(std::string(l.game) + "_combo_stars", combo);
  // The field holds a best value, but the player written above was given no earlier one, so it
  // stands for this game's stars.
  EXPECT_EQ(*stars, std::to_string(combo)) << "the HUD counted the stars the result paid";
  const nlohmann::json* magicButton = testing_support::Named(*hud, "MagicObj");
  ASSERT_NE(magicButton, nullptr);
  // Searched below the magic button alone, since another item's button could hold a count label of
  // the same name.
  const auto magic = LabelUnder(*magicButton, "countBg", "count");
  ASSERT_TRUE(magic);
  // The replay must not have spent any magic, or the label and the wallet would be compared with
  // the wrong number.
  EXPECT_EQ(player->item.magic, kMagic);
  EXPECT_EQ(*magic, "1,234") << "the HUD's magic count is the wallet's";
}

// The game's name becomes the test's suffix, so it must be unique among the rows and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Games, HudCountsE2E, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<Line>& info) { return std::string(info.param.game); });

}  // namespace
