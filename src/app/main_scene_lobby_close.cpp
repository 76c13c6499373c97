// The arrival chain's closing: the lobby opens for touches, then offers, the star bank, event
// coins, feature tutorials, notices, the summary, the album and the coin buff.
#include "app/app_manager.h"
#include "app/main_scene.h"
#include "app/main_scene_lobby_steps.h"
#include "app/popup/ui_popup_app_summary.h"
#include "cardgame/cg_game_manager.h"
#include "events/event_manager.h"
#include "events/quinn_album_manager.h"
#include "events/ui_popup_open_quinn_album.h"
#include "farm/farm_manager.h"
#include "foundation/resource_helper.h"
#include "lobby/ui_manager.h"

namespace cardstead {
using namespace lobby_steps;

engine::Routine MainScene::LobbyClosingSteps() {
  AppManager* app = _appManager.get();
  auto lobby = [] { return UIManager::Instance(); };
  if (!app) co_return;
  // 32. closing work, in one frame
  app->PetMissionUpdateAll();
  if (UIManager* ui = lobby()) {
    ui->CheckNoti();
    ui->IsLobbyFlow = false;
    ui->CheckDeliveryRiders();
    ui->AllStopGameCardAnimation();
    ui->SetSideUIVisible(true);
    ui->CheckGameCardAnimation();
  }
  app->AppDataSyncExecute();
  if (playGameCount > 1) {
    playGameCount = 0;
    ResourceHelper::ClearCache();
  }
  if (UIManager* ui = lobby()) {
    ui->isCanTouch = true;
    ui->IsPlayLobbyFlow = true;
  }
  // 33. a limited offer not yet shown
  if (UIManager* ui = lobby())
    if (UserLimitPackageData* package = app->UserItem().GetOpenLimitPackage();
        package && !ui->_isPetCollectionTutorialPlay && !ui->IsPlayManageTutorial) {
      ui->isCanTouch = true;
      ui->ClickPackage = false;
      ui->ShowLimitPackage(package->itemID);
      ui->SetSideUIVisible(true);
      package->isOpened = true;
      app->UserInfoSave();
      co_await engine::EndOfFrame();
      while (PopupsOpen()) co_await engine::NextFrame();
    }
  // 34. star bank: it opens by itself once, else the stars earned in deals fill it
  if (UIManager* ui = lobby(); ui && ui->IsStarBankValidate()) {
    if (app->UserStarBank().IsForceOpen(AppManager::Now(), mainFlow == MainFlow::Lobby)) {
      ui->isCanTouch = true;
      ui->ClickStarBank = false;
      ui->OnClickStarBank();
      co_await engine::EndOfFrame();
      while (PopupsOpen()) co_await engine::NextFrame();
    } else {
      co_await ui->PlayStarBankAddStar();
    }
  }
  // 35. event coins earned in deals fly in
  if (app->UserSeasonEvent().getEventMoney > 0) {
    const int32_t amount = app->UserSeasonEvent().getEventMoney;
    app->UserSeasonEvent().getEventMoney = 0;
    app->UserInfoSave();
    if (UIManager* ui = lobby()) co_await ui->FlyEventCoin(amount);
  }
  // 36. feature tutorials
  if (UIManager* ui = lobby()) {
    if (ui->CheckFarmDeliveryTutorial() || ui->CheckAnimalFarmTutorial()) {
      co_await engine::EndOfFrame();
      while (PopupsOpen() || (lobby() && lobby()->IsPlayManageTutorial)) co_await engine::NextFrame();
    }
    if (lobby() && lobby()->CheckPetCollectionTutorial()) {
      co_await engine::EndOfFrame();
      while (PopupsOpen() || (lobby() && lobby()->_isPetCollectionTutorialPlay)) co_await engine::NextFrame();
    }
  }
  // 37. collection notices, while they open; a notice that leaves its collection waiting ends the
  // round so the same notice is not shown forever.
  for (size_t waiting = app->UserItem().ownCollectionNoti.size(); ShowCollectionNoti(*this);) {
    while (PopupsOpen()) co_await engine::NextFrame();
    const size_t now = app->UserItem().ownCollectionNoti.size();
    if (now >= waiting) break;
    waiting = now;
  }
  // 38. delivery icon
  if (farm_) farm_->DeliveryIconCheck(true);
  // 39. app summary
  if (UIPopupAppSummary::IsAppSummaryShow()) {
    app->UserSystem().appSummary = UIPopupAppSummary::SUMMARY_VERSION;
    app->UserSystemSave();
    PopOnAnswer(PushLobbyPopup("ui_popup_appsummary"));
    while (PopupsOpen()) co_await engine::NextFrame();
  }
  // 40. album pieces won in deals
  if (QuinnAlbumManager* album = QuinnAlbumManager::Instance(); album && album->HasPieceID()) album->ShowGetPieceUI();
  // 41. closing offers done; the finished-game ad counter starts over
  if (UIManager* ui = lobby()) ui->IsPlayLobbyFlow = false;
  if (games_) games_->ShowFinishGameInterstitialAds();
  // 42. album introduction, once per installation (the showing is recorded by the check itself)
  if (app->Usertutorial().IsTutorialPlayClearAll() &&
      (app->IsAlbumEventValidate() || app->GetAlbumEventState() == AlbumEventState::SETTLE) &&
      UIPopupOpenQuinnAlbum::IsOpenQuinnAlbumShow()) {
    if (UIPopupBase* popup = PushLobbyPopup("ui_popup_openQuinnAlbum"))
      popup->onPopupMessage = [](UIPopupBase* closed) {
        UIPopupBase::Pop(closed);
        if (UIManager* ui = UIManager::Instance()) ui->FirstOpenQuinnAlubum();
      };
    while (PopupsOpen()) co_await engine::NextFrame();
  }
  // 43. coin buff
  if (EventManager* events = EventManager::Instance()) {
    events->StartCheckCoinBuffEvent();
    if (events->IsEventTime()) events->OpenFirstCoinBuffUI();
  }
}

}  // namespace cardstead
