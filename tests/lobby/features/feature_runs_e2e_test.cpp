/*
 * Runs the whole game headless as a separate program and checks the lobby it shows. FeatureRun
 * writes a player record and a settings file with a fixed clock into a temporary folder, then
 * plays a stored script there. The script leaves JSON dumps of the object tree and screenshots,
 * which the tests read after the program has ended. Some tests repeat the run in English, Korean
 * and French and keep the pictures for a look by eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/dump_tree.h"
#include "e2e/player_folder.h"
#include "foundation/date_time.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using cardstead::AppLanguage;
using testing_support::Active;
using testing_support::CountNamed;
using testing_support::Named;
using testing_support::RunGame;

// Saturday 2026-12-26, noon UTC.
constexpr const char* kSaturdayNoon = "2026-12-26T12:00:00Z";

// The settings take the time as UTC text, but the dates in the player record are local ticks, so
// the offset valid at that moment is added. Without it, day limits would shift by the machine's
// time zone. The text must parse, as the result is used unchecked.
int64_t LocalTicksOf(const char* utc) {
  const int64_t at = cardstead::DateTime::ParseIso(utc)->ticks;
  return at + cardstead::Clock::LocalOffsetTicks(at);
}

// The button named `name`, shown with its sign; null (a failure) when the dump has no such object.
const nlohmann::json* ExpectShownWithSign(const nlohmann::json& dump, const std::string& name) {
  // The result points into `dump`, so the dump has to stay alive as long as the button is used.
  const nlohmann::json* button = Named(dump, name);
  EXPECT_NE(button, nullptr) << name;
  if (!button) return nullptr;
  // A missing key reads as false, so an object without this field fails instead of passing as
  // shown.
  EXPECT_TRUE(button->value("activeInHierarchy", false)) << name;
  EXPECT_TRUE(Active(*button, "sign")) << name;
  return button;
}

std::string LangTag(AppLanguage lang) {
  // Any language other than Korean and French gets "en"; the tag goes into the traces and the
  // picture names.
  return lang == AppLanguage::KOR ? "ko" : lang == AppLanguage::FRA ? "fr" : "en";
}

// One run of a stored script on a player past the four first deals at the last unlock step (so the
// lobby switches every feature button as it unlocks them), with the clock fixed at `utcNow`.
struct FeatureRun {
  // Declared before `data`, which is built from its path; members are initialized in this order.
  testing_support::TempDir dir;
  fs::path data = dir.path() / "data";

  // Prepares the record, the settings and the script in that order, then runs the program to its
  // end and returns its exit code and output. `more` may be empty.
  testing_support::ProgramRun Play(const std::string& stored, AppLanguage lang, const char* utcNow,
                                   const std::function<void(cardstead::UserInfoData&)>& more) {
    std::string why;
    EXPECT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                             [&](cardstead::UserInfoData& p) {
                                               cardstead::UserTutorialInfo& t = p.tutorial;
                                               t._kGamePlay = t._sGamePlay = t._pGamePlay = t._fGamePlay = true;
                                               testing_support::PastTheFirstTour(p);
                                               t._agree = true;
                                               t.startFlow = cardstead::START_FLOW_STEP::FIVE_GAME_END;
                                               p.playData.IsLuckyBonusTutorial = true;
                                               p.userRandomBox._nextOpenTick = -1;
                                               p.option.language = lang;
                                               // Runs last, so a test can override anything set
                                               // above, such as the start flow step.
                                               if (more) more(p);
                                             },
                                             &why))
        << why;
    const std::string settings = (dir.path() / "settings.json").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game opens it.
    std::ofstream(settings) << nlohmann::json{{"FixedUtcNow", utcNow}}.dump();
    const std::string script =
        testing_support::ScriptIn(dir, std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/LobbyFeatures/" + stored);
    return RunGame({"--headless", "--data-dir", data.string(), "--settings", settings, "--script", script});
  }

  nlohmann::json Dump(const std::string& file) const { return testing_support::Dump(dir.path() / file); }

  // Kept for a look after the run.
  void Keep(const std::string& shot, const std::string& as) const {
    const fs::path shots = fs::temp_directory_path() / "cardstead_feature_runs";
    fs::create_directories(shots);
    // A failed ASSERT leaves only this function, not the test that called it, so the checks after
    // a missing picture still run.
    ASSERT_TRUE(fs::exists(dir.path() / shot)) << shot;
    // Overwrites, so pictures left by an earlier run don't make the copy fail.
    fs::copy_file(dir.path() / shot, shots / as, fs::copy_options::overwrite_existing);
  }
};

const AppLanguage kLanguages[] = {AppLanguage::ENG, AppLanguage::KOR, AppLanguage::FRA};

}  // namespace

TEST(LobbyFeaturesE2E, ABankWithNewStarsFliesThemInThenOpens) {
  const int64_t now = LocalTicksOf(kSaturdayNoon);
  for (AppLanguage lang : kLanguages) {
    SCOPED_TRACE(LangTag(lang));
    FeatureRun run;
    // The bank is in the middle of its period: it started two days ago and ends in two days. The
    // 320 stars saved pass the tier's 300, which lets it open once the flight is over.
    const auto played = run.Play("star_bank.txt", lang, kSaturdayNoon, [now](cardstead::UserInfoData& p) {
      cardstead::UserStarBank& bank = p.starBank;
      bank.isOn = true;
      bank.isView = true;  // seen before: no opening by itself
      bank.startDate = now - 2 * cardstead::kTicksPerDay;
      bank.endDate = now + 2 * cardstead::kTicksPerDay;
      bank.hotTimeStart = 0;  // hot all day
      bank.hotTimeEnd = 24;
      bank.resetTime = now + 4 * cardstead::kTicksPerDay;  // this week's cycle
      bank.lastStarAdd = 20;  // eleven icons
      bank.saveStar = 320;    // past the first tier's 300
      bank.currentTier = 0;
    });
    ASSERT_EQ(played.exitCode, 0) << played.output;

    // The first dump is taken in mid-flight and the second after landing. Together they prove the
    // order: eleven icons and no popup, then no icons and the popup.
    const nlohmann::json flight = run.Dump("starbank_flight.json");
    const nlohmann::json* bankButton = ExpectShownWithSign(flight, "StarBank");
    ASSERT_NE(bankButton, nullptr);
    EXPECT_TRUE(Active(*bankButton, "hottime")) << "the hot-time mark all day long";
    EXPECT_EQ(CountNamed(flight, "StarBankStar"), 11) << "every icon still in the air";
    EXPECT_EQ(Named(flight, "ui_popup_starbank"), nullptr) << "the bank waits for the last icon";

    const nlohmann::json open = run.Dump("starbank_open.json");
    EXPECT_EQ(CountNamed(open, "StarBankStar"), 0);
    EXPECT_NE(Named(open, "ui_popup_starbank"), nullptr) << "the tier's price reached opens the bank";
    // The record must still be readable after the game has written to the folder.
    const auto player = testing_support::ReadPlayer(run.data);
    ASSERT_TRUE(player);
    run.Keep("starbank_flight.png", "starbank_flight_" + LangTag(lang) + ".png");
    run.Keep("starbank_open.png", "starbank_open_" + LangTag(lang) + ".png");
  }
}

// The weekend from Friday to the end of Sunday around `now`, and the delivery offer with two days
// and five hours left, already announced.
void WeekendWithDeliveryOffer(cardstead::UserInfoData& p, int64_t now) {
  // `now % day` is the time since midnight, so `now - now % day` is 00:00 today. For a Saturday,
  // one day less gives Friday 00:00 and two days more give Monday 00:00, the end of Sunday.
  const int64_t day = cardstead::kTicksPerDay;
  p.weekendEvent.firstData.startTicks = now - now % day - day;
  p.weekendEvent.firstData.endTicks = now - now % day + 2 * day;
  // 53 is the two days and five hours in hours: 2 * 24 + 5.
  cardstead::UserLimitPackageData offer(125, 53, now);
  // Marked as announced, so the offer doesn't open its popup over the lobby that is to be dumped.
  offer.isOpened = true;
  p.item.AddLimitPackage(offer);
}

TEST(LobbyFeaturesE2E, ASaturdayOfAWeekendEventShowsItsButton) {
  const int64_t now = LocalTicksOf(kSaturdayNoon);
  for (AppLanguage lang : kLanguages) {
    SCOPED_TRACE(LangTag(lang));
    FeatureRun run;
    const auto played = run.Play("saturday.txt", lang, kSaturdayNoon,
                                 [now](cardstead::UserInfoData& p) { WeekendWithDeliveryOffer(p, now); });
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const nlohmann::json lobby = run.Dump("saturday.json");
    ASSERT_NE(ExpectShownWithSign(lobby, "WeekendEvent"), nullptr);
    run.Keep("saturday.png", "saturday_" + LangTag(lang) + ".png");
  }
  // The Monday after, the same record shows no weekend.
  FeatureRun monday;
  // The record is still built around Saturday's `now`; only the game's clock moves to Monday noon,
  // twelve hours after the weekend ended.
  ASSERT_EQ(monday
                .Play("saturday.txt", AppLanguage::ENG, "2026-12-28T12:00:00Z",
                      [now](cardstead::UserInfoData& p) { WeekendWithDeliveryOffer(p, now); })
                .exitCode,
            0);
  const nlohmann::json mondayLobby = monday.Dump("saturday.json");
  const nlohmann::json* weekend = Named(mondayLobby, "WeekendEvent");
  ASSERT_NE(weekend, nullptr);
  // The default is true here, so a dump without the field fails instead of passing as hidden.
  EXPECT_FALSE(weekend->value("activeInHierarchy", true));
}

// Needs the lobby's own switches of a finished start flow, which show the offers again with their
// day counts.
TEST(LobbyFeaturesE2E, AFinishedPlayersSaturdayShowsTheOffersDayCount) {
  const int64_t now = LocalTicksOf(kSaturdayNoon);
  FeatureRun run;
  const auto played = run.Play("saturday.txt", AppLanguage::ENG, kSaturdayNoon, [now](cardstead::UserInfoData& p) {
    WeekendWithDeliveryOffer(p, now);
    // Replaces the step that Play has already set, which works because `more` runs after Play's
    // own values.
    p.tutorial.startFlow = cardstead::START_FLOW_STEP::FINISH;
  });
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const nlohmann::json lobby = run.Dump("saturday.json");
  EXPECT_TRUE(Named(lobby, "WeekendEvent")->value("activeInHierarchy", false));
  const nlohmann::json* delivery = Named(lobby, "DeliveryPackage");
  ASSERT_NE(delivery, nullptr);
  EXPECT_TRUE(delivery->value("activeInHierarchy", false));
  const nlohmann::json* label = Named(*delivery, "dayLabel");
  ASSERT_NE(label, nullptr);
  // 53 hours hold two full days, and the five hours left over are not counted. The quotes in the
  // search text make it match the whole string, so "D-20" would not pass.
  EXPECT_NE(label->dump().find("\"D-2\""), std::string::npos) << label->dump();
}

TEST(LobbyFeaturesE2E, TwoQuickTapsOnTheSettingsButtonOpenOnePopup) {
  FeatureRun run;
  // No extra changes are passed, so the run uses the plain record that Play writes.
  const auto played = run.Play("settings_twice.txt", AppLanguage::ENG, kSaturdayNoon, {});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const nlohmann::json dump = run.Dump("settings_twice.json");
  EXPECT_EQ(CountNamed(dump, "ui_popup_setting"), 1);
  run.Keep("settings_twice.png", "settings_twice_en.png");
}
