// The challenge screen's menu buttons.
#include "app/sound/sound_manager.h"
#include "challenge/popups/ui_popup_challenge_help.h"
#include "challenge/screen/ui_challenge.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_popup_push.h"
#include "challenge/popups/ui_popup_challenge_least.h"
#include "challenge/popups/ui_popup_challenge_ranking.h"
#include "challenge/popups/ui_popup_challenge_statistics.h"

namespace cardstead {
namespace {

// Menu button handlers for the challenge screen. Apart from help, each one does nothing while
// IsCanTouch() is false; otherwise it plays the click and pushes a popup or closes the screen. The
// popups opened directly here get an onPopupMessage callback that pops them, so what follows a
// popup runs from that callback. A shop purchase leaves the screen by the same CloseChallenge call
// as the return button, after recording what was bought.
void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// A closed statistics or ranking popup may be followed by an interstitial, as paced.
void PopWithInterstitial(UIPopupBase* closed) {
  UIPopupBase::Pop(closed);
  if (auto* db = FirebaseDatabaseManager::Instance()) db->CheckOtherFullBanner();
}

}  // namespace

void UIChallenge::OnClickStatistics() {
  if (!IsCanTouch()) return;
  Click();
  if (UIPopupBase* popup = PushAppPopup<UIPopupChallengeStatistics>("ui_popup_challenge_statistics")) popup->onPopupMessage = PopWithInterstitial;
}

void UIChallenge::OnClickRanking() {
  if (!IsCanTouch()) return;
  Click();
  if (UIPopupBase* popup = PushAppPopup<UIPopupChallengeRanking>("ui_popup_challenge_ranking")) popup->onPopupMessage = PopWithInterstitial;
}

void UIChallenge::OnClickShop(bool petTab) {
  if (!IsCanTouch()) return;
  Click();
  auto* shop = PushAppPopup<UIPopupChallengeShop>("ui_popup_challenge_shop");
  if (!shop) return;
  // Only the pet shortcut moves the tab; a plain opening leaves the shop on the tab it chose
  // itself.
  if (petTab) shop->SetTabMenuChange(ChallengeShopTabMenu::Pet, true, 100);
  // The callback runs later, so it holds a Ref and tests it before touching the screen.
  engine::Ref<UIChallenge> self(this);
  shop->onPopupMessage = [self](UIPopupBase* closed) {
    // Read before Pop, because the popup may not be usable once it is popped.
    const int param = closed->popupParam.param;
    UIPopupBase::Pop(closed);
    if (!self || (param != 1 && param != 2)) return;
    // The purchase has set itemBuyId: the bought step for 1, the pet for 2.
    self->itemBuyParam = param;
    self->CloseChallenge(true, false);
  };
}

void UIChallenge::OnClickDirectShop() { OnClickShop(true); }

void UIChallenge::OnClickConfig() {
  if (!IsCanTouch()) return;
  Click();
  PushAndPop("ui_popup_setting");
}

void UIChallenge::OnClickHelp() {
  Click();
  auto* help = dynamic_cast<UIPopupChallengeHelp*>(UIPopupBase::Push("ui_popup_challenge_help"));
  // Null covers both a failed push and a popup of another type; neither gets a callback here.
  if (!help) return;
  help->Init(true);
  help->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

void UIChallenge::OnClickReturn() {
  if (!IsCanTouch()) return;
  Click();
  CloseChallenge(true, false);
}

}  // namespace cardstead
