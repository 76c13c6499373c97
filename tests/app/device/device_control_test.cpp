/*
 * Checks which links the desktop opener passes on and what it reports back. Each control gets a
 * fake spawn function in place of a real process, so the tests see the exact argument list and
 * choose the result.
 */
#include <gtest/gtest.h>

#include "platform/device_control.h"

namespace platform {
namespace {

TEST(DeviceControl, OnlyWebAndMailLinksAreHandedToXdgOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/page?a=1&b=2", true},
      {"HTTP://example.org", true},
      {"mailto:help@example.org?subject=Hi%20there", true},
      {"https://", false},                      // nothing after the scheme
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},                        // would read as an option of the opener
      {"example.org", false},
      {"https://example.org/a b", false},       // spaces and control characters
      {"https://example.org/\n--x", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::vector<std::vector<std::string>> spawned;
    // The recorder reports success, so a false from OpenUrl in this test means the link was
    // refused before any spawn, not that the spawn failed.
    DesktopDeviceControl control([&](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      return true;
    });
    EXPECT_EQ(control.OpenUrl(c.url), c.opens);
    if (c.opens) {
      // The link must arrive unchanged as one single argument, even with its `&`, `?` or
      // upper-case scheme.
      EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
    } else {
      EXPECT_TRUE(spawned.empty());
    }
  }
}

TEST(DeviceControl, AFailedSpawnIsReportedAsNotOpened) {
  DesktopDeviceControl control([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(control.OpenUrl("https://example.org"));
}

}  // namespace
}  // namespace platform
