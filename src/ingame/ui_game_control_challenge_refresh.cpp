// The in-game menu's fresh deal for a challenge slot: the refresh popup, its star payment, and the
// new deal in the slot.
#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/cg_popup.h"
#include "cardgame/data/cg_deal_source.h"
#include "engine/core/log.h"
#include "foundation/foundation_tables.h"
#include "ingame/challenge_deal_host.h"
#include "ingame/shop_opener.h"
#include "ingame/ui_game_control.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

namespace {
// The answers the refresh popup hands back in popupParam.param. Any other value counts as backing
// out, and the game returns to preStatus.
constexpr int kPaid = 1, kAd = 2;

// Read anew for each answer; without a database manager the built-in default price applies.
int RefreshPrice() {
  const FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  return remote ? remote->_challengeBaseData.refreshPrice : CChallengeBaseData::Defaults().refreshPrice;
}
}  // namespace

void UIGameControl::MenuChallengeNewGame() {
  AppManager* app = AppManager::Instance();
  // Checked before the popup is opened, so a challenge whose time has run out is not offered a new
  // deal.
  if (app && app->IsOpenChallengeTimeOver()) {
    OpenTimeOver({});
    return;
  }
  UIPopupBase* popup = PushCardPopup("ui_popup_challenge_refresh");
  if (!popup) {
    // With no popup there will be no answer to resume the game, so the earlier state is restored
    // here.
    if (CGGameControl* g = CurrentGame()) g->SetState(preStatus);
    return;
  }
  engine::Ref<UIGameControl> self(this);
  popup->onPopupMessage = [self](UIPopupBase* closed) {
    // The answer is copied out before Pop, after which the popup is not touched again.
    const int param = closed->popupParam.param;
    UIPopupBase::Pop(closed);
    if (UIGameControl* h = self.get()) h->OnChallengeRefreshAnswer(param);
  };
}

void UIGameControl::OnChallengeRefreshAnswer(int param) {
  AppManager* app = AppManager::Instance();
  CGGameControl* game = CurrentGame();
  // This answer costs no stars, so it skips the price and balance checks and goes straight to the
  // new deal.
  if (param == kAd) return ChallengeNewGame();
  if (param != kPaid || !app) {
    if (game) game->SetState(preStatus);
    return;
  }
  const int price = RefreshPrice();
  // A balance equal to the price is enough: at a price of 10, 10 stars pass and 9 bring up the
  // notice.
  if (app->UserItem().star < price) {
    UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
    if (!box) {
      if (game) game->SetState(preStatus);
      return;
    }
    box->SetPopupTitle(FoundationTables::GameText().TextOrKey("notice"));
    box->SetPopupText(FoundationTables::GameText().TextOrKey("lackofstars"));
    engine::Ref<UIGameControl> self(this);
    box->onPopupMessage = [self](UIPopupBase* closed) {
      const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
      UIPopupBase::Pop(closed);
      UIGameControl* h = self.get();
      // The game leaves the menu state whichever button was pressed; the shop is opened
      // afterwards, and on Ok alone.
      if (CGGameControl* g = h ? h->CurrentGame() : nullptr) g->SetState(h->preStatus);
      if (ok) EventBroadcast::Execute<IShopOpener>([](IShopOpener& opener) { opener.OpenShopOnStars(); });
    };
    return;
  }
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (analytics) analytics->SendCurrency("continue_win", false, 0, -price, 0, 0);
  app->AddItem(ITEM_TYPE::STAR, -price, true);
  // The host may be absent; the payment does not depend on it.
  if (IChallengeDealHost* host = ChallengeDealHost()) host->RefreshStar(true);
  if (analytics) analytics->SendSpendVirtualCurrencyStar(price, VIRTUALCURRENCY_SPEND_DESCRIPTION::challenge_refresh);
  ChallengeNewGame();
}

void UIGameControl::ChallengeNewGame() {
  // Called while the manager and the slot still hold the deal being left, before ClassicNewGame
  // overwrites both.
  GameEndReport();
  AppManager* app = AppManager::Instance();
  CGGameManager* manager = GameManager();
  CChallengeData* round = app ? app->UserChallenge().GetCurrentChallengeData() : nullptr;
  CChallengeGameData* slot = round && manager && manager->_challengeData ? round->FindSlot(*manager->_challengeData)
                                                                         : nullptr;
  const CChallengeGroup* group = slot ? round->FindChallengeGroup(slot) : nullptr;
  // A slot that was not found leaves group null and ends here as well, so both cases resume the
  // running deal. Other kinds of group get no fresh deal.
  if (!group || group->group != CHALLENGE_GROUP::CLASSIC) {
    engine::Log::Warning("UIGameControl: the running challenge deal has no slot in the current round; it goes on");
    if (CGGameControl* g = CurrentGame()) g->SetState(preStatus);
    return;
  }
  ClassicNewGame();
}

// Writes the new deal through slot, which points into the round's own data, so the following save
// covers it. A stage game keeps its mode, level, reward and cost; any other slot gets a random
// deal and keeps its index and state.
void UIGameControl::ClassicNewGame() {
  AppManager* app = AppManager::Instance();
  CGGameManager* manager = GameManager();
  CGGameControl* game = CurrentGame();
  CChallengeData* round = app ? app->UserChallenge().GetCurrentChallengeData() : nullptr;
  CChallengeGameData* slot = round && manager && manager->_challengeData ? round->FindSlot(*manager->_challengeData)
                                                                         : nullptr;
  if (!slot || !game) return;
  if (slot->isStageGame) {
    // The game number, draw mode and win rate come together from one draw and must stay together,
    // as they describe the same shuffle.
    const ChallengeGameNoInfo info = CGDealSource::GetChallengeGameShuffleNoByOdds(slot->gameMode, slot->gameLevel);
    CChallengeGameData fresh(slot->index, slot->gameMode, slot->gameLevel, info.gameNo, slot->isStageGame,
                             info.drawMode, info.winRate, slot->rewardPoint, slot->cost);
    // The constructor takes no state, so the slot's is carried over by hand.
    fresh.state = slot->state;
    *slot = fresh;
    // The manager's copy has to follow the slot: FindChallengeGroup compares gameNo and would no
    // longer find the group with the old number.
    manager->_challengeData = fresh;
    manager->_challengeGameNo = fresh.gameNo;
    // Counted before the save so the play is kept with the new deal.
    app->UserChallenge().AddPlayCount(fresh.gameMode);
    app->UserInfoSave();
    // Comes last, once slot, manager and save all hold the new deal.
    game->OnClickNewGamePopup(PAUSE_KIND::NEWGAME);
    return;
  }
  CChallengeGameData fresh = CChallengeData::CreateInfinityRandom(slot->index);
  fresh.state = slot->state;
  *slot = fresh;
  app->UserInfoSave();
  // Here the running game is closed with EXIT and the host, if there is one, opens the start of
  // the new deal, which it is handed directly.
  game->OnClickNewGamePopup(PAUSE_KIND::EXIT);
  if (IChallengeDealHost* host = ChallengeDealHost()) host->OpenChallengeGameStart(false, fresh);
}

}  // namespace cardstead
