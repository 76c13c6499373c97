// The settings' Help tab questions from the lobby: the list at the tab's foot and the season's
// help in four languages, and in English the card help, the grade help and the gift's help opened and closed in turn.
// Shots are kept in e2e-shots/setting_faq.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "dump_tree.h"
#include "foundation/game_enums.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

// Named, as the folder's files build together.
namespace setting_faq_e2e {

namespace fs = std::filesystem;
using cardstead::AppLanguage;
using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

constexpr const char* kQuestions[] = {"gamegrade", "seasonevent", "collectcard", "treasurebox", "farming",
                                      "luckybonus", "starcoin",   "bobsgift",    "delivery",    "mail"};

struct Box {
  float l, b, r, t;
  bool Holds(const Box& o) const { return o.l >= l - 0.5f && o.r <= r + 0.5f && o.b >= b - 0.5f && o.t <= t + 0.5f; }
  bool Meets(const Box& o) const { return l < o.r - 0.5f && o.l < r - 0.5f && b < o.t - 0.5f && o.b < t - 0.5f; }
};

std::optional<Box> RectOf(const json* node) {
  if (!node || !node->contains("widget") || !(*node)["widget"].contains("rect")) return std::nullopt;
  const auto& r = (*node)["widget"]["rect"];
  return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

fs::path ShotFolder() {
  const fs::path shots = fs::current_path() / "e2e-shots" / "setting_faq";
  fs::create_directories(shots);
  return shots;
}

// A player past the first deals and tours at quest 5 in `language`, with 1,234 coins.
void PlayerIn(const fs::path& data, AppLanguage language) {
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [language](cardstead::UserInfoData& p) {
                                             p.tutorial._kGamePlay = p.tutorial._sGamePlay = p.tutorial._pGamePlay =
                                                 p.tutorial._fGamePlay = true;
                                             testing_support::PastTheFirstTour(p);
                                             p.tutorial._backup = true;
                                             p.item.coins = 1234;
                                             p.userFarm.lastBuildID = 5;
                                             p.playData.nextReviewOpenQuest = 1000;
                                             p.option.language = language;
                                           },
                                           &why))
      << why;
}

// The lobby's settings button, the Help tab, and the scroll down to the questions at its foot,
// dragged beside the tutorial buttons and the page arrows, which take the press themselves.
std::string ToTheQuestions(const fs::path& shot, const fs::path& dump, const fs::path& top = {}) {
  std::string s = "wait 1\ntap **/Bottom/MenuIcon/Config/back\nwait 1\ntap **/ui_tabs/btn_help\nwait 1\n";
  if (!top.empty()) s += "shot " + top.string() + "\n";
  for (int i = 0; i < 10; ++i) s += "drag 200,1500 200,500 0.2\nwait 0.1\n";
  return s + "wait 1.5\nshot " + shot.string() + "\ndump " + dump.string() + "\n";
}

std::string RunScript(const fs::path& data, const fs::path& scriptFile, const std::string& script) {
  std::ofstream(scriptFile) << script;
  const auto run =
      testing_support::RunGame({"--headless", "--data-dir", data.string(), "--script", scriptFile.string()});
  return run.exitCode == 0 ? "" : run.output;
}

// Every question shows on the screen with its label inside its button, no two buttons meet, and
// the questions' panel stands one document gap below the rules.
void ExpectTheQuestionsLaidOut(const json& dump) {
  const json* faq = Named(dump, "ui_faq");
  ASSERT_NE(faq, nullptr);
  const json* buttons = testing_support::Child(faq, "Buttons");
  ASSERT_NE(buttons, nullptr);
  const std::optional<Box> panel = RectOf(testing_support::Child(faq, "bg"));
  ASSERT_TRUE(panel);
  // The rules above end 50 (in the panel's own units) before the questions start.
  const std::optional<Box> rules = RectOf(testing_support::Child(Named(dump, "ui_freecell"), "bg"));
  ASSERT_TRUE(rules);
  const float unit = (panel->r - panel->l) / 548.0f;
  EXPECT_NEAR((rules->b - panel->t) / unit, 50.0f, 1.0f);
  std::vector<Box> seen;
  for (const char* name : kQuestions) {
    SCOPED_TRACE(name);
    const json* button = testing_support::Child(buttons, name);
    ASSERT_TRUE(testing_support::Shown(button));
    const std::optional<Box> box = RectOf(button);
    const std::optional<Box> label = RectOf(testing_support::Child(button, "Label"));
    ASSERT_TRUE(box && label);
    EXPECT_TRUE(box->Holds(*label)) << "the label stays inside its button";
    EXPECT_TRUE(panel->Holds(*box)) << "the button stays on the questions' panel";
    EXPECT_GT(box->b, -569.0f) << "scrolled into the screen";
    EXPECT_LT(box->t, 569.0f);
    for (const Box& other : seen) EXPECT_FALSE(box->Meets(other));
    seen.push_back(*box);
    const std::string text = testing_support::Child(button, "Label")->dump();
    EXPECT_EQ(text.find("faq_"), std::string::npos) << "a key shows: " << text;
  }
}

class SettingFaqLanguageE2E : public ::testing::TestWithParam<AppLanguage> {};

TEST_P(SettingFaqLanguageE2E, TheQuestionsFitTheirButtons) {
  const AppLanguage language = GetParam();
  const std::string code(cardstead::kLanguageCodes[static_cast<int>(language)]);
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  ASSERT_NO_FATAL_FAILURE(PlayerIn(data, language));
  const fs::path shot = ShotFolder() / ("faq_" + code + ".png"), dump = dir.path() / "faq.json";
  const fs::path season = ShotFolder() / ("seasonevent_" + code + ".png"), seasonDump = dir.path() / "season.json";
  const std::string script = ToTheQuestions(shot, dump) + "tap **/ui_faq/Buttons/seasonevent\nwait 1\nshot " +
                             season.string() + "\ndump " + seasonDump.string() + "\n";
  ASSERT_EQ(RunScript(data, dir.path() / "run.script", script), "");
  EXPECT_TRUE(fs::exists(shot));
  ExpectTheQuestionsLaidOut(Dump(dump));

  // The season's help: its text between the picture and the Ok button, inside the frame.
  const json help = Dump(seasonDump);
  const json* page = Named(help, "ui_popup_seasonevent_help");
  ASSERT_TRUE(testing_support::Shown(page));
  const json* back = testing_support::Child(page, "Back");
  const std::optional<Box> frame = RectOf(testing_support::Child(back, "frame")),
                           text = RectOf(testing_support::Child(back, "text")),
                           picture = RectOf(testing_support::Child(back, "picture")),
                           ok = RectOf(testing_support::Child(back, "ok"));
  ASSERT_TRUE(frame && text && picture && ok);
  EXPECT_TRUE(frame->Holds(*text));
  EXPECT_FALSE(text->Meets(*ok));
  EXPECT_FALSE(text->Meets(*picture));
  EXPECT_EQ(testing_support::Child(back, "text")->dump().find("_help_text"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SettingFaqLanguageE2E,
                         ::testing::Values(AppLanguage::ENG, AppLanguage::GER, AppLanguage::JPN, AppLanguage::THA));

// The card help, the grade help and the gift's help each open over the settings from their
// questions and close back to them; the settings then close and the player's record is as it was.
TEST(SettingFaqE2E, ThreeQuestionsOpenTheirHelpsAndCloseBackToTheSettings) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  ASSERT_NO_FATAL_FAILURE(PlayerIn(data, AppLanguage::ENG));
  const fs::path shots = ShotFolder();
  const auto at = [&](const std::string& name) { return (dir.path() / name).string(); };
  std::string script = ToTheQuestions(shots / "faq_road.png", at("faq.json"), shots / "help_top.png");
  script += "tap **/ui_faq/Buttons/collectcard\nwait 1\nshot " + (shots / "cardhelp.png").string() + "\ndump " +
            at("cardhelp.json") + "\ntap **/ui_popup_cardhelp/Top/Close\nwait 1\ndump " + at("after_cardhelp.json") +
            "\ntap **/ui_faq/Buttons/gamegrade\nwait 1\nshot " + (shots / "tier.png").string() + "\ndump " +
            at("tier.json") + "\ntap **/ui_popup_tier/**/Close\nwait 1\ntap **/ui_faq/Buttons/bobsgift\nwait 1\nshot " +
            (shots / "randombox_help.png").string() + "\ndump " + at("randombox_help.json") +
            "\ntap **/ui_popup_randombox_help/Back/ok\nwait 1\ndump " + at("after_helps.json") +
            "\ntap **/ui_popup_setting/**/btn_close\nwait 1\ndump " + at("closed.json") + "\n";
  ASSERT_EQ(RunScript(data, dir.path() / "run.script", script), "");

  const json cardhelp = Dump(at("cardhelp.json"));
  ASSERT_TRUE(testing_support::Shown(Named(cardhelp, "ui_popup_cardhelp"))) << "the card help opens";
  ASSERT_TRUE(testing_support::Shown(Named(cardhelp, "ui_popup_setting"))) << "over the settings";
  const json* delivery = Named(*Named(cardhelp, "ui_popup_cardhelp"), "delivery");
  ASSERT_NE(delivery, nullptr);
  EXPECT_NE(testing_support::Child(delivery, "effect")->dump().find("16"), std::string::npos)
      << "at quest 5 the delivery shortcut names its quest";
  EXPECT_EQ(Named(Dump(at("after_cardhelp.json")), "ui_popup_cardhelp"), nullptr) << "closed and popped";

  const json tier = Dump(at("tier.json"));
  EXPECT_TRUE(testing_support::Shown(Named(tier, "ui_popup_tier")));
  const json gift = Dump(at("randombox_help.json"));
  EXPECT_EQ(Named(gift, "ui_popup_tier"), nullptr);
  const json* giftHelp = Named(gift, "ui_popup_randombox_help");
  ASSERT_TRUE(testing_support::Shown(giftHelp));
  EXPECT_NE(Named(*giftHelp, "text")->dump().find("Bob brings"), std::string::npos) << "the gift's help text shows";

  const json after = Dump(at("after_helps.json"));
  EXPECT_EQ(Named(after, "ui_popup_randombox_help"), nullptr);
  EXPECT_TRUE(testing_support::Shown(Named(after, "ui_popup_setting"))) << "back on the settings";
  EXPECT_EQ(Named(Dump(at("closed.json")), "ui_popup_setting"), nullptr);

  const auto saved = testing_support::ReadPlayer(data);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->option.language, AppLanguage::ENG);
  EXPECT_EQ(saved->item.coins, 1234) << "reading the helps costs and grants nothing";
  EXPECT_EQ(saved->userFarm.lastBuildID, 5);
}

}  // namespace setting_faq_e2e
