// Last week's reward popup: the counting of its three pages, the graph marker and the highlight.
#include <algorithm>
#include <cmath>

#include "app/sound/sound_manager.h"
#include "challenge/popups/ui_popup_challenge_reward.h"
#include "engine/core/animation.h"
#include "engine/core/easing.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/challenge_calendar.h"
#include "ui/ui_number_format.h"
#include "engine/core/math.h"

namespace cardstead {

using engine::Mathf::Clamp01;
namespace {

// Works in both directions, and clamping f keeps an overshoot at the end value. From 0 to 10 at f
// = 0.25 it rounds 2.5 up to 3; from 100 to 40 at f = 0.5 it gives 70.
int Shown(int start, int end, float f) {
  return static_cast<int>(std::ceil(static_cast<float>(start) + Clamp01(f) * static_cast<float>(end - start)));
}
void Tick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CHALLENGE_COUNT, AUDIO_MIXER_CHILD::Effect, 0.3f);
}
// Answers false if there is nothing to play or the clip did not start, which lets callers skip the
// wait for its end.
bool Play(engine::GameObject* go, const char* clip = nullptr) {
  auto* ani = go ? go->GetComponent<engine::Animation>() : nullptr;
  return ani && (clip ? ani->Play(clip) : ani->Play());
}

// One count: each value from its start to its end, written by `show` each frame; the tick plays
// in frames where a shown value changed.
struct Count {
  int start, end;
  std::function<void(int)> show;
  // -1 means nothing has been shown yet, so the first value is written without a tick; the
  // callers' counts do not go below zero.
  int last = -1;
};

// All counts share one progress value, so they finish together however far apart their ranges are.
// The list is taken by value and lives in the routine's frame across the suspensions. The loop
// ends once f passes 1, and the exact end values are written after it.
engine::Routine RunCounts(std::vector<Count> counts) {
  float f = 0, speed = 1;
  while (f <= 1) {
    bool changed = false;
    for (Count& c : counts) {
      const int v = Shown(c.start, c.end, f);
      if (v != c.last) {
        if (c.last != -1) changed = true;
        c.last = v;
      }
      c.show(v);
    }
    if (changed) Tick();
    co_await engine::NextFrame();
    const float dt = engine::Time::deltaTime();
    speed = UIPopupChallengeReward::NextCountSpeed(f, speed, dt);
    f += dt * speed;
  }
  for (Count& c : counts) c.show(c.end);
}

}  // namespace

// Brakes the end of a count: once the next step would reach 0.95, the speed falls to 34% on each
// such frame, from 1 to 0.34, 0.1156 and 0.0393, then rests at 0.03. The floor keeps the count
// moving; at that speed the last 0.05 takes about 1.7 seconds.
float UIPopupChallengeReward::NextCountSpeed(float f, float speed, float dt) {
  if (f + dt * speed >= 0.95f) return std::max(speed * 0.34f, 0.03f);
  return speed;
}

// Moves only the world height, starting slowly and gathering speed; x and z are read again each
// frame. `seconds` is a divisor and must be above zero.
engine::Routine UIPopupChallengeReward::MoveWorldY(engine::GameObject* go, float y, float seconds) {
  if (!go) co_return;
  engine::GameObject* held = go;
  const float from = go->transform().position().y;
  for (float e = 0; held;) {
    e += engine::Time::deltaTime();
    const engine::Vector3 p = held->transform().position();
    held->transform().SetPosition({p.x, from + (y - from) * engine::Evaluate(engine::Ease::InCubic, e / seconds), p.z});
    if (e >= seconds) break;
    co_await engine::NextFrame();
  }
}

engine::Routine UIPopupChallengeReward::NumProc1() {
  const CChallengeRewardData d = _rewardData;
  engine::UILabel *a = stageClear.get(), *b = specialClear.get(), *c = earnedPoint.get();
  auto put = [](engine::UILabel* l) {
    return [l](int v) {
      if (l) l->SetText(FormatN0(v));
    };
  };
  std::vector<Count> counts;
  counts.push_back({0, std::max(0, d.stageClearCount), put(a)});
  counts.push_back({0, std::max(0, d.specialStageClearCount), put(b)});
  counts.push_back({0, std::max(0, d.totalGetPoint), put(c)});
  co_await StartRoutine(RunCounts(std::move(counts)));
  Play(earnedAni.get());
}

// Fills the ranking page in one of three ways. In rank form the count starts at least 70 places
// behind and runs down to the rank; otherwise it runs from 100 down to the percent; without a rank
// only the points count and the label gets a dash. The marker then moves to its height before the
// tier's bar plays.
engine::Routine UIPopupChallengeReward::NumProc2() {
  const CChallengeRewardData d = _rewardData;
  engine::UILabel *rank = myRanking.get(), *points = myPoint.get();
  std::vector<Count> counts;
  if (d.rank > 0 && IsRankForm(d.rank)) {
    counts.push_back({d.rank + engine::Random::Range(70, 120), d.rank, [rank](int v) {
                        if (rank) rank->SetText(std::to_string(v));
                      }});
  } else if (d.rank > 0) {
    counts.push_back({100, challenge_calendar::ChallengeRankPercent(d.rank, d.totalUser), [rank](int v) {
                        if (rank) rank->SetText(std::to_string(v) + "%");
                      }});
  }
  // Runs for unranked players too, and a negative total is shown as 0.
  counts.push_back({0, std::max(0, d.totalGetPoint), [points](int v) {
                      if (points) points->SetText(FormatN0(v));
                    }});
  co_await StartRoutine(RunCounts(std::move(counts)));
  if (d.rank <= 0 && rank) rank->SetText("-");
  if (Play(rankingAni.get())) {
    engine::GameObject* held = rankingAni.get();
    co_await engine::Until([held] {
      auto* ani = held ? held->GetComponent<engine::Animation>() : nullptr;
      return !ani || !ani->isPlaying();
    });
  }
  if (!marker) co_return;
  marker->SetActive(true);
  co_await StartRoutine(MoveWorldY(marker.get(), myPosYPos, 0.65f));
  Play(bars[size_t(TierIndex(d.rank, d.totalUser))].get());
}

engine::Routine UIPopupChallengeReward::NumProc3() {
  const CChallengeRewardData d = _rewardData;
  engine::UILabel* value = rewardValue.get();
  std::vector<Count> counts;
  counts.push_back({0, std::max(0, d.challengeReward), [value](int v) {
                      if (value) value->SetText(FormatN0(v));
                    }});
  co_await StartRoutine(RunCounts(std::move(counts)));
  if (Play(rewardAni.get())) {
    engine::GameObject* held = rewardAni.get();
    co_await engine::Until([held] {
      auto* ani = held ? held->GetComponent<engine::Animation>() : nullptr;
      return !ani || !ani->isPlaying();
    });
  }
  // Without a highlight there is nothing to move, but the button still has to be unlocked or the
  // reward could not be taken.
  if (!select) {
    canRewardBtnClick = true;
    co_return;
  }
  // The highlight starts level with this row and travels from there to yPos.
  if (rows[7]) {
    const engine::Vector3 p = select->transform().position();
    select->transform().SetPosition({p.x, rows[7]->transform().position().y, p.z});
  }
  select->SetActive(true);
  // Unlocked before the move, so the player need not wait 0.65 seconds for the highlight to
  // arrive.
  canRewardBtnClick = true;
  co_await StartRoutine(MoveWorldY(select.get(), yPos, 0.65f));
  Play(select.get(), "Select");
}

}  // namespace cardstead
