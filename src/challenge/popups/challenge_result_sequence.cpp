// The won challenge deal's result sequence: title, win rate, points count and rank change.
#include <algorithm>
#include <cmath>

#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/fx/card_dir_eff.h"
#include "challenge/popups/ui_popup_challenge_result.h"
#include "engine/core/animation.h"
#include "engine/core/easing.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "foundation/challenge_calendar.h"
#include "ui/ui_number_format.h"
#include "engine/core/math.h"

namespace cardstead {

using engine::Mathf::Clamp01;

// The routines below hold plain pointers to the popup's own children: they end with the popup,
// and a tracked reference held in a routine's frame must not be torn down while the popup's
// objects deactivate.
bool UIPopupChallengeResult::Playing(engine::GameObject* go) {
  // A null object, or one without an Animation, counts as not playing, so a wait on it has nothing
  // to hold it.
  auto* ani = go ? go->GetComponent<engine::Animation>() : nullptr;
  return ani && ani->isPlaying();
}

std::string UIPopupChallengeResult::RankValueText(int rank, int total) {
  if (!IsTopForm(rank)) return FormatN0(rank);
  return FormatN0(challenge_calendar::ChallengeRankPercent(rank, total)) + "%";
}

// The answer is the share of the count done per second, as RankCount adds deltaTime times this to
// its progress. A climb of fewer than 2 places gives 10, a tenth of a second; 50 places give 4 - 3
// * 0.5 = 2.5, or 0.4 seconds; from 100 places on it stays at 1, one full second.
float UIPopupChallengeResult::RankCountSpeed(int start, int end) {
  if (start - end < 2) return 10;
  return 4 - 3 * Clamp01(static_cast<float>(start - end) / 100.0f);
}

// The caller picks the form instead of this method testing the rank, so that RankCount can show
// the old rank in the form the new one will have.
void UIPopupChallengeResult::ShowRank(int rank, int total, bool topForm) {
  // With nobody counted the percent has no meaning, so the rank itself is shown.
  const bool top = topForm && total > 0;
  if (shown->typeLabel) shown->typeLabel->SetText(top ? "Top" : "Rank");
  if (shown->rankLabel)
    shown->rankLabel->SetText(top ? FormatN0(challenge_calendar::ChallengeRankPercent(rank, total)) + "%" : FormatN0(rank));
}

// Shows one part and holds the sequence until its clip ends, a tap sets _bgClick, or the object
// goes inactive. The kStep pause that follows is cut short by the same tap, so after a tap the
// remaining parts appear almost at once.
engine::Routine UIPopupChallengeResult::ShowAndWait(engine::GameObject* go) {
  if (!go) co_return;
  engine::GameObject* held = go;
  go->SetActive(true);
  if (auto* ani = go->GetComponent<engine::Animation>()) ani->Play();
  co_await engine::Until(
      [this, held] { return _bgClick || !held || !held->activeInHierarchy() || !Playing(held); });
  for (float t = 0; t < kStep && !_bgClick; t += engine::Time::deltaTime()) co_await engine::NextFrame();
}

// ResultSequence starts this without awaiting it, so the title plays alongside the next steps. If
// the success clip cannot start, the idle clip is not tried either.
engine::Routine UIPopupChallengeResult::TitleRoutine() {
  if (!title) co_return;
  title->SetActive(true);
  auto* ani = title->GetComponent<engine::Animation>();
  if (!ani || !ani->Play("challenge_result_title_success")) co_return;
  while (title && ani->isPlaying()) co_await engine::NextFrame();
  if (title) ani->Play("challenge_result_title_success_idle");
}

// This loop has no end of its own: it runs until the routine kept in effects_ is stopped or the
// popup goes. The mission flag is read once, before the loop; a completed mission shortens the
// pause between bursts from 0.3-1.0 seconds to 0.09-0.3.
engine::Routine UIPopupChallengeResult::CelebrationEffects() {
  const engine::Vector2 screen = engine::UIRoot::screenSize();
  const float w = screen.x * 0.7f, h = screen.y * 0.7f;
  CGGameManager* games = CGGameManager::Existing();
  const bool mission = games && games->currentGame && games->currentGame->playRecordData().missionComplete;
  while (true) {
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
      if (CardDirEff* eff = pools->GetObject<CardDirEff>("CardDirEff_Top", nullptr)) {
        eff->gameObject()->SetActive(true);
        // The offsets are tiny next to screen sizes: a width of 1000 gives w = 700 and an x
        // between -0.7 and 0.7.
        eff->SetPosition({engine::Random::Range(-0.001f * w, 0.001f * w), engine::Random::Range(-0.001f * h, 0.001f * h), 0});
        eff->SetTypeFront();
        const float scale = engine::Random::Range(1.5f, 2.0f);
        eff->transform().SetLocalScale({scale, scale, 1});
      }
    co_await engine::Seconds(engine::Random::Range(0.3f, 1.0f) * (mission ? 0.3f : 1.0f));
  }
}

// Drops the caption from 35 units above its resting place while it fades in over 0.2 seconds;
// halfway, at f = 0.5, it is 17.5 units above. Local x and z are written as 0, so only the
// caption's height is kept from its layout.
engine::Routine UIPopupChallengeResult::CaptionEntrance(engine::GameObject* caption) {
  if (!caption) co_return;
  engine::GameObject* held = caption;
  engine::Transform& t = caption->transform();
  // Has to be read before the loop moves the caption, since both the slide and the final placement
  // are measured from it.
  const float restY = t.localPosition().y;
  auto* widget = caption->GetComponent<engine::UIWidget>();
  caption->SetActive(true);
  for (float e = 0; e < 0.2f && !_bgClick && held; e += engine::Time::deltaTime()) {
    const float f = e / 0.2f;
    t.SetLocalPosition({0, restY + 35 * (1 - f), 0});
    if (widget) widget->SetAlpha(f);
    co_await engine::NextFrame();
  }
  if (!held) co_return;
  // A tap leaves the loop midway, and even a full run stops short of f = 1, so the resting place
  // and full alpha are set here.
  t.SetLocalPosition({0, restY, 0});
  if (widget) widget->SetAlpha(1);
}

// Lays the active widgets out in a row with gaps of 5, then moves the parent left by half the
// row's width. Widths of 60 and 40 bring x to 65 and then 110; without the last gap the row is 105
// wide and the parent goes to x = -52.5.
void UIPopupChallengeResult::CentreWinRate() {
  engine::Transform* parent = winRateLabel ? winRateLabel->transform().parent() : nullptr;
  if (!parent) return;
  float x = 0;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    auto* widget = child->gameObject()->GetComponent<engine::UIWidget>();
    if (!widget || !child->gameObject()->activeSelf()) continue;
    auto* text = dynamic_cast<engine::UILabel*>(widget);
    // A label is measured by its printed text, as its widget box may be wider than the digits and
    // would push the row off centre.
    const float width = text ? text->printedSize().x : widget->localSize().x;
    const engine::Vector3 p = child->localPosition();
    // Left pivots: a child starts where it stands.
    child->SetLocalPosition({x, p.y, p.z});
    x += width + 5;
  }
  const engine::Vector3 p = parent->localPosition();
  parent->SetLocalPosition({-(x - 5) / 2, p.y, p.z});
}

// Counts up to the total in at most one second: with 6 points or more the speed is 1, while 3
// points give a speed of 2 and half a second. A tap or a total of zero skips to the end, where the
// exact total is written.
engine::Routine UIPopupChallengeResult::PointCount() {
  engine::UILabel* label = shown->pointLabel.get();
  const int points = _totalPointValue;
  auto* loop = shown->point ? shown->point->GetComponent<engine::Animation>() : nullptr;
  if (points > 0 && !_bgClick) {
    if (loop) loop->Play();
    const float speed = std::max(6.0f / static_cast<float>(points), 1.0f);
    // Starting at the full interval makes the coin sound play on the first frame; after that it
    // plays at most once every 0.1 seconds, whatever the frame rate.
    float f = 0, sinceSound = 0.1f;
    while (f < 1 && !_bgClick) {
      if (sinceSound >= 0.1f) {
        if (SoundManager* sound = SoundManager::Instance())
          sound->PlayOneShot(EFFECT::RESULT_COIN, AUDIO_MIXER_CHILD::Effect, 1);
        sinceSound = 0;
      }
      if (label) label->SetText(FormatN0(static_cast<int>(std::ceil(Clamp01(f) * static_cast<float>(points)))));
      co_await engine::NextFrame();
      const float dt = engine::Time::deltaTime();
      f += dt * speed;
      sinceSound += dt;
    }
  }
  if (loop) loop->Stop();
  if (label) {
    label->transform().SetLocalScale({1, 1, 1});
    label->SetText(FormatN0(points));
  }
}

// Brings the point label and icon back to scale 1 in a quarter of a second. Each frame blends from
// the current scale, not from the one at the start, so the gap closes faster than linearly: at t =
// 0.5 half of what is then left is removed.
engine::Routine UIPopupChallengeResult::ScaleBack() {
  engine::Transform* label = shown->pointLabel ? &shown->pointLabel->transform() : nullptr;
  engine::Transform* icon = shown->pointIcon ? &shown->pointIcon->transform() : nullptr;
  engine::Transform* const both[2] = {label, icon};
  for (float t = 0; t <= 1; t += 4 * engine::Time::deltaTime()) {
    for (engine::Transform* tr : both) {
      if (!tr) continue;
      const engine::Vector3 s = tr->localScale();
      const float k = Clamp01(t);
      tr->SetLocalScale({s.x + k * (1 - s.x), s.y + k * (1 - s.y), s.z});
    }
    co_await engine::NextFrame();
  }
  for (engine::Transform* tr : both)
    if (tr) tr->SetLocalScale({1, 1, 1});
}

// Counts from the old rank to the new one, where a smaller number is better, and then fills in the
// gain. From 120 to 100, the midpoint shows 110. If there was a rank before, it is held for half a
// second first.
engine::Routine UIPopupChallengeResult::RankCount(int start, int end, int total) {
  if (shown->rank) shown->rank->SetActive(true);
  if (rankBefore_ > 0) {
    ShowRank(start, total, IsTopForm(end));
    co_await engine::Seconds(0.5f);
  }
  const float speed = RankCountSpeed(start, end);
  for (float f = 0; f < 1;) {
    const int rank = static_cast<int>(std::ceil(static_cast<float>(start) + Clamp01(f) * static_cast<float>(end - start)));
    // Each passing rank is shown in its own form, so the text may change from a rank to a percent
    // during the count.
    ShowRank(rank, total, IsTopForm(rank));
    co_await engine::NextFrame();
    f += engine::Time::deltaTime() * speed;
  }
  ShowRank(end, total, IsTopForm(end));
  if (shown->upLabel) {
    // The gain uses the unit of the final rank: a difference in percent points for the top form,
    // otherwise places, so 120 to 100 gives 20. With nobody counted it falls back to places, as
    // ShowRank does.
    const int up = IsTopForm(end) && total > 0
                       ? challenge_calendar::ChallengeRankPercent(start, total) - challenge_calendar::ChallengeRankPercent(end, total)
                       : start - end;
    shown->upLabel->SetText(FormatN0(up) + (IsTopForm(end) && total > 0 ? "%" : ""));
  }
}

// Swings the object between the fixed local heights 20 and -5, a quarter of a second each way,
// slowing as it rises and speeding up as it falls. Each leg starts from the current height, so the
// first one joins smoothly from the layout position. It is started without being awaited, because
// it does not finish by itself.
engine::Routine UIPopupChallengeResult::Bounce(engine::GameObject* go) {
  engine::GameObject* held = go;
  while (held) {
    // Plain indexes: a temporary list held across a suspension would not outlive it.
    for (int leg = 0; leg < 2; ++leg) {
      const float to = leg == 0 ? 20.0f : -5.0f;
      const engine::Ease ease = leg == 0 ? engine::Ease::OutQuad : engine::Ease::InQuad;
      const float from = held ? held->transform().localPosition().y : 0;
      for (float e = 0; held;) {
        e += engine::Time::deltaTime();
        engine::Transform& t = held->transform();
        const engine::Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, from + (to - from) * engine::Evaluate(ease, e / 0.25f), p.z});
        if (e >= 0.25f) break;
        co_await engine::NextFrame();
      }
      co_await engine::NextFrame();
    }
  }
}

// Runs the whole presentation in order; awaited steps hold up the next one, the others overlap
// with it. A tap does not abort the sequence but shortens the steps that test _bgClick, so the
// final values and the button still appear. Closing is allowed once isCanClose is set on the last
// line.
engine::Routine UIPopupChallengeResult::ResultSequence() {
  const float d = kStep;
  // 1.
  for (engine::GameObject* go : {title.get(), winRate.get(), shown->rewardCaption.get(), buttonObj.get()})
    if (go) go->SetActive(false);
  if (shown->pointLabel) shown->pointLabel->gameObject()->SetActive(false);
  co_await engine::Seconds(d);
  // 2.
  StartRoutine(TitleRoutine());
  co_await engine::Seconds(0.5f);
  // 3.
  effects_ = StartRoutine(CelebrationEffects());
  if (winRate) {
    winRate->SetActive(true);
    if (auto* ani = winRate->GetComponent<engine::Animation>()) ani->Play();
  }
  co_await engine::NextFrame();
  // 4.
  CentreWinRate();
  co_await engine::Seconds(d);
  // 5.
  co_await StartRoutine(ShowAndWait(shown->pointBack.get()));
  // 6.
  co_await StartRoutine(CaptionEntrance(shown->rewardCaption.get()));
  if (!_bgClick) co_await engine::Seconds(d);
  // 7.
  co_await StartRoutine(ShowAndWait(shown->pointLabel ? shown->pointLabel->gameObject() : nullptr));
  // 8.
  co_await StartRoutine(PointCount());
  co_await engine::Seconds(d);
  // 9.
  StartRoutine(ScaleBack());
  // The rank steps need both a rank update and the rankUp layout in `shown`; otherwise the button
  // follows the points directly.
  if (!upCompare.isUpdateExist || shown != &rankUp) {
    // 10.
    co_await StartRoutine(ShowAndWait(buttonObj.get()));
  } else {
    // 11.
    co_await StartRoutine(CaptionEntrance(shown->rankCaption.get()));
    if (!_bgClick) co_await engine::Seconds(d);
    co_await StartRoutine(RankCount(upCompare.currentRank, upCompare.updateRank, upCompare.totalCount));
    // 12.
    if (auto* ani = shown->rank ? shown->rank->GetComponent<engine::Animation>() : nullptr) {
      if (ani->Play(_rankAniNames[1])) co_await engine::Until([ani] { return !ani->isPlaying(); });
    }
    // 13.
    if (shown->upMark) {
      shown->upMark->SetActive(true);
      StartRoutine(Bounce(shown->upMark.get()));
    }
    co_await engine::Seconds(0.05f);
    if (shown->upLabel) {
      shown->upLabel->gameObject()->SetActive(true);
      StartRoutine(Bounce(shown->upLabel->gameObject()));
    }
    co_await engine::Seconds(d);
    co_await StartRoutine(ShowAndWait(buttonObj.get()));
  }
  // 14.
  if (_bgClick) {
    // After a tap the results have rushed past, so closing is held back for another 1.5 seconds.
    // Without one, _bgClick is set here and closing is allowed at once.
    co_await engine::Seconds(1.5f);
  } else {
    _bgClick = true;
  }
  isCanClose = true;
}

}  // namespace cardstead
