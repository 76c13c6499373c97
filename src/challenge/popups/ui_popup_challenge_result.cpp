// The won challenge deal's popup: the clear count, the board's score update and its answers.
#include "challenge/popups/ui_popup_challenge_result.h"

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "challenge/popups/challenge_score_grant.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_analytics_manager.h"
#include "online/network_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_locale_text.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

void UIPopupChallengeResult::BindLayout(Layout& l, const char* name) {
  l.root = Node(transform(), name);
  if (!l.root) return;
  engine::Transform& t = l.root->transform();
  l.pointIcon = Node(t, "PointInfo/Point/PointIcon");
  l.pointLabel = Child<engine::UILabel>(t, "PointInfo/Point/PointLabel");
  l.point = Node(t, "PointInfo/Point");
  l.pointBack = Node(t, "PointInfo/PointBack");
  l.rewardCaption = Node(t, "PointInfo/RewardLabel/TitleLabel");
  l.rank = Node(t, "PointInfo/Rank");
  l.typeLabel = Child<engine::UILabel>(t, "PointInfo/Rank/TypeLabel");
  l.rankLabel = Child<engine::UILabel>(t, "PointInfo/Rank/RankLabel");
  l.upLabel = Child<engine::UILabel>(t, "PointInfo/Rank/UpLabel");
  l.upMark = Node(t, "PointInfo/Rank/Sprite");
  l.rankCaption = Node(t, "PointInfo/RankLabel/TitleLabel");
}

void UIPopupChallengeResult::OnAwake() {
  BindLayout(noRankUp, "NoRankUp");
  BindLayout(rankUp, "RankUp");
  if (noRankUp.root) noRankUp.root->SetActive(true);
  if (rankUp.root) rankUp.root->SetActive(false);
  engine::Transform& root = transform();
  title = Node(root, "Title/TitleObject");
  conditionLabel = Child<engine::UILabel>(root, "Title/TitleObject/Label/ConditionLabel");
  winRate = Node(root, "WinRate/WinRateParent");
  winRateLabel = Child<engine::UILabel>(root, "WinRate/WinRateParent/Container/value");
  buttonObj = Node(root, "Button/ButtonObj");
  okBtn = Node(root, "Button/ButtonObj/btn_Ok");
  // The point pop holds the points label, so it stays on and only its loop waits.
  for (engine::GameObject* go : {title.get(), winRate.get(), shown->rewardCaption.get(), buttonObj.get(),
                                 shown->pointBack.get()})
    if (go) go->SetActive(false);
  if (shown->pointLabel) shown->pointLabel->gameObject()->SetActive(false);
  engine::Ref<UIPopupChallengeResult> self(this);
  if (okBtn) UIButtonEvent::Get(okBtn.get())->AddClickEvent([self] {
      if (!self) return;
      self->PlaySoundBtnClick();
      self->OnClickBtn();
    });
}

void UIPopupChallengeResult::Init(const std::optional<CChallengeGameData>& data, const std::string& missionText) {
  AppManager* app = AppManager::Instance();
  UserChallenge* record = app ? &app->UserChallenge() : nullptr;
  // 1.
  _stageData = data;
  _missionText = missionText;
  _challengeData = record ? record->GetCurrentChallengeData() : nullptr;
  CChallengeGameData* slot = _challengeData && data ? _challengeData->FindSlot(*data) : nullptr;
  _challengeGroup = slot ? _challengeData->FindChallengeGroup(slot) : nullptr;
  if (shown->pointLabel) shown->pointLabel->SetText("0");
  if (!slot || slot->isGetReward) {
    // A game of another round (or one paid already) grants nothing; the screen opens again.
    engine::Log::Error("challenge result: the won game is not an unpaid game of the current round; nothing is granted");
    isCanClose = true;
    StartRoutine([](UIPopupChallengeResult* self) -> engine::Routine {
      co_await engine::Until([self] { return !self->IsPopupTweening(); });
      self->CloseOk();
    }(this));
    return;
  }
  sentCount1 = _challengeData->totalGetStageCount;
  sentCount2 = _challengeData->totalGetSpecialStageCount;
  // 2.
  if (data->isStageGame) {
    record->AddChallengeClearCount();
    app->AchievementUpdate(ACHIEVE_TYPE::WIN_CHALLENGE_WEEK, 1, 0);
  } else {
    record->AddSpecialClearCount();
    app->AchievementUpdate(ACHIEVE_TYPE::WIN_CHALLENGE_SPECIAL, 1, 0);
  }
  // 3.
  app->UserInfo().userRandomBox.AddClearCount();
  // 4.
  SetPointData(false);
  // 5.
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendGameEnd(true, app->UserItem().coins, 0, 0, false);
}

void UIPopupChallengeResult::SetPointData(bool errorCall) {
  AppManager* app = AppManager::Instance();
  NetworkManager* net = NetworkManager::Instance();
  if (!app || !net || !_stageData) return;
  if (!errorCall) _totalPointValue = _stageData->rewardPoint;
  ++scoreSends;
  app->SetShowProgress(true);
  engine::Ref<UIPopupChallengeResult> self(this);
  net->ApiBoardScoreUpdate(challenge_result::ScoreRequest(app->UserChallenge(), *_stageData, _totalPointValue),
                           [self](const ApiResult& r, const std::optional<ApiBoardScoreUpdateNotify>& n) {
                             if (self) self->NotifyScoreUpdate(r, n);
                           });
}

void UIPopupChallengeResult::NotifyScoreUpdate(const ApiResult& result,
                                               const std::optional<ApiBoardScoreUpdateNotify>& notify) {
  if (AppManager* app = AppManager::Instance()) app->SetShowProgress(false);
  if (result.success) {
    ScoreUpdateSuccessProc(notify ? notify->TotalCount : 0, notify ? notify->UserRank : std::nullopt);
    return;
  }
  if (result.code == static_cast<int>(ErrorType::NotTargetData)) {
    engine::Log::Info("challenge result: the board's round is over; nothing is granted");
    UIPopupBase* over = PushAppPopup<UIPopupBase>("ui_popup_challenge_timeover");
    if (!over) return;
    over->isKeyBackUsed = false;
    engine::Ref<UIPopupChallengeResult> self(this);
    over->onPopupMessage = [self](UIPopupBase* closed) {
      UIPopupBase::Pop(closed);
      if (!self) return;
      self->isCanClose = true;
      self->StartRoutine([](UIPopupChallengeResult* popup) -> engine::Routine {
        co_await engine::Until([popup] { return !popup->IsPopupTweening(); });
        popup->OnMessageParam(UIPopupMsg::Ok, -1, {});
      }(self.get()));
    };
    return;
  }
  ScoreUpdateFailProc(result.code);
}

void UIPopupChallengeResult::ScoreUpdateFailProc(int code) {
  const auto& text = FoundationTables::GameText();
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->isKeyBackUsed = false;
  box->SetPopupTitle(text.TextOrKey("notice"));
  box->SetPopupText(FillArgs("{0}\n{1}\n\n{2}\n({3})", {text.TextOrKey("fail_connection"), text.TextOrKey("checknetworkconnect"),
                                                        text.TextOrKey("will_retry"), std::to_string(code)}));
  // The way out: the second button keeps the update for a later opening of the screen.
  for (auto [path, key] : {std::pair{"btn_ok", "btn_confirm"}, {"btn_cancel", "challenge_later"}})
    if (engine::Transform* b = box->transform().Find(path))
      if (auto* locale = b->gameObject()->GetComponentInChildren<UILocaleText>(true)) locale->SetFindKey(key);
  engine::Ref<UIPopupChallengeResult> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    const bool retry = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!self) return;
    if (retry) self->Recheck();
    else self->Later();
  };
}

void UIPopupChallengeResult::Recheck() {
  NetworkManager* net = NetworkManager::Instance();
  if (!net) return;
  engine::Ref<UIPopupChallengeResult> self(this);
  net->GetMyBoardId(
      [self](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n) {
        if (!self) return;
        if (!r.success || !n) {
          self->ScoreUpdateFailProc(r.code);
          return;
        }
        // Counts past the ones before the send: the first update arrived, so it is not sent again.
        const auto* entry = UserChallenge::PlayerEntry(*n);
        if (entry && challenge_result::UpdateArrived(*entry, self->sentCount1, self->sentCount2))
          self->ScoreUpdateSuccessProc(n->TotalCount, *entry);
        else
          self->SetPointData(true);
      },
      true, 0);
}

void UIPopupChallengeResult::Later() {
  AppManager* app = AppManager::Instance();
  if (app && _stageData) {
    UserChallenge& record = app->UserChallenge();
    record.pendingScore = ChallengePendingScore{record.gameRound, record.myBoardId.value_or(""), *_stageData,
                                                _totalPointValue, sentCount1, sentCount2};
    app->UserInfoSave();
    engine::Log::Warning("challenge result: the board did not answer; the score update is kept for later");
  }
  isCanClose = true;
  CloseOk();
}

void UIPopupChallengeResult::ScoreUpdateSuccessProc(int total_count, const std::optional<UserRankBoard>& user_rank) {
  CChallengeGameData* slot = _challengeData && _stageData ? _challengeData->FindSlot(*_stageData) : nullptr;
  if (!slot || slot->isGetReward) {
    engine::Log::Error("challenge result: the game left the round before the board answered");
    isCanClose = true;
    return;
  }
  const int rankBefore = _challengeData->myRank;
  upCompare = challenge_result::ApplyScoreSuccess(*_challengeData, *slot, CGGameManager::gameMode, total_count, user_rank);
  _totalPointValue = slot->rewardPoint;
  if (upCompare.isUpdateExist && rankUp.root) {
    rankUp.root->SetActive(true);
    if (noRankUp.root) noRankUp.root->SetActive(false);
    shown = &rankUp;
    for (engine::GameObject* go : {rankUp.upMark.get(), rankUp.rankCaption.get(), rankUp.rank.get(),
                                   rankUp.rewardCaption.get(), rankUp.pointBack.get()})
      if (go) go->SetActive(false);
    if (rankUp.upLabel) rankUp.upLabel->gameObject()->SetActive(false);
    if (rankUp.pointLabel) rankUp.pointLabel->gameObject()->SetActive(false);
  }
  if (winRateLabel) winRateLabel->SetText(FillArgs(" {0}% ", {std::to_string(slot->winRate)}));
  if (conditionLabel) conditionLabel->SetText(FillArgs("-{0}-", {_missionText}));
  rankBefore_ = rankBefore;
  sequenceStarted = true;
  StartRoutine(ResultSequence());
}

void UIPopupChallengeResult::CloseOk() { OnMessageParam(UIPopupMsg::Ok, 0, {}); }

void UIPopupChallengeResult::OnClickBtn() {
  isCanClose = true;
  CloseOk();
}

void UIPopupChallengeResult::OnClick() {
  if (!_bgClick) {
    _bgClick = true;
    return;
  }
  if (isCanClose) CloseOk();
}

bool UIPopupChallengeResult::OnKeyBack() {
  if (isCanClose) CloseOk();
  return true;
}

void UIPopupChallengeResult::OnCloseComplete() {
  if (!isCanClose) return;
  CGGameManager* games = CGGameManager::Existing();
  CGGameControl* game = games ? games->currentGame.get() : nullptr;
  if (!game || game->currentState() != CONTROL_STATE::FINISH) return;
  effects_.Stop();
  SetIsCanTouch(false);
  game->SetState(CONTROL_STATE::EXIT);
  UIChallenge* screen = UIChallenge::Instance();
  if (!screen) return;
  if (_stageData) screen->OpenChallengeGameClear(*_stageData);
  else screen->OpenChallenge(false, true);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeResult>("UIPopupChallengeResult").Inherits<UIPopupBase>());

}  // namespace cardstead
