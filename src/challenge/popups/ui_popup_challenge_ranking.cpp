#include "challenge/popups/ui_popup_challenge_ranking.h"

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/easing.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "foundation/challenge_calendar.h"
#include "online/firebase_database_manager.h"
#include "ui/child_find.h"
#include "ui/ui_number_format.h"

namespace cardstead {

int UIPopupChallengeRanking::TierIndex(int rank, int percent) {
  if (rank <= 10) return 0;
  if (rank <= 50) return 1;
  if (rank <= 100) return 2;
  if (rank <= 200) return 3;
  if (percent <= 10) return 4;
  if (percent <= 25) return 5;
  if (percent <= 50) return 6;
  return 7;
}

int UIPopupChallengeRanking::LastWeekTarget(int lastRank, int lastTotal) {
  if (lastRank <= 100) return lastRank;
  return lastTotal < 1 ? 0 : challenge_calendar::ChallengeRankPercent(lastRank, lastTotal);
}

void UIPopupChallengeRanking::OnAwake() {
  BindSheet();
  if (scrollObj) items = Node(scrollObj->transform(), "Items");
  if (items) {
    engine::Transform& t = items->transform();
    weekPoint = Child<engine::UILabel>(t, "rankingBg/earnedpoint/value");
    weekPointPop = Node(t, "rankingBg/earnedpoint");
    weekRank = Child<engine::UILabel>(t, "rankingBg/yourrank/value");
    weekPercent = Child<engine::UILabel>(t, "rankingBg/yourrank/percent");
    weekRankPop = Node(t, "rankingBg/yourrank");
    lastPoint = Child<engine::UILabel>(t, "RecordBg/LastWeekRecord/LastWeekPoint/value");
    lastRank = Child<engine::UILabel>(t, "RecordBg/LastWeekRecord/LastWeekRank/value");
    selectObj = Node(t, "SelectObj");
    if (engine::Transform* rows = t.Find("ContentBg/rewardBg"))
      for (int i = 1; i <= rows->childCount(); ++i)
        if (engine::GameObject* row = Node(*rows, std::to_string(i).c_str())) rewardRows.emplace_back(row);
  }
  // The reward table's amounts from the current tuning, in the rows' order.
  const auto* db = engine::FindObjectOfType<FirebaseDatabaseManager>();
  const CChallengeBaseData tuning = db ? db->_challengeBaseData : CChallengeBaseData::Defaults();
  for (size_t i = 0; i < rewardRows.size(); ++i) {
    const auto& list = i < 4 ? tuning.rankTypeReward : tuning.percentTypeReward;
    if (auto* value = Child<engine::UILabel>(rewardRows[i]->transform(), "value"))
      value->SetText(i % 4 < list.size() ? FormatN0(list[i % 4]) : "");
  }
  SetScrollable(false);
  if (selectObj && !rewardRows.empty()) {
    const engine::Vector3 p = selectObj->transform().position();
    selectObj->transform().SetPosition({p.x, rewardRows.back()->transform().position().y, p.z});
  }
  StartRoutine(NumberProc());
}

void UIPopupChallengeRanking::SetScrollable(bool on) {
  scrollable = on;
  if (scrollView) scrollView->SetEnabled(on);
  if (items)
    if (auto* w = items->GetComponent<engine::UIWidget>()) w->hasCollider = on;
}

void UIPopupChallengeRanking::PlayPop(engine::GameObject* go, bool& played) {
  if (played) return;
  played = true;
  if (auto* ani = go ? go->GetComponent<engine::Animation>() : nullptr) ani->Play();
}

engine::Routine UIPopupChallengeRanking::NumberProc() {
  AppManager* app = AppManager::Instance();
  if (!app) co_return;
  const UserChallenge& record = app->UserChallenge();
  const CChallengeData* round = record.GetCurrentChallengeData();
  // 1.
  const int points = round ? std::max(0, round->TotalGetPoint()) : 0;
  const int rank = round ? std::max(0, round->myRank) : 0;
  const int percent = round ? round->GetMyRankPercent() : 0;
  const int rankStart = rank + engine::Random::Range(70, 140), percentStart = percent + engine::Random::Range(70, 140);
  const int lastPoints = std::max(0, record.lastMyGetPoint);
  const int lastRankValue = std::max(0, record.lastMyRank);
  const int lastTarget = lastRankValue > 0 ? LastWeekTarget(lastRankValue, record.lastTotalUser) : 0;
  const int lastStart = lastTarget + engine::Random::Range(70, 140);
  const bool lastAsRank = lastRankValue <= 100;
  auto showPoints = [this](int v) {
    if (weekPoint) weekPoint->SetText(FormatN0(v));
  };
  auto showRank = [this](int r, int pc) {
    if (weekRank) weekRank->SetText("Rank " + FormatN0(r));
    // With nobody counted there is no share to show.
    if (weekPercent) weekPercent->SetText(pc > 0 ? "(Top " + FormatN0(pc) + "%)" : "");
  };
  auto showLastRank = [this, lastAsRank](int v) {
    if (lastRank) lastRank->SetText(lastAsRank ? "Rank " + FormatN0(v) : "Top " + FormatN0(v) + "%");
  };
  if (weekPoint) weekPoint->SetText("0");
  if (lastPoint) lastPoint->SetText("0");
  if (rank == 0) {
    if (selectObj) selectObj->SetActive(false);
    if (weekRank) weekRank->SetText("-");
    if (weekPercent) weekPercent->SetText("");
  }
  if (lastRankValue == 0 && lastRank) lastRank->SetText("-");
  auto shown = [](int start, int target, float f) {
    return static_cast<int>(std::ceil(static_cast<float>(start) + std::clamp(f, 0.0f, 1.0f) * static_cast<float>(target - start)));
  };
  // 2. and 3.
  if (points > 0 || rank > 0 || lastPoints > 0 || lastTarget > 0) {
    float f = 0, speed = 1;
    int prev[4] = {-1, -1, -1, -1};
    while (f <= 1) {
      const int now[4] = {points > 0 ? shown(0, points, f) : 0, rank > 0 ? shown(rankStart, rank, f) : 0,
                          lastPoints > 0 ? shown(0, lastPoints, f) : 0, lastTarget > 0 ? shown(lastStart, lastTarget, f) : 0};
      if (points > 0) showPoints(now[0]);
      if (rank > 0) showRank(now[1], percent > 0 ? shown(percentStart, percent, f) : 0);
      if (lastPoints > 0 && lastPoint) lastPoint->SetText(FormatN0(now[2]));
      if (lastTarget > 0) showLastRank(now[3]);
      bool changed = false;
      for (int i = 0; i < 4; ++i) {
        if (prev[i] != -1 && prev[i] != now[i]) changed = true;
        prev[i] = now[i];
      }
      if (changed)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CHALLENGE_COUNT, AUDIO_MIXER_CHILD::Effect, 0.3f);
      if (points > 0 && now[0] == points) PlayPop(weekPointPop.get(), pointPopPlayed);
      co_await engine::NextFrame();
      const float dt = engine::Time::deltaTime();
      if (f + dt * speed >= 0.85f) speed = std::max(speed * 0.8f, 0.05f);
      f += dt * speed;
    }
  }
  // 4.
  if (points > 0) showPoints(points);
  if (rank > 0) showRank(rank, percent);
  if (lastPoints > 0 && lastPoint) lastPoint->SetText(FormatN0(lastPoints));
  if (lastTarget > 0) showLastRank(lastTarget);
  if (points > 0) PlayPop(weekPointPop.get(), pointPopPlayed);
  if (rank > 0) PlayPop(weekRankPop.get(), rankPopPlayed);
  // 5.
  const size_t tier = size_t(TierIndex(rank, percent));
  if (rank == 0 || !selectObj || tier >= rewardRows.size()) {
    SetScrollable(true);
    co_return;
  }
  selectObj->SetActive(true);
  co_await engine::Seconds(0.1f);
  const float from = selectObj->transform().position().y, to = rewardRows[tier]->transform().position().y;
  for (float e = 0; selectObj;) {
    e += engine::Time::deltaTime();
    const engine::Vector3 p = selectObj->transform().position();
    selectObj->transform().SetPosition({p.x, from + (to - from) * engine::Evaluate(engine::Ease::InCubic, e / 0.65f), p.z});
    if (e >= 0.65f) break;
    co_await engine::NextFrame();
  }
  if (auto* ani = selectObj ? selectObj->GetComponent<engine::Animation>() : nullptr) ani->Play("CurrentReward");
  SetScrollable(true);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeRanking>("UIPopupChallengeRanking").Inherits<UIPopupBase>());

}  // namespace cardstead
