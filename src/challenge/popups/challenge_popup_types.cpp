// Template names of the challenge's least-body popups and rows.
#include "challenge/popups/ui_popup_challenge_least.h"
#include "challenge/popups/ui_popup_challenge_result.h"
#include "challenge/screen/ui_challenge_weekly_mission.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/registry.h"

namespace cardstead {

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeResult>("UIPopupChallengeResult").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeReward>("UIPopupChallengeReward").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeRanking>("UIPopupChallengeRanking").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeStatistics>("UIPopupChallengeStatistics").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupHelpChallenge>("UIPopupHelpChallenge").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeShop>("UIPopupChallengeShop").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIChallengeWeeklyMission>("UIChallengeWeeklyMission"));

}  // namespace cardstead
