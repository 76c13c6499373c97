#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "online/firebase_database_manager.h"
#include "online/social_manager.h"
#include "support/test_engine.h"

using cardstead::AppManager;
using cardstead::Clock;
using cardstead::DateTime;
using cardstead::FirebaseDatabaseManager;
using cardstead::kTicksPerDay;
using cardstead::kTicksPerHour;
using cardstead::MAILBOX_ITEM;
using cardstead::MailBox;
using cardstead::MailBoxRepeat;

namespace {

// 2026-03-02 is a Monday; 11:00 on the local clock.
struct MailFixture {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  MailFixture() {
    SetLocalNow(cardstead::CivilToTicks(2026, 3, 2, 11, 0, 0));
    AppManager::Instance();
  }
  ~MailFixture() { Clock::FreezeUtcForTests(std::nullopt); }
  static void SetLocalNow(int64_t local) {
    Clock::FreezeUtcForTests(local - Clock::LocalOffsetTicks(local));
  }
  FirebaseDatabaseManager& remote() { return *FirebaseDatabaseManager::Instance(); }
  cardstead::UserSystemData& system() { return AppManager::Instance()->UserSystem(); }
  void SignIn(const std::string& account) {
    system().syncPlatform = cardstead::PLATFORM_KIND::GoogleGames;
    system().syncID = account;
  }
  static MailBox Gift(int id, std::vector<std::string> to, std::vector<MAILBOX_ITEM> items, std::vector<int32_t> counts) {
    MailBox m;
    m.DtStart = {cardstead::CivilToTicks(2026, 3, 1), cardstead::DateTimeKind::Unspecified};
    m.DtEnd = {cardstead::CivilToTicks(2026, 3, 3), cardstead::DateTimeKind::Unspecified};
    m.MailBoxId = id;
    m.UserIds = std::move(to);
    m.ItemIds = std::move(items);
    m.ItemCnt = std::move(counts);
    return m;
  }
  static MailBoxRepeat Weekly(int rid, int weekday, int fromHour, int toHour, int stars) {
    MailBoxRepeat g;
    g.Used = true;
    g.RID = rid;
    g.DayWeek = weekday;
    g.TmStart = fromHour * 3600;
    g.TmEnd = toHour * 3600;
    g.UserIds = {"All"};
    g.ItemIds = {MAILBOX_ITEM::STAR};
    g.ItemCnt = {stars};
    return g;
  }
};

TEST(MailBox, OneTimeGifts) {
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    const char* account;  // "" = not signed in
    int saved;
    std::vector<MailBox> gifts;
    bool granted;
    int coins, cardId;
    std::vector<int> otherCards;
    int savedAfter;
  };
  const auto coin = [](int id, V to, int n) { return MailFixture::Gift(id, std::move(to), {MAILBOX_ITEM::COIN}, {n}); };
  const auto card = [](int id, int design) { return MailFixture::Gift(id, {"All"}, {MAILBOX_ITEM::CARD}, {design}); };
  const Case cases[] = {
      {"not signed in: no one-time gift, even to everybody", "", 0, {coin(5, {"All"}, 10)}, false, 0, 0, {}, 0},
      {"5 and 7 over a saved 4: both, coins add up", "acc", 4, {coin(5, {"All"}, 10), coin(7, {"acc"}, 20)}, true, 30, 0, {}, 7},
      {"numbers at or below the saved one are spent", "acc", 7, {coin(6, {"All"}, 10), coin(7, {"All"}, 10)}, false, 0, 0, {}, 7},
      {"\"all\" in lower case is everybody", "acc", 0, {coin(1, {"all"}, 5)}, true, 5, 0, {}, 1},
      {"an id differing in letter case does not match", "acc", 0, {coin(1, {"ACC"}, 5)}, false, 0, 0, {}, 0},
      {"two card gifts keep both designs", "acc", 0, {card(1, 1010), card(2, 1020)}, true, 0, 1020, {1010}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailFixture f;
    if (*c.account) f.SignIn(c.account);
    f.system().mailBoxId = c.saved;
    f.remote()._mailBoxes = c.gifts;
    auto bundle = f.remote().CheckMailBox();
    ASSERT_EQ(bundle.has_value(), c.granted);
    if (bundle) {
      EXPECT_EQ(bundle->_coin, c.coins);
      EXPECT_EQ(bundle->_cardId, c.cardId);
      EXPECT_EQ(bundle->_otherCardIds, c.otherCards);
    }
    EXPECT_EQ(f.system().mailBoxId, c.savedAfter);
  }
}

TEST(MailBox, ShortItemCntSkipsTheExtraItemsAndReportsOnce) {
  MailFixture f;
  f.SignIn("acc");
  testing_support::LogCapture log;
  f.remote()._mailBoxes = std::vector<MailBox>{
      MailFixture::Gift(1, {"All"}, {MAILBOX_ITEM::COIN, MAILBOX_ITEM::STAR}, {10}),
      MailFixture::Gift(2, {"All"}, {MAILBOX_ITEM::HINT, MAILBOX_ITEM::UNDO}, {1})};
  auto bundle = f.remote().CheckMailBox();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->_coin, 10);
  EXPECT_EQ(bundle->_star, 0);
  EXPECT_EQ(bundle->_hint, 1);
  EXPECT_EQ(bundle->_undo, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "more items than amounts"), 1);
}

TEST(MailBox, WeeklyGiftOncePerDayInsideItsWindow) {
  MailFixture f;
  f.remote()._mailRepeats = std::vector<MailBoxRepeat>{MailFixture::Weekly(3, 1, 10, 12, 4)};
  auto first = f.remote().CheckMailBox();
  ASSERT_TRUE(first) << "everybody, signed in or not";
  EXPECT_EQ(first->_star, 4);
  ASSERT_EQ(f.system().mailRepeatKeys.size(), 1u);
  EXPECT_EQ(f.system().mailRepeatKeys[0].Value, 20260302);

  const int64_t monday = AppManager::Now();
  MailFixture::SetLocalNow(monday + kTicksPerHour / 2);
  EXPECT_FALSE(f.remote().CheckMailBox()) << "not again the same day";
  MailFixture::SetLocalNow(monday + kTicksPerDay);
  EXPECT_FALSE(f.remote().CheckMailBox()) << "not on Tuesday";
  MailFixture::SetLocalNow(monday + 7 * kTicksPerDay + 2 * kTicksPerHour);
  EXPECT_FALSE(f.remote().CheckMailBox()) << "13:00 is past the window";
  MailFixture::SetLocalNow(monday + 7 * kTicksPerDay + kTicksPerHour);
  EXPECT_TRUE(f.remote().CheckMailBox()) << "the window's end is inclusive";
}

TEST(MailBox, WeeklyGiftForNamedPlayers) {
  MailFixture f;
  MailBoxRepeat g = MailFixture::Weekly(1, 1, 10, 12, 1);
  g.UserIds = {"games-7", "social-9"};
  f.remote()._mailRepeats = std::vector<MailBoxRepeat>{g};
  EXPECT_FALSE(f.remote().CheckMailBox()) << "signed in nowhere";
  cardstead::FacebookManager::Instance()->_userId = "social-9";
  EXPECT_TRUE(f.remote().CheckMailBox());
  EXPECT_EQ(MailBoxRepeat::GetDateToInt(AppManager::Now()), 20260302);
}

}  // namespace

namespace {

TEST(MailBox, TimesOfDayFromTheList) {
  struct Case {
    const char* text;
    std::optional<int32_t> seconds;
  };
  for (const Case& c : {Case{"10:00:00", 36000}, Case{"23:59:59", 86399}, Case{"7:05", 25500}, Case{"24:00:00", {}},
                        Case{"10:60:00", {}}, Case{"10:00:00:00", {}}, Case{"1a:00", {}}, Case{"10:", {}}, Case{"", {}}})
    EXPECT_EQ(cardstead::ParseTimeOfDay(c.text), c.seconds) << c.text;
}

}  // namespace
