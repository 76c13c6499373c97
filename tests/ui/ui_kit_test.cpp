// The screens' shared text filler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ui_kit.h"

namespace cardstead {
namespace {

TEST(UIKit, FillArgsFillsPlainAndGroupedTokensFromAListOrAVector) {
  struct Case {
    const char* fmt;
    std::vector<std::string> args;
    const char* filled;
  };
  const Case cases[] = {
      {"{0} / {1}", {"3", "10"}, "3 / 10"},
      {"{0}{0}-{1:N0}", {"a", "1,200"}, "aa-1,200"},
      {"x {0} {1}", {"7"}, "x 7 {1}"},  // a token with no argument stays
      {"{0} pts", {}, "{0} pts"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillArgs(c.fmt, c.args), c.filled) << c.fmt;
  EXPECT_EQ(FillArgs("{0} ({1}/{2})", {"Hen", "2", "5"}), "Hen (2/5)");
}

}  // namespace
}  // namespace cardstead
