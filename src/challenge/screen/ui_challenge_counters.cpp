// The challenge screen's counters: wallet, stars, the round's points and rank, the item counts,
// and the point icons that fly into the wallet.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "challenge/screen/challenge_screen_text.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "foundation/challenge_calendar.h"
#include "ui/ui_flying_object.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

// Keeps the challenge screen's number labels in step with the stored wallet, stars, rank and item
// counts. Each counter has a last shown value (prePoint, preStar and so on) from which its next
// animated count starts, and CountTo runs that animation frame by frame. Item counters stop their
// previous routine before setting or animating a value, so two counts never write the same item
// label. Flying icons raise the point label step by step as they land, and the rank label
// alternates between two texts through its own routine.
void PlayIcon(engine::UISprite* icon) {
  if (!icon) return;
  if (auto* ani = icon->gameObject()->GetComponent<engine::Animation>()) ani->Play();
}

int Wallet() {
  AppManager* app = AppManager::Instance();
  return app ? app->UserChallenge().challengePoint : 0;
}

int Stars() {
  AppManager* app = AppManager::Instance();
  return app ? app->UserItem().star : 0;
}

}  // namespace

void UIChallenge::SetCount(engine::UILabel* label, int value) {
  if (label) label->SetText(FormatN0(value));
}

// Counts a label from `from` to `to`; progress grows by the frame time times speed. With store,
// every shown value is kept in *shown as it goes; otherwise only the end is.
engine::Routine UIChallenge::CountTo(engine::UILabel* label, int* shown, int from, int to, float speed, bool store) {
  // The count spans many frames, so the label is held by a Ref and tested before each write.
  engine::Ref<engine::UILabel> held(label);
  float progress = 0;
  while (progress < 1) {
    // Speed is the inverse of the duration: 8 takes an eighth of a second and 5 a fifth, whatever
    // the distance. For 100 to 200 at speed 5, a first frame of 0.02 s gives progress 0.1 and
    // shows 110.
    progress = std::min(1.0f, progress + engine::Time::deltaTime() * speed);
    const int value = static_cast<int>(from + (to - from) * progress);
    if (held) held->SetText(FormatN0(value));
    // Storing on the way lets an interrupted count resume from the number on screen. Without it, a
    // stopped count leaves *shown at its old start, and the next one begins there again.
    if (store) *shown = value;
    co_await engine::NextFrame();
  }
  // Written once more from the integer, since float arithmetic is exact for whole numbers only up
  // to 16,777,216.
  if (held) held->SetText(FormatN0(to));
  *shown = to;
}

void UIChallenge::RefreshPoint(bool isLerp, float speed) {
  pointProc.Stop();
  const int wallet = Wallet();
  if (!isLerp) {
    // The assignment sits in the argument, so prePoint is updated even when the label is missing.
    SetCount(pointLabel.get(), prePoint = wallet);
    return;
  }
  pointProc = StartRoutine(CountTo(pointLabel.get(), &prePoint, prePoint, wallet, speed, false));
}

void UIChallenge::RefreshStar(bool isLerp) {
  ++refreshStarCount;
  starProc.Stop();
  const int stars = Stars();
  if (!isLerp) {
    SetCount(starLabel.get(), preStar = stars);
    return;
  }
  starProc = StartRoutine(CountTo(starLabel.get(), &preStar, preStar, stars, 8, false));
}

void UIChallenge::OnChangePointCount(int finalPoint, bool is_lerp) {
  _pointProc.Stop();
  if (!is_lerp) {
    SetCount(pointLabel.get(), prePoint = finalPoint);
    return;
  }
  _pointProc = StartRoutine(CountTo(pointLabel.get(), &prePoint, prePoint, finalPoint, 5, true));
}

void UIChallenge::PlayEffectPoint() { PlayIcon(pointIcon.get()); }
void UIChallenge::PlayEffectMagic() { PlayIcon(magicIcon.get()); }
void UIChallenge::PlayEffectUndo() { PlayIcon(undoIcon.get()); }
void UIChallenge::PlayEffectHint() { PlayIcon(hintIcon.get()); }

int UIChallenge::FlyingPointTween(engine::Vector3 start, engine::Transform* parent, std::function<void()> onComplete) {
  struct Flight {
    int prev, final, n, arrived = 0;
    std::function<void()> onComplete;
  };
  // The flight covers the gap between the amount on screen and the wallet, so the points must
  // already be in the wallet while prePoint still holds the old amount.
  const int prev = prePoint, final = Wallet();
  const int n = challenge_text::FlyIconCount(prev, final);
  // Shared by all the icons' callbacks, which outlive this call; the arrival count has to be
  // common to them.
  auto flight = std::make_shared<Flight>(Flight{prev, final, n, 0, std::move(onComplete)});
  engine::Ref<UIChallenge> self(this);
  auto arrive = [self, flight](CFlyingObject* landed) {
    if (!self) return;
    // The landed icon leaves the list before it returns to the pool; entries whose object is gone
    // are dropped as well.
    std::erase_if(self->flyingList, [landed](const auto& r) { return !r || r.get() == landed; });
    if (landed)
      if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(landed);
    self->PlayEffectPoint();
    ++flight->arrived;
    if (flight->arrived < flight->n) {
      // Each landing but the last shows a proportional share: from 100 to 200 with 4 icons the
      // targets are 125, 150 and 175, and the last landing sets 200. The 64-bit product keeps a
      // large gain times the arrival count from overflowing.
      const int64_t step = int64_t{flight->final - flight->prev} * flight->arrived / flight->n;
      // Landings can come faster than a count finishes; this count stores as it goes, so the next
      // one carries on from the number shown.
      self->OnChangePointCount(static_cast<int>(flight->prev + step), true);
      return;
    }
    self->OnChangePointCount(flight->final, true);
    if (flight->onComplete) flight->onComplete();
  };
  const engine::Vector3 target = pointIcon ? pointIcon->transform().position() : transform().position();
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  for (int i = 0; i < n; ++i) {
    CFlyingObject* fly = pool ? pool->GetObject<CFlyingObject>(parent ? parent : &transform()) : nullptr;
    if (!fly) {
      // An icon that cannot be obtained counts as landed at once, so the total still reaches n and
      // onComplete still runs.
      arrive(nullptr);
      continue;
    }
    flyingList.emplace_back(fly);
    fly->Flying(start, target, "icon_point", Dimension(70, 70), Dimension(30, 30), 0.1f * static_cast<float>(i), arrive,
                false, true, 0.5f, parent != nullptr);
  }
  return n;
}

void UIChallenge::TopBtnParentChange(engine::Transform* parent, bool /*eventCoin*/) {
  // A null parent brings the counters home, to the top bar or to the screen itself when there is
  // no bar.
  engine::Transform* home = top ? &top->transform() : &transform();
  for (engine::GameObject* counter : {pointObj.get(), starObj.get()})
    if (counter) counter->transform().SetParent(parent ? parent : home, true);
}

void UIChallenge::ItemObjParentChange(engine::Transform* parent) {
  engine::Transform* home = top ? &top->transform() : &transform();
  if (itemObj) itemObj->transform().SetParent(parent ? parent : home, true);
}

void UIChallenge::SetTopInfo(bool isRefreshPoint) {
  UserChallenge* record = Challenge();
  const CChallengeData* round = record ? record->GetCurrentChallengeData() : nullptr;
  const int rank = round ? round->myRank : 0, percent = round ? round->GetMyRankPercent() : 0;
  if (topPointLabel) topPointLabel->SetText(FormatN0(round ? round->TotalGetPoint() : 0));
  if (isRefreshPoint) {
    SetCount(pointLabel.get(), prePoint = Wallet());
    if (rankLabel) rankLabel->SetText(challenge_text::RankLabel(rank, percent));
    // A full refresh takes the stored rank in either direction and makes it the base for later
    // comparisons.
    preRank = rank;
  } else if (rank >= preRank) {
    // An improved rank keeps showing until the board confirms it on the next opening.
    if (rankLabel) rankLabel->SetText(challenge_text::RankLabel(rank, percent));
    // Lower numbers are better ranks: with 50 shown, a new 60 is displayed and kept, while a new
    // 40 leaves both the label and preRank at 50.
    preRank = rank;
  }
  SetCount(starLabel.get(), preStar = Stars());
  ChangeRankLabel();
}

void UIChallenge::ChangeRankLabel() {
  if (!_isOnChallenge) return;
  rankChanger.Stop();
  UserChallenge* record = Challenge();
  const CChallengeData* round = record ? record->GetCurrentChallengeData() : nullptr;
  const int percent = round ? round->GetMyRankPercent() : 0;
  // Only a top 1 to 10 percent place alternates. Having no round gives 0 and so leaves the label
  // still, as does 11 or more.
  if (percent >= 1 && percent <= 10) rankChanger = StartRoutine(RankChanger());
}

engine::Routine UIChallenge::RankChanger() {
  if (!rankLabel) co_return;
  // The label's own alpha is the full level for both fades, so it is taken before the first one
  // changes it.
  const engine::Color colour = rankLabel->color;
  while (_isOnChallenge) {
    co_await engine::Seconds(3);
    // The screen may have closed or lost its label during the wait, so both are tested again
    // before the fade.
    if (!_isOnChallenge || !rankLabel) break;
    for (float t = 0; t < 0.2f; t += engine::Time::deltaTime()) {
      rankLabel->SetAlpha(colour.a * (1 - t / 0.2f));
      co_await engine::NextFrame();
    }
    // The loop stops before t gives exactly zero, so the end value is set here, and the text
    // changes while invisible.
    rankLabel->SetAlpha(0);
    // Rank and percent are read afresh at every swap, so a change in the round appears without
    // restarting the routine.
    UserChallenge* record = Challenge();
    const CChallengeData* round = record ? record->GetCurrentChallengeData() : nullptr;
    const int rank = round ? round->myRank : 0, percent = round ? round->GetMyRankPercent() : 0;
    // The current text decides which form comes next, so no separate flag is kept.
    const bool wasRank = rankLabel->text().find("Rank") != std::string::npos;
    rankLabel->SetText(wasRank ? challenge_text::TopFormat(percent) : challenge_text::RankFormat(rank));
    for (float t = 0; t < 0.2f; t += engine::Time::deltaTime()) {
      rankLabel->SetAlpha(colour.a * t / 0.2f);
      co_await engine::NextFrame();
    }
    rankLabel->SetAlpha(colour.a);
  }
}

void UIChallenge::OnChangeMagicCount(int finalMagic, bool is_event) {
  magicProc.Stop();
  if (!is_event) SetCount(magicLabel.get(), preMagic = finalMagic);
  else magicProc = StartRoutine(CountTo(magicLabel.get(), &preMagic, preMagic, finalMagic, 5, true));
}
void UIChallenge::OnChangeUndoCount(int finalUndo, bool is_event) {
  undoProc.Stop();
  if (!is_event) SetCount(undoLabel.get(), preUndo = finalUndo);
  else undoProc = StartRoutine(CountTo(undoLabel.get(), &preUndo, preUndo, finalUndo, 5, true));
}
void UIChallenge::OnChangeHintCount(int finalHint, bool is_event) {
  hintProc.Stop();
  if (!is_event) SetCount(hintLabel.get(), preHint = finalHint);
  else hintProc = StartRoutine(CountTo(hintLabel.get(), &preHint, preHint, finalHint, 5, true));
}

void UIChallenge::SwitchItemObj(bool value, bool lerp, float delay) {
  if (!itemObj) return;
  auto setAlpha = [obj = engine::Ref<engine::GameObject>(itemObj)](float a) {
    if (!obj) return;
    for (engine::UIWidget* w : obj->GetComponentsInChildren<engine::UIWidget>(true)) w->SetAlpha(a);
  };
  // Stopped first, or a fade still waiting from an earlier hide would blank the counts after they
  // are shown again.
  itemObjOffProc.Stop();
  // A fading hide also starts from full alpha, which stays during the delay.
  if (value || lerp) setAlpha(1);
  if (value) return;
  if (!lerp) {
    setAlpha(0);
    return;
  }
  // The lambda is a temporary that is gone once the routine suspends, so the wait and the setter
  // are passed as parameters, which live in the coroutine's frame, and not as captures.
  itemObjOffProc = StartRoutine([](float wait, std::function<void(float)> set) -> engine::Routine {
    co_await engine::Seconds(wait);
    const float fade = 1.0f / 3.0f;
    for (float t = 0; t < fade; t += engine::Time::deltaTime()) {
      set(1 - t / fade);
      co_await engine::NextFrame();
    }
    set(0);
  }(delay, setAlpha));
}

}  // namespace cardstead
