// The lobby arrival chain: every entry into the lobby shows, one popup at a time, what accumulated
// while the player was away, then opens the lobby for touches.
#include "shop/collection/ui_popup_card_collection_reward.h"
#include <array>
#include <utility>

#include "app/app_manager.h"
#include "app/hub/hub_checks.h"
#include "app/main_scene.h"
#include "app/main_scene_lobby_steps.h"
#include "foundation/reward_box_rules.h"
#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_app_update.h"
#include "app/popup/ui_popup_levelupreward.h"
#include "app/popup/ui_popup_reward_item.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/log.h"
#include "farm/farm_manager.h"
#include "foundation/secure_int_prefs.h"
#include "lobby/ui_popup_helpstart.h"
#include "lobby/ui_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "shop/ui_popup_unlock_noti.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
using namespace lobby_steps;
namespace {

constexpr int32_t kWelcomeCard = 1065, kWelcomeTable = 74;

}  // namespace

void MainScene::StartLobbyFlow() {
  // Two chains at once would show the same pending popups twice.
  if (lobbyFlow_.running()) {
    engine::Log::Warning("lobby arrival: an earlier arrival chain still waited; it ends for the new one");
    StopRoutine(lobbyFlow_);
    ++lobbyFlowsReplaced;
  }
  lobbyFlow_ = StartRoutine(FlowLobby());
}

UIPopupBase* MainScene::PushLobbyPopup(const std::string& name) {
  if (UIPopupBase* popup = UIPopupBase::Push(name)) return popup;
  if (missingLobbyPopups_.insert(name).second)
    engine::Log::Warning("lobby arrival: popup template UIPopup/" + name + " is missing; its step goes on");
  return nullptr;
}

UIPopupBase* lobby_steps::OpenUnlockNoti(MainScene& scene, std::vector<UnlockItemInfo> looks) {
  auto* noti = PushTyped<UIPopupUnlockNoti>(scene.PushLobbyPopup("ui_popup_unlocknoti"));
  if (!noti) return nullptr;
  noti->Init(std::move(looks));
  PopOnAnswer(noti);
  return noti;
}

bool lobby_steps::ShowCollectionNoti(MainScene& scene) {
  AppManager* app = AppManager::Instance();
  if (!app || !app->UserItem().IsNewCollection()) return false;
  // The popup takes the first waiting collection and removes it from the wallet's list.
  const std::optional<ExportCardCollection> next = UIPopupCardCollectionReward::NextPending(app->UserItem());
  if (!next) return false;
  UIPopupBase* popup = scene.PushLobbyPopup("ui_popup_card_collection_reward");
  if (auto* reward = dynamic_cast<UIPopupCardCollectionReward*>(popup)) reward->SetData(*next);
  else std::erase(app->UserItem().ownCollectionNoti, next->id);
  PopOnAnswer(popup);
  return popup != nullptr;
}

engine::Routine MainScene::FlowLobby() {
  AppManager* app = _appManager.get();
  auto lobby = [] { return UIManager::Instance(); };
  // 1. super-lucky check; saved only when it armed the bonus (a save on every arrival also
  // marked the record for a cloud sync each time)
  if (app && !app->UserLuckyBonus()._isSuperLucky && !app->UserLuckyBonus()._isReceive) {
    LuckyBonusRules::CheckSuperLucky(app->UserLuckyBonus());
    if (app->UserLuckyBonus()._isSuperLucky) app->UserInfoSave();
  }
  // 2. touches off for the early chain
  if (UIManager* ui = lobby()) {
    ui->isCanTouch = false;
    ui->IsLobbyFlow = true;
  }
  // 3. season coins: the change popup is named for the festival season whatever the season.
  if (app && app->IsEventDateValidate()) {
    if (UIManager* ui = lobby()) ui->StartSeasonEventTime();
  } else if (app && app->UserSeasonEvent().eventMoney > 0) {
    PopOnAnswer(PushLobbyPopup("UISeason/ui_popup_seasoncoinchange_festival"));
  }
  // 4. event-coin counter, side buttons hidden
  if (UIManager* ui = lobby()) {
    ui->SwitchEventCoinObj();
    ui->SetSideUIVisible(false);
  }
  // 5. the farm controller
  farm_ = FarmManager::Instance();
  // 6. after the intro the opening has started the music already
  if (prevFlow != MainFlow::Intro)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgmLobbyList();
  // 7. after a won deal the camera goes to the next construction
  if (prevFlow == MainFlow::GameResult && farm_) {
    if (farm_->GetBuildProgress() >= 1.0f) {
      farm_->SetCameraCurrentObject(true);
    } else {
      farm_->SetCameraCurrentObject(false);
      co_await engine::Seconds(0.7f);
    }
  }
  // 8. unlock-step progress
  if (app) {
    UserTutorialInfo& tutorial = app->Usertutorial();
    if (tutorial.startFlow != START_FLOW_STEP::FINISH && afterPlayGame) {
      afterPlayGame = false;
      const START_FLOW_STEP before = tutorial.startFlow;
      if (tutorial.startFlow == START_FLOW_STEP::FIRST_TUTORIAL_END && tutorial.IsTutorialPlayClearAll())
        tutorial.SetStartFlow(START_FLOW_STEP::FOUR_GAME_TUTORIAL_END);
      else if (tutorial.startFlow == START_FLOW_STEP::FOUR_GAME_TUTORIAL_END)
        tutorial.SetStartFlow(START_FLOW_STEP::FIVE_GAME_END);
      // Saved now: step 1 no longer saves on every arrival to carry it.
      if (tutorial.startFlow != before) app->UserInfoSave();
    }
  }
  while (PopupsOpen()) co_await engine::NextFrame();
  // 9. app update
  co_await CheckAppUpdate();
  // 10. first start, or the account-backup tour
  if (UIManager* ui = lobby()) ui->RefreshLuckyBadge();
  app = _appManager.get();
  if (app && !app->Usertutorial()._start) {
    if (auto* help = PushAppPopup<UIPopupHelpStart>("ui_popup_helpstart")) {
      help->onPopupMessage = [](UIPopupBase* closed) {
        UIPopupBase::Pop(closed);
        if (AppManager* hub = AppManager::Instance())
          hub->Usertutorial().SetStartFlow(START_FLOW_STEP::FIRST_TUTORIAL_END);
      };
      StartRoutine(help->HelpStartProc());
    }
    if (UIManager* ui = lobby()) ui->isCanTouch = true;
    // The tour leads into the first deal; the next arrival runs the chain from the top.
    co_return;
  }
  if (app && farm_ && app->Usertutorial().IsPlayBackupTutorial(farm_->lastBuildID)) co_await PlayBackupTutorial();
  co_await LobbyMiddleSteps();
  co_await LobbyDaySteps();
  co_await LobbyClosingSteps();
}

engine::Routine MainScene::LobbyMiddleSteps() {
  AppManager* app = _appManager.get();
  if (!app) co_return;
  // 11. banner
  games_ = CGGameManager::Existing();
  if (games_) games_->SwitchBanner(!app->UserItem().hasNoBanner);
  // 12. pet progress: every game's grade
  app->UserPetCollection().UpdateData(PET_UNLOCK_TYPE::ALL_GAME_GRADE, 0, false);
  // 13-15. pending grade and streak rewards
  co_await RewardKeySteps();
  // 16. one mailbox gift
  if (FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance())
    if (std::optional<CRecieveItem> gift = remote->CheckMailBox()) {
      if (auto* popup = PushTyped<UIPopupRewardItem>(PushLobbyPopup("ui_popup_reward_item"))) {
        popup->Init(std::move(*gift));
        PopOnAnswer(popup);
      }
      while (PopupsOpen()) co_await engine::NextFrame();
    }
  // 17. the welcome deck, once
  if (app->UserItem().IsGetWelcomeDeck()) {
    app->AddCardDeckOwnID(kWelcomeCard);
    app->AddTableOwnID(kWelcomeTable);
    app->UserInfoSave();
    OpenUnlockNoti(*this, {{true, kWelcomeCard}, {false, kWelcomeTable}});
    ShowCollectionNoti(*this);
    while (PopupsOpen()) co_await engine::NextFrame();
  }
  // 18. the farm's builds
  if (farm_) co_await farm_->CheckFarmBuildRoutine();
  // 19. attribution milestone
  if (farm_ && !app->Usertutorial()._backup && farm_->GetBuildProgress() >= 0.5f && farm_->NextBuildID() == 1)
    SendTutorialEvent(app, AppsFlyerTutorialEvent::tutorial_02_quinn50);
  // 20. the backup tour's second chance: the build may just have passed quest 4
  if (farm_ && app->Usertutorial().IsPlayBackupTutorial(farm_->lastBuildID)) co_await PlayBackupTutorial();
}

engine::Routine MainScene::RewardKeySteps() {
  struct Key {
    const char* name;
    LEVELUP_REWARD_TYPE type;
  };
  static constexpr std::array<Key, 3> kKeys{{{GRADE, LEVELUP_REWARD_TYPE::GRADE},
                                             {GRADE_LEVEL, LEVELUP_REWARD_TYPE::GRADE_LEVELUP},
                                             {WINSINAROW, LEVELUP_REWARD_TYPE::WINSINAROW}}};
  for (const Key& key : kKeys) {
    if (!SecureIntPrefs::HasKey(key.name)) continue;
    // A tampered value reads as -1, which is no game.
    const int value = SecureIntPrefs::GetInt(key.name, -1);
    if (value < static_cast<int>(GAME_MODE::KLONDIKE) || value > static_cast<int>(GAME_MODE::FREECELL)) {
      engine::Log::Warning(std::string("lobby arrival: reward key ") + key.name +
                           " holds no game or fails its check; removed");
      SecureIntPrefs::DeleteKey(key.name);
      continue;
    }
    const auto mode = static_cast<GAME_MODE>(value);
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    if (!remote) co_return;
    std::any info;
    bool configured = false;
    switch (key.type) {
      case LEVELUP_REWARD_TYPE::GRADE: {
        GradeRewardPopupInfo grade = remote->GetGradeReward(mode);
        configured = grade.data.has_value();
        info = std::move(grade);
        break;
      }
      case LEVELUP_REWARD_TYPE::GRADE_LEVELUP: {
        GradeLevelupRewardPopupInfo levelup = remote->GetGradeLevelupReward(mode);
        configured = levelup.itemCount > 0;
        info = std::move(levelup);
        break;
      }
      case LEVELUP_REWARD_TYPE::WINSINAROW: {
        WinsinarowRewardPopupInfo streak = remote->GetWinsinarowReward(mode);
        configured = streak.data.has_value();
        info = std::move(streak);
        break;
      }
    }
    if (!configured) {
      SecureIntPrefs::DeleteKey(key.name);
      continue;
    }
    // The popup grants the reward and deletes the key; without its template the key waits.
    if (auto* popup = PushTyped<UIPopupLevelupReward>(PushLobbyPopup("ui_popup_levelupreward"))) {
      popup->Init(key.type, mode, info);
      PopOnAnswer(popup);
    }
    while (PopupsOpen()) co_await engine::NextFrame();
  }
}

engine::Routine MainScene::CheckAppUpdate() {
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  AppManager* app = _appManager.get();
  if (remote && app && remote->AppVersion()) {
    const std::string next = *remote->AppVersion();
    const std::string installed = AppManager::AppBuildVersion();
    const std::string textKey = remote->AppUpdateKey().value_or("");
    // A declined version below the installed one (or unreadable) reads as the installed one.
    std::string declined = app->UserSystem().updateVer.value_or(installed);
    if (AppManager::AppBuildVersionCompare(declined) > 0 || !HubChecks::ParseVersion(declined)) declined = installed;
    const bool forced = remote->AppUpdate();
    if ((forced && AppManager::IsAppUpdateCheck(installed, next)) ||
        (!forced && AppManager::IsAppUpdateCheck(declined, next))) {
      if (auto* popup = PushTyped<UIPopupAppUpdate>(PushLobbyPopup("ui_popup_appupdate"))) {
        popup->SetUpdateForce(forced, textKey);
        popup->isKeyBackUsed = false;
        popup->onPopupMessage = [next](UIPopupBase* closed) {
          UIPopupBase::Pop(closed);
          if (closed->popupParam.msg != UIPopupMsg::Cancel) return;
          if (AppManager* hub = AppManager::Instance()) {
            hub->UserSystem().updateVer = next;
            hub->UserSystemSave();
          }
        };
      }
    }
  }
  while (PopupsOpen()) co_await engine::NextFrame();
}

engine::Routine MainScene::PlayBackupTutorial() {
  if (auto* help = PushAppPopup<UIPopupHelpStart>("ui_popup_helpstart")) {
    help->onPopupMessage = [](UIPopupBase* closed) {
      SendTutorialEvent(AppManager::Instance(), AppsFlyerTutorialEvent::tutorial_04_clear);
      UIPopupBase::Pop(closed);
    };
    StartRoutine(help->HelpBackupProc());
  }
  co_await engine::NextFrame();
  while (PopupsOpen()) co_await engine::NextFrame();
}

engine::Routine MainScene::ShowPlayMessage() {
  auto closed = [] {
    AppManager* app = AppManager::Instance();
    if (app) app->Usertutorial()._isShowPlayMsg = true;
    SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES::onboarding_complete);
    if (UIManager* ui = UIManager::Instance()) ui->CheckGameCardAnimation();
    if (app) app->UserInfoSave();
  };
  if (UIPopupBase* popup = PushLobbyPopup("ui_popup_freeplay")) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::DING, AUDIO_MIXER_CHILD::Effect, 1.0f);
    popup->onPopupMessage = [closed](UIPopupBase* answered) {
      UIPopupBase::Pop(answered);
      closed();
    };
  } else {
    closed();  // shown as far as it can be: it is not asked again
  }
  co_await engine::NextFrame();
  while (PopupsOpen()) co_await engine::NextFrame();
}

}  // namespace cardstead
