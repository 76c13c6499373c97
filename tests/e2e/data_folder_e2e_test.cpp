// The player's data folder against a second copy of the game, files it cannot read, records that
// do not fit and starts with the wrong key: the real program, headless.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace data_folder_test {
namespace fs = std::filesystem;
using testing_support::PlayerPrefs;
using testing_support::PlayerRecordKey;
using testing_support::RunGame;
using testing_support::TempDir;

// Read as binary so that two readings can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whether process `pid` holds a whole-file lock (as /proc/locks lists them). Looking never takes
// the lock, so it cannot keep the game from taking it.
bool HoldsAFileLock(pid_t pid) {
  // A held lock reads like "1: FLOCK ADVISORY WRITE 1234 ...", so the fifth word is the holder's
  // pid. A process still waiting for a lock has "->" as its second word, which fails the kind test
  // and is not taken for a holder.
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream words(line);
    std::string number, kind, mode, access;
    pid_t holder = 0;
    if (words >> number >> kind >> mode >> access >> holder && kind == "FLOCK" && holder == pid) return true;
  }
  return false;
}

// Asks without blocking whether the child has ended. A true answer also reaps it, so the same pid
// cannot be waited for again. While it runs, code is left untouched; an end by signal gives -1.
bool Exited(pid_t pid, int* code) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return false;
  *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

// The record's JSON as stored under the shipped key.
nlohmann::json StoredRecordJson(const fs::path& data) {
  // Text that does not decipher becomes JSON null, and text that does not parse becomes a
  // discarded value, since parsing is told not to throw. Callers can therefore test the result
  // with is_object.
  const nlohmann::json prefs = PlayerPrefs(data);
  auto text = cardstead::CryptUtil::AesDecryptBase64(prefs[PlayerRecordKey()].get<std::string>(),
                                                     ShippedSettings().CryptDataKey);
  return nlohmann::json::parse(text && text.value() ? *text.value() : std::string("null"), nullptr, false);
}
// Stores `record` (any JSON) as the player's record; answers the stored value.
std::string StoreRecordJson(const fs::path& data, const nlohmann::json& record) {
  // The whole preferences file is read and written back with one entry replaced, so the other
  // entries survive.
  nlohmann::json prefs = PlayerPrefs(data);
  // The sealed text is kept for the caller, because the tests compare the stored value itself and
  // not the record inside it.
  const std::string sealed = *cardstead::CryptUtil::AesEncryptBase64(record.dump(), ShippedSettings().CryptDataKey);
  prefs[PlayerRecordKey()] = sealed;
  std::ofstream(data / "prefs.json") << prefs.dump();
  return sealed;
}
// The player's kept copies of unreadable records: key to stored value, oldest first.
std::vector<std::pair<std::string, nlohmann::json>> KeptCopies(const fs::path& data) {
  std::vector<std::pair<std::string, nlohmann::json>> copies;
  const nlohmann::json prefs = PlayerPrefs(data);
  for (const auto& [key, value] : prefs.items())
    if (key.rfind(PlayerRecordKey() + ".unreadable-", 0) == 0) copies.emplace_back(key, value);
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
    // ".unreadable-" is 12 characters long, so the rest of the key is its number. Comparing as
    // numbers puts 9 before 10, which the text order of the keys would not.
    return std::stoull(a.first.substr(PlayerRecordKey().size() + 12)) <
           std::stoull(b.first.substr(PlayerRecordKey().size() + 12));
  });
  return copies;
}

const std::vector<std::string> kShortRun = {"--headless", "--frames", "30"};
// Every short run gets the same 30 headless frames and the data folder; extra arguments come last.
std::vector<std::string> Args(const fs::path& data, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = kShortRun;
  args.insert(args.end(), {"--data-dir", data.string()});
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(DataFolder, ASecondCopyOnTheFolderStopsAtOnceAndTheFirstsCoinsSurvive) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data, [](auto& p) { p.item.coins = 2165; }, &why)) << why;

  // Starts the first copy without waiting for it. 900 frames keep it running long enough to be
  // caught holding the folder.
  const pid_t first = testing_support::StartGame({"--headless", "--frames", "900", "--data-dir", data.string()});
  ASSERT_GT(first, 0);
  int code = 0;
  // Ends the wait loop below if the first copy quits before its lock is seen; without it the loop
  // would never finish.
  bool gone = false;
  while (!HoldsAFileLock(first) && !(gone = Exited(first, &code))) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(gone) << "the first copy ended (" << code << ") before it was seen holding the folder";
  // Held still while the second starts, however busy the machine.
  ASSERT_EQ(kill(first, SIGSTOP), 0);
  // Checked again because the first copy could have let go between the sighting and the stop. Once
  // stopped it can no longer release the lock.
  ASSERT_TRUE(HoldsAFileLock(first));
  // Taken while the first copy is stopped, so any later difference can only come from the second
  // one.
  const std::string before = Slurp(data / "prefs.json");

  const auto second = RunGame(Args(data));
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_NE(second.output.find("data folder " + data.string() + " is in use"), std::string::npos) << second.output;
  EXPECT_EQ(Slurp(data / "prefs.json"), before) << "the second copy read and wrote nothing";

  // The first copy has to be resumed before it is waited for, as a stopped process would never
  // end.
  ASSERT_EQ(kill(first, SIGCONT), 0);
  EXPECT_EQ(testing_support::WaitProgram(first), 0);
  const auto player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->item.coins, 2165);
  EXPECT_EQ(RunGame(Args(data)).exitCode, 0) << "the folder is free once the first has quit";
}

TEST(DataFolder, APreferencesFileThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
    TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    const fs::path prefs = data / "prefs.json";
    if (fifo)
      ASSERT_EQ(::mkfifo(prefs.c_str(), 0600), 0);
    else
      fs::create_directory(prefs);
    const auto run = RunGame(Args(data));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("the preferences file " + prefs.string() + " cannot be read (it is " +
                              (fifo ? "a FIFO" : "a folder") + ")"),
              std::string::npos)
        << run.output;
    // The type is read without opening the entry, which would block on the FIFO.
    EXPECT_EQ(fs::symlink_status(prefs).type(), fifo ? fs::file_type::fifo : fs::file_type::directory);
    // The lock file is the one thing a refused start may add to the folder.
    for (const auto& e : fs::directory_iterator(data))
      EXPECT_TRUE(e.path() == prefs || e.path().filename() == "data.lock") << e.path() << " was made";
  }
}

TEST(DataFolder, RecordFieldsThatDoNotFitAreLoggedAndTheEntryIsKeptBeforeTheSave) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> change;
    const char* logged;
  };
  // 2147483648 is one more than the largest int32, 2147483647. Each logged text is only a
  // fragment, searched for within the run's output.
  const Case cases[] = {
      {"coins as text", [](nlohmann::json& r) { r["U1"]["I0"] = "2165"; }, "UserInfo: U1.I0 does not fit its type"},
      {"coins past int32", [](nlohmann::json& r) { r["U1"]["I0"] = 2147483648LL; }, "UserInfo: U1.I0 does not fit"},
      {"an empty record", [](nlohmann::json& r) { r = nlohmann::json::object(); }, "none of the record's fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path data = dir.path() / "data";
    // The first run makes the game store a new record, which gives the case a complete one to
    // change.
    ASSERT_EQ(RunGame(Args(data)).exitCode, 0);
    nlohmann::json record = StoredRecordJson(data);
    ASSERT_TRUE(record.is_object());
    c.change(record);
    const std::string stored = StoreRecordJson(data, record);

    // A record that does not fit must not stop the game: it logs the trouble, starts with defaults
    // and still exits with 0.
    const auto run = RunGame(Args(data));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find(c.logged), std::string::npos) << run.output;
    const auto copies = KeptCopies(data);
    ASSERT_EQ(copies.size(), 1u);
    // Compared as sealed text, so the copy has to be the very entry that was stored and not one
    // encrypted anew.
    EXPECT_EQ(copies[0].second, stored) << "the entry as it was";
    EXPECT_NE(PlayerPrefs(data)[PlayerRecordKey()], stored) << "the record in force was saved with its defaults";
  }
}

TEST(DataFolder, TwoBadStartsInARowKeepEachUnreadableRecordUnderItsOwnName) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data, [](auto& p) { p.item.coins = 2165; }, &why)) << why;
  // Kept in its stored form, to be compared with the oldest copy after both bad starts.
  const nlohmann::json original = PlayerPrefs(data)[PlayerRecordKey()];

  // A wrong key for this run only: the record does not decipher, and a fresh one is stored with it.
  const fs::path wrongKey = dir.path() / "wrong-key.json";
  std::ofstream(wrongKey) << R"({"CryptDataKey": "0000000000000000"})";
  // The settings file is passed to this run alone; the next one goes back to the shipped key.
  ASSERT_EQ(RunGame(Args(data, {"--settings", wrongKey.string()})).exitCode, 0);
  // The right key again: now the record stored with the wrong key does not decipher.
  ASSERT_EQ(RunGame(Args(data)).exitCode, 0);

  const auto copies = KeptCopies(data);
  // Each bad start adds one copy. If both used the same name, the second would replace the
  // player's own record and only one would be left.
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].second, original) << "the player's own record is still there";
  EXPECT_NE(copies[1].second, original);
  // Deciphering the oldest copy with the shipped key and reading its coins shows that the record
  // can still be restored, beyond merely being present.
  auto text = cardstead::CryptUtil::AesDecryptBase64(copies[0].second.get<std::string>(), ShippedSettings().CryptDataKey);
  ASSERT_TRUE(text && text.value());
  auto kept = cardstead::JsonHelper::DeserializeObject<cardstead::UserInfoData>(*text.value());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept.value().item.coins, 2165);
}

}  // namespace data_folder_test
