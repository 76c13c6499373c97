/*
 * Checks that IntegerOf and DumpUtf8 answer bad input with an empty optional, be it a number out
 * of range, a value of another type or text with broken bytes.
 */
#include "engine/core/json_util.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
using nlohmann::json;

TEST(JsonUtil, IntegersInRangeReadAndEverythingElseIsNone) {
  // A fraction is cut toward zero before the range is judged: 2147483647.5 still fits as
  // INT32_MAX, while 2147483648.0 is one too large.
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"7", 7},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"12.9", 12},
      {"-12.9", -12},
      {"2147483647.5", INT32_MAX},
      {"2147483648.0", std::nullopt},
      {"-2147483648.9", INT32_MIN},
      {"-2147483649.0", std::nullopt},
      {"6.6e19", std::nullopt},
      {"-1e300", std::nullopt},
      {"\"7\"", std::nullopt},
      {"true", std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(engine::IntegerOf<int32_t>(json::parse(text)), expected) << text;
  EXPECT_EQ(engine::IntegerOf<uint8_t>(json(-1)), std::nullopt);
  EXPECT_EQ(engine::IntegerOf<uint64_t>(json::parse("18446744073709551615")), UINT64_MAX);
  // The largest int64_t is about 9.22e18, so this float is just past it.
  EXPECT_EQ(engine::IntegerOf<int64_t>(json::parse("9.3e18")), std::nullopt);
}

TEST(JsonUtil, TextThatIsNotUtf8DumpsAsNone) {
  EXPECT_EQ(engine::DumpUtf8(json{{"a", "\xea\xb0\x80"}}), std::optional<std::string>("{\"a\":\"\xea\xb0\x80\"}"));
  // The byte c3 opens a two-byte sequence that never gets its second byte. The next line shows
  // that keys are held to the same rule as values.
  EXPECT_EQ(engine::DumpUtf8(json{{"a", "ok"}, {"b", "\xc3"}}), std::nullopt);
  EXPECT_EQ(engine::DumpUtf8(json{{"\xff", 1}}), std::nullopt);
}

}  // namespace
