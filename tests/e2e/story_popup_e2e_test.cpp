#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

constexpr const char* kOk = "**/ui_popup_scenario/ui_box/btn_ok";

// Story 1 as the farm's first tutorial plays it, in a few languages: the first line typing, a tap
// that completes it, a tap that starts the second line and one that completes that. The dump
// shows Bob with the second line in full and the skip button up; the shots are kept to look at.
TEST(StoryPopupE2E, TheFirstStoryTypesItsLinesAndTapsMoveThroughThem) {
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "story";
  std::filesystem::create_directories(shots);
  for (const std::string lang : {"en", "ko", "ja", "th"}) {
    SCOPED_TRACE(lang);
    testing_support::TempDir dir;
    std::string why;
    ASSERT_TRUE(testing_support::WritePlayer(
        CARDSTEAD_EXE, dir.path(),
        [](cardstead::UserInfoData& player) {
          testing_support::PastTheFirstTour(player);
          player.tutorial._backup = true;
        },
        &why))
        << why;
    const auto at = [&](const std::string& name) { return (shots / (lang + "_" + name)).string(); };
    std::ofstream(dir.path() / "run.script")
        << "story 1 " << lang << "\nwait 1.2\nshot " << at("typing.png") << "\ntap " << kOk << "\nframes 4\ntap " << kOk
        << "\nwait 0.3\ntap " << kOk << "\nframes 4\nshot " << at("second.png") << "\ndump " << at("second.json")
        << "\n";
    const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--script",
                                               (dir.path() / "run.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const json dump = Dump(at("second.json"));
    const json* popup = Named(dump, "ui_popup_scenario");
    ASSERT_NE(popup, nullptr);
    const json* name = Named(*popup, "ui_name");
    const json* text = Named(*popup, "ui_text");
    const json* skip = Named(*popup, "btn_skip");
    ASSERT_TRUE(name && text && skip);
    EXPECT_TRUE(skip->value("active", false)) << "story 1 opens with the skip button";
    EXPECT_FALSE(text->value("text", "").empty());
    if (lang == "en") {
      EXPECT_EQ(name->value("text", ""), "Bob");
      std::string shown = text->value("text", "");
      for (char& c : shown)
        if (c == '\n') c = ' ';
      EXPECT_EQ(shown, "I'm Bob. I've worked on this farm all my life.");
    }
    if (lang == "ko") {
      EXPECT_EQ(name->value("text", ""), "밥");
    }
    auto shot = engine::Texture::FromFile(at("second.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1080);
  }
}

}  // namespace
