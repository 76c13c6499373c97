// The card tables laid out by the real program at every level: the treasure box on the top bar
// and the master counter keep clear of every pile and card and inside the screen; Spider's level
// choice names the suits each level deals. Each run keeps its shot in e2e-shots/table_layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

// Its own namespace: the folder's tests are compiled a few to a file.
namespace table_layout_e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::Dump;
using testing_support::Named;

// The screen at 1080 x 1920 in the table's world units: 640 wide, centred on the origin.
constexpr float kHalfWidth = 320.5f, kHalfHeight = 569.0f;

// A rectangle in world units with y growing upwards, so t is above b. Overlaps allows half a unit
// of contact: for a box ending at 100, a neighbour starting at 99.5 only touches it, while one
// starting at 99 overlaps. OnScreen uses limits slightly wider than the screen: half the height is
// 1920 * 640 / 1080 / 2, about 568.9, against a limit of 569.
struct Box {
  float l, b, r, t;
  bool Overlaps(const Box& o) const { return l < o.r - 0.5f && o.l < r - 0.5f && b < o.t - 0.5f && o.b < t - 0.5f; }
  bool OnScreen() const { return l >= -kHalfWidth && r <= kHalfWidth && b >= -kHalfHeight && t <= kHalfHeight; }
};

// Left, bottom, right, top, for the failure messages.
std::string Text(const Box& x) {
  return "[" + std::to_string(x.l) + ", " + std::to_string(x.b) + ", " + std::to_string(x.r) + ", " + std::to_string(x.t) + "]";
}

// Takes null and reads it as not shown, so a lookup can be passed in directly. It uses the flag
// that covers the parents as well, unlike an object's own active flag.
bool Shown(const nlohmann::json* node) { return node && node->value("activeInHierarchy", false); }

// The dump stores a rect as left, bottom, right, top, the same order as Box. An object without a
// widget or without a rect gives no value.
std::optional<Box> RectOf(const nlohmann::json& node) {
  const auto w = node.find("widget");
  if (w == node.end() || !w->contains("rect")) return std::nullopt;
  const auto& r = (*w)["rect"];
  return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// The child named `name` directly under `node`.
const nlohmann::json* Child(const nlohmann::json* node, const std::string& name) {
  // Null in gives null out, so calls can be nested and checked once at the end. Only direct
  // children are compared, and the first match wins. The result points into the dump, which must
  // outlive it.
  if (!node || !node->contains("children")) return nullptr;
  for (const auto& c : (*node)["children"])
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

// Every shown, visible widget of the table: its piles, their slots and the cards on them.
void TableWidgets(const nlohmann::json& node, const std::string& at, std::vector<std::pair<std::string, Box>>& out) {
  // A hidden object ends its whole branch. The path starts with a slash when the caller passes an
  // empty string, for example "/GameFreeCell/Root", and the FreeCell check depends on that form.
  if (!node.value("activeInHierarchy", false)) return;
  const std::string path = at + "/" + node.value("name", "");
  // Leaves out widgets that are practically transparent or have no area, since they cannot be
  // covered; a missing alpha counts as 0. Their children are still visited below.
  if (auto r = RectOf(node); r && node["widget"].value("alpha", 0.0f) > 0.01f && r->r > r->l && r->t > r->b)
    out.emplace_back(path, *r);
  if (node.contains("children"))
    for (const auto& c : node["children"]) TableWidgets(c, path, out);
}

// The game number of the test parameter indexes this list and kRoots and selects the case in
// PlayOf, so the three must keep the same order.
const char* kGames[] = {"KLONDIKE", "SPIDER", "PYRAMID", "FREECELL"};
// Indexed by the level number, where 0 is the easy level and 2 the master level; the checks below
// compare against those numbers.
const char* kLevels[] = {"EASY", "HARD", "MASTER"};
const char* kRoots[] = {"GameKlondike", "GameSpider", "GamePyramid", "GameFreeCell"};

// A deal and two card moves it takes at that level; the play between them makes the box due.
struct Play {
  // The number handed to the script's deal command. The two moves belong to this deal and cannot
  // be expected to work on another one.
  int deal;
  const char* first;
  const char* second;
};
// Chooses the deal and its moves by game number, with FreeCell as the default case. Only Spider
// depends on the level.
Play PlayOf(int game, int level) {
  switch (game) {
    case 0: return {5, "line D", "line D"};
    // An easy Spider deal sends its first column home at once, and the stock waits for it.
    case 1: return level == 0 ? Play{3, "line 3:4:1", "line 6:3:7"} : Play{5, "line S", "line S"};
    case 2: return {5, "line D", "line D"};
    default: return {5, "line 9S F0", "line 6H F1"};
  }
}

// Creates the folder on first use and does nothing when it is already there, so the tests can call
// it in whatever order they run.
fs::path Shots() {
  const fs::path at = fs::current_path() / "e2e-shots" / "table_layout";
  fs::create_directories(at);
  return at;
}

// The parameter is a pair of numbers, game first and level second.
class TableLayout : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Plays two moves with a long wait between them, then collects the rectangles of the table and of
// the controls around it from a single dump and compares them pair by pair.
TEST_P(TableLayout, TheTreasureBoxAndTheMasterCounterKeepClearOfEveryPile) {
  const auto [game, level] = GetParam();
  const std::string name = std::string(kGames[game]) + "_" + kLevels[level];
  testing_support::TempDir dir;
  const Play play = PlayOf(game, level);
  const fs::path shot = Shots() / (name + ".png"), dumpFile = dir.path() / "table.json";
  // The shot and the dump come back to back after the second move and its wait, so the picture
  // kept for a failure shows the layout that was measured.
  std::ofstream(dir.path() / "run.script") << "deal " << kGames[game] << " " << kLevels[level] << " " << play.deal
                                           << "\nwait 3\n" << play.first << "\nwait 45\n" << play.second << "\nwait 3\n"
                                           << "shot " << shot.string() << "\ndump " << dumpFile.string() << "\n";
  std::string why;
  // The player goes into a data subfolder, while the script and the dump stay beside it in the
  // temporary folder.
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "3",
                                             "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json dump = Dump(dumpFile);
  ASSERT_TRUE(dump.is_object());

  const nlohmann::json* table = Named(dump, kRoots[game]);
  ASSERT_NE(table, nullptr);
  std::vector<std::pair<std::string, Box>> widgets;
  TableWidgets(*table, "", widgets);
  // Keeps the test from passing on nothing: with an empty list the overlap loops at the end would
  // have no widget to compare.
  ASSERT_GT(widgets.size(), 20u) << "the table is laid out";

  // FreeCell's top row: every shown free cell and foundation on screen, and no free cell over a
  // foundation (the easy level's foundations stand closer, fanned over each other).
  if (game == 3) {
    std::vector<std::pair<std::string, Box>> slots;
    // Keeps the slots and drops what lies on them. The search for a further slash starts right
    // after the panel's name; a slot's path has none there, a card's path does. One offset serves
    // both panels because BasePanel and FreePanel have the same length.
    for (const auto& [path, rect] : widgets)
      if (path.rfind("/GameFreeCell/Root/BasePanel/Base", 0) == 0 || path.rfind("/GameFreeCell/Root/FreePanel/Free", 0) == 0)
        if (path.find('/', sizeof("/GameFreeCell/Root/BasePanel/") - 1) == std::string::npos) slots.emplace_back(path, rect);
    // That is 4 + 4 on the easy level and 4 + 3 on the others.
    EXPECT_EQ(slots.size(), level == 0 ? 8u : 7u) << "four foundations and the level's free cells";
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_TRUE(slots[i].second.OnScreen()) << slots[i].first << " at " << Text(slots[i].second);
      // True only when exactly one of the two is a free cell. Pairs of the same kind are passed
      // over, so foundations fanned over each other do not fail.
      for (size_t j = i + 1; j < slots.size(); ++j)
        if ((slots[i].first.find("/FreePanel/") == std::string::npos) != (slots[j].first.find("/FreePanel/") == std::string::npos)) {
          EXPECT_FALSE(slots[i].second.Overlaps(slots[j].second))
              << slots[i].first << " " << Text(slots[i].second) << " covers " << slots[j].first << " " << Text(slots[j].second);
        }
    }
  }

  // The HUD objects that must stay off the table, each shown and on screen.
  std::vector<std::pair<std::string, Box>> hud;
  const nlohmann::json* top = Named(dump, "TopButtons");
  for (const char* part : {"ui_treasurebox", "TreasureBox"}) {
    const nlohmann::json* node = Child(top, part);
    // Stops the test before the line below reads the node's rectangle; Shown also covers a missing
    // object.
    ASSERT_TRUE(Shown(node)) << part << " is not shown";
    hud.emplace_back(part, *RectOf(*node));
  }
  const nlohmann::json* master = Child(top, "MasterCountObj");
  // Checks both directions: the counter must be there on the master level and must be absent or
  // hidden on the other two.
  EXPECT_EQ(Shown(master), level == 2);
  if (level == 2) {
    for (const char* part : {"Value", "Help"}) {
      const nlohmann::json* node = Child(master, part);
      ASSERT_TRUE(Shown(node)) << part;
      hud.emplace_back(std::string("MasterCountObj/") + part, *RectOf(*node));
    }
    EXPECT_FALSE(Child(master, "Value")->value("text", "").empty());
  }
  // The number helper's buttons, where the game shows them.
  if (const nlohmann::json* support = Child(Named(dump, "BotButtons"), "AlphabetSupport"); Shown(support))
    for (const char* part : {"SupportBtn", "HelpBtn"}) hud.emplace_back(std::string("AlphabetSupport/") + part, *RectOf(*Child(support, part)));
  // One control's parts may touch (the box and its countdown badge, the number helper and its
  // help button); different controls keep apart.
  const auto control = [](const std::string& part) -> std::string {
    // The part before the slash names the control: "MasterCountObj/Value" becomes
    // "MasterCountObj". A name without a slash stays whole, and "TreasureBox" is mapped to
    // "ui_treasurebox" so that the two count as one control.
    const std::string head = part.substr(0, part.find('/'));
    return head == "TreasureBox" ? "ui_treasurebox" : head;
  };
  for (size_t i = 0; i < hud.size(); ++i) {
    // Expectations, not assertions, from here on, so one run reports all the collisions of a
    // layout at once.
    EXPECT_TRUE(hud[i].second.OnScreen()) << hud[i].first << " at " << Text(hud[i].second);
    for (size_t j = i + 1; j < hud.size(); ++j) {
      if (control(hud[i].first) == control(hud[j].first)) continue;
      EXPECT_FALSE(hud[i].second.Overlaps(hud[j].second)) << hud[i].first << " covers " << hud[j].first;
    }
    // Compares with every widget collected from the table, slots and cards alike, and names the
    // path of the one that is covered.
    for (const auto& [path, rect] : widgets)
      EXPECT_FALSE(hud[i].second.Overlaps(rect)) << hud[i].first << " " << Text(hud[i].second) << " covers " << path << " " << Text(rect);
  }
}

// The end of a Range is excluded, so this makes 4 * 3 = 12 tests.
INSTANTIATE_TEST_SUITE_P(EveryGameAndLevel, TableLayout, ::testing::Combine(::testing::Range(0, 4), ::testing::Range(0, 3)),
                         [](const auto& info) {
                           // Gives names such as SPIDER_MASTER, the same as the shot files.
                           // GoogleTest needs them unique and made of letters, digits and
                           // underscores.
                           return std::string(kGames[std::get<0>(info.param)]) + "_" + kLevels[std::get<1>(info.param)];
                         });

// One run gives two dumps: first the level choice for a deal, then the same deal started on the
// master level, so the text of the choice can be compared with the one shown in play.
TEST(SpiderLevels, TheChoiceNamesTheSuitsEachLevelDealsAndWhatOpensALockedOne) {
  testing_support::TempDir dir;
  const fs::path shot = Shots() / "SPIDER_choice.png";
  std::ofstream(dir.path() / "run.script") << "deal SPIDER choose 5\nwait 2\nshot " << shot.string() << "\ndump "
                                           << (dir.path() / "choice.json").string() << "\ndeal SPIDER MASTER 5\nwait 3\ndump "
                                           << (dir.path() / "master.json").string() << "\n";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json choice = Dump(dir.path() / "choice.json");
  // The rows sit under an object of this name in Spider's choice as well, so the name does not
  // tell which game is shown.
  const nlohmann::json* rows = Named(choice, "Only_Klondike");
  ASSERT_NE(rows, nullptr);
  // Pairs of row object and label. The row names do not give the number of suits: the row "Three"
  // is the hard level and deals one.
  const std::pair<const char*, const char*> expected[] = {{"One", "One Suit (Easy)"}, {"Three", "One Suit (Hard)"}, {"Master", "Two Suits"}};
  for (const auto& [row, text] : expected) {
    // A missing row and a missing info label both end up as null here, and the row's name in the
    // message tells which it was.
    const nlohmann::json* info = Child(Child(rows, row), "info");
    ASSERT_NE(info, nullptr) << row;
    EXPECT_EQ(info->value("text", ""), text) << row;
  }
  // A bronze player: both upper levels are locked and say what opens them.
  const std::pair<const char*, const char*> locked[] = {{"Three", "Opens at Silver"}, {"Master", "Opens at Gold"}};
  for (const auto& [row, text] : locked) {
    // The lock and the text are checked separately, as a row could show one without the other.
    EXPECT_TRUE(Shown(Child(Child(rows, row), "Lock"))) << row;
    const nlohmann::json* level = Child(Child(rows, row), "level");
    ASSERT_TRUE(Shown(level)) << row;
    EXPECT_EQ(level->value("text", ""), text) << row;
  }
  const nlohmann::json master = Dump(dir.path() / "master.json");
  // The deal command starts the master level even though the choice showed it locked for this
  // player. In play the counter repeats the wording of the choice's "Master" row.
  const nlohmann::json* value = Child(Child(Named(master, "TopButtons"), "MasterCountObj"), "Value");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->value("text", ""), "Two Suits");
}

}  // namespace
}  // namespace table_layout_e2e

namespace table_layout_e2e {
namespace {

// Uses the same deal, moves and seed as the easy Klondike case of the layout test, which bring the
// box onto the bar. The box is then tapped open and the popup closed again, with a dump after each
// step.
TEST(TreasureBoxTap, OpensTheTreasurePopupThatItsCloseButtonShuts) {
  testing_support::TempDir dir;
  std::string why;
  // Past the first box's tour too, so this box is one a tap opens.
  const auto player = [](cardstead::UserInfoData& p) {
    // The general tour state is set first and the box's own flag after it, so the flag set here is
    // the one that is saved.
    testing_support::PastTheFirstTour(p);
    p.tutorial._treasureBox = true;
  };
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", player, &why)) << why;
  const fs::path shot = Shots() / "treasurebox_tap.png";
  std::ofstream(dir.path() / "run.script") << "deal KLONDIKE EASY 5\nwait 3\nline D\nwait 45\nline D\nwait 3\n"
                                           << "tap **/TopButtons/ui_treasurebox\nwait 1\nshot " << shot.string() << "\ndump "
                                           << (dir.path() / "open.json").string() << "\ntap **/ui_popup_treasurebox/Close\n"
                                           << "wait 1\ndump " << (dir.path() / "closed.json").string() << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "3",
                                             "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json open = Dump(dir.path() / "open.json");
  const nlohmann::json* popup = Named(open, "ui_popup_treasurebox");
  // Has to hold before the title is read through the popup below.
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(Child(popup, "Title")->value("text", ""), "Treasure Box");
  EXPECT_TRUE(Shown(Child(popup, "Close")));
  const nlohmann::json closed = Dump(dir.path() / "closed.json");
  // Passes whether the popup was removed or merely hidden, because Shown takes a missing object as
  // not shown.
  EXPECT_FALSE(Shown(Named(closed, "ui_popup_treasurebox")));
  EXPECT_TRUE(Shown(Child(Named(closed, "TopButtons"), "ui_treasurebox"))) << "the box waits on the bar";
}

}  // namespace
}  // namespace table_layout_e2e

namespace table_layout_e2e {
namespace {

// Dark pixels of a shot inside a world rectangle: printed text on a light page.
int DarkPixels(const engine::Texture& shot, const Box& at) {
  // 1.6875 pixels for one world unit, taken from the width; the height uses the same scale.
  constexpr float kPixelsPerUnit = 1080.0f / 640.0f;
  int dark = 0;
  // World y grows upwards and image rows grow downwards, so the top edge gives the first row: t =
  // 469 gives (569 - 469) * 1.6875, which is row 168. Columns are shifted by half the width, so x
  // = 0 lands on column 540. Nothing is clipped, so the rectangle has to lie on the screen.
  for (int y = int((kHalfHeight - at.t) * kPixelsPerUnit); y < int((kHalfHeight - at.b) * kPixelsPerUnit); ++y)
    for (int x = int((at.l + 320.0f) * kPixelsPerUnit); x < int((at.r + 320.0f) * kPixelsPerUnit); ++x) {
      const engine::Color c = shot.PixelAt(x, y);
      // The three channels add up to 3 for white, so this takes pixels whose average is below one
      // half.
      if (c.r + c.g + c.b < 1.5f) ++dark;
    }
  return dark;
}

// Goes from the lobby's icon to the tutorial question and from there to the rules page, with a
// dump at each of the two stops.
TEST(RulesPage, TheTutorialQuestionNamesTheGameAndSpidersRulesTextDraws) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const fs::path shot = Shots() / "SPIDER_rules.png";
  std::ofstream(dir.path() / "run.script") << "wait 1\ntap **/GameIconGrid/GameStartSpider\nwait 3\ndump "
                                           << (dir.path() / "ask.json").string() << "\ntap **/ui_popup_tutorial_ask/**/btn_simple\n"
                                           << "wait 3\nshot " << shot.string() << "\ndump " << (dir.path() / "rules.json").string() << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json ask = Dump(dir.path() / "ask.json");
  const nlohmann::json* title = Named(ask, "ui_title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->value("text", ""), "Spider");
  const nlohmann::json rules = Dump(dir.path() / "rules.json");
  const nlohmann::json* content = Child(Named(rules, "ui_popup_ingamehelp"), "Content");
  // Needed before the text and the rectangle of the content are read further down.
  ASSERT_TRUE(Shown(content));
  EXPECT_FALSE(content->value("text", "").empty());
  auto image = engine::Texture::FromFile(shot);
  ASSERT_TRUE(image);
  // The dump only proves that a text was set. Counting dark pixels inside its rectangle shows that
  // letters really reached the picture, and the threshold leaves room for changes in wording.
  EXPECT_GT(DarkPixels(*image, *RectOf(*content)), 200) << "the explanation draws";
}

}  // namespace
}  // namespace table_layout_e2e

namespace table_layout_e2e {
namespace {

// Opens the statistics from the settings popup as a new visitor, so that the guide lies over the
// page, and measures its caption against the heading in the same dump.
TEST(StatisticsGuide, ItsCaptionKeepsOffTheAllGamesHeading) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const fs::path shot = Shots() / "statistics_guide.png";
  std::ofstream(dir.path() / "run.script") << "wait 1\npopup ui_popup_setting\nwait 1\ntap **/ui_popup_setting/**/btn_statistics\n"
                                           << "wait 1.5\nshot " << shot.string() << "\ndump " << (dir.path() / "stats.json").string() << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json stats = Dump(dir.path() / "stats.json");
  // The caption is looked up by direct children from the settings popup, because a name as common
  // as "Label" could match elsewhere in a search of the whole tree.
  const nlohmann::json* caption = Child(Child(Named(stats, "ui_popup_setting"), "tutorial"), "Label");
  const nlohmann::json* heading = Child(Named(stats, "Total"), "title");
  ASSERT_TRUE(Shown(caption)) << "the first visit shows the guide";
  // Both objects must be shown before their rectangles are compared; a hidden heading would make
  // the check below meaningless.
  ASSERT_TRUE(Shown(heading));
  // Uses the same half unit of tolerance as the table checks, so edges that just touch are
  // accepted.
  EXPECT_FALSE(RectOf(*caption)->Overlaps(*RectOf(*heading)));
  EXPECT_TRUE(RectOf(*caption)->OnScreen());
}

}  // namespace
}  // namespace table_layout_e2e
