/*
 * Tests the desktop services directly, without the app above them: the country taken from locale
 * settings, mail links, and the notification store. Process launches go to a recording function,
 * so no program is started. The store tests reopen the same file with new objects to tell what was
 * saved from what was only in memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/device_info.h"
#include "platform/notifications.h"
#include "platform/share.h"
#include "support/test_engine.h"

namespace platform {
namespace {

// The country is the two letters after the underscore, upper-cased, with any `.` or `@` suffix
// dropped. "zh_Hant_TW" gives nothing because four letters follow the first underscore, and "x_1A"
// because a digit is not a letter.
TEST(Country, ComesFromTheLocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "KR"}, {"en_US", "US"},  {"de_DE@euro", "DE"}, {"pt_br.utf8", "BR"},
      {"C", ""},             {"POSIX", ""},    {"en", ""},           {"", ""},
      {"zh_Hant_TW", ""},    {"x_1A.UTF-8", ""},
  };
  for (const auto& [locale, country] : cases) EXPECT_EQ(CountryFromLocale(locale), country) << locale;
}

TEST(Country, TakesTheFirstSetLocaleVariable) {
  struct Env {
    const char* all;
    const char* messages;
    const char* lang;
    const char* country;
  };
  // The order is LC_ALL, LC_MESSAGES, LANG. An empty string counts as not set, so the second row
  // falls through to LC_MESSAGES.
  const Env cases[] = {{"ja_JP.UTF-8", "ko_KR", "en_US", "JP"},
                       {"", "ko_KR.UTF-8", "en_US", "KR"},
                       {nullptr, nullptr, "fr_FR.UTF-8", "FR"},
                       {nullptr, nullptr, nullptr, ""}};
  // A null value removes the variable, which differs from setting it to an empty string. All three
  // are set for each row, so no row sees values of the one before.
  auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
  for (const Env& e : cases) {
    set("LC_ALL", e.all), set("LC_MESSAGES", e.messages), set("LANG", e.lang);
    EXPECT_EQ(DesktopDeviceInfo().Country(), e.country);
  }
  unsetenv("LC_ALL"), unsetenv("LC_MESSAGES"), unsetenv("LANG");
}

TEST(Share, MailtoEncodesEveryField) {
  // Spaces become %20 rather than a plus sign, and é becomes two escapes because its UTF-8 form is
  // two bytes. In the address the `@` stays readable while `?` and `=` are escaped.
  EXPECT_EQ(MailtoUrl("help@example.com", "Hi & bye?", "line 1\nline=2 é#"),
            "mailto:help@example.com?subject=Hi%20%26%20bye%3F&body=line%201%0Aline%3D2%20%C3%A9%23");
  // An address cannot smuggle in another field.
  EXPECT_EQ(MailtoUrl("a@b.c?cc=x@y.z", "", ""), "mailto:a@b.c%3Fcc%3Dx@y.z?subject=&body=");
  std::vector<std::vector<std::string>> runs;
  DesktopShare desktop([&](const std::vector<std::string>& argv) {
    runs.push_back(argv);
    return true;
  });
  desktop.ComposeEmail("a@b.c", "s", "b", nullptr);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{"xdg-open", "mailto:a@b.c?subject=s&body=b"}));
  EXPECT_FALSE(desktop.IsInstalled(ShareTarget::Instagram));
}

TEST(DesktopNotificationStore, KeepsOnePerIdAcrossRunsAndShowsDueOnes) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "local_notifications.json";
  std::vector<std::vector<std::string>> runs;
  auto runner = [&](const std::vector<std::string>& argv) {
    runs.push_back(argv);
    return true;
  };
  {
    DesktopNotifications store(file, runner, true);
    store.Schedule({1, 100, "Title", "first"});
    store.Schedule({2, 500, "Title", "later"});
    // Scheduling id 1 again replaces the first entry, so the reopened store holds two, with id 1
    // now after id 2.
    store.Schedule({1, 200, "Title", "$(rm -rf ~); \"quoted\""});
  }
  DesktopNotifications store(file, runner, true);
  auto pending = store.Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[1], (LocalNotification{1, 200, "Title", "$(rm -rf ~); \"quoted\""}));

  // At time 300 the entry for 200 is due and the one for 500 is not, so exactly one launch follows
  // and the delivered entry leaves the store.
  store.DeliverDue(300);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].back(), "$(rm -rf ~); \"quoted\"") << "the text stays one argument";
  EXPECT_EQ(store.Pending(), (std::vector<LocalNotification>{{2, 500, "Title", "later"}}));
  store.CancelAll();
  EXPECT_TRUE(store.Pending().empty());

  // A damaged file loses only the schedule, and the next one is written whole.
  std::ofstream(file) << "{not json";
  DesktopNotifications reread(file, runner, true);
  EXPECT_TRUE(reread.Pending().empty());
  reread.Schedule({3, 1, "a", "b"});
  // A third store reads the file again, which proves that the new schedule reached the disk and
  // not just the memory of `reread`.
  EXPECT_EQ(DesktopNotifications(file, runner, true).Pending().size(), 1u);
}

TEST(DesktopNotificationStore, EntriesOfTheWrongTypeAreSkippedWithAWarning) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "local_notifications.json";
  // Eight of the ten entries are rejected, among them an id of 2^32, too big for a 32-bit int, and
  // a time of 2^64 - 1, too big for a signed 64-bit one. An unknown key does no harm, and an entry
  // with only an id gets time 0 and empty texts.
  const std::string text = R"([{"id": "7", "fireTime": 1}, {"id": 2, "fireTime": "soon"}, {"id": 3, "title": 5},
    {"id": 4294967296}, {"id": 1.5}, {"fireTime": 18446744073709551615}, [1], "x",
    {"id": 5, "fireTime": 9, "title": "t", "text": "kept", "extra": null}, {"id": 6}])";
  std::ofstream(file) << text;
  testing_support::LogCapture log;
  DesktopNotifications store(file, nullptr, false);
  std::vector<LocalNotification> pending;
  ASSERT_NO_THROW(pending = store.Pending());
  EXPECT_EQ(pending, (std::vector<LocalNotification>{{5, 9, "t", "kept"}, {6, 0, "", ""}}));
  // One warning sums up all the rejected entries instead of one for each.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "8 unreadable entries"), 1);
}

TEST(DesktopNotificationStore, TextThatIsNotUtf8LeavesTheFileAsItWas) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "local_notifications.json";
  DesktopNotifications store(file, nullptr, false);
  store.Schedule({1, 100, "Title", "whole"});
  std::ifstream in(file);
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  testing_support::LogCapture log;
  // The byte C3 opens a two-byte UTF-8 sequence that never ends, so this title cannot be stored as
  // valid text. The call must neither throw nor touch the file that already holds id 1.
  ASSERT_NO_THROW(store.Schedule({2, 200, "Title \xc3", "cut"}));
  std::ifstream again(file);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not UTF-8"), 1);
  EXPECT_EQ(store.Pending().size(), 2u) << "this run still knows both";
}

}  // namespace
}  // namespace platform
