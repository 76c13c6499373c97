/*
 * Fills the statistics page from the player's records. Bind looks up the widgets once by path and
 * keeps them in arrays, and Fill writes grades, marks, gauges and numbers into those arrays by
 * index. Bind therefore has to run first, and the order of the path tables has to match the order
 * in which Fill writes. Widgets that were not found stay null and are skipped. SetGauge also moves
 * a pointer along an arc over the game's card.
 */
#include "lobby/setting/statistics_view.h"

#include <cmath>
#include <cstdio>

#include "app/app_manager.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

// Accepts a null root, so lookups can be chained and one missing parent simply makes everything
// beneath it null.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
  engine::Transform* t = root ? root->transform().Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject* root, const std::string& path) {
  engine::GameObject* go = Child(root, path);
  return go ? go->GetComponent<T>() : nullptr;
}

// Shares its order with kSectionNames, and Fill casts the same index to GAME_MODE, so all three
// must agree.
constexpr const char* kGameLetter[StatisticsView::kGames] = {"k", "s", "p", "f"};
// Indexed by the numeric value of Grade; the entries must keep the enum's order.
constexpr const char* kGradeKeys[] = {"bronze", "silver", "gold", "platinum", "diamond", "kingofcard", "ace"};

// The level label is searched under labelRoot, or under the card itself when that is null.
StatisticsView::Card BindCard(engine::GameObject* card, engine::GameObject* labelRoot) {
  StatisticsView::Card c;
  if (!card) return c;
  c.card = card->GetComponent<engine::UISprite>();
  c.effObj = Child(card, "effObj");
  c.levelBg = ChildComponent<engine::UISprite>(card, "level_bg");
  c.logo = ChildComponent<engine::UISprite>(card, "logo");
  c.level = ChildComponent<engine::UILabel>(labelRoot ? labelRoot : card, "Label");
  return c;
}

void ShowCard(const StatisticsView::Card& c, const GradeInfo& info, int game) {
  // Sprite names count from 1 while grades count from 0: grade 0 of the first game shows "bg_1",
  // "level_1" and "k_1".
  const int n = static_cast<int>(info.grade) + 1;
  if (c.card) c.card->SetSprite("bg_" + std::to_string(n));
  if (c.levelBg) c.levelBg->SetSprite("level_" + std::to_string(n));
  if (c.logo) c.logo->SetSprite(std::string(kGameLetter[game]) + "_" + std::to_string(n));
  if (c.level) c.level->SetText(std::to_string(info.level));
  if (c.effObj) c.effObj->SetActive(info.grade == Grade::KINGOFCARD || info.grade == Grade::ACE);
}

void SetValue(const engine::Ref<engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Fill addresses these by position, from _totals[0] for the win rate to _totals[6] for attendance.
// Moving an entry puts its number under another label.
const std::array<const char*, 7> StatisticsView::kTotalValues = {
    "WinRate/value",  "BestWinsinarow/value", "TotalGameCount/value",    "TotalWinGameCount/value",
    "TotalCoin/value", "TotalTime/value",     "ContinueAttendence/value"};
// The same holds here: entry k is the label that Fill writes as v[k], from 0 to 10.
const std::array<const char*, 11> StatisticsView::kSectionValues = {
    "Bg/WinRate/value",       "Bg/BestWinsinarow/value", "Bg/CurrentWinsinarow/value", "Bg/TotalGameCount/value",
    "Bg/TotalWinGameCount/value", "Bg/TotalGetCoin/value", "Bg/TotalPlayTime/value",     "Bg/BestWinTime/value",
    "Bg/AvgWinTime/value",    "Bg/HardModePlay/value",   "Bg/MasterModePlay/value"};
const std::array<const char*, StatisticsView::kGames> StatisticsView::kSectionNames = {"KlonDike", "Spider", "Pyramid",
                                                                                      "Freecell"};

std::string StatisticsView::RateText(float rate, int games) {
  // No games means no rate, which is shown as a dash and not as 0.0%.
  if (games <= 0) return "-";
  // Rounding comes before the split so that a carry reaches the whole part: 99.96 becomes 100.0,
  // not 99 and ten tenths.
  const double rounded = std::round(static_cast<double>(rate) * 10.0) / 10.0;
  const auto whole = static_cast<int64_t>(rounded);
  // Taking 33 from 33.3 leaves slightly less than 0.3, so a plain cast would give 2; lround gives
  // 3.
  const int tenth = static_cast<int>(std::lround((rounded - static_cast<double>(whole)) * 10.0));
  // The culture's decimal mark is the one its grouping does not use.
  const std::string grouped = FormatN0(1000);
  // "1,000" contains a comma, so the mark is a point. "1.000" or a grouping by spaces gives a
  // comma.
  const char mark = grouped.find(',') != std::string::npos ? '.' : ',';
  return FormatN0(whole) + mark + std::to_string(tenth) + "%";
}

void StatisticsView::Bind(engine::GameObject* scroll, Layout screenLayout) {
  layout = screenLayout;
  if (!scroll) return;
  _scrollView = scroll->GetComponent<engine::UIScrollView>();
  _grade = Child(scroll, "Grade");
  _levelTr = Child(_grade.get(), "Level");
  _descBtn = Child(_grade.get(), "Level/desc");
  for (int i = 0; i < kGames; ++i) {
    const std::string base = "Cards/" + std::to_string(i);
    _gradeCards[i] = BindCard(Child(_grade.get(), base + "/card"), nullptr);
    _gradeLabels[i] = ChildComponent<engine::UILabel>(_grade.get(), base + "/grade");
    // For game 1 and mark 2 the path is "Cards/1/grade/2/out".
    for (int j = 0; j < kMarks; ++j) _gradeSprs[i][j] = Child(_grade.get(), base + "/grade/" + std::to_string(j) + "/out");
  }
  engine::GameObject* total = Child(scroll, "Total");
  for (size_t k = 0; k < kTotalValues.size(); ++k) _totals[k] = ChildComponent<engine::UILabel>(total, kTotalValues[k]);
  for (int i = 0; i < kGames; ++i) {
    engine::GameObject* section = Child(scroll, kSectionNames[i]);
    Section& s = _gameTrs[i];
    s.card = BindCard(Child(section, "Bg/Card"), nullptr);
    s.gauge = ChildComponent<engine::UISprite>(section, "Bg/GaugeBg/GaugeFore");
    // The pointer and guide paths come from the layout, so one Bind serves screens whose nodes are
    // named differently.
    s.pointTr = Child(section, layout.point);
    s.gaugeTempTr = Child(section, layout.guide);
    for (size_t k = 0; k < kSectionValues.size(); ++k) s.values[k] = ChildComponent<engine::UILabel>(section, kSectionValues[k]);
  }
}

void StatisticsView::Fill(AppManager& app) {
  const UserGrade& grade = app.UserGrade();
  DataManager* tables = DataManager::Instance();
  const PlayRecords play = app.Play();
  const auto text = [](const char* key) { return FoundationTables::GameText().TextOrKey(key); };
  for (int i = 0; i < kGames; ++i) {
    const auto mode = static_cast<GAME_MODE>(i);
    // Without the data tables the grade info comes from the player's own record.
    const GradeInfo info = tables ? tables->GetGradeInfo(grade.GetLevelId(mode)) : grade.GetGradeInfo(mode);
    const int g = static_cast<int>(info.grade);
    // A grade outside the seven keys falls back to the first one, which keeps the array index in
    // range.
    if (_gradeLabels[i]) _gradeLabels[i]->SetText(text(kGradeKeys[g >= 0 && g < 7 ? g : 0]));
    ShowCard(_gradeCards[i], info, i);
    ShowCard(_gameTrs[i].card, info, i);
    for (int j = 0; j < kMarks; ++j)
      if (_gradeSprs[i][j]) _gradeSprs[i][j]->SetActive(MarkShown(j, info.level));
    // 150 of 200 points fill 0.75. A requirement of zero or less would divide badly, so the gauge
    // is shown full.
    const float fill = info.requireExpForNextLevel > 0
                           ? static_cast<float>(grade.GetExp(mode)) / static_cast<float>(info.requireExpForNextLevel)
                           : 1.0f;
    SetGauge(_gameTrs[i], fill);

    const auto& v = _gameTrs[i].values;
    SetValue(v[0], RateText(play.GetRate(mode), play.GetTotalGame(mode)));
    SetValue(v[1], FormatN0(play.GetBestWinningStreak(mode)));
    SetValue(v[2], FormatN0(play.GetCurrentWinningStreak(mode)));
    SetValue(v[3], FormatN0(play.GetTotalGame(mode)));
    SetValue(v[4], FormatN0(play.GetTotalWinGame(mode)));
    SetValue(v[5], FormatN0(play.GetTotalGetCoin(mode)));
    SetValue(v[6], play.GetTotalGameTime(mode));
    SetValue(v[7], play.GetBestGameTime(mode));
    SetValue(v[8], play.GetAvgGameTime(mode));
    SetValue(v[9], FormatN0(play.GetHardmodePlay(mode)));
    SetValue(v[10], FormatN0(play.GetMastermodePlay(mode)));
  }
  int games = 0, wins = 0, coins = 0, bestStreaks = 0;
  for (int i = 0; i < kGames; ++i) {
    const auto mode = static_cast<GAME_MODE>(i);
    games += play.GetTotalGame(mode);
    wins += play.GetTotalWinGame(mode);
    coins += play.GetTotalGetCoin(mode);
    bestStreaks += play.GetBestWinningStreak(mode);
  }
  // The overall rate comes from the summed counts, so a game played more often weighs more: 1 win
  // in 3 games gives "33.3%".
  SetValue(_totals[0], RateText(games > 0 ? static_cast<float>(wins) / static_cast<float>(games) * 100.0f : 0.0f, games));
  SetValue(_totals[1], FormatN0(bestStreaks));
  SetValue(_totals[2], FormatN0(games));
  SetValue(_totals[3], FormatN0(wins));
  SetValue(_totals[4], FormatN0(coins));
  SetValue(_totals[5], play.GetTotalGameTime(GAME_MODE::NONE));
  SetValue(_totals[6], FormatN0(app.UserAttendance().continueAttendMax));
}

void StatisticsView::SetGauge(Section& section, float amount) const {
  float f = amount;
  if (section.gauge) {
    section.gauge->fillAmount = engine::Mathf::Clamp01(amount);
    // The pointer follows the value the gauge actually holds. Without a gauge sprite the clamped
    // amount is used, so the pointer still moves.
    f = section.gauge->fillAmount;
  } else {
    f = engine::Mathf::Clamp01(amount);
  }
  engine::GameObject* guide = section.gaugeTempTr.get();
  engine::GameObject* point = section.pointTr.get();
  engine::UISprite* card = section.card.card.get();
  if (!guide || !point || !card) return;
  // The guide is put back to its rest position before the arm is measured. Otherwise each new call
  // would add its swing to the previous one.
  guide->transform().SetLocalPosition(layout.tempTrPos);
  // The guide swings over the card from its left end (0) through the top (0.5) to the right (1).
  const engine::Vector3 centre = card->transform().position();
  const engine::Vector3 arm = guide->transform().position() - centre;
  // Fill 0 turns the arm by +90 degrees, 0.5 by none and 1 by -90, so 0.75 leans 45 degrees to the
  // right of the rest position.
  const float radians = -(f * 180.0f - 90.0f) * 3.14159265358979f / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  // A plain rotation in x and y around the card's centre; the depth offset is kept.
  guide->transform().SetPosition({centre.x + arm.x * c - arm.y * s, centre.y + arm.x * s + arm.y * c, centre.z + arm.z});
  // Copied in world space because the two nodes may have different parents; the nudge below is
  // then made in the pointer's own local space.
  point->transform().SetPosition(guide->transform().position());
  engine::Vector3 p = point->transform().localPosition();
  // The popup shifts x from +2 at empty to -2 at full and lifts y by 2. The other layout shifts x
  // from -3 to +5 and lifts y by 6.5 at both ends and by nothing in the middle.
  if (layout.popupNudge) {
    p.x += 2 - 4 * f;
    p.y += 2;
  } else {
    p.x += 8 * f - 3;
    p.y += 13 * std::fabs(0.5f - f);
  }
  point->transform().SetLocalPosition(p);
}

}  // namespace cardstead
