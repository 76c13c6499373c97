/*
 * Plays the result screen from zeroed rows to its last button. ResultProc counts the reward rows
 * through Tally into running coin, star and event coin totals, fills the experience gauge, runs
 * the level-up ceremony if one is due and ends in AlphaProc1. ResultScreenChangeProc slides in the
 * building mission, where MssionObjProc pours the coins into the bar and decides whether doubling
 * is offered. The amounts come ready from the settlement in `s`; these routines display them
 * without paying anything. ValueInit has to run before LayoutAfterSettlement, which overrides some
 * of its positions and icons.
 */
#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/time.h"
#include "foundation/data_manager.h"
#include "ingame/coin_buff.h"
#include "foundation/foundation_tables.h"
#include "foundation/secure_int_prefs.h"
#include "ingame/result/result_build_steps.h"
#include "ingame/result/result_lobby_coins.h"
#include "ingame/result/result_tally.h"
#include "ingame/result/result_widgets.h"
#include "ingame/result/ui_popup_result.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_flying_object.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

using result_widgets::Anim;
using result_widgets::Find;
using result_widgets::SetX;
using result_widgets::Show;

constexpr const char* kExpForm = "[A8F5BE]{0:N0}[-][FFFFFF]/{1:N0}[-]";
constexpr const char* kPop = "progressPop";

float Dt() { return engine::Time::deltaTime(); }
float Clamp01(float v) { return v < 0 ? 0.0f : v > 1 ? 1.0f : v; }

// The toolkit's spring easing from `a` to `b` after `t` seconds.
engine::Vector3 Spring(engine::Vector3 a, engine::Vector3 b, float t) {
  // The share covered is 1 - e^(-8t): about 0.86 at t = 0.25 and 0.9997 at t = 1. It never quite
  // reaches `b`, so callers set the exact end position after their loops.
  const float k = 1.0f - std::exp(-8.0f * t);
  return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
}

void SetY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.y = y;
  go->transform().SetLocalPosition(p);
}
void SetText(engine::UILabel* l, const std::string& text) {
  if (l) l->SetText(text);
}
void SetSprite(engine::GameObject* go, const std::string& name) {
  if (auto* s = go ? go->GetComponent<engine::UISprite>() : nullptr) s->SetSprite(name);
}
// Switching off also resets the scale, since a clip stopped mid-pop would leave the icon at
// whatever size it had.
void Pulse(engine::GameObject* total, bool on) {
  engine::Animation* a = Anim(total);
  if (!a) return;
  if (on) {
    a->Play(kPop);
  } else {
    a->Stop();
    total->transform().SetLocalScale(engine::Vector3::one());
  }
}
void PlayEffect(EFFECT e) {
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayOneShot(e, AUDIO_MIXER_CHILD::Effect, 1.0f);
}
// The prefix is joined to the grade number, so a Spider badge with grade value 2 uses "s_3". Modes
// without a case of their own share "k_".
const char* LogoPrefix(GAME_MODE m) {
  switch (m) {
    case GAME_MODE::SPIDER: return "s_";
    case GAME_MODE::PYRAMID: return "p_";
    case GAME_MODE::FREECELL: return "f_";
    default: return "k_";
  }
}
// Returns a text key, not display text. The bound 7 has to match the array when a grade is added;
// values outside it read as "bronze".
const char* GradeText(Grade g) {
  static const char* names[] = {"bronze", "silver", "gold", "platinum", "diamond", "kingofcard", "ace"};
  const int i = static_cast<int>(g);
  return i >= 0 && i < 7 ? names[i] : "bronze";
}
const char* ModeText(GAME_MODE m) {
  switch (m) {
    case GAME_MODE::SPIDER: return "spider";
    case GAME_MODE::PYRAMID: return "pyramid";
    case GAME_MODE::FREECELL: return "freecell";
    default: return "klondike";
  }
}
GradeInfo InfoOf(int id) {
  DataManager* d = DataManager::Instance();
  return d ? d->GetGradeInfo(id) : GradeInfo{};
}
bool EventMoney() {
  AppManager* app = AppManager::Instance();
  return app && app->IsGetEventMoney();
}
bool CoinBuffNow() {
  ICoinBuffWindow* events = CoinBuffWindow();
  return events && events->IsEventTime();
}

}  // namespace

void UIPopupResult::SetGrade() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const GradeInfo info = app->UserGrade().GetGradeInfo(gameMode);
  // Sprite names count from 1 while the enum value counts from 0: value 2 picks "bg_3" and
  // "level_3".
  const std::string g = std::to_string(static_cast<int>(info.grade) + 1);
  SetText(_gradeLabel.get(), std::to_string(info.level));
  if (_gradeTexture) _gradeTexture->SetSprite("bg_" + g);
  if (_gradeLevelBg) _gradeLevelBg->SetSprite("level_" + g);
  if (_gradeLogo) _gradeLogo->SetSprite(LogoPrefix(gameMode) + g);
  Show(_effObj.get(), info.grade == Grade::KINGOFCARD || info.grade == Grade::ACE);
  const int exp = app->UserGrade().GetExp(gameMode);
  // A requirement of 0 would divide by zero, so it is drawn as a full gauge.
  SetGauge(info.requireExpForNextLevel > 0 ? static_cast<float>(exp) / static_cast<float>(info.requireExpForNextLevel)
                                           : 1.0f);
}

void UIPopupResult::SetGauge(float amount) {
  const float fill = Clamp01(amount);
  if (_gauge) _gauge->fillAmount = fill;
  if (!_tempTr || !_gaugeTr) return;
  // The point rides a half circle of radius 122 round the gauge, left when empty, right when full.
  const float deg = -(fill * 180.0f - 90.0f);
  const float rad = deg * 3.14159265f / 180.0f;
  // Worked through: fill 0 gives 90 degrees and the point (-122, 0), fill 0.25 gives 45 degrees
  // and about (-86, 86), fill 0.5 gives (0, 122), and fill 1 gives (122, 0).
  const engine::Vector3 local{-122.0f * std::sin(rad), 122.0f * std::cos(rad), 0.0f};
  _tempTr->transform().SetLocalPosition(local);
  // The helper transform turns the local arc position into a world position, so the point itself
  // need not share the gauge's parent.
  if (_gaugePoint) _gaugePoint->transform().SetPosition(_tempTr->transform().position());
}

// Hiding is not the mirror of showing: only the background goes off, and the point stays visible
// on the gauge. During the tutorial neither is changed.
void UIPopupResult::ShowGaugePoint(bool show) {
  if (isTutorialPlay) return;
  engine::GameObject* bg = Find(_gaugePoint.get(), "pointBg");
  if (show) Show(_gaugePoint.get(), true);
  Show(bg, show);
}

// Puts rows, totals and icons into their state before counting. The layout of the totals depends
// on whether a build step is left and whether event money is on.
void UIPopupResult::ValueInit() {
  for (const Row& r : Rows()) {
    SetText(RowLabel(r.parent), "0");
    if (engine::UILabel* v2 = RowLabel(r.parent, "value2")) v2->SetText("0");
    // The collection row's mark starts hidden too: a "best" on a row of 0 would be wrong.
    Show(Find(RowObject(r.parent), "best"), false);
  }
  for (engine::UILabel* l : {_mainCoin.get(), _mainStar.get(), _mainSeasonCoin.get()}) SetText(l, "0");
  tables.ValueInit();
  Show(Find(RowObject("LuckyBonus"), "icon2"), false);
  Show(Find(RowObject("LuckyBonus"), "value2"), false);
  engine::GameObject* eventRow = Find(_botObj.get(), "EventCoin");
  engine::GameObject* pkgRow = Find(_botObj.get(), "EventCoinBonus");
  // Provisional places; LayoutAfterSettlement moves both rows once it knows which optional rows
  // stand above them.
  SetY(eventRow, -100.0f);
  SetY(pkgRow, -140.0f);
  Show(Find(_botObj.get(), "AllCompleteInfo"), false);
  Show(Find(_botObj.get(), "TutorialInfo"), isTutorialPlay);
  AppManager* app = AppManager::Instance();
  Show(Find(_midObj.get(), "Bg/SeasonCoin/label"), app && app->UserItem().hasPurchaseItem(AppManager::SEASON_PACK_ID));
  SetSprite(_mainSeasonCoinTr.get(), AppManager::GetSeasonEventCoinSprname());
  for (const char* row : {"EventCoin", "EventCoinBonus"}) {
    SetSprite(Find(RowObject(row), "icon"), AppManager::GetSeasonEventCoinSprname());
    // One side is wrapped in std::string so that the text is compared; two plain char pointers
    // would compare addresses.
    SetText(RowLabel(row, "title"), row == std::string("EventCoin") ? AppManager::GetSeasonEventCoinName()
                                                                    : FoundationTables::GameText().TextOrKey("result_pkg_event_coin_bonus"));
  }
  engine::GameObject* coinLabel = _mainCoin ? _mainCoin->gameObject() : nullptr;
  engine::GameObject* starLabel = _mainStar ? _mainStar->gameObject() : nullptr;
  engine::GameObject* seasonLabel = _mainSeasonCoin ? _mainSeasonCoin->gameObject() : nullptr;
  // With no build step left, coins have nothing to pay for, so the coin total and the coin row
  // icons are hidden. Combo keeps its icon because that row pays stars.
  const bool finished = !NextFarmBuildStep();
  const bool money = EventMoney();
  if (finished && !isTutorialPlay) {
    Show(_mainCoinTr.get(), false);
    Show(coinLabel, false);
    for (const char* row : {"GetCoin", "HardmodeBonus", "Time", "Streak", "Combo", "Deck", "LuckyBonus", "Collection"})
      if (std::string_view(row) != "Combo") Show(Find(RowObject(row), "icon"), false);
    Show(Find(_botObj.get(), "AllCompleteInfo"), true);
    Show(Find(_botObj.get(), "TutorialInfo"), false);
    // Two totals sit at -120 and 120. Without event money the star stands alone in the centre.
    SetX(_mainStarTr.get(), money ? -120.0f : 0.0f);
    SetX(starLabel, money ? -120.0f : 0.0f);
    SetX(_mainSeasonCoinTr.get(), 120.0f);
    SetX(seasonLabel, 120.0f);
    Show(_mainSeasonCoinTr.get(), money);
    Show(seasonLabel, money);
  } else {
    // Three totals need the wider spread of -170, 0 and 170; without event money the coin and star
    // positions are left untouched.
    if (money) {
      SetX(_mainCoinTr.get(), -170.0f);
      SetX(coinLabel, -170.0f);
      SetX(_mainStarTr.get(), 0.0f);
      SetX(starLabel, 0.0f);
      SetX(_mainSeasonCoinTr.get(), 170.0f);
      SetX(seasonLabel, 170.0f);
    }
    Show(_mainSeasonCoinTr.get(), money);
    Show(seasonLabel, money);
  }
}

// Closes the gaps left by optional rows, which stand 40 apart. On MASTER with the coin buff,
// NoItem is at -60, EventCoin at -100 and EventCoinBonus at -140; without the buff each moves up
// by 40.
void UIPopupResult::LayoutAfterSettlement() {
  engine::GameObject* eventRow = Find(_botObj.get(), "EventCoin");
  engine::GameObject* pkgRow = Find(_botObj.get(), "EventCoinBonus");
  // The answer is kept in coinBuffShown and ResultProc reads that, not the clock, so the rows
  // counted match this layout even if the event ends meanwhile.
  const bool buff = coinBuffShown = CoinBuffNow();
  float eventY;
  if (isTutorialPlay) {
    eventY = 20.0f;
  } else if (gameLevel == GAME_LEVEL::MASTER) {
    SetY(Find(_botObj.get(), "NoItem"), buff ? -60.0f : -20.0f);
    eventY = buff ? -100.0f : -60.0f;
  } else {
    eventY = buff ? -60.0f : -20.0f;
  }
  SetY(eventRow, eventY);
  SetY(pkgRow, eventY - 40.0f);
  // The second icon and value of this row are for stars only, so they go when the level pays none.
  if (s._hardModeStarValue < 1) {
    Show(Find(RowObject("HardmodeBonus"), "icon2"), false);
    Show(Find(RowObject("HardmodeBonus"), "value2"), false);
  }
  // Lucky sprites: the row's value always shows, so its unit does too (the sprite is chosen as
  // it counts up); the star beside it only when a super lucky pays both.
  engine::GameObject* lucky = RowObject("LuckyBonus");
  const bool second = s.luckyApplied && s._isSuperLucky && s._superLuckyCoinValue > 0 && s._superLuckyStarValue > 0;
  Show(Find(lucky, "icon"), true);
  Show(Find(lucky, "icon2"), second);
  Show(Find(lucky, "value2"), second);
}

// Only ever switches the mark on. Passing false leaves it as it is; ValueInit is what clears it.
void UIPopupResult::ShowRowBest(const std::string& parent, bool on) {
  if (on) Show(Find(RowObject(parent), "best"), true);
}

// Shows one row and counts its value and the running total up together. With 200 in `added` and an
// amount of 50, the row runs 0 to 50 while the total runs 200 to 250. Await it directly in the
// calling expression: `row` is a reference and `added` points into the caller's frame, and both
// are used after suspensions.
engine::Routine UIPopupResult::Tally(const std::string& row, int32_t amount, engine::UILabel* total, int32_t* added,
                                     bool star, bool waitAppear) {
  engine::GameObject* obj = RowObject(row);
  Show(obj, true);
  if (engine::Animation* a = Anim(obj)) {
    a->Play();
    while (waitAppear && a->isPlaying() && !_bgClick) co_await engine::NextFrame();
  }
  // The row decides which total pulses: star rows the star, rows named EventCoin... the season
  // coin, the others the coin.
  engine::GameObject* totalObj = star ? _mainStarTr.get() : row.starts_with("EventCoin") ? _mainSeasonCoinTr.get()
                                                                                           : _mainCoinTr.get();
  engine::UILabel* label = RowLabel(row);
  ResultTally tally(amount, added ? *added : 0);
  Pulse(totalObj, true);
  // An amount of 0 skips the loop, and a background click leaves it early; in both cases the end
  // values below are still written.
  while (!tally.done && !_bgClick && tally.amount > 0) {
    const ResultTally::Frame f = tally.Step(Dt(), false);
    SetText(label, FormatN0(f.shown));
    SetText(total, FormatN0(f.totalShown));
    if (f.sound) PlayEffect(star ? EFFECT::RESULT_STAR : EFFECT::RESULT_COIN);
    if (!tally.done) co_await engine::NextFrame();
  }
  const ResultTally::Frame end = tally.End();
  Pulse(totalObj, false);
  SetText(label, FormatN0(end.shown));
  SetText(total, FormatN0(end.totalShown));
  // Advanced only after the count, so the next row starts where this total stopped.
  if (added) *added += tally.amount;
}

// Runs the rows strictly one after another, since each Tally starts from the sum the earlier ones
// left in `coins`, `stars` or `events`. Clicks shorten the waits but skip no step, so the labels
// end on the same numbers either way.
engine::Routine UIPopupResult::ResultProc() {
  int32_t coins = 0, stars = 0, events = 0;
  engine::UILabel* coinTotal = _mainCoin.get();
  engine::UILabel* starTotal = _mainStar.get();
  // 1. the first row's appear is never skipped
  engine::GameObject* first = RowObject("GetCoin");
  Show(first, true);
  if (engine::Animation* a = Anim(first)) {
    a->Play();
    while (a->isPlaying()) co_await engine::NextFrame();
  }
  // 2.
  co_await Tally("GetCoin", s._getCoinValue, coinTotal, &coins, false, false);
  ShowRowBest("GetCoin", s._coinBestEnable);
  // 3. level bonus, the level star counted in the same frames
  co_await Tally("HardmodeBonus", s._hardModeCoinValue, coinTotal, &coins, false);
  // The stars are written in one step once the coin count is over, and join `stars` so that the
  // Combo row continues from them.
  if (s._hardModeStarValue > 0) {
    SetText(RowLabel("HardmodeBonus", "value2"), FormatN0(s._hardModeStarValue));
    stars += s._hardModeStarValue;
    SetText(starTotal, FormatN0(stars));
  }
  ShowRowBest("HardmodeBonus", s._hardModeCoinBestEnable || s._hardModeStarBestEnable);
  // 4.
  co_await Tally("Time", s._timeBonusValue, coinTotal, &coins, false);
  ShowRowBest("Time", s._timeBestEnable);
  co_await Tally("Streak", s._streakBonusValue, coinTotal, &coins, false);
  ShowRowBest("Streak", s._streakBestEnable);
  // 5.
  co_await Tally("Combo", s._getComboValue, starTotal, &stars, true);
  ShowRowBest("Combo", s._comboBestEnable);
  // 6.
  co_await Tally("Deck", s._deckBonusValue, coinTotal, &coins, false);
  ShowRowBest("Deck", s._deckBestEnable);
  ShowRowBest("Collection", s._collectionBestEnable);
  // 7. lucky row, always shown
  {
    engine::GameObject* lucky = RowObject("LuckyBonus");
    // A super lucky can pay coins, stars or both, while an ordinary one pays a single item type.
    // With 300 coins and 2 stars the row counts to 300, value2 shows 2, and both totals grow.
    const bool super = s.luckyApplied && s._isSuperLucky;
    const int32_t luckyCoins = super ? s._superLuckyCoinValue : 0, luckyStars = super ? s._superLuckyStarValue : 0;
    if (super && luckyCoins > 0 && luckyStars > 0) {
      SetSprite(Find(lucky, "icon"), "icon_coin");
      SetSprite(Find(lucky, "icon2"), "icon_star");
      co_await Tally("LuckyBonus", luckyCoins, coinTotal, &coins, false);
      SetText(RowLabel("LuckyBonus", "value2"), FormatN0(luckyStars));
      stars += luckyStars;
      SetText(starTotal, FormatN0(stars));
    } else if (super && luckyStars > 0) {
      SetSprite(Find(lucky, "icon"), "icon_star");
      co_await Tally("LuckyBonus", luckyStars, starTotal, &stars, true);
    } else if (!super && s.luckyApplied && s._luckyBonusValue > 0 && s.luckyItemType == ITEM_TYPE::STAR) {
      SetSprite(Find(lucky, "icon"), "icon_star");
      co_await Tally("LuckyBonus", s._luckyBonusValue, starTotal, &stars, true);
    } else if (!super && s.luckyApplied && s._luckyBonusValue > 0 && s.luckyItemType == ITEM_TYPE::COIN) {
      SetSprite(Find(lucky, "icon"), "icon_coin");
      co_await Tally("LuckyBonus", s._luckyBonusValue, coinTotal, &coins, false);
    } else {
      // Takes what is left: a super lucky with coins only, or no payout at all, which shows the
      // row with a plain 0.
      SetSprite(Find(lucky, "icon"), "icon_coin");
      co_await Tally("LuckyBonus", super ? luckyCoins : 0, coinTotal, &coins, false);
    }
    ShowRowBest("LuckyBonus", s._luckyBestEnable || s._luckyBestEnable2);
  }
  // 8.
  co_await Tally("Collection", s._collectionBonusValue, coinTotal, &coins, false);
  ShowRowBest("Collection", s._collectionBestEnable);
  // 9-10.
  if (coinBuffShown) co_await Tally("CoinBuffBonus", s._coinBuffBonusValue, coinTotal, &coins, false);
  if (gameLevel == GAME_LEVEL::MASTER) {
    co_await Tally("NoItem", s._noitemBonusValue, coinTotal, &coins, false);
    ShowRowBest("NoItem", s._noItemBestEnable);
  }
  // 11. event coins
  engine::GameObject* bubble = Find(coinDouble.get(), "btn/eventCoin");
  if (EventMoney() && !isTutorialPlay) {
    // Both event rows share `events`: a base of 20 and a package bonus of 10 bring the season
    // total to 20 and then 30.
    co_await Tally("EventCoin", s.baseEventCoinValue, _mainSeasonCoin.get(), &events, false);
    AppManager* app = AppManager::Instance();
    if (app && app->UserItem().hasPurchaseItem(AppManager::SEASON_PACK_ID))
      co_await Tally("EventCoinBonus", s.pkgBonusEventCoinValue, _mainSeasonCoin.get(), &events, false);
    if (engine::GameObject* v = Find(bubble, "Bubble/value"))
      SetText(v->GetComponent<engine::UILabel>(), FormatN0(s._totalEventCoinValue));
    Show(bubble, true);
  } else {
    Show(bubble, false);
  }
  // 12. experience
  const GradeInfo info = InfoOf(preSaveGradeId);
  auto showExp = [&](int value, int need) {
    SetText(expLabel.get(), FillArgs(kExpForm, {FormatN0(value), FormatN0(need)}));
    SetGauge(need > 0 ? static_cast<float>(value) / static_cast<float>(need) : 1.0f);
  };
  // Lasts about one second whatever the distance, and rounds up, so 40 to 100 shows 70 halfway. It
  // captures this routine's locals by reference and therefore has to be awaited here, not started
  // on its own.
  auto count = [&](int from, int to, int need, bool skippable) -> engine::Routine {
    float p = 0.0f;
    while (p < 1.0f && !(skippable && _bgClick)) {
      p += Dt();
      showExp(static_cast<int>(std::ceil(from + Clamp01(p) * static_cast<float>(to - from))), need);
      co_await engine::NextFrame();
    }
  };
  if (!isTutorialPlay) {
    // A level-up is shown in two parts. With 80 of 100 before the game and a remainder of 15, the
    // gauge runs 80 to 100, the ceremony plays, and then it runs 0 to 15 against the next level's
    // need. A remainder of 0 leaves out the second part.
    if (info.canLevelUp && existRemainderExp >= 0) {
      Pulse(_gradeTexture ? _gradeTexture->gameObject() : nullptr, true);
      ShowGaugePoint(true);
      co_await count(preSaveExp, info.requireExpForNextLevel, info.requireExpForNextLevel, true);
      // Written again because a click can end the count before the gauge is full.
      showExp(info.requireExpForNextLevel, info.requireExpForNextLevel);
      Pulse(_gradeTexture ? _gradeTexture->gameObject() : nullptr, false);
      ShowGaugePoint(false);
      co_await SetLevelupProc(false);
      if (existRemainderExp >= 1) {
        const GradeInfo next = InfoOf(currSaveGradeId);
        co_await count(0, existRemainderExp, next.requireExpForNextLevel, false);
      }
    } else if (info.existNextLevel) {
      ShowGaugePoint(true);
      co_await count(preSaveExp, preSaveExp + getExp, info.requireExpForNextLevel, false);
    }
  }
  // Whichever path ran, tutorial included, the label is finally set from the saved grade and
  // current experience, or to MAX when no further level exists.
  const GradeInfo now = InfoOf(currSaveGradeId);
  ShowGaugePoint(false);
  if (now.existNextLevel) showExp(currentExp, now.requireExpForNextLevel);
  else SetText(expLabel.get(), "[A8F5BE]MAX[-]");
  // Set before the button fade, so it marks the end of the counting and not of the whole routine.
  resultProcDone = true;
  co_await AlphaProc1();
}

// Plays one of two ceremonies: the full card flip when the grade itself changed or `test` is set,
// otherwise a short particle effect for a new level within the grade. The old state comes from
// preSaveGradeId and the new one from the user's current grade, so the grade must already be
// updated when this starts.
engine::Routine UIPopupResult::SetLevelupProc(bool test) {
  co_await engine::NextFrame();
  AppManager* app = AppManager::Instance();
  const GradeInfo pre = InfoOf(preSaveGradeId);
  const GradeInfo info = app ? app->UserGrade().GetGradeInfo(gameMode) : GradeInfo{};
  const std::string g = std::to_string(static_cast<int>(info.grade) + 1);
  const std::string pg = std::to_string(static_cast<int>(pre.grade) + 1);
  SoundManager* sm = SoundManager::Instance();
  if (test || pre.grade != info.grade) {
    // The stored value is the game mode, not the grade; the GRADE_LEVEL entry in the other branch
    // works the same way.
    SecureIntPrefs::SetInt(GRADE, static_cast<int>(gameMode));
    // rise; the experience plate goes under the ceremony's background until it fades
    Show(_tierUpBg.get(), true);
    // The original depths are saved as absolute values, so depthsBack can run on several frames
    // without shifting anything twice.
    const int bgDepth = expBg ? expBg->depth : 0, labelDepth = expLabel ? expLabel->depth : 0;
    if (expBg) expBg->depth -= 20;
    if (expLabel) expLabel->depth -= 20;
    auto depthsBack = [&] {
      if (expBg) expBg->depth = bgDepth;
      if (expLabel) expLabel->depth = labelDepth;
    };
    const engine::Vector3 from{0, 10, 0}, to{0, -319, 0};
    float t = 0.0f;
    while (t < 1.0f) {
      // At 1.5 times speed the rise takes about two thirds of a second.
      t += Dt() * 1.5f;
      if (_gradeParent) {
        _gradeParent->transform().SetLocalPosition(Spring(from, to, t));
        const engine::Vector3 sc = Spring({1, 1, 1}, {1.5f, 1.5f, 1}, t);
        _gradeParent->transform().SetLocalScale(sc);
      }
      if (auto* w = _tierUpBg ? _tierUpBg->GetComponent<engine::UIWidget>() : nullptr) w->SetAlpha(Clamp01(t) * 0.8f);
      co_await engine::NextFrame();
    }
    if (_gradeParent) {
      _gradeParent->transform().SetLocalPosition(to);
      _gradeParent->transform().SetLocalScale({1.5f, 1.5f, 1});
    }
    Show(_tierUpFxObj.get(), true);
    if (sm) sm->MuteBgmnShortbgm(3.5f);
    PlayEffect(EFFECT::LEVEL_UP_GRADE);
    // The flip card first wears the old grade, then changes at the clip's midpoint.
    if (_tierUpSprRenderer) _tierUpSprRenderer->SetSprite("bg_" + pg);
    if (_tierUpSprLvBgRenderer) _tierUpSprLvBgRenderer->SetSprite("level_" + pg);
    if (_tierUpSprLogoRenderer) _tierUpSprLogoRenderer->SetSprite(LogoPrefix(gameMode) + pg);
    SetText(_tierUpLevel.get(), std::to_string(pre.level));
    Show(_tierUpEffObj.get(), pre.grade == Grade::KINGOFCARD || pre.grade == Grade::ACE);
    // card flip: the new grade shows from half of the clip
    Show(_gradeTexture ? _gradeTexture->gameObject() : nullptr, false);
    engine::GameObject* cardObj = Find(_tierUpFxObj.get(), "card");
    engine::Animation* card = Anim(cardObj);
    const engine::AnimationClip* clip = card ? card->GetClip("LevelupResult") : nullptr;
    // Without a clip the midpoint is 0, so the new grade is set on the first pass.
    const float half = clip ? clip->length * 0.5f : 0.0f;
    if (card) card->Play("LevelupResult");
    t = 0.0f;
    bool flipped = false;
    while (true) {
      t += Dt();
      // The flip is tested before the exit below, so the new grade is in place even when there is
      // no animation to wait for.
      if (!flipped && t >= half) {
        flipped = true;
        if (_tierUpSprRenderer) _tierUpSprRenderer->SetSprite("bg_" + g);
        if (_tierUpSprLvBgRenderer) _tierUpSprLvBgRenderer->SetSprite("level_" + g);
        if (_tierUpSprLogoRenderer) _tierUpSprLogoRenderer->SetSprite(LogoPrefix(gameMode) + g);
        Show(_tierUpEffObj.get(), info.grade == Grade::KINGOFCARD || info.grade == Grade::ACE);
        SetText(_tierUpLevel.get(), std::to_string(info.level));
      }
      if (!card || !card->isPlaying()) break;
      co_await engine::NextFrame();
    }
    // title, then the badge takes the new grade
    t = 0.0f;
    bool titled = false, badged = false;
    while (!badged) {
      t += Dt();
      // One timer drives both steps: the title at 1.5 seconds and the badge at 3.
      if (!titled && t >= 1.5f) {
        titled = true;
        const std::string line1 = FillArgs("[{0}]", {FoundationTables::GameText().TextOrKey(ModeText(gameMode))});
        // Filled from the inside out: the grade name goes into the "tierupinfo" text, and that
        // result goes between the dashes.
        const std::string line2 = FillArgs("- {0} -", {FillArgs(FoundationTables::GameText().TextOrKey("tierupinfo"), {FoundationTables::GameText().TextOrKey(GradeText(info.grade))})});
        SetText(_tierUpTitleLabel.get(), line1 + "\n" + line2);
        Show(_tierUpTitleObj.get(), true);
      }
      if (t >= 3.0f) {
        badged = true;
        // The badge texture is still switched off here, so the change of grade is not seen until
        // the card is put away.
        SetGrade();
        if (NativeManager* n = NativeManager::Instance(); n && app && app->UserOption().vibrate)
          n->HapticVibrate(HapticType::MediumImpact);
      }
      co_await engine::NextFrame();
    }
    while (!_isTierUpOkClick) co_await engine::NextFrame();
    // Reached only after _isTierUpOkClick is set; the wait above has no time limit and ignores
    // background clicks.
    Show(_tierUpFxObj.get(), false);
    Show(_tierUpTitleObj.get(), false);
    Show(_gradeTexture ? _gradeTexture->gameObject() : nullptr, true);
    Show(_effObj.get(), info.grade == Grade::KINGOFCARD || info.grade == Grade::ACE);
    t = 0.0f;
    while (t < 1.0f) {
      t += Dt() * 1.5f;
      if (_gradeParent) {
        _gradeParent->transform().SetLocalPosition(Spring(to, from, t));
        _gradeParent->transform().SetLocalScale(Spring({1.5f, 1.5f, 1}, {1, 1, 1}, t));
      }
      // The background fades faster than the badge travels: alpha falls to 0.2 near t = 0.625,
      // when the experience plate comes forward again, and to 0 near t = 0.83.
      const float alpha = 0.8f - Clamp01(t * 1.2f) * 0.8f;
      if (auto* w = _tierUpBg ? _tierUpBg->GetComponent<engine::UIWidget>() : nullptr) w->SetAlpha(alpha);
      if (alpha <= 0.2f) depthsBack();
      co_await engine::NextFrame();
    }
    depthsBack();
    if (_gradeParent) {
      _gradeParent->transform().SetLocalPosition(from);
      _gradeParent->transform().SetLocalScale({1, 1, 1});
    }
    Show(_tierUpBg.get(), false);
  } else {
    if (info.level != 5) SecureIntPrefs::SetInt(GRADE_LEVEL, static_cast<int>(gameMode));
    if (sm) sm->MuteBgmnShortbgm(1.5f);
    engine::ParticleSystem* fx = _levelupFx.get();
    if (fx) {
      fx->gameObject()->SetActive(true);
      fx->Play();
    }
    // The new level shows a second in, while the badge's particles still play; a stuck system
    // holds the routine no longer than a few seconds.
    float t = 0.0f;
    bool shown = false;
    // The loop cannot end before the level is shown at one second. Without a particle system it
    // stops right after that.
    while (!shown || (fx && fx->isPlaying() && t < 5.0f)) {
      t += Dt();
      if (!shown && t >= 1.0f) {
        shown = true;
        SetText(_gradeLabel.get(), std::to_string(info.level));
        PlayEffect(EFFECT::LEVEL_UP);
        if (NativeManager* n = NativeManager::Instance(); n && app && app->UserOption().vibrate)
          n->HapticVibrate(HapticType::MediumImpact);
      }
      co_await engine::NextFrame();
    }
    if (fx) fx->gameObject()->SetActive(false);
  }
  const std::string modeName = ModeLetterName(gameMode);
  if (FirebaseAnalyticsManager* a = FirebaseAnalyticsManager::Instance()) {
    // Sent after either ceremony, with the new grade id.
    a->SendTierLog(modeName, currSaveGradeId);
    a->SendLog(FirebaseAnalyticsManager::EVENT_TIER, {{"levelName", modeName}, {"level", currSaveGradeId}});
  }
  if (AppEventLog* ev = AppEventLog::Instance()) ev->SendEvent(APP_EVENT::TIER_UP, modeName, currSaveGradeId);
  // Set last, once the ceremony and its logs are through.
  levelupDone = true;
}

engine::Routine UIPopupResult::AlphaProc1() {
  // With nothing left to build there is no mission screen to double coins on, so event coin
  // doubling is offered here. It is started, not awaited, so both buttons fade in together, next01
  // moved aside to make room.
  if (!_currentObj && EventMoney() && !isTutorialPlay) {
    StartRoutine(AlphaProcEventCoinDouble());
    SetX(next01.get(), 150.0f);
  }
  co_await result_widgets::FadeInButton(next01.get());
}

engine::Routine UIPopupResult::AlphaProc2() {
  co_await result_widgets::FadeInButton(next02.get());
}

engine::Routine UIPopupResult::ResultScreenChangeProc() {
  Show(_missionObj.get(), true);
  Show(next01.get(), false);
  MissionObjInit();
  if (_currentObj) SetSprite(Find(_missionTr.get(), "icon"), _currentObj->res_plant);
  // The heights are read once before the slide; only x changes, so both panels keep their own y.
  const float missionY = _missionObj ? _missionObj->transform().localPosition().y : 0.0f;
  const float botY = _botObj ? _botObj->transform().localPosition().y : 0.0f;
  float t = 0.0f;
  while (t < 1.0f) {
    t += Dt();
    if (_missionObj) _missionObj->transform().SetLocalPosition(Spring({670, missionY, 0}, {0, missionY, 0}, t));
    if (_botObj) _botObj->transform().SetLocalPosition(Spring({0, botY, 0}, {-670, botY, 0}, t));
    co_await engine::NextFrame();
  }
  if (_missionObj) _missionObj->transform().SetLocalPosition({0, missionY, 0});
  if (_botObj) {
    _botObj->transform().SetLocalPosition({-670, botY, 0});
    // Switched off only after it has left the screen to the left.
    _botObj->SetActive(false);
  }
  AppManager* app = AppManager::Instance();
  // Count 0 marks the first run, the one that may offer coin doubling.
  co_await MssionObjProc(0, s._preUserCoin, app ? app->UserItem().coins : s._preUserCoin);
}

// Sends one pooled coin from the total to the building icon, which pops on landing. If no flying
// object can be had, the icon pops at once, so the feedback is not lost.
void UIPopupResult::FlyCoinToConstruction(engine::GameObject* icon) {
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CFlyingObject* fly = pools && _panel && _mainCoinTr && icon ? pools->GetObject<CFlyingObject>(&_panel->transform()) : nullptr;
  if (!fly) {
    if (engine::Animation* a = Anim(icon)) a->Play();
    return;
  }
  ++coinFlights;
  // The coin lands later, when the icon may be gone, so the callback holds a Ref and not the bare
  // pointer.
  engine::Ref<engine::GameObject> target(icon);
  fly->Flying(_mainCoinTr->transform().position(), icon->transform().position(), "icon_coin", Dimension{70, 70},
              Dimension{30, 30}, 0.0f,
              [target](CFlyingObject* done) {
                if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(done);
                if (engine::Animation* a = Anim(target.get())) a->Play();
              },
              false, true, 1.0f, true);
}

// Drains the coin total while the mission bar and the lobby's coin label rise, then sets up the
// buttons. It runs with count 0 on entering the mission screen and with count 1 after GrantDouble.
engine::Routine UIPopupResult::MssionObjProc(int count, int preUserCoin, int finalCoin) {
  // Cleared again here because doubling runs the routine a second time.
  missionProcDone = false;
  AppManager* app = AppManager::Instance();
  const int start = preUserCoin;
  const int end = app ? app->UserItem().coins : finalCoin;
  const int cost = _currentObj ? _currentObj->GetCostCoin() : 0;
  auto progress = [&](int64_t coins) {
    // Capped at the cost. With a cost of 1000 and a balance going from 700 to 1200, the bar starts
    // at 70%, reads 950 and 95% halfway, and stops at 1000 and 100%.
    const int64_t shown = cost > 0 ? std::min<int64_t>(coins, cost) : coins;
    const float fill = cost > 0 ? static_cast<float>(shown) / static_cast<float>(cost) : 1.0f;
    if (missionFill) missionFill->fillAmount = fill;
    SetText(missionPrice.get(), FillArgs("[D86070]{0:N0}[-][A5ADB1]/{1:N0}[-]", {FormatN0(shown), FormatN0(std::max(0, cost))}));
    // The cast drops the fraction, so 999 of 1000 still reads 99% and 100% appears only when the
    // cost is met.
    SetText(missionPercent.get(), FillArgs("{0:N0}%", {FormatN0(static_cast<int64_t>(fill * 100.0f))}));
    return fill;
  };
  progress(start);
  // Sets how often a coin flies during the one-second count: about 8 coins for totals under 1000,
  // about 14 from there up.
  const float interval = s._totalCoinValue < 1000 ? 0.125f : 0.067f;
  float t = 0.0f, flight = 0.0f;
  engine::GameObject* icon = Find(_missionTr.get(), "icon");
  while (t < 1.0f) {
    t += Dt();
    flight += Dt();
    if (flight >= interval && s._totalCoinValue > 0) {
      flight = 0.0f;
      FlyCoinToConstruction(icon);
    }
    const float k = Clamp01(t);
    // Rounded up, so the total does not read 0 while part of it is still to be poured.
    SetText(_mainCoin.get(), FormatN0(static_cast<int64_t>(std::ceil(s._totalCoinValue * (1.0f - k)))));
    progress(start + static_cast<int64_t>((end - start) * k));
    // The lobby's label only (found, never made here): its shown value stays for its own count-up.
    const int shownCoin = static_cast<int>(start + static_cast<int64_t>((int64_t{finalCoin} - start) * k));
    EventBroadcast::Execute<IResultLobbyCoins>([shownCoin](IResultLobbyCoins& lobby) { lobby.CustomChangeCoin(shownCoin); });
    co_await engine::NextFrame();
  }
  SetText(_mainCoin.get(), "0");
  // Repeats the bar at the exact end value, since the loop works with rounded float steps; its
  // fill decides the buttons below.
  const float fill = progress(end);
  if (icon) icon->transform().SetLocalScale(engine::Vector3::one());
  // The capped amount divided by an equal cost is exactly 1, so the comparison is reliable. A cost
  // of 0 also counts as covered.
  const bool covered = fill >= 1.0f;
  if (covered) {
    SetX(next02.get(), 0.0f);
    Show(missionPercent ? missionPercent->gameObject() : nullptr, false);
    Show(missionCheck.get(), true);
  } else if (count == 1) {
    // No doubling button will stand beside next02 any more, so it takes the centre.
    SetX(next02.get(), 0.0f);
  } else if (engine::GameObject* l = Find(coinDouble.get(), "btn/Label")) {
    SetText(l->GetComponent<engine::UILabel>(), FormatN0(s._coinDoubleValue));
  }
  if (isTutorialPlay) {
    // The tutorial offers no doubling, so next02 is centred whatever was decided above.
    SetX(next02.get(), 0.0f);
    Show(coinDouble.get(), false);
    Show(eventCoinDouble.get(), false);
  }
  float w = 0.0f;
  while (w < 1.0f) {
    w += Dt();
    co_await engine::NextFrame();
  }
  // Offered only while the building still lacks coins, and only on the first run. It is started
  // separately, so next02 can follow a tenth of a second later without waiting for this fade.
  if (count == 0 && !covered && !isTutorialPlay) StartRoutine(AlphaProcDouble());
  w = 0.0f;
  while (w < 0.1f) {
    w += Dt();
    co_await engine::NextFrame();
  }
  // Set before the last fade, so it signals that the bar is settled, not that next02 is fully
  // visible.
  missionProcDone = true;
  co_await AlphaProc2();
}

}  // namespace cardstead
