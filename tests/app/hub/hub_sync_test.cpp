/*
 * Runs the hub's account sync against a loopback server and checks which uploads go out, which
 * error codes come back and what the local save holds afterwards. SyncFixture links the save to a
 * games account and signs both fake services in with the same id, so a test breaks just the
 * condition it is about. A test that needs a particular reply scripts it with CloudReply before
 * starting the sync. AwaitReply then steps the engine until the reply is handled and deals with
 * the question box. Failures found before sending reach the callback without stepping the engine.
 */
#include <gtest/gtest.h>

#include "foundation/crypt_util.h"
#include "foundation/game_settings.h"
#include "hub_fixture.h"
#include "online/net_fixture.h"
#include "online/network_manager.h"
#include "online/social_manager.h"
#include "support/network_reach.h"

using cardstead::AppManager;
using cardstead::CError;
using cardstead::PLATFORM_KIND;
using cardstead::UserInfoData;

namespace {

// A signed-in, online player against a loopback game server; the player answers the question
// box as `answer` says.
struct SyncFixture : net_test::PeerSettings, hub_test::HubFixture {
  testing_support::NetworkReach reach;
  std::optional<std::string> askedText;
  std::optional<bool> answer;  // what the player answers the question; none leaves it open

  // The two fakes are declared further down, but as members they exist before this body runs and
  // can be handed to the managers here.
  SyncFixture() {
    app().UserSystem().syncPlatform = PLATFORM_KIND::GoogleGames;
    app().UserSystem().syncID = "G1";
    cardstead::SocialManager::Instance()->SetGamesService(games);
    cardstead::FacebookManager::Instance()->SetSocialNetwork(social);
    SignInAs("G1");
  }
  // Both services signed in with `id`.
  void SignInAs(const std::string& id) {
    games->accountId = id;
    games->signedIn = true;
    social->loggedIn = true;
    social->login.userId = id;
    // No login flow runs in these tests, so the manager's own copy of the id is set by hand to
    // match the fake's.
    cardstead::FacebookManager::Instance()->_userId = id;
  }
  // Leaves the ids in place, so a sync fails on the signed-in state and not on a mismatch of
  // accounts.
  void SignOut() {
    games->signedIn = false;
    social->loggedIn = false;
  }
  std::shared_ptr<platform::FakeGamesService> games = std::make_shared<platform::FakeGamesService>();
  std::shared_ptr<platform::FakeSocialNetwork> social = std::make_shared<platform::FakeSocialNetwork>();

  int uploads() const { return peer->Count("UserDataUpdate"); }
  // Steps until the upload's reply is in, then reads the question box, if one is up, and answers it.
  void AwaitReply() {
    // Both conditions are needed: the request is counted before its reply has been handled, and
    // is_syncing is also false when no sync has started.
    testing_support::StepUntil(engine(), [&] { return uploads() > 0 && !app().is_syncing; });
    cardstead::UIPopupCommon* box = MessageBox();
    // A visible "no" button marks a question. For an OK-only box askedText stays empty, which is
    // how a test sees that nothing was asked.
    if (!box || !box->trans_no->activeSelf()) return;
    askedText = box->PopupText();
    if (answer) AnswerBox(*answer);
  }
  // The texts of the OK-only message boxes that are up, bottom first.
  static std::vector<std::string> Shown() {
    std::vector<std::string> out;
    // The cast skips popups of other types. A box without text is listed as an empty string, so
    // the number of boxes stays right.
    for (int i = 0; i < cardstead::UIPopupBase::PopupCount(); ++i)
      if (auto* box = dynamic_cast<cardstead::UIPopupCommon*>(cardstead::UIPopupBase::CurrentPopupIndex(i)))
        if (!box->trans_no->activeSelf()) out.push_back(box->PopupText().value_or(""));
    return out;
  }
  static std::string Cipher(const UserInfoData& record) {
    return *cardstead::CryptUtil::AesEncryptBase64(cardstead::JsonHelper::SerializeObject(record),
                                                   cardstead::GameSettings::Current().CryptDataKey);
  }
  // The server's next answer to an upload: not taken, its own copy back.
  void CloudReply(int64_t replySid, int64_t copySid, int coins) {
    UserInfoData copy;
    // Differs from the local uid, so a test can see whether taking the copy overwrote the player's
    // own.
    copy.uid = "CLOUD";
    copy.sid = copySid;
    copy.item.coins = coins;
    // The sid beside the payload and the one inside it are separate arguments, so a test can tell
    // which of them ends up where.
    peer->ScriptReply("UserDataUpdate", {{"update", false}, {"sid", replySid}, {"base64", Cipher(copy)}});
  }
};

}  // namespace

TEST(HubSync, AutomaticSyncStartsOnlyMoreThanSevenSavesAfterTheLastSync) {
  SyncFixture hub;
  // The gap between the save counter and syncCount decides: 7 - 0 = 7 starts nothing, 8 - 0 = 8
  // starts an upload.
  hub.app().UserSystem().syncCount = 0;
  hub.app().UserInfo().sid = 7;
  EXPECT_FALSE(hub.app().AppDataSyncExecute());
  EXPECT_EQ(hub.uploads(), 0);
  hub.app().UserInfo().sid = 8;
  EXPECT_TRUE(hub.app().AppDataSyncExecute());
  hub.AwaitReply();
  EXPECT_EQ(hub.uploads(), 1);
  EXPECT_EQ(hub.app().UserInfo().pid, "G1") << "stamped with the sync account";
}

TEST(HubSync, FailuresCarryTheirCodes) {
  struct Case {
    const char* what;
    std::function<void(SyncFixture&)> setup;
    int code;
    std::string message;
  };
  // Messages are compared exactly. The games service case spells "certification" in lower case and
  // the other -1009 cases use a capital, so the two spellings must stay distinct.
  const std::vector<Case> cases = {
      {"upload in flight", [](SyncFixture& f) { f.app().is_syncing = true; }, -1000, "Already data syncing"},
      {"offline", [](SyncFixture& f) { f.reach.Set(false); }, -1001,
       "Fail Network Connection"},
      {"no platform", [](SyncFixture& f) { f.app().UserSystem().syncPlatform = PLATFORM_KIND::NONE; }, -1002,
       "None Platform Info"},
      {"empty id", [](SyncFixture& f) { f.app().UserSystem().syncID = ""; }, -1002, "None Platform Info"},
      {"games service signed out", [](SyncFixture& f) { f.SignOut(); }, -1009, "Expire certification"},
      {"social network is someone else",
       [](SyncFixture& f) {
         f.app().UserSystem().syncPlatform = PLATFORM_KIND::FACEBOOK;
         // Still logged in, but as "other" while the save is linked to "G1": the mismatch of ids
         // alone is enough to refuse.
         f.SignInAs("other");
       },
       -1009, "Expire Certification"},
      {"social network signed out",
       [](SyncFixture& f) {
         f.app().UserSystem().syncPlatform = PLATFORM_KIND::FACEBOOK;
         // The games service stays signed in, so this also shows that the check follows the linked
         // platform.
         f.social->loggedIn = false;
       },
       -1009, "Expire Certification"},
      {"no Apple sign-in on this platform",
       [](SyncFixture& f) { f.app().UserSystem().syncPlatform = PLATFORM_KIND::Apple; }, -1009,
       "Expire Certification"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh fixture for each case, because a setup changes the link or the sign-in and must not
    // leak into the next.
    SyncFixture hub;
    c.setup(hub);
    std::optional<CError> got;
    hub.app().UserDataSyncExecute([&](CError e, bool is_change) {
      got = e;
      EXPECT_FALSE(is_change);
    });
    // No frame has been stepped since the call, so the callback must have run inside it.
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->success);
    EXPECT_EQ(got->code, c.code);
    EXPECT_EQ(got->message, c.message);
    EXPECT_EQ(hub.uploads(), 0);
    if (c.code == -1009) {
      EXPECT_EQ(hub.app().UserSystem().syncPlatform, PLATFORM_KIND::NONE) << "the link is cleared";
      EXPECT_FALSE(hub.app().UserSystem().syncID.has_value());
    }
  }
}

TEST(HubSync, TheDefaultNetworkAnswersNoNetworkAndAnExpiredSignInIsShown) {
  // The plain fixture has no NetworkReach, so the default reachability answers here.
  hub_test::HubFixture hub;
  hub.app().UserSystem().syncPlatform = PLATFORM_KIND::GoogleGames;
  hub.app().UserSystem().syncID = "G1";
  std::optional<CError> got;
  cardstead::NetworkManager::SetOffline(true);  // as under --offline
  hub.app().UserDataSyncExecute([&](CError e, bool) { got = e; });
  // The switch is static and would outlive the fixture, so it is put back before the second half
  // needs a network.
  cardstead::NetworkManager::SetOffline(false);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->code, -1001);

  SyncFixture signedOut;
  signedOut.SignOut();
  signedOut.app().UserInfo().sid = 100;
  // True means that a sync was due and attempted, not that it succeeded: this one ends in the
  // message box checked below.
  EXPECT_TRUE(signedOut.app().AppDataSyncExecute());
  const std::vector<std::string> shown = SyncFixture::Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("expired"), std::string::npos) << shown[0];
}

TEST(HubSync, AStoredUploadRecordsTheCounterAtReplyTime) {
  SyncFixture hub;
  hub.app().UserInfo().sid = 20;
  bool done = false;
  hub.app().UserDataSyncExecute([&](CError e, bool is_change) {
    done = e.success && !is_change;
  });
  EXPECT_TRUE(hub.app().is_syncing);
  // Has to fall between the start and the reply. The counter goes from 20 to 21 here, and 21 is
  // what syncCount must hold afterwards.
  hub.app().UserInfoSave();  // a save while the upload is in flight
  hub.AwaitReply();          // the server takes it
  EXPECT_TRUE(done);
  EXPECT_FALSE(hub.app().is_syncing);
  EXPECT_EQ(hub.app().UserSystem().syncCount, 21);
}

TEST(HubSync, AnOlderCopyWithReplySidZeroIsNoQuestion) {
  SyncFixture hub;
  hub.app().UserInfo().sid = 50;
  // The server declines the upload, but its copy (10) is behind the local save (50). No box
  // appears and syncCount becomes 50, as after a stored upload.
  hub.CloudReply(0, 10, 1);
  // A null callback is accepted, so a caller may ignore the outcome.
  hub.app().UserDataSyncExecute(nullptr);
  hub.AwaitReply();
  EXPECT_FALSE(hub.askedText);
  EXPECT_EQ(hub.app().UserSystem().syncCount, 50);
}

TEST(HubSync, AdoptingOrDecliningTheCloudCopy) {
  for (bool take : {true, false}) {
    SCOPED_TRACE(take ? "take" : "decline");
    SyncFixture hub;
    hub.answer = take;
    hub.app().UserInfo().sid = 120;
    hub.app().UserItem().coins = 5;
    const auto localUid = hub.app().UserInfo().uid;
    std::optional<bool> changed;
    // Local 120, reply 300 and copy 299 all differ, so each result can be traced. The box shows
    // 120 and 299, and the counter ends at 300 + 1 = 301 whichever way the player answers.
    hub.CloudReply(300, 299, 9000);
    hub.app().UserDataSyncExecute([&](CError e, bool is_change) {
      EXPECT_TRUE(e.success);
      changed = is_change;
    });
    hub.AwaitReply();
    ASSERT_TRUE(hub.askedText);
    EXPECT_NE(hub.askedText->find("120"), std::string::npos) << "both counters are shown: " << *hub.askedText;
    EXPECT_NE(hub.askedText->find("299"), std::string::npos);
    // Compared as an optional, so a callback that never ran fails in both rounds, "decline"
    // included.
    EXPECT_EQ(changed, take);
    EXPECT_EQ(hub.app().UserInfo().sid, 301);
    EXPECT_EQ(hub.app().UserInfo().uid, localUid) << "the player's own id stays";
    EXPECT_EQ(hub.app().UserItem().coins, take ? 9000 : 5);
    // With the counter at 301 and syncCount at 0 the gap is far above seven, so the next automatic
    // sync is due at once.
    EXPECT_EQ(hub.app().UserSystem().syncCount, 0);
  }
}
