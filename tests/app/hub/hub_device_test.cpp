/*
 * Checks the hub's device-facing side against a fake device: screen sleep, links, network, UI
 * input, the progress overlay, number parsing and scroll defaults. DeviceFixture installs the fake
 * platform, HubFixture starts the hub on it, and the tests act through AppManager and read back
 * the fake's record or the popup stack. The platform and popup state are static, so a
 * DeviceFixture has to be declared before the HubFixture: the hub then starts on the fake and is
 * destroyed before the platform is reset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/device/native_manager.h"
#include "ui/ui_popup_progress.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_root.h"
#include "hub_fixture.h"

using cardstead::AppManager;
using cardstead::UIPopupBase;

namespace {

// The hub started on a fake device, so its switches can be read back.
struct DeviceFixture {
  // Shared with the installed platform, so a test reads the same object the hub's calls end up in.
  std::shared_ptr<platform::FakeDeviceControl> control = std::make_shared<platform::FakeDeviceControl>();
  DeviceFixture() {
    auto devices = platform::DevicePlatform::Desktop({});
    devices.control = control;
    cardstead::NativeManager::UsePlatform(devices);
    UIPopupBase::Clear();
  }
  ~DeviceFixture() {
    UIPopupBase::Clear();
    // The blur switch is static and the progress overlay turns it off; without this reset, a test
    // that fails midway would leave it off for the next one.
    UIPopupBase::UsedPopupBlur = true;
    cardstead::NativeManager::UsePlatform(std::nullopt);
  }
};

TEST(HubDevice, StartAppliesTheSleepOptionAndLinksAndNetworkGoThroughTheDevice) {
  DeviceFixture device;
  hub_test::HubFixture hub;
  // Comparing the whole list also proves that start-up sets the sleep mode exactly once.
  EXPECT_EQ(device.control->sleepCalls, std::vector<bool>{false}) << "a new player keeps the screen on";
  AppManager::SetScreenSleepMode(true);
  EXPECT_EQ(device.control->sleepCalls.back(), true);

  EXPECT_TRUE(AppManager::OpenURL("https://example.org/terms"));
  EXPECT_FALSE(AppManager::OpenURL("file:///home"));
  // The refused file link must not appear here: the scheme check happens before the device is
  // asked.
  EXPECT_EQ(device.control->opened, std::vector<std::string>{"https://example.org/terms"});

  device.control->reachable = false;
  EXPECT_FALSE(AppManager::CheckNetowrkConnect());
  device.control->reachable = true;
  EXPECT_TRUE(AppManager::CheckNetowrkConnect());
}

TEST(HubDevice, TouchSwitchTurnsTheUiInputOffAndOn) {
  hub_test::HubFixture hub;
  auto* root = engine::GameObject::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  auto* events = root->AddComponent<engine::UIEventSystem>();
  EXPECT_TRUE(hub.app().IsTouchUsed());
  hub.app().SetIsTouchUsed(false);
  EXPECT_FALSE(hub.app().IsTouchUsed());
  // The switch works by disabling the event system component, so both the hub's flag and the
  // component are checked.
  EXPECT_FALSE(events->enabled());
  hub.app().SetIsTouchUsed(true);
  EXPECT_TRUE(events->enabled());
}

TEST(HubDevice, ProgressOverlayOpensOnceWithoutAnimationOrBlurAndCloses) {
  DeviceFixture device;
  hub_test::HubFixture hub;
  AppManager& app = hub.app();
  EXPECT_EQ(app.ProgressAlpha(), 1.0f) << "no overlay";
  // With no overlay this write must be dropped without a crash; the opening state below starts
  // from a new overlay.
  app.SetProgressAlpha(0.3f);  // nothing to write to

  app.SetShowProgress(true);
  // The repeated call must not stack a second overlay, or the single close further down would
  // leave one popup on the stack.
  app.SetShowProgress(true);
  ASSERT_EQ(UIPopupBase::PopupCount(), 1);
  auto* overlay = dynamic_cast<cardstead::UIPopupProgress*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->popupTween, cardstead::UIPopupTween::None);
  EXPECT_FALSE(UIPopupBase::UsedPopupBlur);
  EXPECT_TRUE(app.ShowProgress());
  app.SetProgressAlpha(0.4f);
  // Compared with the overlay's own value rather than 0.4, which shows that the getter reads from
  // the open overlay.
  EXPECT_FLOAT_EQ(app.ProgressAlpha(), overlay->BGAlpha());

  app.SetShowProgress(false);
  // One frame is enough for the close to take effect, since the overlay has no closing animation
  // to wait for.
  hub.engine().Step();
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  EXPECT_EQ(app.ProgressAlpha(), 1.0f);
  EXPECT_TRUE(UIPopupBase::UsedPopupBlur);
  EXPECT_FALSE(app.ShowProgress());
}

// Text must parse as a whole or it gives 0. "12abc" is not read as 12, and "1.5e3" is 1500 as a
// float but 0 as an integer, not 1. "0,5" gives 0 because the comma is no decimal point.
// "9999999999" fits 64 bits but exceeds the 32-bit limit of 2147483647, so the int reader returns
// 0 instead of a wrapped or clamped number.
TEST(HubDevice, TableNumbersReadTheSameUnderEveryCulture) {
  struct Case {
    const char* text;
    float f;
    double d;
    int64_t l;
    int32_t i;
  };
  const Case cases[] = {
      {"0.5", 0.5f, 0.5, 0, 0},     {"  42 ", 42, 42, 42, 42},  {"+7", 7, 7, 7, 7},
      {"-3", -3, -3, -3, -3},       {"0,5", 0, 0, 0, 0},        {"", 0, 0, 0, 0},
      {"1.5e3", 1500, 1500, 0, 0},  {"12abc", 0, 0, 0, 0},      {"9999999999", 1e10f, 9999999999.0, 9999999999LL, 0},
      {"+-1", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_FLOAT_EQ(AppManager::CultureNumericFloat(c.text), c.f);
    EXPECT_DOUBLE_EQ(AppManager::CultureNumericDouble(c.text), c.d);
    EXPECT_EQ(AppManager::CultureNumericLong(c.text), c.l);
    EXPECT_EQ(AppManager::CultureNumericInt(c.text), c.i);
  }
  const cardstead::DateTime t = AppManager::CultureNumericDateTime("2024-05-06 07:08:09");
  // A space and a "T" between date and time are both accepted and give the same ticks.
  EXPECT_EQ(t, AppManager::CultureNumericDateTime("2024-05-06T07:08:09"));
  EXPECT_GT(t.ticks, 0);
  // A failed parse is reported as zero ticks, so callers can test for it without an exception.
  EXPECT_EQ(AppManager::CultureNumericDateTime("not a date").ticks, 0);
}

TEST(HubDevice, ScrollFeelStartsAtItsTuning) {
  hub_test::HubFixture hub;
  AppManager& app = hub.app();
  EXPECT_FLOAT_EQ(app.ScrollWheelFactor(), 0.1f);
  EXPECT_FLOAT_EQ(app.MomentumAmount(), 50);
  EXPECT_FLOAT_EQ(app.DampenStrength(), 9);
  EXPECT_FLOAT_EQ(app.ConstraintPower(), 0.1f);
  EXPECT_FLOAT_EQ(app.ConstraintStrength(), 35);
  EXPECT_FALSE(app.SmoothDragStart());
  EXPECT_TRUE(app.ConstrainOnDrag());
  EXPECT_FLOAT_EQ(app.keepPower(), 0.5f);
}

}  // namespace
