/*
 * Declares the settings tab that holds the platform login buttons, the sync state and the row of
 * support buttons. The sync fields keep their values between the calls that start a link and the
 * one that reports its result. The message box and link helpers are static, so they can be called
 * without a tab at hand.
 */
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "foundation/shared_records.h"
#include "lobby/setting/ui_popup_setting.h"
#include "ui/ui_popup_common.h"

namespace cardstead {

// The account link, its first cloud sync and the support links.
class UIPopupSetting::UITabControlHome : public UIPopupSetting::UITabControlBase {
 public:
  static constexpr int kMailOfferFailures = 4;

  engine::Ref<engine::GameObject> ui_subject, ui_descript, ui_player_icon, btn_game_leave;
  engine::Ref<engine::UILabel> ui_player_info, ui_sync_time;
  engine::Ref<engine::GameObject> btn_disconnect, _btn_social, _btn_facebook, _btn_apple, btn_gdpr;
  engine::Ref<engine::UISprite> icon_disconnect, icon_social;
  engine::Ref<engine::UILabel> social_name, facebook_name, apple_name;
  std::string sync_id, sync_name;
  PLATFORM_KIND sync_platform = PLATFORM_KIND::NONE;
  // Belongs to the tab object and starts at zero, so the count is not carried over to a newly made
  // tab.
  int data_sync_fail_count = 0;

  // These hand out the bare pointer, which is null while the Ref is empty, so callers must test it
  // and should not store it.
  engine::GameObject* btn_social() const { return _btn_social.get(); }
  engine::GameObject* btn_facebook() const { return _btn_facebook.get(); }
  engine::GameObject* btn_apple() const { return _btn_apple.get(); }

  void OnInit() override;
  void PlatformLoginCheck();
  void SetPlatformChange(PLATFORM_KIND platform, const std::string& user_id);
  void SetAccountConnect();
  void OnUserDataSyncResult(const CError& result, bool is_change);

  void OnClickBtnSocial();
  void OnClickBtnFacebook();
  void OnClickBtnApple();
  void OnClickBtnDisconnect();
  void OnClickBtnGameLeave();
  void OnClickBtnFanPage();
  void OnClickBtnLeaveStar();
  void OnClickBtnTerms();
  void OnClickBtnMail();
  void OnClickBtnGDPR();
  void OnClickBtnCoupon();
  void OnClickBtnPrivacy();
  void OnClickBtnContact();

  // The shared message box: popped when it closes, then `callback` runs.
  static UIPopupCommon* ShowPopupMessage(UIPopupPrefab pop_type, const std::string& title, const std::string& msg,
                                         PopupMessage callback = {});
  // Same box without a title. The callback may be left out in both forms.
  static UIPopupCommon* ShowPopupMessage(UIPopupPrefab pop_type, const std::string& msg, PopupMessage callback = {});
  // Opens a web link; when nothing opens it, a message box shows the address.
  static void OpenLink(const std::string& url);

 private:
  void Link(PLATFORM_KIND kind);
  bool Clickable();
};

}  // namespace cardstead
