/*
 * Walks through account deletion: the player types a confirmation word, the loopback server
 * answers, and the local records are either kept or removed. LeaveScene first stores a linked
 * account and several preference records, because the tests judge the outcome by which keys still
 * exist. A wrong word is stopped before the server is asked, a server error leaves everything in
 * place, and success deletes the player's records and restarts the app once the message is
 * confirmed.
 */
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/user_system_data.h"
#include "lobby/setting/ui_popup_game_leave.h"
#include "ui/ui_popup_common.h"
#include "online/net_fixture.h"
#include "setting_fixture.h"

namespace cardstead {
namespace {

using testing_support::LoopbackPeer;

constexpr const char* kAccount = "G-LEAVE-1";

// Bases are constructed in the order listed, so the peer settings are in place before the scene is
// built.
struct LeaveScene : net_test::PeerSettings, setting_test::SettingScene {
  UIPopupGameLeave* popup = nullptr;
  LeaveScene() {
    app().UserSystem().syncPlatform = PLATFORM_KIND::GoogleGames;
    app().UserSystem().syncID = kAccount;
    // Both saves put the records into the preferences; without them the checks for kept or deleted
    // keys would have nothing to find.
    app().UserInfoSave();
    app().UserSystemSave();
    for (const char* key : {PrefsDefine::GameControl, PrefsDefine::UserSeason, "Unrelated"})
      EncryptedPrefs::SetPrefsDataString(key, std::string("kept?"));
    engine::Prefs::Save();
    popup = PushAppPopup<UIPopupGameLeave>("ui_popup_game_leave");
    Listen(popup);
    Run(0.6f);
  }
  void Type(const std::string& word) { popup->ui_input->SetValue(word); }
  // Waits for the box the answer opens and returns its text, leaving it open.
  std::string AwaitMessage() {
    // Waits for the type of the box, since the leave popup itself is current until the answer
    // arrives.
    testing_support::StepUntil(engine, [] { return dynamic_cast<UIPopupCommon*>(UIPopupBase::CurrentPopup()) != nullptr; });
    Run(0.6f);
    UIPopupBase* box = UIPopupBase::CurrentPopup();
    return box ? box->PopupText().value_or("") : "";
  }
  // Records are filed under a converted key, so asking for the plain name would miss them.
  static bool Has(const char* key) { return engine::Prefs::HasKey(EncryptedPrefs::StoredKey(key)); }
};

TEST(SettingLeave, OnlyTheWordOkInAnyCaseConfirms) {
  // The word is not trimmed: one space before or after it is enough to refuse, while upper and
  // lower case are equal.
  for (const char* word : {" OK", "OK ", "O K", "", "okay"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(UIPopupGameLeave::IsConfirmWord(word));
  }
  for (const char* word : {"OK", "ok", "Ok", "oK"}) EXPECT_TRUE(UIPopupGameLeave::IsConfirmWord(word)) << word;

  LeaveScene s;
  ASSERT_NE(s.popup, nullptr);
  s.Type(" OK");
  s.popup->OnClickBtnOk();
  // Read without a Run, as the refusal of a wrong word opens its box within the click.
  UIPopupBase* box = UIPopupBase::CurrentPopup();
  ASSERT_NE(box, s.popup);
  EXPECT_EQ(box->PopupText(), setting_test::SettingScene::Text("input_fail"));
  s.Run(0.6f);
  box->OnPopupOk();
  s.Run(0.6f);
  EXPECT_EQ(s.popup->ui_input->value(), "") << "the input is emptied";
  EXPECT_TRUE(s.peer->Received().empty());
}

TEST(SettingLeave, APeerErrorKeepsEverything) {
  LeaveScene s;
  s.peer->SetMode(LoopbackPeer::Mode::Status500);
  s.Type("ok");
  s.popup->OnClickBtnOk();
  EXPECT_FALSE(s.popup->IsKeyBackUsed()) << "the back key waits for the answer";
  EXPECT_TRUE(s.app().ShowProgress());
  EXPECT_EQ(s.AwaitMessage(), setting_test::SettingScene::Text("fail_connection"));
  EXPECT_FALSE(s.app().ShowProgress());
  UIPopupBase::CurrentPopup()->OnPopupOk();
  s.Run(0.6f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), s.popup);
  // A wrong word is emptied from the input, but after a failed connection the player can simply
  // try again.
  EXPECT_EQ(s.popup->ui_input->value(), "ok") << "the typed word stays";
  for (const char* key : {PrefsDefine::UserInfo, PrefsDefine::UserSystem, PrefsDefine::GameControl,
                          PrefsDefine::UserSeason, "Unrelated"})
    EXPECT_TRUE(LeaveScene::Has(key)) << key;
}

TEST(SettingLeave, SuccessDeletesThePlayersRecordsAndNothingElse) {
  LeaveScene s;
  s.Type("Ok");
  s.popup->OnClickBtnOk();
  EXPECT_EQ(s.AwaitMessage(), setting_test::SettingScene::Text("game_leave_complete"));
  // Asserted, because the next lines index the first request.
  ASSERT_EQ(s.peer->Received().size(), 1u);
  EXPECT_EQ(s.peer->Received()[0].cmd, "UserDataDelete");
  EXPECT_NE(s.peer->Received()[0].dataText.find(kAccount), std::string::npos) << "the linked account's id";
  // A reference that turns false once its object is destroyed, which makes the restart visible; a
  // raw pointer would dangle.
  engine::Ref<AppManager> hub(AppManager::Instance());
  UIPopupBase::CurrentPopup()->OnPopupOk();
  s.Run(0.2f);
  EXPECT_FALSE(hub) << "the app restarts";
  for (const char* key : {PrefsDefine::UserInfo, PrefsDefine::UserSystem, PrefsDefine::GameControl, PrefsDefine::UserSeason})
    EXPECT_FALSE(LeaveScene::Has(key)) << key;
  // The control record: a deletion that cleared the whole store would remove it as well.
  EXPECT_TRUE(LeaveScene::Has("Unrelated"));
}

}  // namespace
}  // namespace cardstead
