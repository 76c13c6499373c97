/*
 * Checks how structs that list their members in JsonFields() are written to JSON and read back,
 * and how DateTime converts to and from ISO text. Reading is lenient about single fields, which
 * keep their defaults when they don't fit, but strict about the whole text, which must be a JSON
 * object.
 */
#include "foundation/json_helper.h"

#include <gtest/gtest.h>

#include "foundation/game_enums.h"

using namespace cardstead;

namespace {

struct Inner {
  int n = 1;
  static constexpr auto JsonFields() { return std::make_tuple(Field("N", &Inner::n)); }
};

// The keys are deliberately out of alphabetical order, so the output shows that declaration order
// decides. notSaved is not listed in JsonFields() and so stays out of the JSON.
struct Record {
  int64_t big = 0;
  std::optional<std::string> name;
  float ratio = 1.0f;
  GAME_MODE mode = GAME_MODE::SPIDER;
  std::vector<int> list{1, 2};
  OrderedMap<NoAdsType, int> byKind;
  OrderedMap<int, int> byNumber;
  Inner inner;
  DateTime when;
  int notSaved = 5;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("z", &Record::big), Field("a", &Record::name), Field("m", &Record::ratio),
                           Field("e", &Record::mode), Field("l", &Record::list), Field("k", &Record::byKind),
                           Field("d", &Record::byNumber), Field("i", &Record::inner), Field("t", &Record::when));
  }
};

}  // namespace

TEST(JsonHelper, WritesDeclaredKeysInOrderCompactly) {
  // The entries are set as 9 then 8 so that insertion order shows; a sorted map would write 8
  // first.
  Record r;
  r.byKind.Set(NoAdsType::Reward, 2);
  r.byKind.Set(NoAdsType::Base, 0);
  r.byNumber.Set(9, 3);
  r.byNumber.Set(8, 2);
  // Must print as 0.1, not as the longer digits that appear when the float is widened to double.
  r.ratio = 0.1f;
  EXPECT_EQ(JsonHelper::SerializeObject(r),
            R"({"z":0,"a":null,"m":0.1,"e":1,"l":[1,2],"k":{"Reward":2,"Base":0},"d":{"9":3,"8":2},)"
            R"("i":{"N":1},"t":"0001-01-01T00:00:00"})");
}

TEST(JsonHelper, ReadKeepsDefaultsForMissingOrOddFieldsAndIgnoresUnknownKeys) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must be read as an integer. In
  // "k" the unknown name is dropped and the numeric key "2" is taken as Reward, leaving two
  // entries.
  auto r = JsonHelper::DeserializeObject<Record>(
      R"({"z":9007199254740993,"e":"three","l":"nope","extra":[1],"i":{"N":4,"Q":1},"k":{"BannerInter":1,"Nope":2,"2":5}})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->big, 9007199254740993LL);
  EXPECT_EQ(r->mode, GAME_MODE::SPIDER);
  EXPECT_EQ(r->list, (std::vector<int>{1, 2}));
  EXPECT_EQ(r->inner.n, 4);
  EXPECT_EQ(r->ratio, 1.0f);
  ASSERT_EQ(r->byKind.size(), 2u);
  EXPECT_EQ(*r->byKind.Get(NoAdsType::BannerInter), 1);
  EXPECT_EQ(*r->byKind.Get(NoAdsType::Reward), 5);
}

TEST(JsonHelper, NotJsonOrWrongShapeIsAnErrorValue) {
  EXPECT_FALSE(JsonHelper::DeserializeObject<Record>("{\"z\":"));
  EXPECT_FALSE(JsonHelper::DeserializeObject<Record>("[1,2]"));
  EXPECT_FALSE(JsonHelper::DeserializeObject<Record>(""));
  EXPECT_FALSE(JsonHelper::DeserializeObject<Record>("null"));
}

TEST(JsonHelper, IntegersOutOfRangeKeepTheDefault) {
  Inner in;
  // 5000000000 is above the int maximum of 2147483647. The read reports false and leaves the
  // target untouched.
  EXPECT_FALSE(json_detail::Read(Json(5000000000LL), in.n));
  EXPECT_EQ(in.n, 1);
  // A floating value is accepted when it is whole; 3.5 is refused, not cut to 3.
  EXPECT_TRUE(json_detail::Read(Json(3.0), in.n));
  EXPECT_EQ(in.n, 3);
  EXPECT_FALSE(json_detail::Read(Json(3.5), in.n));
}

TEST(DateTimeText, RoundTripsExactlyInEachKind) {
  // A tick is 100 ns, so 1'230'000 ticks are 0.123 s and print as ".123" without trailing zeros.
  // Only the Utc values end in Z.
  struct Case {
    DateTime value;
    std::string text;
  } cases[] = {
      {DateTime::MinValue(), "0001-01-01T00:00:00"},
      {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
      {{CivilToTicks(2024, 2, 29, 13, 5, 7) + 1'230'000, DateTimeKind::Utc}, "2024-02-29T13:05:07.123Z"},
      {{CivilToTicks(1970, 1, 1), DateTimeKind::Utc}, "1970-01-01T00:00:00Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToIso(), c.text);
    auto back = DateTime::ParseIso(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(*back, c.value) << c.text;
  }
  EXPECT_EQ(CivilToTicks(1970, 1, 1), kUnixEpochTicks);
  // The text of a local time can depend on the machine's time zone, so only the round trip is
  // checked.
  const DateTime local{CivilToTicks(2026, 5, 4, 10, 0, 0), DateTimeKind::Local};
  auto back = DateTime::ParseIso(local.ToIso());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, local);
  // Among these are a month 13, a space in place of the T, and an offset without a colon.
  for (const char* bad : {"", "2024-13-01T00:00:00", "2024-01-01 00:00:00", "2024-01-01T00:00:00+0900", "x"})
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}
