/*
 * Exercises the events log through real files in temporary folders: buffering before a flush, the
 * line format, rotation, and the cases where no file can be written. Lines pass from Write into
 * memory and reach events.jsonl on Flush, while RecentLines keeps showing them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "platform/events_log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const char* name) {
  // The process id keeps test runs that overlap from sharing a folder, and removing it first
  // clears leftovers from a run that stopped early.
  fs::path dir = fs::temp_directory_path() / ("cardstead_events_" + std::string(name) + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string ReadAll(const fs::path& file) {
  // Binary mode keeps line ends as written, so the text can be compared byte for byte. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

EventsLog::Clock FixedClock() {
  // 2026-12-27 13:05:09.250 UTC
  return [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1798376709250LL)); };
}

TEST(EventsLog, WritesOrderedLinesOnlyWhenFlushedAndKeepsEarlyLines) {
  const fs::path dir = FreshFolder("order");
  EventsLog log;
  // Set before the first Write so that the early line carries the fixed time too.
  log.SetClock(FixedClock());
  log.Write("analytics", "early");
  log.Open(dir);
  log.Write("attribution", "af_app_open", {{"zeta", 1}, {"alpha", "x"}, {"mid", true}}, "tok1");
  EXPECT_FALSE(fs::exists(dir / "events.jsonl")) << "nothing is written before a flush";
  log.Flush();
  // Parameters keep the order they were given in (zeta, alpha, mid) instead of being sorted, and
  // the token field appears only on the line that was given one.
  EXPECT_EQ(ReadAll(dir / "events.jsonl"),
            "{\"time\":\"2026-12-27T13:05:09.250Z\",\"sink\":\"analytics\",\"name\":\"early\",\"params\":{}}\n"
            "{\"time\":\"2026-12-27T13:05:09.250Z\",\"sink\":\"attribution\",\"name\":\"af_app_open\","
            "\"params\":{\"zeta\":1,\"alpha\":\"x\",\"mid\":true},\"token\":\"tok1\"}\n");
  EXPECT_EQ(log.RecentLines().size(), 2u);
  fs::remove_all(dir);
}

TEST(EventsLog, RotatesAtTheLimitKeepingOneOlderFile) {
  const fs::path dir = FreshFolder("rotate");
  { std::ofstream(dir / "events.jsonl") << std::string(EventsLog::kRotateBytes, 'x'); }
  EventsLog log;
  log.Open(dir);
  log.Write("push", "token");
  log.Flush();
  // The old file was exactly at the limit, so reaching it is enough to rotate. Its size is
  // unchanged, which shows that the new line went only into the new file.
  EXPECT_EQ(fs::file_size(dir / "events.1.jsonl"), EventsLog::kRotateBytes);
  EXPECT_NE(ReadAll(dir / "events.jsonl").find("\"name\":\"token\""), std::string::npos);
  fs::remove_all(dir);
}

TEST(EventsLog, AnUnwritableFileIsReportedOnceAndMemoryStaysBounded) {
  const fs::path dir = FreshFolder("unwritable");
  fs::create_directories(dir / "events.jsonl");  // a folder where the file should be
  int warnings = 0;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& message) {
    if (level == engine::LogLevel::Warning && message.find("events log") != std::string::npos) ++warnings;
  });
  {
    // The log lives in its own block so that it is destroyed while the counting sink is still
    // installed; a warning from its destructor would be counted as well.
    EventsLog log;
    log.Open(dir);
    for (int i = 0; i < 3; ++i) {
      log.Write("social", "login");
      log.Flush();
    }
    EXPECT_EQ(log.RecentLines().size(), 3u);
  }
  // The sink holds a reference to `warnings`, so it has to be replaced before this test returns.
  engine::Log::SetSink(previous);
  EXPECT_EQ(warnings, 1);
  fs::remove_all(dir);
}

TEST(EventsLog, AnEmptyFolderKeepsLinesInMemoryOnly) {
  EventsLog log;
  log.Open({});
  log.Write("crash", "flag", {{"on", false}});
  log.Flush();
  EXPECT_TRUE(log.file().empty());
  ASSERT_EQ(log.RecentLines().size(), 1u);
  EXPECT_NE(log.RecentLines()[0].find("\"params\":{\"on\":false}"), std::string::npos);
}

}  // namespace
}  // namespace platform
