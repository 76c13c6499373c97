/*
 * Starts the program twice on one data folder and checks that the player made by the first run is
 * the one the second run loads. The record is read straight from the preferences file and
 * decrypted in the test process, so the check covers the stored form as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/crypt_util.h"
#include "foundation/game_settings.h"
#include "foundation/json_helper.h"
#include "foundation/user_info_data.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::RunGame;

// The player's record as the run left it in prefs.json.
std::optional<cardstead::UserInfoData> StoredPlayer(const std::filesystem::path& dir) {
  std::ifstream in(dir / "prefs.json");
  if (!in) return std::nullopt;
  // With exceptions turned off, broken JSON gives a discarded value, which the object check below
  // turns away.
  const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  const std::string key = cardstead::CryptUtil::GetMD5HashString("UserInfo");
  if (!prefs.is_object() || !prefs.contains(key) || !prefs[key].is_string()) return std::nullopt;
  // The key comes from this process's settings, so they must agree with those the program ran
  // under.
  auto text = cardstead::CryptUtil::AesDecryptBase64(prefs[key].get<std::string>(),
                                                     cardstead::GameSettings::Current().CryptDataKey);
  // Two checks: the decryption may fail, or succeed without yielding a text.
  if (!text || !text.value()) return std::nullopt;
  auto record = cardstead::JsonHelper::DeserializeObject<cardstead::UserInfoData>(*text.value());
  if (!record) return std::nullopt;
  return std::move(record).value();
}

TEST(HubBoot, FirstRunStoresANewPlayerAndTheNextRunReadsItBack) {
  testing_support::TempDir dir;
  const std::vector<std::string> args = {"--headless", "--frames", "120", "--data-dir", dir.path().string()};
  ASSERT_EQ(RunGame(args).exitCode, 0);
  const auto first = StoredPlayer(dir.path());
  ASSERT_TRUE(first) << "prefs.json holds a readable UserInfo entry";
  // Without this, two missing ids would compare equal further down and pass as the same player.
  ASSERT_TRUE(first->uid.has_value());
  EXPECT_EQ(first->item.hint, 5) << "a new player's wallet";
  EXPECT_TRUE(first->item.IsCardDeckOwn(1001));
  EXPECT_GE(first->sid, 1);

  ASSERT_EQ(RunGame(args).exitCode, 0);
  const auto second = StoredPlayer(dir.path());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->uid, first->uid) << "the same player";
  // Strictly greater: the second run must have saved again, not just left the first record in
  // place.
  EXPECT_GT(second->sid, first->sid);
}

}  // namespace
