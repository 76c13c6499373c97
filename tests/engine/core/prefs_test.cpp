/*
 * Checks the preferences store, which loads a JSON file when constructed and replaces it on Flush
 * by way of a temporary file beside it, and the lock that keeps other processes out of the data
 * folder. Setters change memory only; Flush, or the end of the outermost Batch in which Flush was
 * called, brings the changes to disk. Tests therefore read results through a second store on the
 * same path, or compare the file's bytes. Each works in a TempDir of its own.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/own_file.h"
#include "engine/core/prefs.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that comparisons are byte for byte; a file that cannot be opened gives an
// empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Prefs, ValuesSurviveAReloadWithTheirTypes) {
  TempDir dir;
  {
    PrefsStore store(dir.path() / "prefs.json");
    store.SetString("name", "Ada \xea\xb0\x80");
    store.SetInt("coins", -42);
    store.SetFloat("volume", 0.25f);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Flush());
  }
  PrefsStore again(dir.path() / "prefs.json");
  EXPECT_EQ(again.GetString("name"), "Ada \xea\xb0\x80");
  EXPECT_EQ(again.GetInt("coins"), -42);
  EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
  EXPECT_FALSE(again.HasKey("gone"));
  // A value of another type reads as the fallback.
  EXPECT_EQ(again.GetInt("name", 7), 7);
  // The stored 0.25 is not cut to 0 but counts as another type. The other way is allowed: the
  // integer -42 reads as the float -42 below.
  EXPECT_EQ(again.GetInt("volume", 7), 7);
  EXPECT_EQ(again.GetString("coins", "x"), "x");
  EXPECT_FLOAT_EQ(again.GetFloat("coins"), -42.0f);
}

TEST(Prefs, TextThatIsNotUtf8IsNotSavedAndTheOldFileStaysWhole) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.json";
  PrefsStore store(file);
  store.SetString("name", "Ada");
  ASSERT_TRUE(store.Flush());
  const std::string before = Slurp(file);

  LogCapture log;
  store.SetString("name", "Ada \xff\xfe");
  // Starts as true so that the check for false passes only if Flush really returned false; a throw
  // would leave it true.
  bool saved = true;
  EXPECT_NO_THROW(saved = store.Flush());
  EXPECT_FALSE(saved);
  EXPECT_EQ(Slurp(file), before);
  EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.tmp"));
  EXPECT_EQ(log.Count(LogLevel::Error, "not UTF-8 (\"name\")"), 1);

  // Replacing the one bad value is enough, since it alone kept the whole store from being saved.
  store.SetString("name", "Ada \xea\xb0\x80");
  EXPECT_TRUE(store.Flush()) << "the store saves again once the text is whole";
}

TEST(Prefs, AFailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.json";
  PrefsStore store(file);
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Flush());
  const std::string before = Slurp(file);

  LogCapture log;
  // A directory under the temporary's name makes opening it for writing fail whatever rights the
  // user has, which permission bits would not do for root.
  fs::create_directory(dir.path() / "prefs.json.tmp");  // the temporary cannot be written
  store.SetInt("coins", 2);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(Slurp(file), before);
  EXPECT_GE(log.Count(LogLevel::Error, "not saved"), 1);

  fs::remove(dir.path() / "prefs.json.tmp");
  // Nothing is set again after the failure, so the 2 that reaches the file shows that a failed
  // Flush keeps its change pending.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PrefsStore(file).GetInt("coins"), 2);
  EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.tmp"));
}

TEST(Prefs, ABatchWritesOnceAtItsOutermostEnd) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.json";
  PrefsStore store(file);
  {
    PrefsStore::Batch outer(store);
    store.SetInt("coins", 1);
    // Inside a batch true does not mean written: the file is still absent after the inner batch
    // has closed too.
    EXPECT_TRUE(store.Flush());
    {
      PrefsStore::Batch inner(store);
      store.SetInt("stars", 2);
      EXPECT_TRUE(store.Flush());
    }
    EXPECT_FALSE(fs::exists(file));
  }
  PrefsStore again(file);
  EXPECT_EQ(again.GetInt("coins"), 1);
  EXPECT_EQ(again.GetInt("stars"), 2);

  // A batch without a flush writes nothing; one whose write fails says so in the log.
  store.SetInt("coins", 3);
  { PrefsStore::Batch idle(store); }
  // The 3 is only in memory, as no Flush was asked for within the batch, so the file keeps 1.
  EXPECT_EQ(PrefsStore(file).GetInt("coins"), 1);
  LogCapture log;
  fs::create_directory(dir.path() / "prefs.json.tmp");
  {
    PrefsStore::Batch failing(store);
    // The result is of no use here because the write comes later, when the batch ends; the log is
    // where its failure shows.
    store.Flush();
  }
  EXPECT_GE(log.Count(LogLevel::Error, "not saved"), 1);
  EXPECT_EQ(PrefsStore(file).GetInt("coins"), 1);
}

TEST(Prefs, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The first text is an object cut short; the second is valid JSON but an array, which cannot
  // hold keys.
  for (const std::string bad : {"{\"coins\": 5", "[1, 2]", "\x00\x01garbage"}) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.json";
    std::ofstream(file, std::ios::binary) << bad;
    LogCapture log;
    PrefsStore store(file);
    EXPECT_FALSE(store.HasKey("coins"));
    ASSERT_TRUE(store.setAsideFile().has_value()) << bad;
    EXPECT_EQ(Slurp(*store.setAsideFile()), bad) << "the player's old file is kept";
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(log.Count(LogLevel::Warning, "do not decode"), 1);
    store.SetInt("coins", 1);
    EXPECT_TRUE(store.Flush());
    // The new save goes to the original name and must leave the copy set aside as it was.
    EXPECT_EQ(Slurp(*store.setAsideFile()), bad);
  }
}

// Tells a replaced file from an untouched one even when the bytes are equal. The temporary exists
// alongside the old file, so the two cannot share an inode number. Gives 0 when the file cannot be
// read by stat.
ino_t InodeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A copy that only ran must not write its whole store back over what another wrote meanwhile.
TEST(Prefs, AStoreWithNothingChangedWritesNothing) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.json";
  {
    PrefsStore store(file);
    store.SetInt("coins", 5);
    store.SetString("name", "Ada");
    ASSERT_TRUE(store.Flush());
  }
  const ino_t written = InodeOf(file);
  const std::string before = Slurp(file);
  {
    PrefsStore store(file);
    // Setting a value the store already holds, or deleting a key it lacks, does not count as a
    // change, so neither Flush below has anything to write.
    store.SetInt("coins", 5);  // the value it holds
    store.SetString("name", "Ada");
    store.DeleteKey("absent");
    EXPECT_TRUE(store.Flush());
    { PrefsStore::Batch batch(store); store.Flush(); }
  }
  {
    // A whole engine run on this folder that changes no preference must leave the file alone as
    // well, its shutdown included.
    testing_support::TestEngine engine(dir.path());
    engine->Quit();
  }
  EXPECT_EQ(InodeOf(file), written) << "the file was replaced";
  EXPECT_EQ(Slurp(file), before);

  PrefsStore store(file);
  store.SetInt("coins", 6);
  EXPECT_TRUE(store.Flush());
  EXPECT_NE(InodeOf(file), written);
  EXPECT_TRUE(store.Flush()) << "nothing more to write";
  EXPECT_EQ(PrefsStore(file).GetInt("coins"), 6);
}

TEST(Prefs, ASymlinkedFileIsWrittenThroughItsTargetAndStaysALink) {
  TempDir dir;
  const fs::path real = dir.path() / "elsewhere" / "real.json";
  fs::create_directories(real.parent_path());
  std::ofstream(real) << "{\"coins\": 1}";
  const fs::path file = dir.path() / "prefs.json";
  fs::create_symlink(real, file);
  PrefsStore store(file);
  EXPECT_EQ(store.GetInt("coins"), 1);
  store.SetInt("coins", 2);
  ASSERT_TRUE(store.Flush());
  // Had the save replaced the link itself, prefs.json would now be a plain file and real.json
  // would still hold 1.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
  EXPECT_EQ(PrefsStore(real).GetInt("coins"), 2);
  EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.tmp"));

  // A link to a file not made yet: the file is made where it points.
  const fs::path dangling = dir.path() / "second.json";
  fs::create_symlink(dir.path() / "elsewhere" / "later.json", dangling);
  PrefsStore fresh(dangling);
  fresh.SetInt("coins", 3);
  ASSERT_TRUE(fresh.Flush());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
  EXPECT_EQ(PrefsStore(dir.path() / "elsewhere" / "later.json").GetInt("coins"), 3);
}

// Whether another process could take the folder's lock now. The child takes it as a copy of the
// game would, on an open of its own (a forked child shares this process's lock table).
bool FreeElsewhere(const fs::path& folder) {
  const pid_t child = ::fork();
  if (child == 0) {
    // A lock from flock belongs to the open file, so a descriptor inherited from the parent would
    // already carry the parent's lock and look free. LOCK_NB is needed because the parent waits
    // for this child: a blocking call would leave both waiting for ever.
    const int fd = ::open((folder / FolderLock::kFileName).c_str(), O_RDWR | O_CREAT, 0600);
    // Uses _exit so that the child does not run the exit handlers or flush the output buffers it
    // copied from the test process. Its own lock goes when it ends.
    _exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Engines nested in one process share the folder's lock; another process is kept out until the
// last of them ends.
TEST(FolderLock, IsSharedWithinAProcessAndHeldAgainstOthersUntilTheLastHolderEnds) {
  TempDir dir;
  const fs::path folder = dir.path() / "data";
  {
    FolderLock outer(folder);
    ASSERT_EQ(outer.status(), FolderLock::Held);
    EXPECT_EQ(outer.file(), folder / FolderLock::kFileName);
    {
      // Two separate opens of one file conflict under flock even within a process, so the second
      // holder has to be recognised by its folder and share the first one's lock. "data/./" must
      // therefore match "data".
      FolderLock inner(dir.path() / "data" / "." / "");
      EXPECT_EQ(inner.status(), FolderLock::Held) << "the same folder, spelt otherwise";
    }
    EXPECT_FALSE(FreeElsewhere(folder)) << "still held by the outer one";
  }
  EXPECT_TRUE(FreeElsewhere(folder)) << "released with the last holder";
}

TEST(Prefs, TheFacadeUsesTheEnginesStore) {
  TempDir dir;
  {
    testing_support::TestEngine engine(dir.path());
    Prefs::SetInt("level", 3);
    // The static calls reach the store of the running engine, which keeps prefs.json in the folder
    // it was given; the file is read once that engine has ended.
    EXPECT_TRUE(Prefs::Save());
  }
  EXPECT_EQ(PrefsStore(dir.path() / "prefs.json").GetInt("level"), 3);
}

}  // namespace
