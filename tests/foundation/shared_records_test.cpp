/*
 * Pins down the edge behaviour of small value types and stateless helpers by calling them directly
 * and comparing exact results. The cases lean on boundaries: empty lists, null texts, indexes
 * outside their range, touching rectangles and negative values. Two things are global and outlive
 * a test: the random seed, which is set before the shuffle counts, and the frozen clock, which has
 * to be released after use.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "engine/core/random.h"
#include "foundation/fast_enum_convert.h"
#include "foundation/list_extension.h"
#include "foundation/shared_records.h"
#include "foundation/string_extension.h"
#include "foundation/utility_tools.h"

using namespace cardstead;

TEST(CError, FactoriesAndText) {
  const CError ok = CError::Success(0);
  EXPECT_TRUE(ok.success);
  EXPECT_EQ(ok.code, CError::SUCCESS_CODE);
  EXPECT_FALSE(ok.message);
  EXPECT_EQ(ok.ToString(), "CError : True(0) ");
  EXPECT_EQ(CError::Fail(-1, "not installed").ToString(), "CError : False(-1) not installed");
  CError e;
  EXPECT_EQ(e.SetError(false, 3, std::string("x")).code, 3);
}

TEST(CRecieveItem, AmountsAddAndDesignsReplace) {
  CRecieveItem r;
  r.Init();
  EXPECT_FALSE(r._canReward());
  r.SetTableID(5);
  EXPECT_TRUE(r._canReward());
  // A design id alone makes the record rewardable but does not count as an item reward; the hint
  // added below does.
  EXPECT_FALSE(r._hasItemRewad());
  r.SetHint(2);
  r.SetHint(2);
  EXPECT_EQ(r._hint, 4);
  EXPECT_TRUE(r._hasItemRewad());
  r.SetCardID(1001);
  r.SetCardID(1002);
  EXPECT_EQ(r._cardId, 1002);
}

TEST(Dimension, ArithmeticTruncatesTowardZero) {
  // -7 * 0.5 is -3.5, which becomes -3; rounding down would give -4.
  EXPECT_EQ(Dimension(10, -7) * 0.5f, Dimension(5, -3));
  EXPECT_EQ(Dimension(3, 4) + Dimension(1, 1), Dimension(4, 5));
  EXPECT_EQ(Dimension(3, 4) - Dimension(1, 5), Dimension(2, -1));
  Dimension d;
  d.Set({2.9f, -2.9f});
  EXPECT_EQ(d, Dimension(2, -2));
}

TEST(ListExtension, ShuffleIsAPermutationAndUniform) {
  std::vector<int> empty, one{7};
  ListExtension::Shuffle(empty);
  ListExtension::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});

  // Every ordering of three items comes up about equally often (the swap-with-any-position
  // shuffle would favour some orderings by up to a third).
  engine::Random::InitState(11);
  std::map<std::vector<int>, int> counts;
  const int trials = 60000;
  for (int i = 0; i < trials; ++i) {
    std::vector<int> v{0, 1, 2};
    ListExtension::Shuffle(v);
    ++counts[v];
  }
  ASSERT_EQ(counts.size(), 6u);
  // Three items have 6 orderings, so 60000 trials give about 10000 each, and a deviation of up to
  // 1000 is allowed. The fixed seed makes the counts the same on each run.
  for (const auto& [order, n] : counts) EXPECT_NEAR(n, trials / 6, trials / 60);

  std::vector<int> a(20), b(20);
  std::iota(a.begin(), a.end(), 0);
  b = a;
  // The same seed must give the same order for equal lists. Sorting the result afterwards shows
  // that no item was lost or doubled.
  ListExtension::Shuffle(a, 99);
  ListExtension::Shuffle(b, 99);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expect(20);
  std::iota(expect.begin(), expect.end(), 0);
  EXPECT_EQ(sorted, expect);
}

TEST(ListExtension, SwapByIndexAndByItem) {
  std::vector<std::string> v{"a", "b", "c"};
  ListExtension::Swap(v, 0, 2);
  EXPECT_EQ(v, (std::vector<std::string>{"c", "b", "a"}));
  // Items are found by value: exchanging b and c in c, b, a gives b, c, a. A missing item makes
  // the call return false.
  EXPECT_TRUE(ListExtension::SwapItems(v, std::string("b"), std::string("c")));
  EXPECT_EQ(v, (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_FALSE(ListExtension::SwapItems(v, std::string("b"), std::string("z")));
}

TEST(StringExtension, TrimCutAndNumbers) {
  const std::optional<std::string> s = "  abc  ";
  EXPECT_EQ(StringExtension::SubstringFirst(s, 2), "ab");
  // The blanks are trimmed before the cut, so asking for 5 characters of the remaining 3 gives
  // them all.
  EXPECT_EQ(StringExtension::SubstringLast(s, 5), "abc");
  EXPECT_EQ(StringExtension::SubstringLast(s, 2), "bc");
  EXPECT_EQ(StringExtension::SubstringFirst(std::nullopt, 2), "");
  EXPECT_EQ(StringExtension::ToInt(std::string(" 42 ")), 42);
  EXPECT_EQ(StringExtension::ToInt(std::nullopt), 0);
  EXPECT_FALSE(StringExtension::ToInt(std::string("4x")));
  // This number does not fit in 32 bits, so it shows that ToLong keeps the full width.
  EXPECT_EQ(StringExtension::ToLong(std::string("-9000000000")), -9000000000LL);
  EXPECT_EQ(StringExtension::ToFloat(std::string("1.5")), 1.5f);
  EXPECT_FALSE(StringExtension::ToDouble(std::string("")));
}

TEST(UtilityTools, LoopIndexHangulAndOverlaps) {
  EXPECT_EQ(UtilityTools::GetLoopIndex(-1, 3), 2);
  EXPECT_EQ(UtilityTools::GetLoopIndex(3, 3), 0);
  // A length of 0 leaves the index as it is, with no division by zero.
  EXPECT_EQ(UtilityTools::GetLoopIndex(4, 0), 4);
  // -6 lies more than one full turn below zero: adding 5 once gives -1, and only a second turn
  // reaches 4.
  EXPECT_EQ(UtilityTools::GetLoopIndex(-6, 5), 4);
  EXPECT_EQ(UtilityTools::GetKoreanCharacter(0, 0, 0), u'\uAC00');
  // The last syllable follows from the Unicode layout: 0xAC00 + (18 * 21 + 20) * 28 + 27 = 0xD7A3.
  EXPECT_EQ(UtilityTools::GetKoreanCharacter(18, 20, 27), u'\uD7A3');
  EXPECT_FALSE(UtilityTools::GetKoreanCharacter(200, 0, 0));

  const RectF r1{0, 10, 5, 5};
  EXPECT_TRUE(UtilityTools::RectContains(r1, {5, 10, 5, 5}));   // shares the right edge
  EXPECT_TRUE(UtilityTools::RectContains(r1, {0, 5, 5, 5}));    // shares the bottom edge
  EXPECT_FALSE(UtilityTools::RectContains(r1, {0, 4, 5, 3}));   // wholly below
  // The centres are 2 apart in x, equal to the half sizes 1 + 1, so touching counts as overlap.
  // The z of 50 is ignored. Below, 2.5 in y is too far.
  EXPECT_TRUE(UtilityTools::BoundsContains({0, 0, 0, 1, 1, 1}, {2, 0, 50, 1, 1, 1}));
  EXPECT_FALSE(UtilityTools::BoundsContains({0, 0, 0, 1, 1, 1}, {0, 2.5f, 0, 1, 1, 1}));
}

TEST(UtilityTools, UnixTimeAndEnumStepping) {
  Clock::FreezeUtcForTests(kUnixEpochTicks + 19'000'000);  // 1.9 s after the epoch
  // Part seconds are dropped, not rounded.
  EXPECT_EQ(UtilityTools::CurrentTimeStamp(), 1);
  Clock::FreezeUtcForTests(std::nullopt);
  EXPECT_EQ(UtilityTools::ConvertToUnixTimestamp(UtilityTools::ConvertFromUnixTimestamp(1'700'000'000)), 1'700'000'000);

  enum class Sort { Buyable = 0, Default = 1, Used = 2, Own = 3, UnOwn = 4 };
  constexpr Sort all[] = {Sort::Buyable, Sort::Default, Sort::Used, Sort::Own, Sort::UnOwn};
  EXPECT_EQ(UtilityTools::NextEnum<Sort>(Sort::UnOwn, all), Sort::Buyable);
  EXPECT_EQ(UtilityTools::PrevEnum<Sort>(Sort::Buyable, all), Sort::UnOwn);
  EXPECT_EQ(UtilityTools::NextEnum<Sort>(Sort::Used, all), Sort::Own);
  // A value that is not in the list steps to the first entry going forward and to the last going
  // back.
  EXPECT_EQ(UtilityTools::NextEnum<Sort>(static_cast<Sort>(9), all), Sort::Buyable);
  EXPECT_EQ(UtilityTools::PrevEnum<Sort>(static_cast<Sort>(9), all), Sort::UnOwn);
}

TEST(FastEnumConvert, WidensWithoutSignExtension) {
  enum class Small : int8_t { Minus = -1 };
  enum class Wide : int32_t {};
  EXPECT_EQ(FastEnumConvert<Small>::ToInt32(Small::Minus), 255);
  EXPECT_EQ(FastEnumConvert<Small>::ToSByte(Small::Minus), -1);
  // The other direction also copies the bits unsigned: the byte 0xFF becomes 255 in the wider
  // enum.
  EXPECT_EQ(static_cast<int32_t>(FastEnumConvert<Wide>::ToEnum(int8_t{-1})), 255);
}
