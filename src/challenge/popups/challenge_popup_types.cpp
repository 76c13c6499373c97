// Template names of the challenge's least-body popups and rows.
#include "challenge/popups/ui_popup_challenge_least.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/registry.h"

namespace cardstead {

CARDSTEAD_REGISTER(engine::Register<UIPopupHelpChallenge>("UIPopupHelpChallenge").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeShop>("UIPopupChallengeShop").Inherits<UIPopupBase>());

}  // namespace cardstead
