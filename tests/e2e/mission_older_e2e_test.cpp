#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "foundation/date_time.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

// A quest-16 player whose first "win games" level (10 wins) is reached and whose other
// achievements are open; no popup holds the lobby on arrival.
void OlderPlayer(cardstead::UserInfoData& player, cardstead::AppLanguage language, bool noBanner) {
  testing_support::FarmAtQuest(player, 16);
  player.userFarm.scenarioID = 1000;
  player.tutorial._cards = true;
  player.tutorial._agree = true;
  player.option.language = language;
  player.item.coins = 10;  // too few to build: no quest popup over the lobby
  player.item.star = 40;
  if (noBanner) {
    // The entitlement as an obtained no-ads pass leaves it; the load derives the switch from it.
    cardstead::UserNoAdsPass pass;
    pass.noAdsType = cardstead::NoAdsType::BannerInter;
    pass.endDate = cardstead::DateTime::MaxValue();
    player.dictNoAdsPass[cardstead::NoAdsType::BannerInter] = pass;
    player.item.hasNoBanner = true;
  }
  player.dailyMission.initTime = cardstead::CivilToTicks(2099, 1, 1);
  cardstead::UserAchieveDetail wins;
  wins.aid = 3;
  wins.val = 10;
  wins.complete = true;
  player.achieve.completeData[3] = wins;
}

struct OlderRun {
  testing_support::TempDir dir;
  std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "mission_older";
  std::string at(const std::string& name) const { return (shots / name).string(); }

  testing_support::ProgramRun Play(cardstead::AppLanguage language, bool noBanner, const std::string& script) {
    std::filesystem::create_directories(shots);
    std::string why;
    EXPECT_TRUE(testing_support::WritePlayer(
        CARDSTEAD_EXE, dir.path(), [=](cardstead::UserInfoData& p) { OlderPlayer(p, language, noBanner); }, &why))
        << why;
    const std::string settings = (dir.path() / "settings.json").string();
    std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-29T10:00:00Z"}}.dump();
    std::ofstream(dir.path() / "run.script") << script;
    return testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--settings", settings,
                                     "--script", (dir.path() / "run.script").string()});
  }
};

float RectTop(const json* node) {
  return node && node->contains("widget") ? (*node)["widget"]["rect"][3].get<float>() : 0.0f;
}

// Whether some row of the page shows the text as its title.
bool PageShows(const json* page, const std::string& title) {
  if (!page) return false;
  if (page->value("name", "") == "ui_subject" && page->value("text", "") == title) return true;
  if (const json* kids = testing_support::ChildrenOf(*page))
    for (const json& kid : *kids)
      if (PageShows(&kid, title)) return true;
  return false;
}

// The older achievements popup opens on its general page with the reached level first; its claim
// flies the level's points as stars to the lobby's counter and pays them, not experience; the card
// tab springs its page in and the list under it drags; the back key closes it.
TEST(MissionOlderE2E, AClaimPaysStarsTheCardTabSpringsInItsListDragsAndBackCloses) {
  OlderRun r;
  const std::string rows = "**/ui_popup_mainmission/ui_anchor/ui_scroll/";
  std::ostringstream script;
  script << "wait 5\npopup ui_popup_mainmission\nwait 1.5\nshot " << r.at("1_general.png") << "\ndump "
         << r.at("general.json") << "\ntap " << rows << "ui_normal/**/btn_reward\nwait 0.5\nshot " << r.at("2_stars_flying.png") << "\ndump " << r.at("flying.json")
         << "\nwait 3\ndump " << r.at("claimed.json") << "\ntap **/ui_popup_mainmission/ui_tabs/btn_card\nframes 3\ndump "
         << r.at("springing.json") << "\nwait 1.5\nshot " << r.at("3_card.png") << "\ndump " << r.at("card.json")
         << "\ndrag 360,1500 360,700 0.5\nwait 0.2\ndump " << r.at("dragged.json") << "\nwait 1\nshot " << r.at("4_card_dragged.png")
         << "\nkey back\nwait 1.5\ndump " << r.at("closed.json") << "\n";
  const auto run = r.Play(cardstead::AppLanguage::ENG, false, script.str());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json general = Dump(r.at("general.json"));
  const json* popup = Named(general, "ui_popup_mainmission");
  ASSERT_NE(popup, nullptr);
  const json* first = Named(*Named(*popup, "ui_normal"), "ui_subject");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value("text", ""), "Win 10 games") << "the reached level comes first";
  const json* normalTab = Named(*popup, "btn_normal");
  ASSERT_NE(normalTab, nullptr);
  EXPECT_TRUE(testing_support::Shown(Named(*normalTab, "noti"))) << "the general tab's badge is lit";

  // Mid-flight the star flies inside the popup, so it draws over it.
  const json flying = Dump(r.at("flying.json"));
  EXPECT_TRUE(testing_support::Shown(Named(*Named(flying, "ui_popup_mainmission"), "CFlyingObject")));

  // Once the stars landed the page was drawn again: the claimed row shows its next level.
  const json claimed = Dump(r.at("claimed.json"));
  EXPECT_TRUE(PageShows(Named(claimed, "ui_normal"), "Win 50 games"));
  EXPECT_FALSE(PageShows(Named(claimed, "ui_normal"), "Win 10 games"));

  // Three frames into the spring the card page is on its way, not there.
  const auto scrollX = [](const json& dump) {
    const json* scroll = Named(*Named(dump, "ui_popup_mainmission"), "ui_scroll");
    return scroll ? (*scroll)["position"][0].get<float>() : 0.0f;
  };
  const float x0 = scrollX(general), mid = scrollX(Dump(r.at("springing.json"))), x1 = scrollX(Dump(r.at("card.json")));
  EXPECT_LT(x1, x0);
  EXPECT_LT(mid, x0);
  EXPECT_GT(mid, x1) << "the switch springs, it does not jump";

  // The drag moved the card page's list up, the general page's stayed.
  const json card = Dump(r.at("card.json")), dragged = Dump(r.at("dragged.json"));
  const json* cardRow = Named(*Named(card, "ui_card"), "ui_subject");
  const json* cardRowAfter = Named(*Named(dragged, "ui_card"), "ui_subject");
  EXPECT_GT(RectTop(cardRowAfter), RectTop(cardRow) + 100) << "the drag area follows the shown page";
  EXPECT_EQ(RectTop(Named(*Named(dragged, "ui_normal"), "ui_subject")), RectTop(Named(*Named(card, "ui_normal"), "ui_subject")));

  EXPECT_EQ(Named(Dump(r.at("closed.json")), "ui_popup_mainmission"), nullptr) << "the back key closes it";

  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(r.dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->item.star, 45) << "the first level's 5 points, as stars";
  EXPECT_EQ(saved->achieve.achieveExp, 0) << "and no experience";
  const auto wins = saved->achieve.completeData.find(3);
  ASSERT_NE(wins, saved->achieve.completeData.end());
  EXPECT_EQ(wins->second.lv, 1);
  EXPECT_FALSE(wins->second.complete);
}

// In German, with the no-banner entitlement, the background reaches up into the banner's room;
// the pages carry their own texts.
TEST(MissionOlderE2E, WithoutTheBannerTheBackgroundRisesAndTheGermanTextsFit) {
  OlderRun banner, none;
  const auto script = [](const OlderRun& r, const std::string& tag) {
    std::ostringstream s;
    s << "wait 5\npopup ui_popup_mainmission\nwait 1.5\nshot " << r.at(tag + "_general.png") << "\ndump "
      << r.at(tag + "_general.json") << "\ntap **/ui_popup_mainmission/ui_tabs/btn_card\nwait 1.5\nshot "
      << r.at(tag + "_card.png") << "\n";
    return s.str();
  };
  const auto withBanner = banner.Play(cardstead::AppLanguage::GER, false, script(banner, "de_banner"));
  ASSERT_EQ(withBanner.exitCode, 0) << withBanner.output;
  const auto without = none.Play(cardstead::AppLanguage::GER, true, script(none, "de_nobanner"));
  ASSERT_EQ(without.exitCode, 0) << without.output;

  const json a = Dump(banner.at("de_banner_general.json")), b = Dump(none.at("de_nobanner_general.json"));
  const json* frameA = Named(*Named(a, "ui_popup_mainmission"), "frame");
  const json* frameB = Named(*Named(b, "ui_popup_mainmission"), "frame");
  ASSERT_TRUE(frameA && frameB);
  EXPECT_GT(RectTop(frameB), RectTop(frameA) + 50) << "the banner's room is given to the popup";
  const json* tab = Named(*Named(a, "btn_card"), "Label");
  ASSERT_NE(tab, nullptr);
  EXPECT_NE(tab->value("text", ""), "Cards") << "the tab speaks German";
}

}  // namespace
