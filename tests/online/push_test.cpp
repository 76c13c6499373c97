/*
 * Tests push messaging at two levels: the messaging service against a fake that records its calls,
 * and the desktop layer against the shared events log. The service has to be given its push layer
 * before FirebaseMessageInit, which registers the handlers and sets automatic registration from
 * the player's notification option. The order of the recorded calls matters, so tests compare
 * whole lists instead of looking for single entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "online/firebase_message_manager.h"
#include "platform/events_log.h"
#include "platform/push.h"
#include "support/test_engine.h"

using cardstead::AppManager;
using cardstead::FirebaseMessageManager;
using platform::FakePush;
using Calls = std::vector<std::string>;

namespace {

struct PushFixture {
  testing_support::TestEngine engine;
  // Shared with the service, so the test can read the calls and still inspect the handlers after
  // the service is destroyed.
  std::shared_ptr<FakePush> push = std::make_shared<FakePush>();
  PushFixture() {
    AppManager::Instance();
    messaging().SetPush(push);
  }
  FirebaseMessageManager& messaging() { return *FirebaseMessageManager::Instance(); }
};

// Runs the start for each pairing of option and earlier registration. Only one pairing deletes a
// token: option off while registration was on, where the deletion has to come before automatic
// registration is switched off.
TEST(PushMessaging, TheNotificationOptionDecidesTheRegistrationAtStart) {
  struct Case {
    const char* name;
    bool optionOn;
    bool registeringBefore;
    Calls calls;
  };
  const Case cases[] = {
      {"option off, registering: the token goes first", false, true, {"delete_token", "auto_init:0"}},
      {"option off, not registering: nothing to delete", false, false, {"auto_init:0"}},
      {"option on", true, true, {"auto_init:1"}},
      {"option on, not registering yet", true, false, {"auto_init:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PushFixture f;
    AppManager::Instance()->UserOption().isLocalNotiOn = c.optionOn;
    // Set on the fake before the init, which reads it to decide whether there is a token to
    // delete.
    f.push->autoInit = c.registeringBefore;
    f.messaging().FirebaseMessageInit();
    EXPECT_EQ(f.push->calls, c.calls);
    EXPECT_EQ(f.push->autoInit, c.optionOn);
    EXPECT_TRUE(f.messaging()._isInit);
    EXPECT_TRUE(f.push->onMessage && f.push->onToken) << "both handlers are registered";
    f.messaging().FirebaseMessageInit();
    EXPECT_EQ(f.push->calls, c.calls) << "a second init does nothing";
  }
}

// Topic calls made before the init are dropped, not queued: after the init the list holds only the
// calls repeated there.
TEST(PushMessaging, TopicsOnlyOnceInitialisedAndHandlersGoWithTheService) {
  PushFixture f;
  f.messaging().Sub01();
  f.messaging().Sub02();
  f.messaging().UnSub();
  EXPECT_TRUE(f.push->calls.empty()) << "nothing before the init";
  AppManager::Instance()->UserOption().isLocalNotiOn = true;
  f.messaging().FirebaseMessageInit();
  // Drops the auto_init entry of the init, so the next list holds topic calls alone.
  f.push->calls.clear();
  f.messaging().Sub01();
  f.messaging().Sub02();
  // One call leaves both topics.
  f.messaging().UnSub();
  EXPECT_EQ(f.push->calls, (Calls{"subscribe:/topics/test1", "subscribe:/topics/test2", "unsubscribe:/topics/test1",
                                  "unsubscribe:/topics/test2"}));
  // The settings switch turning notifications off while registering deletes the token.
  f.push->calls.clear();
  f.messaging().SetEnableNotification(false);
  // Switching back on adds only auto_init:1; the two entries before it come from switching off.
  f.messaging().SetEnableNotification(true);
  EXPECT_EQ(f.push->calls, (Calls{"delete_token", "auto_init:0", "auto_init:1"}));

  f.push->onMessage(platform::PushMessage{"sender", "title", "body", {{"k", "v"}}});
  f.push->onToken("token-1");
  engine::Destroy(f.messaging().gameObject());
  // Destruction takes effect during a frame, so the handlers are checked only after this step.
  f.engine.Step();
  EXPECT_FALSE(f.push->onMessage);
  EXPECT_FALSE(f.push->onToken);
}

TEST(DesktopPush, EveryCallIsALineOfThePushSinkAndTheTokenStaysOut) {
  platform::EventsLog& log = platform::EventsLog::Shared();
  // The log is shared by the whole process, so lines left by earlier tests are dropped first.
  log.ClearRecent();
  platform::DesktopPush push;
  std::vector<std::string> tokens;
  int messages = 0;
  push.SetTokenReceived([&](const std::string& token) { tokens.push_back(token); });
  push.SetMessageReceived([&](const platform::PushMessage&) { ++messages; });
  push.SetTokenRegistrationOnInitEnabled(true);
  // Enabling again logs a second auto_init but makes no new token, which is why token_received
  // stands between the two in the list below.
  push.SetTokenRegistrationOnInitEnabled(true);
  ASSERT_EQ(tokens.size(), 1u) << "a token is made once";
  push.Subscribe("/topics/test1");
  push.Unsubscribe("/topics/test1");
  push.DeleteToken();
  EXPECT_FALSE(push.HasToken());
  push.Deliver({"sender", "t", "b", {}});
  EXPECT_EQ(messages, 1);

  const std::vector<std::string> lines = log.RecentLines();
  const std::vector<std::string> names{"auto_init", "token_received", "auto_init", "subscribe",
                                       "unsubscribe", "delete_token", "message_received"};
  ASSERT_EQ(lines.size(), names.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const nlohmann::json j = nlohmann::json::parse(lines[i]);
    EXPECT_EQ(j["sink"], "push") << lines[i];
    EXPECT_EQ(j["name"], names[i]) << lines[i];
    // tokens[0] is the test's own copy, so it can still be searched for after DeleteToken.
    EXPECT_EQ(lines[i].find(tokens[0]), std::string::npos) << "the token is never logged";
  }
  EXPECT_NE(lines[3].find("/topics/test1"), std::string::npos);
}

}  // namespace
