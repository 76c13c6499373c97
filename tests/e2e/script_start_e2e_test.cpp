#include <gtest/gtest.h>

#include <fstream>

#include "foundation/user_info_data.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

// A Korean player who has not agreed to the terms: the agreement holds the intro, so the main scene
// never opens and a script waiting for it ends the run with an error rather than running forever.
TEST(ScriptStartE2E, AScriptWhoseMainSceneNeverOpensEndsTheRun) {
  testing_support::TempDir dir;
  const auto data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [](cardstead::UserInfoData& p) {
                                             p.option.language = cardstead::AppLanguage::KOR;
                                             p.tutorial._agree = false;
                                           },
                                           &why))
      << why;
  const auto script = dir.path() / "run.script";
  std::ofstream(script) << "wait 1\ndump " << (dir.path() / "never.json").string() << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--script", script.string()});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("the main scene did not open"), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "never.json"));
}
