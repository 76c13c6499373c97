#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Dump;
using testing_support::Named;

const std::string kButtonsFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/LobbyButtons";

// A player past the first deals, the start tour and the pets' tour (so the Pets button is no
// longer locked), with no build show or review question holding the lobby.
void PlayerPastTheTour(const fs::path& data) {
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [](cardstead::UserInfoData& player) {
                                             player.tutorial._kGamePlay = player.tutorial._sGamePlay =
                                                 player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
                                             testing_support::PastTheFirstTour(player);
                                             player.tutorial._backup = true;
                                             player.item.coins = 1234;
                                             player.userFarm.lastBuildID = 5;
                                             player.playData.nextReviewOpenQuest = 1000;
                                           },
                                           &why))
      << why;
}

// Runs a stored script on a fresh player past the tour; its shots stay in the build folder
// (e2e-shots/lobby_buttons/NAME) to be looked at.
fs::path RunButtonsScript(const std::string& name, const std::string& script) {
  const fs::path out = fs::current_path() / "e2e-shots" / "lobby_buttons" / name;
  fs::remove_all(out);
  fs::create_directories(out);
  testing_support::TempDir dir;
  PlayerPastTheTour(dir.path() / "data");
  std::string text = testing_support::ScriptIn(dir, kButtonsFixture + "/" + script);
  // The shots and dumps go to the kept folder rather than the temporary one.
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", text, "--seed", "7"});
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.path().extension() == ".png" || entry.path().extension() == ".json")
      fs::copy_file(entry.path(), out / entry.path().filename(), fs::copy_options::overwrite_existing);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return out;
}

// The first object in a dump that carries `key` (the card table carries its control "state").
const nlohmann::json* Carrier(const nlohmann::json& node, const std::string& key) {
  if (node.is_object() && node.contains(key)) return &node;
  if (const nlohmann::json* kids = testing_support::ChildrenOf(node))
    for (const auto& child : *kids)
      if (const nlohmann::json* hit = Carrier(child, key)) return hit;
  return nullptr;
}

std::string TextUnder(const nlohmann::json& dump, const std::string& popup, const std::string& label) {
  const nlohmann::json* root = Named(dump, popup);
  const nlohmann::json* found = root ? Named(*root, label) : nullptr;
  return found ? found->value("text", "") : "";
}

}  // namespace

TEST(LobbyButtonsE2E, EachFeatureStillToComeOpensAStandInNamingItThatItsCloseButtonShuts) {
  const fs::path out = RunButtonsScript("standins", "standins.txt");
  // The mission manager is built: it opens on its daily page, and its close button shuts it.
  const nlohmann::json missions = Dump(out / "missionmanage_open.json");
  const nlohmann::json* manager = Named(missions, "ui_popup_missionmanage");
  ASSERT_NE(manager, nullptr);
  EXPECT_NE(Named(*manager, "ui_daily"), nullptr);
  EXPECT_EQ(Named(*manager, "standin_look"), nullptr);
  EXPECT_EQ(Named(Dump(out / "missionmanage_closed.json"), "ui_popup_missionmanage"), nullptr);
  EXPECT_TRUE(fs::exists(out / "missionmanage.png"));
  // The collection book is built: it opens on its own title, and its close button shuts it.
  EXPECT_EQ(TextUnder(Dump(out / "collection_open.json"), "ui_popup_collection", "ui_title"), "Collection Book");
  EXPECT_EQ(Named(Dump(out / "collection_closed.json"), "ui_popup_collection"), nullptr);
  // The farm hub is built: its own entries open, and its close button shuts it.
  const nlohmann::json hub = Dump(out / "farmmanage_open.json");
  EXPECT_EQ(TextUnder(hub, "ui_popup_farmmanage", "title"), "Farm Manager");
  EXPECT_NE(Named(hub, "DELIVERY"), nullptr);
  EXPECT_EQ(Named(Dump(out / "farmmanage_closed.json"), "ui_popup_farmmanage"), nullptr);
  // The card shop is built: its pages open, its tutorial first, and its close button shuts it.
  const nlohmann::json cards = Dump(out / "cardshop_open.json");
  const nlohmann::json* cardShop = Named(cards, "ui_popup_cardshop");
  ASSERT_NE(cardShop, nullptr);
  EXPECT_NE(Named(*cardShop, "ui_front"), nullptr);
  EXPECT_EQ(Named(*cardShop, "standin_look"), nullptr);
  EXPECT_EQ(Named(Dump(out / "cardshop_closed.json"), "ui_popup_cardshop"), nullptr);
  // The shop is built: its own screen opens, with its tabs, not a stand-in.
  const nlohmann::json shop = Dump(out / "shop_open.json");
  const nlohmann::json* popup = Named(shop, "ui_popup_shop");
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(Named(*popup, "ui_tabs"), nullptr);
  EXPECT_EQ(Named(*popup, "standin_look"), nullptr);
  // The two gift offers of the top bar name no popup of their own yet: each opens the offer's stand-in.
  for (const char* offer : {"offer_newyear_open.json", "offer_newinapp_open.json"}) {
    SCOPED_TRACE(offer);
    EXPECT_EQ(TextUnder(Dump(out / offer), "ui_popup_package_offer", "lbl_title"), "Special offer");
  }
  EXPECT_EQ(Named(Dump(out / "offers_closed.json"), "ui_popup_package_offer"), nullptr);
}

TEST(LobbyButtonsE2E, WithNoBrowserTheSettingsLinksAndTheLeaderboardSaySo) {
  // No opener on the path: every link fails as on a desktop without a browser.
  const char* path = std::getenv("PATH");
  const std::string saved = path ? path : "";
  testing_support::TempDir empty;
  setenv("PATH", empty.path().c_str(), 1);
  const fs::path out = RunButtonsScript("links", "links.txt");
  setenv("PATH", saved.c_str(), 1);
  struct Case {
    const char* dump;
    const char* says;
  };
  for (const Case& c : {Case{"link_star.json", "could not be opened"}, Case{"link_fanpage.json", "https://"},
                        Case{"link_terms.json", "https://"}, Case{"link_contact.json", "@"},
                        Case{"link_leaderboard.json", "Sign-in failed."}}) {
    SCOPED_TRACE(c.dump);
    const std::string text = TextUnder(Dump(out / c.dump), "ui_popup_common", "lbl_text");
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
  }
  EXPECT_EQ(Named(Dump(out / "links_closed.json"), "ui_popup_common"), nullptr);
}

TEST(LobbyButtonsE2E, AScriptedDealStartsAsALobbyCardsTapDoes) {
  const fs::path out = RunButtonsScript("deal", "deal.txt");
  const nlohmann::json deal = Dump(out / "deal.json");
  const nlohmann::json* scene = Named(deal, "MainScene");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->value("mainFlow", ""), "PlayGame");
  EXPECT_EQ(scene->value("prevFlow", ""), "Lobby");
  const nlohmann::json* table = Carrier(deal, "state");
  ASSERT_NE(table, nullptr);
  const std::string state = table->value("state", "");
  EXPECT_TRUE(state == "READY" || state == "PLAY") << "dealt and waiting for the first move: " << state;
  EXPECT_FALSE((*Named(deal, "Top"))["active"].get<bool>()) << "the lobby is off during the deal";
}
