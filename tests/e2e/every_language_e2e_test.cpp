// Screens whose texts change with the player's language, played in each of the twelve at phone
// size: the first-start tour's welcome card with its glow, and a won Klondike deal's auto-complete
// banner over the confetti, then the win show. Shots are kept in e2e-shots/languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <string>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "foundation/game_enums.h"
#include "player_folder.h"
#include "quiet_config.h"
#include "replay_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

// Named, as the folder's files build together.
namespace every_language_e2e {

namespace fs = std::filesystem;
using cardstead::AppLanguage;
using testing_support::Dump;
using testing_support::Named;

// The screen at 1080 x 1920 in UI world units: 640 wide, centred on the origin.
constexpr float kHalfWidth = 320.5f, kHalfHeight = 569.0f;

struct Box {
  float l, b, r, t;
  bool OnScreen() const { return l >= -kHalfWidth && r <= kHalfWidth && b >= -kHalfHeight && t <= kHalfHeight; }
  bool Holds(const Box& o) const { return o.l >= l - 0.5f && o.r <= r + 0.5f && o.b >= b - 0.5f && o.t <= t + 0.5f; }
};

std::optional<Box> RectOf(const nlohmann::json* node) {
  if (!node || !node->contains("widget") || !(*node)["widget"].contains("rect")) return std::nullopt;
  const auto& r = (*node)["widget"]["rect"];
  return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// The shipped text of `key` in `language`.
std::string GameText(const std::string& key, AppLanguage language) {
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportGameText.json");
  for (const nlohmann::json& row : nlohmann::json::parse(in))
    if (row.value("id", "") == key) return row["text"][static_cast<int>(language)].get<std::string>();
  return "";
}

using testing_support::ShownNamed;

fs::path ShotFolder() {
  const fs::path shots = fs::current_path() / "e2e-shots" / "languages";
  fs::create_directories(shots);
  return shots;
}

// A player stored by one short start in `language`, the terms agreed, then set up by `edit`.
void PlayerIn(const fs::path& data, AppLanguage language, void (*edit)(cardstead::UserInfoData&)) {
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [language, edit](cardstead::UserInfoData& p) {
                                             p.tutorial._agree = true;
                                             p.option.language = language;
                                             edit(p);
                                           },
                                           &why))
      << why;
}

std::string Code(AppLanguage language) { return std::string(cardstead::kLanguageCodes[static_cast<int>(language)]); }

class EveryLanguageE2E : public ::testing::TestWithParam<AppLanguage> {};

// A new player's first start in the language: the farm's first story (skipped) and the first
// quest's preview (closed), then the tour's welcome card over the darkened lobby with the glow
// around the Klondike card. The glow shows, inside the screen, and lights the felt it frames.
TEST_P(EveryLanguageE2E, TheWelcomeTourGlowsAroundTheFirstGame) {
  const AppLanguage language = GetParam();
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  ASSERT_NO_FATAL_FAILURE(PlayerIn(data, language, [](cardstead::UserInfoData&) {}));
  const std::string shot = (ShotFolder() / ("tour_" + Code(language) + ".png")).string();
  const std::string dump = (dir.path() / "tour.json").string();
  std::ofstream(dir.path() / "run.script") << "until **/ui_popup_scenario/ui_box/SkipWidget/btn_skip 10\nwait 0.5\n"
                                              "tap **/ui_popup_scenario/ui_box/SkipWidget/btn_skip\n"
                                              "until **/ui_popup_farmbuild/btn_ok 10\nwait 0.5\n"
                                              "tap **/ui_popup_farmbuild/btn_ok\n"
                                              "until MainScene/**/GameStartKlondike/CardParent/Card 10\nwait 2\n"
                                              "shot "
                                           << shot << "\ndump " << dump << "\n";
  const auto run = testing_support::RunGame(
      {"--headless", "--seed", "3", "--data-dir", data.string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json tree = Dump(dump);
  const nlohmann::json* tour = Named(tree, "ui_popup_helpstart");
  ASSERT_NE(tour, nullptr);
  const nlohmann::json* focus = Named(*tour, "ui_focus");
  ASSERT_TRUE(testing_support::Shown(focus)) << "the glow is up";
  EXPECT_GT((*focus)["widget"].value("alpha", 0.0f), 0.3f);
  const std::optional<Box> glow = RectOf(focus);
  ASSERT_TRUE(glow);
  EXPECT_TRUE(glow->OnScreen());
  const nlohmann::json* card = Named(*tour, "ui_gameinfo");
  ASSERT_NE(card, nullptr);
  for (const auto& [part, key] : {std::pair{"title", "helpstart_welcome"}, std::pair{"desc", "helpstart_pickgame"}}) {
    const nlohmann::json* words = Named(*card, part);
    ASSERT_TRUE(testing_support::Shown(words)) << part;
    EXPECT_EQ(words->value("text", ""), GameText(key, language));
    EXPECT_TRUE(RectOf(words) && RectOf(words)->OnScreen()) << part << " stays on screen";
  }

  // The glow's ring, drawn above the darkening: its edge is lighter than the darkened felt just
  // outside it.
  auto image = engine::Texture::FromFile(shot);
  ASSERT_TRUE(image);
  const float toPixels = 1080.0f / (2 * kHalfWidth);
  const int cx = static_cast<int>((glow->l + glow->r) / 2 * toPixels + 540);
  const int edge = static_cast<int>(960 - glow->t * toPixels);
  const auto light = [](engine::Color c) { return c.r + c.g + c.b; };
  float ring = 0;
  for (int y = edge - 12; y <= edge + 12; ++y) ring = std::max(ring, light(image->PixelAt(cx, y)));
  const float outside = light(image->PixelAt(cx, edge - 40));
  EXPECT_GT(ring, outside + 0.3f) << "ring " << ring << " against " << outside << " at " << cx << "," << edge;
}

// A stored Klondike deal won by its line in the language: the auto-complete banner says so in the
// language, inside its ribbon and the screen, while the confetti fall; then the win show.
TEST_P(EveryLanguageE2E, TheAutoCompleteBannerSpeaksTheLanguageOverTheConfetti) {
  const AppLanguage language = GetParam();
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  ASSERT_NO_FATAL_FAILURE(PlayerIn(data, language, [](cardstead::UserInfoData& p) {
    p.tutorial._kGamePlay = true;
    p.tutorial._kIngame = {true, true};  // the combo lesson is behind them
    p.item.coins = 0;  // short of the first construction: no build show comes over the deal
    // The deal starts as a card's tap: nothing of the tour holds the lobby.
    testing_support::PastTheFirstTour(p);
  }));
  const testing_support::QuietConfig config(dir.path());
  const std::string banner = (ShotFolder() / ("banner_" + Code(language) + ".png")).string();
  const std::string show = (ShotFolder() / ("win_" + Code(language) + ".png")).string();
  const std::string dump = (dir.path() / "banner.json").string();
  std::ofstream(dir.path() / "run.script") << "deal KLONDIKE EASY 10003\nwait 8\n"
                                           << testing_support::ReplayLineScript("klondike_easy_10003.txt", false, 0.6f)
                                           << "until **/CAutoComplete/Root/ui_banner/Label 10\n"
                                           // The fixture's newer version was offered over the table.
                                           << "tap **/ui_popup_appupdate/btn_cancel\nwait 0.3\nshot " << banner
                                           << "\ndump " << dump << "\nuntil **/Win 60\nwait 0.6\nshot " << show << "\n";
  const auto run = testing_support::RunGame({"--headless", "--seed", "5", "--data-dir", data.string(), "--settings",
                                             config.settings, "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("remote configuration: applied"), std::string::npos) << run.output;

  const nlohmann::json tree = Dump(dump);
  const nlohmann::json* notice = ShownNamed(tree, "CAutoComplete");
  ASSERT_NE(notice, nullptr);
  const nlohmann::json* ribbon = Named(*notice, "ui_banner");
  const nlohmann::json* label = Named(*notice, "Label");
  ASSERT_TRUE(testing_support::Shown(label));
  EXPECT_EQ(label->value("text", ""), GameText("autocomplete_banner", language));
  const std::optional<Box> words = RectOf(label), back = RectOf(ribbon);
  ASSERT_TRUE(words && back);
  EXPECT_TRUE(back->OnScreen());
  EXPECT_TRUE(back->Holds(*words)) << "the words stay on their ribbon";
  EXPECT_TRUE(engine::Texture::FromFile(show)) << "the win show played";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageE2E,
                         ::testing::Values(AppLanguage::KOR, AppLanguage::ENG, AppLanguage::JPN, AppLanguage::CHI,
                                           AppLanguage::TAI, AppLanguage::SPA, AppLanguage::GER, AppLanguage::THA,
                                           AppLanguage::VNM, AppLanguage::IDN, AppLanguage::PRT, AppLanguage::FRA),
                         [](const ::testing::TestParamInfo<AppLanguage>& info) { return Code(info.param); });

}  // namespace every_language_e2e
