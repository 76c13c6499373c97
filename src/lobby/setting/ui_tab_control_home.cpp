/*
 * Runs the home tab, where the player links the game to a platform account, unlinks it, and
 * reaches the support, terms, consent and coupon buttons. The stored link lives in the user's
 * system record; sync_platform, sync_id and sync_name are a working copy that PlatformLoginCheck
 * loads and checks against the live sign-in, and SetAccountConnect draws. Linking goes from a tap
 * through sign-in, storing the link and redrawing to a data sync, whose result keeps or drops the
 * link. Sign-in, sync and picture loading answer through callbacks, so these test that the tab
 * still exists.
 */
#include "lobby/setting/ui_tab_control_home.h"

#include <cstdio>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/registry.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_settings.h"
#include "online/gdpr.h"
#include "online/network_manager.h"
#include "online/social_manager.h"
#include "ui/ui_button_event.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

using Home = UIPopupSetting::UITabControlHome;


void SetIcon(engine::UISprite* sprite, const char* name) {
  if (!sprite) return;
  sprite->SetSprite(name);
  // Resized after the sprite is set, because the size comes from the new picture.
  sprite->MakePixelPerfect();
}

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

std::string SyncTimeText(int64_t ticks) {
  const CivilTime t = TicksToCivil(ticks);
  char buf[32];
  // Numbers are padded with zeros, so hour 9 and minute 7 print as 09:07. The longest normal text
  // is 16 characters, well within the buffer.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return FillArgs("Last sync : {0}", {buf});
}

// Codes of a sync that did not run for a passing reason: one already running, no network.
bool PassingSyncFailure(int code) { return code == -1000 || code == -1001; }

}  // namespace

// Shows a message box and hands it back for further changes. The result is null when the box could
// not be pushed, and also when it is not a UIPopupCommon, though it is then on screen all the
// same.
UIPopupCommon* Home::ShowPopupMessage(UIPopupPrefab pop_type, const std::string& title, const std::string& msg,
                                      PopupMessage callback) {
  UIPopupBase* box = UIPopupBase::Push(pop_type);
  if (!box) return nullptr;
  box->SetPopupTitle(title);
  box->SetPopupText(msg);
  box->onPopupMessage = [callback = std::move(callback)](UIPopupBase* closed) {
    // The box is popped before the callback runs, so a callback may open another popup or restart
    // the app without closing the box itself.
    UIPopupBase::Pop(closed);
    if (callback) callback(closed);
  };
  return dynamic_cast<UIPopupCommon*>(box);
}

UIPopupCommon* Home::ShowPopupMessage(UIPopupPrefab pop_type, const std::string& msg, PopupMessage callback) {
  // The short form puts the "notice" text in the title.
  return ShowPopupMessage(pop_type, FoundationTables::GameText().TextOrKey("notice"), msg, std::move(callback));
}

void Home::OnInit() {
  engine::Transform& t = transform();
  ui_subject = Node(t, "ui_subject");
  ui_descript = Node(t, "ui_descript");
  ui_player_icon = Node(t, "ui_player_icon");
  ui_player_info = Child<engine::UILabel>(t, "ui_player_info");
  ui_sync_time = Child<engine::UILabel>(t, "ui_sync_time");
  btn_game_leave = Node(t, "btn_game_leave");
  btn_disconnect = Node(t, "btn_disconnect");
  icon_disconnect = Child<engine::UISprite>(t, "btn_disconnect/icon");
  _btn_social = Node(t, "btn_social");
  icon_social = Child<engine::UISprite>(t, "btn_social/icon");
  social_name = Child<engine::UILabel>(t, "btn_social/name");
  _btn_facebook = Node(t, "btn_facebook");
  facebook_name = Child<engine::UILabel>(t, "btn_facebook/name");
  _btn_apple = Node(t, "btn_apple");
  apple_name = Child<engine::UILabel>(t, "btn_apple/name");
  btn_gdpr = Node(t, "btn_gdpr");
  if (facebook_name) facebook_name->SetText("Sign in with Facebook");
  if (apple_name) apple_name->SetText("Sign in with Apple");
  if (social_name) social_name->SetText("Sign in with Google Play");

  engine::Ref<Home> self(this);
  // One table ties each button's path to its handler. A path that is not in the layout is skipped,
  // and a new button needs only a new row.
  const struct {
    const char* path;
    void (Home::*click)();
  } buttons[] = {{"btn_social", &Home::OnClickBtnSocial},       {"btn_facebook", &Home::OnClickBtnFacebook},
                 {"btn_apple", &Home::OnClickBtnApple},         {"btn_disconnect", &Home::OnClickBtnDisconnect},
                 {"btn_game_leave", &Home::OnClickBtnGameLeave}, {"btn_fanpage", &Home::OnClickBtnFanPage},
                 {"btn_star", &Home::OnClickBtnLeaveStar},      {"btn_terms", &Home::OnClickBtnTerms},
                 {"btn_contact", &Home::OnClickBtnMail},        {"btn_gdpr", &Home::OnClickBtnGDPR},
                 {"btn_coupon", &Home::OnClickBtnCoupon}};
  for (const auto& b : buttons)
    if (engine::GameObject* go = Node(t, b.path))
      UIButtonEvent::Get(go)->onClick = [self, click = b.click] {
        if (self) (self.get()->*click)();
      };
  GDPR* gdpr = GDPR::Instance();
  // The consent button stays hidden when there is no GDPR object or when it reports that the form
  // does not apply.
  SetActive(btn_gdpr.get(), gdpr && gdpr->RecheckActiveGDPR());
  // The check comes before the drawing, because SetAccountConnect reads the fields that the check
  // fills.
  PlatformLoginCheck();
  SetAccountConnect();
}

// Answers whether a tap counts and plays the click sound if it does. Because of that sound, call
// it once per tap, not as a plain query.
bool Home::Clickable() {
  if (!CanTouch()) return false;
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
  return true;
}

// Loads the stored link and drops it when the live sign-in does not confirm it. Call it after the
// record changes and before SetAccountConnect.
void Home::PlatformLoginCheck() {
  if (!appManager) return;
  const UserSystemData& system = appManager->UserSystem();
  // A stored id without a value is read as empty, which the test further down treats as not signed
  // in.
  sync_id = system.syncID.value_or("");
  sync_platform = system.syncPlatform;
  if (sync_platform == PLATFORM_KIND::NONE) return;
  SocialManager* social = SocialManager::Instance();
  FacebookManager* facebook = FacebookManager::Instance();
  bool live = false, running = false;
  std::string liveId;
  if (sync_platform == PLATFORM_KIND::Apple) {
    sync_name = social ? social->AppleUserName() : "";
    live = social && social->IsAppleLogin();
    liveId = social ? social->AppleUserID() : "";
  } else if (sync_platform == PLATFORM_KIND::FACEBOOK) {
    sync_name = facebook ? facebook->_userName : "";
    live = facebook && facebook->_isFacebookLogedIn();
    liveId = facebook ? facebook->_userId : "";
  } else {
    sync_name = social ? social->UserName() : "";
    live = social && social->IsLogin();
    liveId = social ? social->UserID() : "";
    // Only this branch can report a sign-in under way; an Apple or Facebook link that is not live
    // is dropped at once.
    running = social && social->IsSigningIn();
  }
  // A sign-in still under way has not said who is signed in: the link stays until it has.
  if (!live && running) return;
  // An empty id counts as not signed in.
  if (!live || liveId.empty() || liveId != sync_id) {
    // With "A1" stored and "B2" signed in, both the working copy and the record are cleared, so
    // the next start does not bring the old link back.
    sync_id.clear();
    sync_platform = PLATFORM_KIND::NONE;
    SetPlatformChange(PLATFORM_KIND::NONE, "");
  }
}

// Writes the link to the record and saves it at once. It leaves the working copy alone, so callers
// follow it with PlatformLoginCheck or clear those fields themselves.
void Home::SetPlatformChange(PLATFORM_KIND platform, const std::string& user_id) {
  if (!appManager) return;
  UserSystemData& system = appManager->UserSystem();
  system.syncPlatform = platform;
  // An empty id is stored as no value at all.
  system.syncID = user_id.empty() ? std::nullopt : std::optional<std::string>(user_id);
  appManager->UserSystemSave();
}

// Draws one of two states from sync_platform: the sign-in buttons, or the player's details with
// the leave and disconnect buttons. It reads the working copy, not the record, apart from the sync
// time.
void Home::SetAccountConnect() {
  const bool linked = sync_platform != PLATFORM_KIND::NONE;
  SocialManager* social = SocialManager::Instance();
  SetActive(ui_subject.get(), !linked);
  SetActive(ui_descript.get(), !linked);
  SetActive(_btn_social.get(), !linked);
  SetActive(_btn_facebook.get(), !linked);
  // The Apple button needs an unlinked account and a social manager that says Apple sign-in is in
  // use.
  SetActive(_btn_apple.get(), !linked && social && social->AppleSignInUsed());
  SetActive(ui_player_info ? ui_player_info->gameObject() : nullptr, linked);
  SetActive(ui_sync_time ? ui_sync_time->gameObject() : nullptr, linked);
  SetActive(btn_game_leave.get(), linked);
  SetActive(btn_disconnect.get(), linked);
  if (!linked) {
    SetIcon(icon_social.get(), "icon_playgame");
  } else {
    // A link to a platform other than the three named here gets the game center icon.
    SetIcon(icon_disconnect.get(), sync_platform == PLATFORM_KIND::Apple         ? "icon_apple_black"
                                   : sync_platform == PLATFORM_KIND::GoogleGames ? "icon_playgame"
                                   : sync_platform == PLATFORM_KIND::FACEBOOK    ? "icon_facebook"
                                                                                 : "icon_gamecenter");
    if (ui_player_info) ui_player_info->SetText(FillArgs("[c][D86070]{0}[-][/c]\nPlayer ID  {1}", {sync_name, sync_id}));
    if (ui_sync_time && appManager) ui_sync_time->SetText(SyncTimeText(appManager->UserSystem().syncDate));
  }
  // The picture of a social-network link is shown once it has loaded; every other link shows none.
  auto* picture = ui_player_icon ? ui_player_icon->GetComponent<engine::UITexture>() : nullptr;
  // Cleared and hidden first, so a picture from an earlier link cannot stay on screen while a new
  // one loads or after unlinking.
  if (picture) picture->SetTexture(nullptr);
  SetActive(ui_player_icon.get(), false);
  if (linked && sync_platform == PLATFORM_KIND::FACEBOOK)
    if (FacebookManager* facebook = FacebookManager::Instance()) {
      engine::Ref<Home> self(this);
      facebook->LoadUserPictureTexture([self](bool ok, std::shared_ptr<engine::Texture> texture) {
        // The picture may arrive after the tab is gone, so both references are tested again here.
        if (!self || !self->ui_player_icon) return;
        auto* tex = self->ui_player_icon->GetComponent<engine::UITexture>();
        if (tex) tex->SetTexture(ok ? texture : nullptr);
        self->ui_player_icon->SetActive(ok && texture);
      });
    }
}

// --- linking ---

void Home::OnClickBtnSocial() {
  if (Clickable()) Link(PLATFORM_KIND::GoogleGames);
}
void Home::OnClickBtnFacebook() {
  if (Clickable()) Link(PLATFORM_KIND::FACEBOOK);
}
void Home::OnClickBtnApple() {
  if (Clickable()) Link(PLATFORM_KIND::Apple);
}

// Signs in to one platform, stores the link and starts a data sync. The callers have already
// passed Clickable.
void Home::Link(PLATFORM_KIND kind) {
  if (!AppManager::CheckNetowrkConnect()) {
    ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("checknetworkconnect"));
    return;
  }
  // Progress stays up across sign-in and sync. Each way out of the callback that has an app and
  // starts no sync must take it down; otherwise OnUserDataSyncResult does.
  if (appManager) appManager->SetShowProgress(true);
  engine::Ref<Home> self(this);
  auto done = [self, kind](bool success) {
    if (!self) return;
    AppManager* app = self->appManager;
    if (!success) {
      if (app) app->SetShowProgress(false);
      ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("login_fail"));
      return;
    }
    SocialManager* social = SocialManager::Instance();
    FacebookManager* facebook = FacebookManager::Instance();
    // Kinds other than Facebook and Apple take the social manager's user id, matching the sign-in
    // chosen at the end of this method.
    const std::string id = kind == PLATFORM_KIND::FACEBOOK ? (facebook ? facebook->_userId : "")
                           : kind == PLATFORM_KIND::Apple  ? (social ? social->AppleUserID() : "")
                                                           : (social ? social->UserID() : "");
    if (id.empty()) {
      // A sign-in that names nobody is no sign-in.
      if (app) app->SetShowProgress(false);
      ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("login_fail"));
      return;
    }
    // Stored first, because PlatformLoginCheck reloads the link from the record and compares it
    // with the live id; the redraw then uses the result.
    self->SetPlatformChange(kind, id);
    self->PlatformLoginCheck();
    self->SetAccountConnect();
    // When the achievement update reports true, SetIsDataChange saves the user record before the
    // sync begins.
    if (app && app->AchievementUpdate(99, 1, 0) && self->PopupSetting) self->PopupSetting->SetIsDataChange(true);
    if (!app) return;
    app->UserDataSyncExecute([self](CError result, bool is_change) {
      if (self) self->OnUserDataSyncResult(result, is_change);
    });
  };
  if (kind == PLATFORM_KIND::FACEBOOK) {
    // A missing manager is reported as a failed sign-in, so the same path hides the progress and
    // shows the message.
    if (FacebookManager* facebook = FacebookManager::Instance()) facebook->Login(done);
    else done(false);
  } else if (kind == PLATFORM_KIND::Apple) {
    if (SocialManager* social = SocialManager::Instance()) social->AppleSignIn(done, false);
    else done(false);
  } else {
    if (SocialManager* social = SocialManager::Instance()) social->SignIn(done, false);
    else done(false);
  }
}

// Ends a sync started by Link. Success redraws the tab and may lead to a restart; a failure may
// drop the link, and repeated failures lead to an offer to write to support.
void Home::OnUserDataSyncResult(const CError& result, bool is_change) {
  if (appManager) appManager->SetShowProgress(false);
  if (result.success) {
    SetAccountConnect();
    if (appManager) appManager->Usertutorial()._backup = true;
    if (is_change)
      ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("datasync_change"), [](UIPopupBase*) {
        // With is_change set, the restart waits until the player has closed the message.
        if (AppManager* app = AppManager::Instance()) app->AppRestart(true);
      });
    return;
  }
  // Passing failures count too, and a success does not set the count back, so the failures need
  // not come in a row.
  ++data_sync_fail_count;
  // Codes -1000 and -1001 keep the link for another try. Other codes clear the working copy and
  // the record, then redraw the sign-in buttons.
  if (!PassingSyncFailure(result.code)) {
    sync_id.clear();
    sync_platform = PLATFORM_KIND::NONE;
    SetPlatformChange(PLATFORM_KIND::NONE, "");
    SetAccountConnect();
  }
  // If the limit were 3, failures 1 and 2 would show the plain message, and from the third on the
  // failure is logged and the mail offer appears.
  if (data_sync_fail_count < kMailOfferFailures) {
    ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("datasync_fail"));
    return;
  }
  if (NetworkManager* net = NetworkManager::Instance())
    net->LogMessageWrite("Error", FillArgs("DataSyncExecute : {0}-{1}", {std::to_string(result.code), result.message.value_or("")}), "");
  UIPopupCommon* box = ShowPopupMessage(UIPopupPrefab::OkCancel, FillArgs("{0}\n\n{1}", {FoundationTables::GameText().TextOrKey("datasync_fail"), FoundationTables::GameText().TextOrKey("help_devmail")}),
                                        [](UIPopupBase* closed) {
                                          // The box is already popped at this point, so an answer
                                          // other than Ok has nothing left to do.
                                          if (closed->popupParam.msg != UIPopupMsg::Ok) return;
                                          if (NativeManager* native = NativeManager::Instance())
                                            native->ShareEmail(GameSettings::Current().SupportEmail, "", "", nullptr);
                                        });
  // The Ok button is relabelled as the mail button. The box can be null, so it is tested first.
  if (box && box->locale_ok()) box->locale_ok()->SetFindKey("email");
}

// --- unlinking and the other links ---

void Home::OnClickBtnDisconnect() {
  if (!Clickable()) return;
  CGGameManager* games = CGGameManager::Existing();
  // Unlinking is refused while a challenge game is being played; the player gets a message and the
  // link stays.
  if (games && games->currentGame && games->gameType() == GAME_TYPE::CHALLENGE) {
    ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("disconnect_challenge_msg"));
    return;
  }
  // The record is emptied first; PlatformLoginCheck then copies the empty link into the working
  // fields and returns early, and the redraw shows the sign-in buttons.
  SetPlatformChange(PLATFORM_KIND::NONE, "");
  PlatformLoginCheck();
  SetAccountConnect();
  UIChallenge* challenge = UIChallenge::Instance();
  if (challenge && challenge->_isOnChallenge) {
    // A challenge that is open without a running game is closed together with the link, and the
    // settings popup after it.
    challenge->CloseChallenge(true, false);
    if (PopupSetting) PopupSetting->OnClickClose();
  }
}

void Home::OnClickBtnGameLeave() {
  // Clickable is tested first, so an accepted tap makes its sound even when there is no link and
  // nothing opens.
  if (!Clickable() || sync_platform == PLATFORM_KIND::NONE) return;
  if (UIPopupBase* leave = UIPopupBase::Push("ui_popup_game_leave"))
    leave->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

void Home::OpenLink(const std::string& url) {
  // Without a browser the tap would answer nothing: the player gets the address instead.
  if (!AppManager::OpenURL(url))
    ShowPopupMessage(UIPopupPrefab::Ok, FillArgs(FoundationTables::GameText().TextOrKey("link_open_fail"), {url}));
}

void Home::OnClickBtnFanPage() {
  if (Clickable()) OpenLink(GameSettings::Current().UrlFanPage);
}
void Home::OnClickBtnLeaveStar() {
  if (Clickable()) OpenLink(AppManager::UrlAppMarket());
}
void Home::OnClickBtnTerms() {
  if (Clickable()) OpenLink(GameSettings::Current().UrlTerms);
}
void Home::OnClickBtnPrivacy() {
  if (Clickable()) OpenLink(GameSettings::Current().UrlPrivacy);
}
void Home::OnClickBtnMail() {
  // Clickable is not called here because the tap is passed on to the popup's own handler. Without
  // a popup the mail is opened directly.
  if (PopupSetting) PopupSetting->OnClickBtnMail();
  else UIPopupSetting::OpenSupportMail();
}
void Home::OnClickBtnContact() {
  if (!Clickable()) return;
  // Goes to the native mail share instead of the popup's mail address, and does nothing when there
  // is no native manager.
  if (NativeManager* native = NativeManager::Instance())
    native->ShareEmail(GameSettings::Current().SupportEmail, "", "", nullptr);
}
void Home::OnClickBtnGDPR() {
  if (!Clickable()) return;
  if (GDPR* gdpr = GDPR::Instance()) gdpr->ShowPrivacyOptionsForm();
}
void Home::OnClickBtnCoupon() {
  if (!Clickable()) return;
  // The coupon popup is popped on whatever answer it gives; the tab does not read the answer.
  if (UIPopupBase* coupon = UIPopupBase::Push("ui_popup_coupon"))
    coupon->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

CARDSTEAD_REGISTER(engine::Register<UIPopupSetting::UITabControlHome>("UITabControlHome"));

}  // namespace cardstead
