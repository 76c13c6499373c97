/*
 * Tests the account link on the home tab of the settings, with a fake games service for the
 * sign-in and a loopback server for the uploads. HomeScene hands the fakes to the singleton
 * managers, and a test sets up the stored link and the sign-in state before OpenHome, since the
 * link is checked while the popup opens. After a click the test waits for the upload count or
 * steps the scene, then compares the user's record, the two link buttons and any message box on
 * top. The last test covers the escaping of the support mail's address.
 */
#include <gtest/gtest.h>

#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "lobby/setting/ui_tab_control_home.h"
#include "online/social_manager.h"
#include "platform/games_service.h"
#include "platform/social_network.h"
#include "online/net_fixture.h"
#include "setting_fixture.h"
#include "support/network_reach.h"

namespace cardstead {
namespace {

using Home = UIPopupSetting::UITabControlHome;
using Tab = UIPopupSetting::TabMenu;

// An online player with a fake games service, against a loopback game server.
struct HomeScene : net_test::PeerSettings, setting_test::SettingScene {
  // Held by shared pointer because the manager gets the same object: a test can change the fake
  // after it was handed over, as the constructor does with the account id.
  std::shared_ptr<platform::FakeGamesService> games = std::make_shared<platform::FakeGamesService>();
  std::shared_ptr<platform::FakeSocialNetwork> social = std::make_shared<platform::FakeSocialNetwork>();
  testing_support::NetworkReach reach;

  HomeScene() {
    SocialManager::Instance()->SetGamesService(games);
    FacebookManager::Instance()->SetSocialNetwork(social);
    games->accountId = "G1";
    games->accountName = "Robin";
  }
  int uploads() const { return peer->Count("UserDataUpdate"); }
  // Steps until the server has had `count` uploads and the last reply is in, then a little more.
  void AwaitUploads(int count) {
    // The upload count alone is too early, because the server can count a request before its reply
    // has been handled here. Waiting for is_syncing to clear as well means the result has reached
    // the app.
    testing_support::StepUntil(engine, [&] { return uploads() >= count && !app().is_syncing; });
    Run(0.2f);
  }
  // Call this before OpenHome: a link stored later would miss the check made at opening.
  void StoreLink(const std::string& id) {
    app().UserSystem().syncPlatform = PLATFORM_KIND::GoogleGames;
    app().UserSystem().syncID = id;
  }
  Home* OpenHome() {
    UIPopupSetting* popup = Open(Tab::Home);
    return popup ? dynamic_cast<Home*>(popup->TabControl(Tab::Home)) : nullptr;
  }
  // The message box on top: its text, then it is answered.
  std::string AnswerTop(bool ok = true) {
    // Answers nothing and returns an empty text when no popup is up or the settings themselves are
    // on top, so a missing box fails the text comparison instead of closing the settings. The text
    // is read before the answer, as the box may be gone afterwards.
    auto* box = UIPopupBase::CurrentPopup();
    if (!box || dynamic_cast<UIPopupSetting*>(box)) return "";
    const std::string text = box->PopupText().value_or("");
    ok ? box->OnPopupOk() : box->OnPopupCancel();
    Run(0.6f);
    return text;
  }
  static bool Linked(Home* home) {
    // True when both buttons and the player info agree. A half-switched view, such as both buttons
    // showing, counts as not linked.
    return home->btn_disconnect->activeSelf() && !home->btn_social()->activeSelf() && home->ui_player_info->gameObject()->activeSelf();
  }
};

TEST(SettingHome, TheStoredLinkIsCheckedAgainstTheSignInWhenThePopupOpens) {
  // The stored id is G1 throughout. The link is kept when the live id matches it, or while a
  // sign-in is still running and nothing can be decided yet; signed out, G2 and an empty id all
  // drop it.
  struct Case {
    const char* name;
    bool signedIn;
    std::string liveId;
    bool signInRunning;
    bool keeps;
  } const cases[] = {
      {"signed in as the stored id", true, "G1", false, true},
      {"games service signed out", false, "G1", false, false},
      {"another account", true, "G2", false, false},
      {"an empty id", true, "", false, false},
      {"silent sign-in still running", false, "G1", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeScene s;
    s.StoreLink("G1");
    s.games->signedIn = c.signedIn;
    s.games->accountId = c.liveId;
    if (c.signInRunning) {
      // Must be set before SignIn, so that the answer is held back and the popup opens with the
      // sign-in still pending.
      s.games->holdSignIn = true;
      SocialManager::Instance()->SignIn(nullptr, true);
    }
    Home* home = s.OpenHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(s.app().UserSystem().syncPlatform != PLATFORM_KIND::NONE, c.keeps);
    EXPECT_EQ(home->btn_social()->activeSelf(), !c.keeps);
    EXPECT_EQ(home->btn_disconnect->activeSelf(), c.keeps);
    // Lets the held sign-in finish while the scene still exists, so that no request is left open
    // when the scene ends.
    if (c.signInRunning) s.games->AnswerSignIn();
    s.Run(0.1f);
  }
}

TEST(SettingHome, LinkingSyncsAndShowsTheLinkedView) {
  HomeScene s;
  Home* home = s.OpenHome();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(HomeScene::Linked(home));
  EXPECT_EQ(home->social_name->text(), "Sign in with Google Play");
  home->OnClickBtnSocial();
  s.AwaitUploads(1);
  EXPECT_EQ(s.uploads(), 1);
  EXPECT_EQ(s.app().UserSystem().syncID, "G1");
  EXPECT_EQ(s.app().UserSystem().syncPlatform, PLATFORM_KIND::GoogleGames);
  EXPECT_TRUE(HomeScene::Linked(home));
  // The name is wrapped in the label's colour markup, so the expected text holds the tags as well
  // as the account name and id.
  EXPECT_EQ(home->ui_player_info->text(), "[c][D86070]Robin[-][/c]\nPlayer ID  G1");
  // A search backwards limited to position 0 is a prefix test; the rest of the label is the time
  // and changes with each run.
  EXPECT_EQ(home->ui_sync_time->text().rfind("Last sync : ", 0), 0u);
  EXPECT_TRUE(s.app().Usertutorial()._backup);
  EXPECT_EQ(s.app().achievementSteps, 1);
  EXPECT_FALSE(s.app().ShowProgress());
  EXPECT_NE(dynamic_cast<UIPopupSetting*>(UIPopupBase::CurrentPopup()), nullptr) << "a kept record shows no message";

  // Unlinking is refused during a challenge deal, so the current game is cleared to keep that rule
  // out of this check.
  CGGameManager::Instance()->currentGame = nullptr;
  home->OnClickBtnDisconnect();
  EXPECT_EQ(s.app().UserSystem().syncPlatform, PLATFORM_KIND::NONE);
  EXPECT_FALSE(HomeScene::Linked(home));
}

TEST(SettingHome, ARefusedSignInKeepsTheLinkUnchanged) {
  HomeScene s;
  s.games->signInSucceeds = false;
  Home* home = s.OpenHome();
  ASSERT_NE(home, nullptr);
  home->OnClickBtnSocial();
  s.Run(0.2f);
  EXPECT_EQ(s.AnswerTop(), HomeScene::Text("login_fail"));
  // The upload comes after a successful sign-in, so a refusal must leave the server without a
  // request.
  EXPECT_EQ(s.uploads(), 0);
  EXPECT_EQ(s.app().UserSystem().syncPlatform, PLATFORM_KIND::NONE);
  EXPECT_FALSE(s.app().ShowProgress());
}

TEST(SettingHome, FailedSyncsUnlinkAndTheFourthOffersTheMail) {
  HomeScene s;
  // One refusal is queued for each of the four clicks, before the first is made.
  for (int attempt = 1; attempt <= 4; ++attempt) s.peer->ScriptRefusal("UserDataUpdate", -5, "server");
  Home* home = s.OpenHome();
  ASSERT_NE(home, nullptr);
  for (int attempt = 1; attempt <= 4; ++attempt) {
    SCOPED_TRACE(attempt);
    home->OnClickBtnSocial();
    // Uploads are counted over the whole scene, so the second click waits for a total of two and
    // the fourth for four.
    s.AwaitUploads(attempt);
    // A refused sync takes the link away again, which puts the sign-in button back for the next
    // attempt.
    EXPECT_EQ(s.app().UserSystem().syncPlatform, PLATFORM_KIND::NONE);
    EXPECT_FALSE(HomeScene::Linked(home));
    auto* box = dynamic_cast<UIPopupCommon*>(UIPopupBase::CurrentPopup());
    ASSERT_NE(box, nullptr);
    if (attempt < 4) {
      EXPECT_EQ(s.AnswerTop(), HomeScene::Text("datasync_fail"));
    } else {
      ASSERT_NE(box->locale_ok(), nullptr);
      EXPECT_EQ(box->locale_ok()->findKey, "email");
      // Cancelled, because the ok button of this box is the mail offer. Its text is the usual
      // failure message, a blank line and the mail hint.
      EXPECT_EQ(s.AnswerTop(false), HomeScene::Text("datasync_fail") + "\n\n" + HomeScene::Text("help_devmail"));
    }
  }
}

TEST(SettingHome, ASyncAlreadyRunningKeepsTheLinkButStillSaysSo) {
  HomeScene s;
  s.app().is_syncing = true;  // answers -1000 at once
  Home* home = s.OpenHome();
  ASSERT_NE(home, nullptr);
  home->OnClickBtnSocial();
  // AwaitUploads would not do here: it waits for is_syncing to clear, and this test holds that
  // flag set.
  s.Run(0.2f);
  EXPECT_EQ(s.AnswerTop(), HomeScene::Text("datasync_fail"));
  // Unlike a refusal by the server, this failure says nothing about the account, and the link made
  // by the click stays.
  EXPECT_EQ(s.app().UserSystem().syncPlatform, PLATFORM_KIND::GoogleGames);
  EXPECT_TRUE(HomeScene::Linked(home));
  s.app().is_syncing = false;
}

TEST(SettingHome, UnlinkIsRefusedInAChallengeDealAndDeletionNeedsALink) {
  HomeScene s;
  s.StoreLink("G1");
  // Without a live sign-in the stored link would be dropped at opening and the test would have
  // nothing to unlink.
  s.games->signedIn = true;
  Home* home = s.OpenHome();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(HomeScene::Linked(home));
  CGGameManager* games = CGGameManager::Instance();
  auto* deal = engine::GameObject::Create("deal")->AddComponent<CGGameControl>();
  deal->SetGameType(GAME_TYPE::CHALLENGE);
  games->currentGame = deal;
  home->OnClickBtnDisconnect();
  EXPECT_EQ(s.AnswerTop(), HomeScene::Text("disconnect_challenge_msg"));
  EXPECT_EQ(s.app().UserSystem().syncPlatform, PLATFORM_KIND::GoogleGames) << "nothing changes";
  // The manager is a singleton, so the deal is taken out again before the scene goes away.
  games->currentGame = nullptr;

  // Changes the tab's own copy while the user's record still says GoogleGames. That no popup opens
  // shows that the deletion link goes by the tab's value.
  home->sync_platform = PLATFORM_KIND::NONE;
  const int count = UIPopupBase::PopupCount();
  home->OnClickBtnGameLeave();
  EXPECT_EQ(UIPopupBase::PopupCount(), count) << "the deletion link does nothing while unlinked";
}

TEST(SettingHome, TheSupportMailEscapesEveryFieldAndKeepsPlusSigns) {
  // A space becomes %20 and never a plus, and a real plus becomes %2B, so the two stay distinct
  // for the mail program that reads the address.
  EXPECT_EQ(UIPopupSetting::EscapeURL("a b+c\n&=?#%"), "a%20b%2Bc%0A%26%3D%3F%23%25");
  EXPECT_EQ(UIPopupSetting::EscapeURL("Az09-_.~"), "Az09-_.~");
  // Escaping works on UTF-8 bytes: this one letter is two bytes and gives two escapes.
  EXPECT_EQ(UIPopupSetting::EscapeURL("é"), "%C3%A9");
  HomeScene s;
  // An id that would start a cc field if it were inserted as it is. Escaped, its three special
  // characters become %26, %3D and %40 and it stays inside the body.
  s.app().UserSystem().syncID = "G1&cc=x@y";
  const std::string url = UIPopupSetting::SupportMailUrl();
  EXPECT_EQ(url.rfind("mailto:" + GameSettings::Current().SupportEmail + "?subject=Bug%20Report%20%2F%20", 0), 0u) << url;
  EXPECT_NE(url.find("Game%20ID%20%3A%20G1%26cc%3Dx%40y"), std::string::npos) << "outside input cannot add a field";
  EXPECT_EQ(url.find('+'), std::string::npos);
  EXPECT_EQ(url.find(' '), std::string::npos);
  EXPECT_EQ(std::count(url.begin(), url.end(), '&'), 1) << "only the body's own separator";
}

}  // namespace
}  // namespace cardstead
