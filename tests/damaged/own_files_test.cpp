// The game's own files when something other than a regular file, or a file it may not read,
// stands at their names: each is reported with its path and reason, and left exactly as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/prefs.h"
#include "platform/consent.h"
#include "platform/events_log.h"
#include "platform/notifications.h"
#include "support/test_engine.h"

namespace own_files_test {
namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

// Opens each FIFO from the other side now and then while it lives: code that blocked on one goes
// on, and the test fails on what it did rather than hangs.
class FifoUnjammer {
 public:
  explicit FifoUnjammer(fs::path fifo) : fifo_(std::move(fifo)), thread_([this] { Run(); }) {}
  ~FifoUnjammer() {
    done_ = true;
    thread_.join();
  }

 private:
  void Run() {
    std::signal(SIGPIPE, SIG_IGN);
    while (!done_) {
      const int r = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
      const int w = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
      if (w >= 0) ::close(w);
      if (r >= 0) ::close(r);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  fs::path fifo_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

enum class Kind { Folder, Fifo, NoPermission, LinkLoop };
struct Blocker {
  Kind kind;
  const char* reason;  // what the message says of it
};
// A link to itself cannot be opened, as a file without permission cannot, and shows that as root too.
const Blocker kBlockers[] = {{Kind::Folder, "it is a folder"},
                             {Kind::Fifo, "it is a FIFO"},
                             {Kind::NoPermission, "Permission denied"},
                             {Kind::LinkLoop, "Too many levels of symbolic links"}};

// Puts the blocker at `file`; false when this machine cannot show it (root reads any file).
bool Place(const Blocker& b, const fs::path& file) {
  switch (b.kind) {
    case Kind::Folder:
      fs::create_directory(file);
      std::ofstream(file / "inside") << "kept";
      return true;
    case Kind::Fifo:
      return ::mkfifo(file.c_str(), 0600) == 0;
    case Kind::NoPermission:
      if (::geteuid() == 0) return false;
      std::ofstream(file) << "{\"coins\": 5}";
      fs::permissions(file, fs::perms::none);
      return true;
    case Kind::LinkLoop:
      fs::create_symlink(file.filename(), file);
      return true;
  }
  return false;
}

// Everything in `dir` by name and type, with the text of regular files.
std::string Listing(const fs::path& dir) {
  std::string out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const fs::file_status st = fs::symlink_status(e.path());
    out += e.path().string() + " " + std::to_string(static_cast<int>(st.type()));
    if (st.type() == fs::file_type::regular && (st.permissions() & fs::perms::owner_read) != fs::perms::none) {
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      out += " " + text.str();
    }
    out += "\n";
  }
  return out;
}

TEST(OwnFiles, APreferencesFileThatCannotBeReadIsLeftAsItIsAndNeverWritten) {
  for (const Blocker& b : kBlockers) {
    SCOPED_TRACE(b.reason);
    TempDir dir;
    const fs::path file = dir.path() / "prefs.json";
    if (!Place(b, file)) continue;
    const std::string before = Listing(dir.path());
    FifoUnjammer unjam(file);
    LogCapture log;
    engine::PrefsStore store(file);
    ASSERT_TRUE(store.loadError().has_value()) << "the file is no damage to set aside";
    EXPECT_NE(store.loadError()->find(file.string()), std::string::npos) << *store.loadError();
    EXPECT_NE(store.loadError()->find(b.reason), std::string::npos) << *store.loadError();
    EXPECT_FALSE(store.setAsideFile());
    store.SetInt("coins", 1);
    EXPECT_FALSE(store.Flush()) << "a file that was not read is never written over";
    EXPECT_EQ(Listing(dir.path()), before);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, file.string()), 2) << "once at load, once at the flush";
  }
}

TEST(OwnFiles, TheConsentAnswerFileIsAskedAgainAndLeftAlone) {
  for (const Blocker& b : kBlockers) {
    SCOPED_TRACE(b.reason);
    TempDir dir;
    const fs::path file = dir.path() / "consent.json";
    if (!Place(b, file)) continue;
    const std::string before = Listing(dir.path());
    FifoUnjammer unjam(file);
    LogCapture log;
    platform::DesktopConsent consent({"required", file, ""});
    EXPECT_EQ(consent.Status(), platform::ConsentStatus::Required) << "the player is asked again";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, file.string() + " cannot be read (" + b.reason), 1);
    consent.SetForm([](bool, std::function<void(platform::ConsentChoice)> answer) {
      answer(platform::ConsentChoice::Consented);
    });
    consent.LoadAndShowFormIfRequired({});
    EXPECT_EQ(consent.Status(), platform::ConsentStatus::Obtained) << "the answer holds for the run";
    consent.Reset();
    EXPECT_EQ(Listing(dir.path()), before);
  }
}

TEST(OwnFiles, TheEventsLogAndTheNotificationScheduleNeverBlockOnAFifo) {
  TempDir dir;
  const fs::path events = dir.path() / platform::EventsLog::kFileName;
  const fs::path schedule = dir.path() / "local_notifications.json";
  ASSERT_EQ(::mkfifo(events.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(schedule.c_str(), 0600), 0);
  const std::string before = Listing(dir.path());
  FifoUnjammer unjamEvents(events), unjamSchedule(schedule);
  LogCapture log;
  {
    platform::EventsLog log;
    log.Open(dir.path());
    log.Write("analytics", "start");
    log.Flush();
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "events log: cannot write " + events.string()), 1);

  platform::DesktopNotifications notifications(schedule, nullptr, false);
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, schedule.string() + " cannot be read (it is a FIFO)"), 1);
  notifications.Schedule({1, 100, "t", "x"});
  EXPECT_EQ(Listing(dir.path()), before);
}

TEST(OwnFiles, AFailedNotificationsWriteLeavesNoTemporaryFile) {
  TempDir dir;
  const fs::path schedule = dir.path() / "local_notifications.json";
  platform::DesktopNotifications notifications(schedule, nullptr, false);
  notifications.Schedule({1, 100, "first", "x"});
  ASSERT_TRUE(fs::is_regular_file(schedule));
  const std::string before = Listing(dir.path());
  // Every write into the temporary fails as on a full disk.
  fs::create_symlink("/dev/full", dir.path() / "local_notifications.json.tmp");
  LogCapture log;
  notifications.Schedule({2, 200, "second", "y"});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot write"), 1);
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "local_notifications.json.tmp")));
  EXPECT_EQ(Listing(dir.path()), before) << "the schedule on disk is the last one written";
}

}  // namespace own_files_test
