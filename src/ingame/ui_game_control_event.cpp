/*
 * Runs the HUD's event displays: the winning-streak badge, the lucky-bonus label, the
 * daily-mission list, the gold-card slot and the flying event coins. BindEventWidgets looks up the
 * widgets first, and the other methods then read game and user data afresh on each call and fill
 * whatever widgets were found. Timed effects are routines kept in members, so that a new start or
 * a stop can end the one still running. Flying cards and coins are borrowed from the object pool
 * and tracked here until they land or are called back. The gold-card slot works in two steps:
 * SetGoldCardSlot fills the panel and picks the slide distance, then OpenGoldCardSlot moves it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "ingame/c_flying_gold_card.h"
#include "ingame/cg_flying_element.h"
#include "ingame/hud_binder.h"
#include "ingame/hud_text.h"
#include "ingame/ui_game_control.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "engine/core/math.h"
#include "ingame/ui_game_control_paths.h"
#include "foundation/missions_host.h"
#include "ingame/daily_mission_deal.h"

namespace cardstead {

using game_control_paths::kBot;

using engine::Mathf::Clamp01;

namespace {

// Accepts a reference to a widget that was never bound or is gone, so callers need no check of
// their own.
void SetAlpha(const engine::Ref<engine::UIWidget>& w, float a) {
  if (engine::UIWidget* widget = w.get()) widget->SetAlpha(a);
}

}  // namespace

void UIGameControl::BindEventWidgets(HudBinder& bind) {
  const std::string streak = std::string(kBot) + "WinningStreak/";
  _winStreakObj = bind.Object(std::string(kBot) + "WinningStreak");
  _winStreakFront = bind.Get<engine::UIWidget>(streak + "Front");
  _winStreakBack = bind.Get<engine::UIWidget>(streak + "Back");
  _winStreakCount = bind.Get<engine::UILabel>(streak + "Front/winningstreak");
  _winStreakNext = bind.Get<engine::UILabel>(streak + "Back/Next");
  _winStreakValue = bind.Get<engine::UILabel>(streak + "Back/value");
  // The badge starts on its front side; both sides lie in the same place and only their alpha
  // decides which one is seen.
  SetAlpha(_winStreakFront, 1);
  SetAlpha(_winStreakBack, 0);
  // The click handler holds a reference that it resolves on each click, so a click after the HUD
  // is gone does nothing.
  engine::Ref<UIGameControl> self(this);
  if (engine::GameObject* badge = _winStreakObj.get())
    UIButtonEvent::Get(badge)->onClick = [self] {
      UIGameControl* h = self.get();
      if (!h) return;
      if (SoundManager* s = SoundManager::Instance()) s->PlayButtonClick();
      h->OnClickWinningStreak();
    };

  const std::string lucky = std::string(kBot) + "LuckyBonus/";
  _luckyBonusObj = bind.Object(std::string(kBot) + "LuckyBonus");
  _luckyNormal = bind.Object(lucky + "Lucky_ingame");
  _luckyNormalAni = bind.Get<engine::Animation>(lucky + "Lucky_ingame");
  _luckyIcon = bind.Get<engine::UISprite>(lucky + "Lucky_ingame/icon");
  _luckyLabel = bind.Get<engine::UILabel>(lucky + "Lucky_ingame/Label");
  _luckySuper = bind.Object(lucky + "Lucky_super_ingame");
  _luckySuperAni = bind.Get<engine::Animation>(lucky + "Lucky_super_ingame");
  for (size_t i = 0; i < _superLuckyIcons.size(); ++i) {
    // The scene numbers these nodes from 1 while the arrays count from 0: index 0 binds icon_1 and
    // Label_1.
    const std::string n = std::to_string(i + 1);
    _superLuckyIcons[i] = bind.Get<engine::UISprite>(lucky + "Lucky_super_ingame/icon_" + n);
    _superLuckyLabels[i] = bind.Get<engine::UILabel>(lucky + "Lucky_super_ingame/Label_" + n);
  }

  BindGoldCardSlot(bind);
  _missionObj = bind.Object("Taptostart/Mission");
  _missionAni = bind.Get<engine::Animation>("Taptostart/Mission");
  for (size_t i = 0; i < _missionRows.size(); ++i) {
    // Unlike the lucky icons, the mission rows are numbered from 0 in the scene. They stay hidden
    // until DailyMissionShow fills them.
    const std::string at = "Taptostart/Mission/Mission/" + std::to_string(i);
    MissionRow& row = _missionRows[i];
    row.obj = bind.Object(at);
    row.bg = bind.Get<engine::UISprite>(at + "/bg");
    row.label = bind.Get<engine::UILabel>(at + "/Label");
    row.check = bind.Get<engine::UISprite>(at + "/check");
    if (engine::GameObject* o = row.obj.get()) o->SetActive(false);
  }
}

// --- winning-streak badge ---

void UIGameControl::OnWinningStreak() {
  engine::GameObject* badge = _winStreakObj.get();
  if (!badge) return;
  CGGameControl* game = CurrentGame();
  AppManager* app = AppManager::Instance();
  // Challenge deals and tutorials show no streak, and without a game or app there is nothing to
  // read.
  if (!game || !app || game->gameType() == GAME_TYPE::CHALLENGE || game->IsTutorialPlay()) {
    badge->SetActive(false);
    return;
  }
  badge->SetActive(true);
  const WINNINGSTREAK_DATA streak = app->Play().GetWinningStreakPercent(game->gameMode());
  if (engine::UILabel* l = _winStreakCount.get()) l->SetText(FormatN0(streak.currentStreak));
  if (engine::UILabel* l = _winStreakNext.get())
    l->SetText(HudText("next") + " : " + FormatN0(streak.nextStreak));
  // Adding 0.5 before the cast rounds a positive percentage to the nearest whole number: 12.6
  // becomes 13.1 and shows 13%, 12.4 becomes 12.9 and shows 12%.
  if (engine::UILabel* l = _winStreakValue.get())
    l->SetText(FormatN0(static_cast<int64_t>(streak.nextPercent + 0.5f)) + "%");
  UserTutorialInfo& tutorial = app->Usertutorial();
  // The help is requested once per user, the first time the streak reaches 2 or more; the flag in
  // the tutorial data keeps it from being asked for again.
  if (!tutorial._winStreak && streak.currentStreak > 1) {
    _openWinStreakHelp = true;
    tutorial._winStreak = true;  // written with the next save
  }
  // A flip caught halfway would leave both sides partly visible and go on changing them, so it is
  // stopped before the front is restored.
  if (_clickWinningStreakProc.running()) StopRoutine(_clickWinningStreakProc);
  SetAlpha(_winStreakFront, 1);
  SetAlpha(_winStreakBack, 0);
}

void UIGameControl::OffWinningStreakObj() {
  if (engine::GameObject* badge = _winStreakObj.get(); badge && badge->activeSelf()) badge->SetActive(false);
}

void UIGameControl::OnClickWinningStreak() {
  CGGameControl* game = CurrentGame();
  // Clicks count only during play, and a click during a running flip is ignored, so the
  // three-second view of the back is neither cut short nor extended.
  if (!game || game->currentState() != CONTROL_STATE::PLAY || _clickWinningStreakProc.running()) return;
  _clickWinningStreakProc = StartRoutine(WinStreakFlip());
}

// Fades to the back, holds it for three seconds and fades to the front again. Each fade takes
// about a third of a second, because f grows by 3 per second: after 0.1 seconds f is 0.3, so on
// the way out the front has alpha 0.7 and the back 0.3.
engine::Routine UIGameControl::WinStreakFlip() {
  for (bool toBack : {true, false}) {
    float f = 0;
    while (f < 1) {
      f += 3 * engine::Time::deltaTime();
      SetAlpha(_winStreakFront, toBack ? 1 - Clamp01(f) : Clamp01(f));
      SetAlpha(_winStreakBack, toBack ? Clamp01(f) : 1 - Clamp01(f));
      co_await engine::NextFrame();
    }
    // Sets the exact end values, so each fade finishes with one side fully shown and the other
    // fully hidden.
    SetAlpha(_winStreakFront, toBack ? 0.0f : 1.0f);
    SetAlpha(_winStreakBack, toBack ? 1.0f : 0.0f);
    if (toBack) co_await engine::Seconds(3);
  }
}

// --- lucky-bonus label ---

void UIGameControl::ShowLuckyBonusLabel(bool is_show, bool is_ani) {
  engine::GameObject* obj = _luckyBonusObj.get();
  if (!obj) return;
  CGGameControl* game = CurrentGame();
  AppManager* app = AppManager::Instance();
  const UserLuckyBonus* bonus = app ? &app->UserLuckyBonus() : nullptr;
  // The label needs a received bonus that belongs to the mode now being played, in a general game.
  // If one condition fails the whole group is hidden, even when the caller asked to show it.
  if (!is_show || !game || !bonus || game->gameType() != GAME_TYPE::GENERAL || bonus->_gameMode != game->gameMode() ||
      !bonus->_isReceive) {
    obj->SetActive(false);
    return;
  }
  obj->SetActive(true);
  // Stars read as an added amount and coins as a multiplier: a count of 5 gives "+5" or "X5".
  // Other item types leave the icon and text as they were.
  auto put = [](engine::UISprite* icon, engine::UILabel* label, ITEM_TYPE type, int count) {
    if (type == ITEM_TYPE::STAR) {
      if (icon) icon->SetSprite("icon_star");
      if (label) label->SetText("+" + std::to_string(count));
    } else if (type == ITEM_TYPE::COIN) {
      if (icon) icon->SetSprite("icon_coin");
      if (label) label->SetText("X" + std::to_string(count));
    }
  };
  const bool super = bonus->_isSuperLucky;
  if (engine::GameObject* o = _luckySuper.get()) o->SetActive(super);
  if (engine::GameObject* o = _luckyNormal.get()) o->SetActive(!super);
  if (super) {
    // Bounded by both lists, so prizes beyond the available icons are not drawn, and with fewer
    // prizes the remaining icons are left untouched.
    for (size_t i = 0; i < bonus->_superLuckyPrize.size() && i < _superLuckyIcons.size(); ++i)
      put(_superLuckyIcons[i].get(), _superLuckyLabels[i].get(), bonus->_superLuckyPrize[i].type,
          bonus->_superLuckyPrize[i].count);
  } else {
    put(_luckyIcon.get(), _luckyLabel.get(), bonus->_itemType, bonus->_bonusCount);
  }
  // Only the animation of the variant now visible is switched; without is_ani the label appears
  // but stands still.
  if (engine::Animation* a = (super ? _luckySuperAni : _luckyNormalAni).get()) a->SetEnabled(is_ani);
}

// --- event coins ---

void UIGameControl::RefreshEventCoinCount() {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  // Remembers the count just shown; Init sets it back to 0 for a new deal.
  _preEventCoin = game->playRecordData().eventCoin;
  if (engine::UILabel* l = _eventCoinLabel.get()) l->SetText(FormatN0(_preEventCoin));
}

// --- daily-mission show ---

void UIGameControl::ShowDailyMissionAni() {
  CGGameControl* game = CurrentGame();
  if (!game || game->gameType() == GAME_TYPE::CHALLENGE || !_missionObj) return;
  // Restarting replaces the earlier show, so two routines never fill and hide the same rows.
  if (_dailyMissionProc.running()) StopRoutine(_dailyMissionProc);
  _dailyMissionProc = StartRoutine(DailyMissionShow());
}

// Picks up to three playable missions at random, without repeats, and returns copies. With five
// open missions it yields three of them; with two it yields both, in random order; with none it
// returns an empty list and draws no random number.
std::vector<DailyMissionData> UIGameControl::ChooseShowMissions(const std::vector<DailyMissionData>& missions) {
  std::vector<const DailyMissionData*> open;
  for (const DailyMissionData& m : missions)
    if (m.CanPlay()) open.push_back(&m);
  std::vector<DailyMissionData> chosen;
  const size_t want = std::min<size_t>(open.size(), 3);
  // The day's missions carry distinct ids, so drawing again on a repeat always ends; the pick
  // takes the missions' own source, which leaves the seeded deal alone.
  while (chosen.size() < want) {
    // Relies on the upper bound of Range being exclusive, so the index stays inside the list.
    const DailyMissionData* pick = open[static_cast<size_t>(MissionRandom().Range(0, static_cast<int>(open.size())))];
    if (std::none_of(chosen.begin(), chosen.end(), [&](const DailyMissionData& c) { return c.id == pick->id; }))
      chosen.push_back(*pick);
  }
  return chosen;
}

// Draws a new selection, stores it in the user's daily data, fills the rows and plays the panel's
// animation. The selection is made anew on each show.
engine::Routine UIGameControl::DailyMissionShow() {
  AppManager* app = AppManager::Instance();
  if (!app) co_return;
  UserDailyMissionData& daily = app->UserDailyMission();
  daily.ingameShowList = ChooseShowMissions(daily.currentDailyMission);
  size_t row = 0;
  for (auto it = daily.ingameShowList.rbegin(); it != daily.ingameShowList.rend() && row < _missionRows.size(); ++it) {
    // A finished mission whose reward was already taken uses up no row, so the ones after it move
    // up.
    if (it->CanGetReward() && it->getReward) continue;
    // Missions that the running deal cannot complete are still listed, but with a dimmer text
    // (alpha 0.6 instead of 1) and a faint dark check mark.
    const bool live = UserDailyMissionData::CanCompleteMission(*it, RunningDailyMissionDeal());
    MissionRow& r = _missionRows[row++];
    if (engine::GameObject* o = r.obj.get()) o->SetActive(true);
    if (engine::UILabel* l = r.label.get()) {
      l->SetText(FillArgs(DataManager::Instance()->GetDailyMissionText(it->contentId), {std::to_string(it->descCount)}));
      l->color = {1, 1, 1, live ? 1.0f : 0.6f};
    }
    if (engine::UISprite* bg = r.bg.get()) bg->color = {0, 0, 0, 0.5f};
    if (engine::UISprite* check = r.check.get()) check->color = live ? engine::Color{1, 1, 1, 0.7f} : engine::Color{0, 0, 0, 0.1f};
  }
  // Rows left over from a longer list shown earlier must be hidden, or their old text would
  // reappear with the panel.
  for (; row < _missionRows.size(); ++row)
    if (engine::GameObject* o = _missionRows[row].obj.get()) o->SetActive(false);
  _missionObj->SetActive(true);
  engine::Animation* ani = _missionAni.get();
  if (ani) ani->Play();
  // The panel stays for at least a second, even with no animation bound, and then until the
  // animation ends. The references are resolved again after each wait, since the widgets may have
  // gone in the meantime.
  co_await engine::Seconds(1);
  while ((ani = _missionAni.get()) && ani->isPlaying()) co_await engine::NextFrame();
  if (engine::GameObject* o = _missionObj.get()) o->SetActive(false);
}

// --- gold-card slot ---

void UIGameControl::BindGoldCardSlot(HudBinder& bind) {
  const std::string slot = std::string(kBot) + "GoldCardSlot/Bg/";
  _goldCardBgTr = bind.Node(std::string(kBot) + "GoldCardSlot/Bg");
  _goldCardSlotLine = bind.Get<engine::UISprite>(slot + "Line");
  _goldCardSlotFore = bind.Get<engine::UISprite>(slot + "back/fore");
  _goldCardSlotGrade = bind.Get<engine::UILabel>(slot + "Label");
  // Each place has two layers: a background with the rank that is needed, and on top of it the
  // card that is switched on once collected. All four lists share the same index.
  for (size_t i = 0; i < _goldCardBgSprsList.size(); ++i) {
    const std::string at = slot + "CardObj/" + std::to_string(i) + "_bg";
    _goldCardBgSprsList[i] = bind.Get<engine::UISprite>(at);
    _goldCardBgLabelList[i] = bind.Get<engine::UILabel>(at + "/Label");
    _goldCardSprsList[i] = bind.Get<engine::UISprite>(at + "/card");
    _goldCardLabelList[i] = bind.Get<engine::UILabel>(at + "/card/Label");
  }
}

std::string UIGameControl::GoldCardRank(int cardNum) { return RankText(cardNum); }

// Fills the panel for the set that cardNum belongs to, then records the card and saves. It also
// leaves goldCardDescIndex and goldCardDescPos for the slide, so it has to run before
// OpenGoldCardSlot.
void UIGameControl::SetGoldCardSlot(int cardNum) {
  AppManager* app = AppManager::Instance();
  // A negative set means the card belongs to none, and nothing is shown or saved.
  const int set = WeekendEventRate::SetOf(cardNum);
  if (!app || set < 0) return;
  WeekendEventData& weekend = app->UserInfo().weekendEvent.CurrentData();
  const WeekendEventRate rate;
  const int place = weekend.GoldCardPosIndex(cardNum);
  // The third set begins at the second place and slides less far. A card at position 0 lands at
  // index 1 with a slide of 376 there, but at index 0 with a slide of 450 in the other sets.
  const bool third = set == 2;
  goldCardDescIndex = third ? place + 1 : place;
  goldCardDescPos = third ? 376.0f : 450.0f;
  if (engine::UILabel* l = _goldCardSlotGrade.get()) l->SetText(std::to_string(set + 1));
  for (auto* sprite : {_goldCardSlotLine.get(), _goldCardSlotFore.get()})
    if (sprite) sprite->color = _foreColors[static_cast<size_t>(set)];
  weekend.SetNewGoldCardGet(set, place);
  // The panel shows the set as it was before this card: the flying card fills the gap.
  const size_t first = third ? 1 : 0;
  size_t at = first;
  for (const auto& [card, need] : rate.combination[static_cast<size_t>(set)])
    for (int k = 0; k < need && at < _goldCardBgLabelList.size(); ++k, ++at)
      if (engine::UILabel* l = _goldCardBgLabelList[at].get()) l->SetText(GoldCardRank(card));
  at = first;
  for (const auto& [card, need] : rate.combination[static_cast<size_t>(set)]) {
    // For a rank needed twice and collected once, the first of its two places is shown as filled
    // and the second stays empty.
    const int have = weekend.Collected(card);
    for (int k = 0; k < need && at < _goldCardSprsList.size(); ++k, ++at) {
      const bool got = k < have;
      if (engine::UISprite* sprite = _goldCardSprsList[at].get()) sprite->SetEnabled(got);
      if (engine::UILabel* l = _goldCardLabelList[at].get()) {
        l->SetEnabled(got);
        if (got) l->SetText(GoldCardRank(card));
      }
    }
  }
  // Comes after the loops have read the collection; recorded earlier, the new card could already
  // appear in the panel before it has flown there.
  weekend.SetGoldCard(cardNum, rate);
  app->UserInfoSave();
}

void UIGameControl::OpenGoldCardSlot(int /*cardNum*/, std::function<void(Vector3)> onCompleteStart,
                                     std::function<void()> onCompleteEnd) {
  // Both runs would move the same panel, so the earlier one ends first; its remaining callbacks
  // are then not called.
  if (_openGoldCardSlotProc.running()) StopRoutine(_openGoldCardSlotProc);
  _openGoldCardSlotProc = StartRoutine(OpenGoldCardSlotProc(std::move(onCompleteStart), std::move(onCompleteEnd)));
}

// Slides the panel out, reports where the card should land, waits two seconds and slides back. The
// distance and the index are the ones SetGoldCardSlot left behind.
engine::Routine UIGameControl::OpenGoldCardSlotProc(std::function<void(Vector3)> onCompleteStart,
                                                    std::function<void()> onCompleteEnd) {
  engine::Transform* panel = _goldCardBgTr;
  if (!panel) co_return;
  panel->SetLocalPosition({0, 0, 0});
  // In-quart slides of half a second each way.
  auto slide = [panel](float from, float to, float t) {
    // The fourth power makes the slide start slowly and finish fast: halfway through the time e is
    // 0.0625, so a slide to 450 has covered only about 28 units.
    const float e = t * t * t * t;
    panel->SetLocalPosition({from + (to - from) * e, 0, 0});
  };
  for (float t = 0; t < 1;) {
    co_await engine::NextFrame();
    // Capped at 1 so that a long frame ends exactly on the target and not beyond it.
    t = std::min(1.0f, t + engine::Time::deltaTime() / 0.5f);
    slide(0, goldCardDescPos, t);
  }
  const size_t index = static_cast<size_t>(std::clamp(goldCardDescIndex, 0, 4));
  engine::UISprite* card = _goldCardSprsList[index].get();
  // Called only once the panel is fully out, because the position is a world position that would
  // be outdated if taken during the slide. Without a card sprite the panel's own position is used.
  if (onCompleteStart) onCompleteStart(card ? card->transform().position() : panel->position());
  co_await engine::Seconds(2);
  for (float t = 0; t < 1;) {
    co_await engine::NextFrame();
    t = std::min(1.0f, t + engine::Time::deltaTime() / 0.5f);
    slide(goldCardDescPos, 0, t);
  }
  if (onCompleteEnd) onCompleteEnd();
  // Marks the flight as over for the game; StopGoldCardSlot does the same when the routine is cut
  // off before it gets here.
  if (CGGameControl* game = CurrentGame()) game->IsFlyingGoldCardPlay = false;
}

// Cuts the whole gold-card show short: the flying card goes back to the pool, the game's flag is
// cleared and an open panel jumps back to its start position.
void UIGameControl::StopGoldCardSlot() {
  if (CFlyingGoldCard* card = goldCard.get()) {
    // The flight is ended before the card is returned, so it does not keep moving an object that
    // the pool may hand out again.
    card->CardFlyProcOff();
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject("CFlyingGoldCard", card->gameObject());
  }
  goldCard = {};
  if (CGGameControl* game = CurrentGame()) game->IsFlyingGoldCardPlay = false;
  if (!_openGoldCardSlotProc.running()) return;
  StopRoutine(_openGoldCardSlotProc);
  if (_goldCardBgTr) _goldCardBgTr->SetLocalPosition({0, 0, 0});
}

void UIGameControl::FlyingGoldCard(int cardNum, Vector3 pos, bool isMagic) {
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CFlyingGoldCard* card = pools ? pools->GetObject<CFlyingGoldCard>(&transform()) : nullptr;
  if (!card) return;
  goldCard = card;
  CGGameControl* game = CurrentGame();
  // Spider has its own delay before the card takes off; with no current game the general one
  // applies.
  const float delay = game && game->gameMode() == GAME_MODE::SPIDER ? kSpiderGoldCardDelay : kGoldCardDelay;
  engine::Ref<UIGameControl> self(this);
  // Clears the reference only if it still names the card that finished, so a late finish cannot
  // drop a newer card.
  card->Flying(cardNum, pos, delay, [self](CFlyingGoldCard* done) {
    if (UIGameControl* h = self.get(); h && h->goldCard.get() == done) h->goldCard = {};
  }, false, isMagic);
}

// --- event-coin flights ---

void UIGameControl::FlyingEventCoin(Vector3 pos, bool /*isMagic*/, float delay) {
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CGFlyingElement* coin = pools ? pools->GetObject<CGFlyingElement>(&transform()) : nullptr;
  if (!coin) return;
  // Forgets coins that are gone or no longer moving, which keeps the list from growing over a long
  // deal.
  std::erase_if(_eventCoinFlights, [](const engine::Ref<CGFlyingElement>& f) { return !f || !f->_isMove; });
  _eventCoinFlights.emplace_back(coin);
  // Without the counter the coin lands at the origin.
  const Vector3 target = _eventCoinIcon ? _eventCoinIcon->transform().position() : Vector3{};
  engine::Ref<UIGameControl> self(this);
  // On landing the label takes the count from the play record instead of adding one, so several
  // coins landing in any order still end on the right number.
  coin->Flying(AppManager::GetSeasonEventCoinSprname(), pos, target, delay, [self](CGFlyingElement* done) {
    if (UIGameControl* h = self.get()) {
      if (CGGameControl* game = h->CurrentGame())
        if (engine::UILabel* l = h->_eventCoinLabel.get()) l->SetText(FormatN0(game->playRecordData().eventCoin));
      // The entry leaves the list before the coin goes back to the pool, so a reused coin is not
      // mistaken for this flight.
      std::erase_if(h->_eventCoinFlights, [done](const engine::Ref<CGFlyingElement>& f) { return f.get() == done; });
    }
    // Stands outside the HUD check, so the coin is returned even if the HUD has gone while it was
    // flying.
    if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject("CGFlyingElement", done->gameObject());
  }, EFFECT::EVENT_COIN_GET);
}

// Counts only coins that still exist and are moving; landed entries may stay in the list until the
// next flight clears them out.
int UIGameControl::eventCoinsFlying() const {
  return static_cast<int>(std::count_if(_eventCoinFlights.begin(), _eventCoinFlights.end(),
                                        [](const engine::Ref<CGFlyingElement>& f) { return f && f->_isMove; }));
}

void UIGameControl::StopEventCoin() {
  if (CGGameControl* game = CurrentGame()) game->IsFlyingGoldCardPlay = false;
  // Coins still in the air are taken back, each once; the counter keeps its last count.
  const bool any = eventCoinsFlying() > 0;
  for (auto& flight : _eventCoinFlights)
    if (CGFlyingElement* coin = flight.get(); coin && coin->_isMove) {
      // Stopped first and returned afterwards, for the same reason as the gold card above.
      coin->StopFlying();
      if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject("CGFlyingElement", coin->gameObject());
    }
  _eventCoinFlights.clear();
  // The panel is put back only when a coin was really in the air and no slide is running, since a
  // running slide sets the position itself.
  if (any && _goldCardBgTr && !_openGoldCardSlotProc.running()) _goldCardBgTr->SetLocalPosition({0, 0, 0});
}

}  // namespace cardstead
