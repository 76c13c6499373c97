/*
 * Asks for a store review and saves what the player chose. The tap handlers wrap the public ones
 * to add the click sound, while the back key calls OnClickLater directly and stays silent.
 */
#include "app/popup/ui_popup_review.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "app/hub/hub_event_handlers.h"
#include "app/popup/popup_buttons.h"

namespace cardstead {

// Quest 1 gives 3, quest 4 gives 5 and quest 5 gives 7, so the result is odd and above the quest.
int64_t UIPopupReview::NextReviewQuestAfter(int64_t quest) {
  if (quest <= 2) return 3;
  return quest % 2 == 0 ? quest + 1 : quest + 2;
}

void UIPopupReview::OnAwake() {
  _transform = gameObject();
  auto* ok = transform().Find("Back/Ok");
  auto* later = transform().Find("Back/Later");
  _ok = ok ? ok->gameObject() : nullptr;
  _later = later ? later->gameObject() : nullptr;
  BindButton(_ok.get(), this, &UIPopupReview::OnTapOk);
  BindButton(_later.get(), this, &UIPopupReview::OnTapLater);
}

void UIPopupReview::OnClickOk() {
  if (AppManager* app = AppManager::Instance()) {
    // The mark is set and saved before the store opens, so it is already stored when the player
    // leaves the app.
    app->SetReviewComplete();
    app->UserInfoSave();
  }
  AppManager::OpenURL(AppManager::UrlAppMarket());
  OnPopupOk();
}

void UIPopupReview::OnClickLater() {
  AppManager* app = AppManager::Instance();
  const IFarmEventHandler* farm = FirstHandler<IFarmEventHandler>();
  // Without the app or a farm handler there is no quest to count from, so the popup just closes.
  if (app && farm) {
    const int64_t quest = farm->FarmLastBuildID();
    int64_t& next = app->UserPlay().nextReviewOpenQuest;
    if (next < quest) {
      next = NextReviewQuestAfter(quest);
      app->UserInfoSave();
    }
  }
  OnPopupCancel();
}

void UIPopupReview::OnTapOk() {
  OnClickOk();
  PlaySoundBtnClick();
}

void UIPopupReview::OnTapLater() {
  OnClickLater();
  PlaySoundBtnClick();
}

bool UIPopupReview::OnKeyBack() {
  OnClickLater();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupReview>("UIPopupReview").Inherits<UIPopupBase>());

}  // namespace cardstead
