/*
 * Runs the statistics popup as a screen of its own. Waking binds the objects, hooks up the buttons
 * and fills the view; starting moves the anchors and launches a routine that shows a short guide
 * until its flag is set. The guide borrows the level object from the view, and a tap on the
 * description button gives it back, stores the flag and opens the tier popup.
 */
#include "lobby/setting/ui_popup_statistics.h"
#include "lobby/setting/ui_popup_setting.h"

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_tier.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "online/social_manager.h"
#include "ui/ui_button_event.h"
#include "ui/child_find.h"

namespace cardstead {
void UIPopupStatistics::OnAwake() {
  engine::Transform& t = transform();
  appManager = AppManager::Instance();
  trans_anchor = Node(t, "ui_anchor");
  if (trans_anchor) {
    ui_anchor = trans_anchor->GetComponent<engine::UIWidget>();
    _anchorCollider = ui_anchor;
  }
  if (engine::GameObject* bg = Node(t, "ui_bg")) ui_bgAnchor = bg->GetComponent<engine::UIWidget>();
  view.Bind(Node(t, "ui_anchor/ui_content/ui_stats/ui_scrollView"), {"Bg/Point", "Bg/PointTr", tempTrPos, true});
  _tutorial = Node(t, "ui_anchor/ui_content/ui_stats/tutorial");
  if (_tutorial)
    if (engine::Transform* line = _tutorial->transform().Find("line")) _line = line->gameObject();
  // Handlers that need the popup hold this reference and test it first, because a click can arrive
  // later than this call.
  engine::Ref<UIPopupStatistics> self(this);
  if (engine::GameObject* go = Node(t, "ui_bg/btn_close"))
    UIButtonEvent::Get(go)->onClick = [self] {
      if (self) self->OnClickClose();
    };
  if (engine::GameObject* go = Node(t, "ui_bg/btn_leaderboard")) {
    if (auto* sprite = go->GetComponent<engine::UISprite>()) {
      sprite->SetSprite("leaderboard_AOS");
      sprite->MakePixelPerfect();
    }
    UIButtonEvent::Get(go)->onClick = [] {
      if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
      UIPopupSetting::OpenLeaderboard();
    };
  }
  // Card i springs the scroll view to entry i of kStatisticsScrollPoses, so that table needs at
  // least kGames entries in the same order as the cards.
  for (int i = 0; i < StatisticsView::kGames; ++i)
    if (engine::UISprite* card = view._gradeCards[i].card.get())
      UIButtonEvent::Get(card->gameObject())->onClick = [self, i] {
        if (!self || !self->view._scrollView) return;
        if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
        engine::SpringPanel::Begin(self->view._scrollView->gameObject(), {0, kStatisticsScrollPoses[static_cast<size_t>(i)], 0}, 8);
      };
  if (view._descBtn)
    UIButtonEvent::Get(view._descBtn.get())->onClick = [self] {
      if (self) self->OnClickDesc();
    };
  if (appManager) view.Fill(*appManager);
}

void UIPopupStatistics::OnStart() {
  // Room for the banner unless the player owns the no-banner item, and for a tall notch.
  if (appManager && ui_anchor) {
    // Without the no-banner item on a notched phone this gives -100 - 70 = -170; with the item and
    // no notch it gives 0.
    const float top = (appManager->HasNoBannerItem() ? 0.0f : -100.0f) - (appManager->isIphoneX ? 70.0f : 0.0f);
    ui_anchor->topAnchor.relative = 1;
    // Added to the offset the layout already has, so running this twice would shift the top twice.
    ui_anchor->topAnchor.absolute += top;
    ui_anchor->bottomAnchor.relative = 0;
    if (appManager->isIphoneX) ui_anchor->bottomAnchor.absolute += 50;
    ui_anchor->ResetAndUpdateAnchors();
  }
  StartRoutine(StartProc());
}

engine::Routine UIPopupStatistics::StartProc() {
  co_await engine::NextFrame();
  if (view._scrollView) view._scrollView->ResetPosition();
  // Once the guide has been seen the routine ends here, before the collider is touched.
  if (!appManager || appManager->Usertutorial()._statistics) co_return;
  // Touches on the anchor stay off while the guide waits, so each path below must reach the line
  // that turns them on again.
  if (_anchorCollider) _anchorCollider->hasCollider = false;
  co_await engine::Seconds(0.5f);
  if (_tutorial) _tutorial->SetActive(true);
  if (view._levelTr && _tutorial) {
    view._levelTr->transform().SetParent(&_tutorial->transform(), true);
    if (_line) {
      // The line first takes the level object's place, then keeps only that height: a local y of
      // 120 ends at x 16, y 128.
      _line->transform().SetPosition(view._levelTr->transform().position());
      const engine::Vector3 p = _line->transform().localPosition();
      _line->transform().SetLocalPosition({16, p.y + 8, 0});
    }
  }
  if (_anchorCollider) _anchorCollider->hasCollider = true;
}

void UIPopupStatistics::OnClickDesc() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
  if (appManager) {
    // Stored before the tier popup opens, so the guide does not start again the next time.
    appManager->Usertutorial()._statistics = true;
    appManager->UserInfoSave();
  }
  // The level object goes back under the grade object before the tutorial is hidden; left there,
  // it would vanish with it.
  if (view._levelTr && view._grade) view._levelTr->transform().SetParent(&view._grade->transform(), true);
  if (_tutorial) _tutorial->SetActive(false);
  if (auto* tier = PushAppPopup<UIPopupTier>("ui_popup_tier"))
    tier->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

void UIPopupStatistics::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

void UIPopupStatistics::OnClickBackgroundPopup() { OnClickClose(); }

bool UIPopupStatistics::OnKeyBack() {
  // The sound plays before the base class decides what the key does, and its answer is passed on.
  if (auto* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::BUTTON_CLICK, AUDIO_MIXER_CHILD::Effect, 1.0f);
  return UIPopupBase::OnKeyBack();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupStatistics>("UIPopupStatistics").Inherits<UIPopupBase>());

}  // namespace cardstead
