/*
 * Binds the shared parts of a sheet by their paths, places it between the device's margins and
 * handles its ways of closing. A derived sheet calls BindSheet before OnStart, which uses the
 * nodes found there. Closing by button, background or back key runs OnSheetClosing before the
 * popup is told to close.
 */
#include "challenge/popups/challenge_sheet_popup.h"

#include "app/app_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_sprite.h"
#include "online/social_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void ChallengeSheetPopup::BindSheet() {
  engine::Transform& root = transform();
  anchor = Node(root, "ui_anchor");
  bgAnchor = Node(root, "ui_bg");
  closeBtn = Node(root, "ui_bg/bg/btn_close");
  // The close button may sit in the inner background or directly under the outer one; both places
  // are tried.
  if (!closeBtn) closeBtn = Node(root, "ui_bg/btn_close");
  leaderboardBtn = Node(root, "ui_bg/btn_leaderboard");
  scrollObj = Node(root, "ui_anchor/ui_content/ui_scrollView");
  scrollView = scrollObj ? scrollObj->GetComponent<engine::UIScrollView>() : nullptr;
  // The handlers hold a tracked reference, so a click that outlives the popup does nothing.
  engine::Ref<ChallengeSheetPopup> self(this);
  if (closeBtn) UIButtonEvent::Get(closeBtn.get())->AddClickEvent([self] {
      if (self) self->Close();
    });
  if (leaderboardBtn) {
    if (auto* sprite = leaderboardBtn->GetComponent<engine::UISprite>()) {
      sprite->SetSprite("leaderboard_AOS");
      sprite->MakePixelPerfect();
    }
    UIButtonEvent::Get(leaderboardBtn.get())->AddClickEvent([self] {
      if (self) self->OnClickLeaderBoard();
    });
  }
  SetOnClickBackground([self] {
    if (self) self->Close();
  });
}

void ChallengeSheetPopup::OnStart() {
  // The background sits below the device's top margin and keeps the bottom one free.
  AppManager* app = AppManager::Instance();
  const float topMargin = app ? static_cast<float>(app->screenMarginTop()) : 0;
  const float botMargin = app ? static_cast<float>(app->screenMarginBottom()) : 0;
  // The content follows the background, keeping its own offset from it.
  for (engine::GameObject* go : {bgAnchor.get(), anchor.get()}) {
    if (!go) continue;
    const engine::Vector3 p = go->transform().localPosition();
    // Half of each margin is applied: 100 at the top and 40 at the bottom move the node by -50 +
    // 20, 30 units down.
    go->transform().SetLocalPosition({p.x, p.y - topMargin / 2 + botMargin / 2, p.z});
  }
  // The popup is passed as a parameter because parameters are copied into the routine's frame; a
  // capture would belong to the temporary lambda, which is gone by the time the routine resumes.
  StartRoutine([](ChallengeSheetPopup* self) -> engine::Routine {
    co_await engine::NextFrame();
    if (self->scrollView) self->scrollView->ResetPosition();
  }(this));
}

// Turning touch off before sending Cancel makes a second tap stop at the first check, so the
// message goes out once.
void ChallengeSheetPopup::Close() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnSheetClosing();
  SetIsCanTouch(false);
  OnMessageParam(UIPopupMsg::Cancel, 0, {});
}

void ChallengeSheetPopup::OnClickLeaderBoard() {
  PlaySoundBtnClick();
  ++leaderboardOpens;
  if (SocialManager* social = SocialManager::Instance()) social->ShowLeaderBoard();
}

// The back key goes through the base class and not through Close, so the closing hook has to be
// called here too.
bool ChallengeSheetPopup::OnKeyBack() {
  PlaySoundBtnClick();
  OnSheetClosing();
  return UIPopupBase::OnKeyBack();
}

}  // namespace cardstead
