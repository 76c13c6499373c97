/*
 * Fills the nine rows of the record sheet and animates their numbers. OnAwake binds the labels and
 * starts NumberProc, which has MakeRows turn the player's record into start and final values and
 * then moves the rows between them frame by frame through Show. The rows array is the shared
 * state: Show stores the last drawn number there, and NumberProc compares against it to decide
 * when to tick.
 */
#include "challenge/popups/ui_popup_challenge_statistics.h"

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "ui/child_find.h"
#include "ui/ui_number_format.h"

namespace cardstead {

int UIPopupChallengeStatistics::WinRate(int wins, int plays) {
  // Dividing in float makes zero plays give infinity or NaN, which the next check turns into 0
  // before the cast to int, where such a value would be undefined.
  const float q = static_cast<float>(wins) / static_cast<float>(plays);
  if (!std::isfinite(q)) return 0;
  // Rounds up, so 1 win in 3 plays gives 34 and a single win never shows as 0.
  return std::clamp(static_cast<int>(std::ceil(q * 100.0f)), 0, 100);
}

std::array<UIPopupChallengeStatistics::Row, UIPopupChallengeStatistics::kRows> UIPopupChallengeStatistics::MakeRows(
    const UserChallenge& c, int r) {
  std::array<Row, kRows> out{};
  // The rank counts down to its final: a best rank of 5 with r = 10 starts at 185. Rank 0 means no
  // record and shows a dash.
  out[0] = {static_cast<double>(c.topRanking + r + 170), static_cast<double>(c.topRanking), c.topRanking == 0, false, true};
  out[1] = {0, static_cast<double>(c.bestWeekGetPoints), c.bestWeekGetPoints == 0};
  out[2] = {0, static_cast<double>(c.totalPoints)};
  out[3] = {0, static_cast<double>(c.totalWeekClear)};
  out[4] = {0, static_cast<double>(c.totalDailyClear)};
  const std::array<std::pair<int, int>, 4> games{{{c.k_totalWinCount, c.k_totalPlayCount}, {c.s_totalWinCount, c.s_totalPlayCount},
                                                  {c.p_totalWinCount, c.p_totalPlayCount}, {c.f_totalWinCount, c.f_totalPlayCount}}};
  for (size_t i = 0; i < games.size(); ++i) {
    const auto [wins, plays] = games[i];
    // Games played without a win show 0%; the dash needs both counts to be zero.
    out[5 + i] = {0, static_cast<double>(WinRate(wins, plays)), wins == 0 && plays == 0, true};
  }
  return out;
}

std::string UIPopupChallengeStatistics::Text(const Row& row, int value) {
  if (row.dash) return "-";
  if (row.rankForm) return "Rank " + FormatN0(value);
  return FormatN0(value) + (row.rate ? "%" : "");
}

void UIPopupChallengeStatistics::OnAwake() {
  BindSheet();
  static const char* kPaths[kRows] = {"ui_bg/Best/BestRank/title/value", "ui_bg/Best/BestPoint/title/value",
                                      "Record/totalPoint/value", "Record/clearweek/value", "Record/cleardaily/value",
                                      "Record/kwinrate/value", "Record/swinrate/value", "Record/pwinrate/value",
                                      "Record/fwinrate/value"};
  engine::Transform* items = scrollObj ? scrollObj->transform().Find("Items") : nullptr;
  for (int i = 0; i < kRows; ++i)
    labels[size_t(i)] = i < 2 ? Child<engine::UILabel>(transform(), kPaths[i])
                              : (items ? Child<engine::UILabel>(*items, kPaths[i]) : nullptr);
  _bestRankAni = Node(transform(), "ui_bg/Best/BestRank/title");
  _bestPointsAni = Node(transform(), "ui_bg/Best/BestPoint/title");
  // The handle is kept so that OnSheetClosing can stop the count.
  _numberProc = StartRoutine(NumberProc());
}

void UIPopupChallengeStatistics::Show(int index, int value) {
  Row& row = rows[size_t(index)];
  row.shown = value;
  if (labels[size_t(index)]) labels[size_t(index)]->SetText(Text(row, value));
}

engine::Routine UIPopupChallengeStatistics::NumberProc() {
  AppManager* app = AppManager::Instance();
  if (!app) co_return;
  // 1.
  rows = MakeRows(app->UserChallenge(), engine::Random::Range(10, 70));
  // Draws the starts, and the dashes once and for all, since the loop below skips dash rows.
  for (int i = 0; i < kRows; ++i) Show(i, static_cast<int>(rows[size_t(i)].start));
  // 2. and 3.
  float p = 0, s = 1;
  while (p <= 1) {
    bool changed = false;
    for (int i = 0; i < kRows; ++i) {
      const Row& row = rows[size_t(i)];
      if (row.dash) continue;
      const double v = (row.final - row.start) * std::clamp(static_cast<double>(p), 0.0, 1.0) + row.start;
      const int shown = static_cast<int>(row.rate ? std::round(v) : std::ceil(v));
      if (shown != row.shown) changed = true;
      Show(i, shown);
    }
    // One tick a frame at most, however many rows changed.
    if (changed) {
      ++ticks;
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CHALLENGE_COUNT, AUDIO_MIXER_CHILD::Effect, 0.3f);
    }
    p += engine::Time::deltaTime() * s;
    // Past 0.95 the speed drops each frame, 1, 0.34, 0.12, 0.04, down to 0.03, so the last
    // twentieth takes over a second and a half.
    if (p >= 0.95f) s = std::max(s * 0.34f, 0.03f);
    co_await engine::NextFrame();
  }
  // 4.
  for (int i = 0; i < kRows; ++i) Show(i, static_cast<int>(rows[size_t(i)].final));
  for (auto [go, dash] : {std::pair{_bestRankAni.get(), rows[0].dash}, {_bestPointsAni.get(), rows[1].dash}})
    if (!dash)
      if (auto* ani = go ? go->GetComponent<engine::Animation>() : nullptr) ani->Play();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeStatistics>("UIPopupChallengeStatistics").Inherits<UIPopupBase>());

}  // namespace cardstead
