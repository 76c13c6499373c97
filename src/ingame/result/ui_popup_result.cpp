/*
 * Turns a finished deal into saved rewards and leads the player out of the result popup. OnAwake
 * binds the template by path and lists what is absent; Init then settles the deal into s, adds
 * experience, saves once and starts either the count-up or, with a broken template, a plain exit.
 * The buttons bound in Bind finish the flow: each exit reports the play, answers the popup and
 * puts the running game into its EXIT state. The parts share s for amounts, _currentObj for the
 * next farm step, and _isClickOk and isPopupClose to keep an exit from running twice. Binding has
 * to come before Init, because Init picks its path by missingPaths.
 */
#include "ingame/result/ui_popup_result.h"

#include <algorithm>
#include <ctime>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"
#include "ingame/coin_buff.h"
#include "foundation/secure_int_prefs.h"
#include "ingame/result/result_build_steps.h"
#include "ingame/result/result_event_handler.h"
#include "ingame/result/result_widgets.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/time.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {

// The parent name is the key and the object name is the child under it. They differ only for
// EventCoinBonus, whose child is called EventCoin like that of the EventCoin row, so a lookup
// needs both names.
const std::vector<UIPopupResult::Row>& UIPopupResult::Rows() {
  static const std::vector<Row> rows = {
      {"GetCoin", "GetCoin", true},   {"HardmodeBonus", "HardmodeBonus", true}, {"Time", "Time", true},
      {"Streak", "Streak", true},     {"Combo", "Combo", true},                 {"Deck", "Deck", true},
      {"LuckyBonus", "LuckyBonus", true}, {"NoItem", "NoItem", true},           {"Collection", "Collection", false},
      {"EventCoin", "EventCoin", false},  {"EventCoinBonus", "EventCoin", false},
      {"CoinBuffBonus", "CoinBuffBonus", false}};
  return rows;
}

// Each failed lookup is recorded, and a single entry is enough for Init to skip the presentation.
// Use it for paths the template must have; an optional object should be looked up through
// transform().Find instead.
engine::GameObject* UIPopupResult::Child(std::string_view path) {
  engine::Transform* c = transform().Find(path);
  if (!c) {
    missingPaths.emplace_back(path);
    return nullptr;
  }
  return c->gameObject();
}

// Unlike Child, a failed lookup here leaves missingPaths alone, so it can be called at any time
// after binding. "EventCoinBonus" resolves to "Panel/Bot/EventCoinBonus/EventCoin"; a name that is
// not in Rows() gives null.
engine::GameObject* UIPopupResult::RowObject(const std::string& parent) const {
  for (const Row& r : Rows())
    if (parent == r.parent) {
      engine::Transform* t = const_cast<UIPopupResult*>(this)->transform().Find("Panel/Bot/" + parent + "/" + r.object);
      return t ? t->gameObject() : nullptr;
    }
  return nullptr;
}

// Null when the row, the label object or its UILabel component is absent, so callers test the
// result.
engine::UILabel* UIPopupResult::RowLabel(const std::string& parent, const char* label) const {
  engine::GameObject* row = RowObject(parent);
  engine::Transform* t = row ? row->transform().Find(label) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::UILabel>() : nullptr;
}

// originCoin is read before Init settles anything, so the exit analytics can report the balance
// from before this deal's coins.
void UIPopupResult::OnAwake() {
  gameMode = CGGameManager::gameMode;
  if (AppManager* app = AppManager::Instance()) originCoin = app->UserItem().coins;
  Bind();
}

void UIPopupResult::Bind() {
  // Starting from an empty list keeps a repeated binding from carrying over old entries.
  missingPaths.clear();
  auto label = [&](std::string_view path) -> engine::UILabel* {
    engine::GameObject* go = Child(path);
    return go ? go->GetComponent<engine::UILabel>() : nullptr;
  };
  auto sprite = [&](std::string_view path) -> engine::UISprite* {
    engine::GameObject* go = Child(path);
    return go ? go->GetComponent<engine::UISprite>() : nullptr;
  };
  _panel = Child("Panel");
  _midObj = Child("Panel/Mid");
  // The results are dropped on purpose: calls like these only make Child record a path that is
  // absent. The same holds for the other bare Child calls below.
  for (const char* p : {"Panel/Mid/Bg/Coin", "Panel/Mid/Bg/Star", "Panel/Mid/Bg/SeasonCoin", "Panel/Mid/Bg/SeasonCoin/label"})
    Child(p);
  _mainCoinTr = Child("Panel/Mid/Bg/Coin");
  _mainStarTr = Child("Panel/Mid/Bg/Star");
  _mainSeasonCoinTr = Child("Panel/Mid/Bg/SeasonCoin");
  _mainCoin = label("Panel/Mid/Bg/CoinLabel");
  _mainStar = label("Panel/Mid/Bg/StarLabel");
  _mainSeasonCoin = label("Panel/Mid/Bg/SeasonCoinLabel");
  _botObj = Child("Panel/Bot");
  Child("Panel/Bot/AllCompleteInfo");
  Child("Panel/Bot/TutorialInfo");
  _missionObj = Child("Panel/Mission");
  _missionTr = Child("Panel/Mission/Object");
  missionTitle = label("Panel/Mission/Title");
  missionContent = label("Panel/Mission/Content");
  missionPrice = label("Panel/Mission/Price");
  Child("Panel/Mission/Object/icon");
  missionFill = sprite("Panel/Mission/Object/ProgressObj/progress");
  missionPercent = label("Panel/Mission/Object/ProgressObj/Label");
  missionCheck = Child("Panel/Mission/Object/ProgressObj/Check");
  _gaugeTr = Child("Panel/Gauge");
  _tempTr = Child("Panel/Gauge/TempTr");
  _gauge = sprite("Panel/Gauge/GaugeOut/GaugeIn");
  _gaugePoint = Child("Panel/Gauge/point");
  Child("Panel/Gauge/point/pointBg");
  _gradeParent = Child("Panel2/TopBg/TopBg2/GradeParent");
  _gradeTexture = sprite("Panel2/TopBg/TopBg2/GradeParent/GradeTex");
  _effObj = Child("Panel2/TopBg/TopBg2/GradeParent/GradeTex/effObj");
  _gradeLevelBg = sprite("Panel2/TopBg/TopBg2/GradeParent/GradeTex/LevelBg");
  _gradeLogo = sprite("Panel2/TopBg/TopBg2/GradeParent/GradeTex/logo");
  _gradeLabel = label("Panel2/TopBg/TopBg2/GradeParent/GradeTex/Grade");
  if (engine::GameObject* fx = Child("Panel2/TopBg/TopBg2/GradeParent/GradeTex/Grade/fx_tierpoint"))
    _levelupFx = fx->GetComponent<engine::ParticleSystem>();
  expBg = sprite("Panel2/TopBg/TopBg2/expBg");
  expLabel = label("Panel2/TopBg/TopBg2/expBg/expLabel");
  _tierUpBg = Child("Panel2/TierUpBg");
  _tierUpFxObj = Child("Panel2/TierUpFx");
  const std::string card = "Panel2/TierUpFx/card/sprite_card (1)";
  _tierUpSprRenderer = sprite(card);
  _tierUpEffObj = Child(card + "/effObj");
  _tierUpSprLvBgRenderer = sprite(card + "/LevelBg");
  _tierUpSprLogoRenderer = sprite(card + "/Logo");
  _tierUpLevel = label(card + "/Level");
  _tierUpTitleObj = Child("Panel2/Title");
  _tierUpTitleLabel = label("Panel2/Title/Label");
  engine::GameObject* tierOk = Child("Panel2/Title/OkBtn");
  next01 = Child("Panel/Buttons/Next01Parent");
  next02 = Child("Panel/Buttons/Next02Parent");
  coinDouble = Child("Panel/Buttons/CoinDoubleParent");
  eventCoinDouble = Child("Panel/Buttons/EventCoinDoubleParent");
  for (const char* p : {"Panel/Buttons/CoinDoubleParent/btn/Label", "Panel/Buttons/CoinDoubleParent/btn/eventCoin",
                        "Panel/Buttons/CoinDoubleParent/btn/eventCoin/Bubble/value",
                        "Panel/Buttons/EventCoinDoubleParent/btn/Label", "Panel/Buttons/EventCoinDoubleParent/btn/Info"})
    Child(p);
  // Every row must have a value and an icon. The prefix test covers both EventCoin and
  // EventCoinBonus, which need a title; the others need a best mark, except CoinBuffBonus, which
  // needs neither. A new row in Rows() is held to the same rules.
  for (const Row& r : Rows()) {
    const std::string base = std::string("Panel/Bot/") + r.parent + "/" + r.object;
    engine::GameObject* row = Child(base);
    Child(base + "/value");
    Child(base + "/icon");
    if (std::string_view(r.parent).starts_with("EventCoin")) Child(base + "/title");
    else if (std::string_view(r.parent) != "CoinBuffBonus") Child(base + "/best");
    // Rows start hidden, so one without an amount does not show before the presentation decides on
    // it.
    if (row) row->SetActive(false);
  }
  // Only these two rows carry a second value and icon.
  for (const char* p : {"Panel/Bot/HardmodeBonus/HardmodeBonus/value2", "Panel/Bot/HardmodeBonus/HardmodeBonus/icon2",
                        "Panel/Bot/LuckyBonus/LuckyBonus/value2", "Panel/Bot/LuckyBonus/LuckyBonus/icon2"})
    Child(p);

  for (auto* go : {next01.get(), next02.get(), coinDouble.get(), eventCoinDouble.get(), _tierUpFxObj.get(),
                   _tierUpTitleObj.get(), _effObj.get(), _tierUpEffObj.get(), missionCheck.get()})
    if (go) go->SetActive(false);
  // The callbacks live on the button objects, so they hold a Ref and test it before use instead of
  // capturing a bare this.
  engine::Ref<UIPopupResult> self(this);
  // The handler comes in as a member pointer so all four buttons share the same guard. The two
  // doubling buttons pass false and get no click sound from here.
  auto bindButton = [&](engine::GameObject* parent, void (UIPopupResult::*handler)(), bool clickSound) {
    engine::Transform* btn = parent ? parent->transform().Find("btn") : nullptr;
    if (!btn) return;
    UIButtonEvent::Get(btn->gameObject())->onClick = [self, handler, clickSound] {
      if (!self) return;
      if (clickSound) self->PlaySoundBtnClick();
      (self.get()->*handler)();
    };
  };
  bindButton(next01.get(), &UIPopupResult::OnClickNext01, true);
  bindButton(next02.get(), &UIPopupResult::OnClickNext02, true);
  bindButton(coinDouble.get(), &UIPopupResult::OnClickDouble, false);
  bindButton(eventCoinDouble.get(), &UIPopupResult::OnClickEventCoinDouble, false);
  if (tierOk)
    UIButtonEvent::Get(tierOk)->onClick = [self] {
      if (!self) return;
      self->PlaySoundBtnClick();
      self->OnClickTierupOk();
    };
  // A tap on the panel only sets _bgClick; it closes nothing by itself.
  if (_panel) UIButtonEvent::Get(_panel.get())->onClick = [self] {
      if (self) self->OnClick();
    };
  for (const std::string& p : missingPaths) engine::Log::Error("ui_popup_result: missing " + p);
}

// A snapshot taken before the grants: userCoin and userStar must still be the old balance. Init
// has to set _currentObj, gameLevel and the chance and tutorial flags first, since they are copied
// from the members. Where a manager is absent its fields keep the defaults of ResultContext, for
// example 100 and 10 experience without the database.
ResultContext UIPopupResult::MakeContext() const {
  ResultContext c;
  c.gameMode = gameMode;
  c.gameLevel = gameLevel;
  c.isChance = isChance;
  c.isTutorial = isTutorialPlay;
  c.hasNextBuild = _currentObj.has_value();
  AppManager* app = AppManager::Instance();
  if (app) {
    UserInfoData& u = app->UserInfo();
    c.weekendEventOn = u.weekendEvent.CheckWeekendEventEnable();
    c.eventMoneyOn = app->IsGetEventMoney();
    c.hasPackage178 = u.item.hasPurchaseItem(AppManager::SEASON_PACK_ID);
    c.deckChanged = app->CheckDailyMissionDifferentDeck();
    c.cardFront = u.item.currentFrontDeck;
    c.cardBack = u.item.currentBackDeck;
    c.userCoin = u.item.coins;
    c.userStar = u.item.star;
  }
  if (FirebaseDatabaseManager* db = FirebaseDatabaseManager::Instance()) {
    c.winExp = db->WinExp();
    c.loseExp = db->LoseExp();
    // A negative configured amount counts as 0, so the event can never take coins away.
    c.rewardEventCoin = std::max(0, db->RewardEventCoin());
  }
  if (DataManager* data = DataManager::Instance()) {
    c.collectBonus = data->GetCurrentCollectBonus().currentBonus;
    c.collectionBonus = data->GetCardCollectionBonus();
  }
  if (ICoinBuffWindow* events = CoinBuffWindow()) {
    c.coinBuffOpen = events->IsEventTime();
    c.coinBuffFactor = events->GetCoinBuffBonusValue(gameLevel);
  }
  c.now = AppManager::Now();
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  c.localHour = local.tm_hour;
  return c;
}

// The order of the steps carries the result: the context needs the members set in step 1, and the
// save has to follow the settlement, the experience and the random box so that one write holds all
// three. What comes after the save is display and notification, so breaking off there loses no
// grant made here.
void UIPopupResult::Init(CGRecordData playData, bool isChanceMode, bool isTutorial) {
  AppManager* app = AppManager::Instance();
  // 1.
  _currentObj = NextFarmBuildStep();
  isChance = isChanceMode;
  isTutorialPlay = isTutorial;
  _RecordData = playData;
  // Without a running game the level keeps the value it had, EASY by default.
  if (CGGameManager* gm = CGGameManager::Existing(); gm && gm->currentGame) gameLevel = gm->currentGame->gameLevel();
  // 2.
  if (_missionObj) _missionObj->SetActive(false);
  if (_midObj) _midObj->SetActive(true);
  if (_botObj) _botObj->SetActive(true);
  SetGrade();
  ValueInit();
  // 3-4. the settlement
  const ResultContext ctx = MakeContext();
  // ScoreDataProc may change the record, so it works on the popup's own copy. Without an app
  // nothing is settled and s keeps its zeros, getExp included.
  if (app) s = isTutorialPlay ? SettleTutorial(_RecordData, ctx, *app) : ScoreDataProc(_RecordData, ctx, tables, *app);
  getExp = s.getExp;
  // 5. experience
  if (app) {
    // Experience and level are read on both sides of AddExp, so the old and the new state are both
    // at hand afterwards.
    UserGrade& grade = app->UserGrade();
    preSaveExp = grade.GetExp(gameMode);
    preSaveGradeId = grade.GetLevelId(gameMode);
    // Copied before AddExp, so the label below pairs the old experience with the old level's
    // requirement even when this deal raises the level.
    const GradeInfo info = grade.GetGradeInfo(gameMode);
    // At the last level nothing is added: existRemainderExp keeps its initial -1 and the label
    // reads MAX.
    if (info.existNextLevel) existRemainderExp = grade.AddExp(gameMode, getExp);
    currentExp = grade.GetExp(gameMode);
    currSaveGradeId = grade.GetLevelId(gameMode);
    if (expLabel)
      expLabel->SetText(info.existNextLevel ? FillArgs("[A8F5BE]{0:N0}[-][FFFFFF]/{1:N0}[-]",
                                                       {FormatN0(preSaveExp), FormatN0(info.requireExpForNextLevel)})
                                            : std::string("[A8F5BE]MAX[-]"));
  }
  // 6. random box, also for a tutorial deal
  if (app) app->UserInfo().userRandomBox.AddClearCount();
  // 7. the one save, before any flight
  SaveUser(app);
  LayoutAfterSettlement();
  // 8.
  MissionObjInit();
  // 9. a broken template still ends the deal, with the grants saved
  if (!missingPaths.empty()) StartRoutine(EndWithoutPresentation());
  else StartRoutine(ResultProc());
  // 10.
  EventBroadcast::Execute<IResultEventHandler>([](IResultEventHandler& h) { h.OnResultOpened(); });
}

// The namespace is needed here: inside the class the bare name finds this member, which hides the
// free function.
void UIPopupResult::CheckWinningStreak() { cardstead::CheckWinningStreak(gameMode); }

// savedCount rises only when a save was really requested, not when there is no app.
void UIPopupResult::SaveUser(AppManager* app) {
  if (!app) return;
  app->UserInfoSave();
  ++savedCount;
}

// Shows the construction as it stood before this deal, from s._preUserCoin, so it must run after
// the settlement. With 250 coins and a cost of 1000 the fill is 0.25 and the label 25%; with 1500
// coins the shown amount stops at 1000 and the fill at 1.
void UIPopupResult::MissionObjInit() {
  if (!_currentObj) return;
  const int cost = _currentObj->GetCostCoin();
  const int shown = cost > 0 ? std::min(s._preUserCoin, cost) : std::max(0, s._preUserCoin);
  // A cost of 0 or below is covered: there is nothing to divide by.
  const float fill = cost > 0 ? static_cast<float>(shown) / static_cast<float>(cost) : 1.0f;
  if (missionFill) missionFill->fillAmount = fill;
  if (missionTitle) missionTitle->SetText(_currentObj->Title().value_or(""));
  if (missionContent)
    missionContent->SetText(_currentObj->Descript().value_or(""));
  if (missionPrice)
    missionPrice->SetText(FillArgs("[D86070]{0:N0}[-][A5ADB1]/{1:N0}[-]", {FormatN0(shown), FormatN0(std::max(0, cost))}));
  // The cast cuts off the fraction, so 999 of 1000 reads 99% and not 100%.
  if (missionPercent) missionPercent->SetText(FillArgs("{0:N0}%", {FormatN0(static_cast<int64_t>(fill * 100.0f))}));
}

// isPopupClose is set before the wait, so a tap on the second exit button meanwhile does nothing.
// The wait is capped at 600 frames; if the open tween never reports its end, the deal still
// closes.
engine::Routine UIPopupResult::EndWithoutPresentation() {
  isPopupClose = true;
  // The opener calls Init while the popup's open tween still runs; the answer waits for it.
  for (int frame = 0; frame < 600 && !opened; ++frame) co_await engine::NextFrame();
  OnPopupOk();
  if (CGGameManager* gm = CGGameManager::Existing(); gm && gm->currentGame) gm->currentGame->SetState(CONTROL_STATE::EXIT);
}

// The doubled amounts are multiplied in 64 bits before ClampGrant, because twice a large int32_t,
// say 1,500,000,000, no longer fits 32 bits. The ad flag is passed on only for a doubled result.
void UIPopupResult::SendExitAnalytics() {
  FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance();
  if (!analytics) return;
  const int eventCoins = isDoubleCoin ? ClampGrant(static_cast<int64_t>(s._eventCoinValue) * 2) : s._eventCoinValue;
  analytics->SendCurrencyMinus("stage", true, 0, 0, 0, eventCoins);
  const int coins = isDoubleCoin ? ClampGrant(static_cast<int64_t>(s._coinDoubleValue) * 2) : s._coinDoubleValue;
  analytics->SendGameEnd(true, originCoin, coins, s._totalStarValue, isDoubleCoin ? isAdDoubleCoin : false);
}

// Without a farm step left this button leaves the deal; with one it moves on to the construction
// screen, and the exit reports are not sent here.
void UIPopupResult::OnClickNext01() {
  if (_isClickOk || result_widgets::ButtonAnimating(next01.get())) return;
  if (!_currentObj) {
    // Set before the routine starts, so a second tap during its one-second wait cannot report the
    // deal twice.
    _isClickOk = true;
    if (FirebaseDatabaseManager* db = FirebaseDatabaseManager::Instance()) db->SendPlayInfo();
    StartRoutine(ClickOkBtnProc());
    SendExitAnalytics();
  } else {
    StartRoutine(ResultScreenChangeProc());
  }
  // Runs after either branch, and only if the deal brought at least one event coin and a season
  // round exists.
  if (AppManager* app = AppManager::Instance(); app && s._totalEventCoinValue >= 1)
    if (SeasonRoundData* round = app->UserInfo().seasonEvent.GetCurRoundData()) round->RequestSendEventRanking();
}

// Leaves at once, without the delay of ClickOkBtnProc. The reports go out before OnPopupOk and the
// EXIT state, while the deal is still open.
void UIPopupResult::OnClickNext02() {
  if (isPopupClose || result_widgets::ButtonAnimating(next02.get())) return;
  SendExitAnalytics();
  if (FirebaseDatabaseManager* db = FirebaseDatabaseManager::Instance()) db->SendPlayInfo();
  AppManager* app = AppManager::Instance();
  // The funnel step is sent only while the play record counts no game yet, so a tutorial replayed
  // later does not send it again.
  if (isTutorialPlay && app && app->Play().GetTotalGame(GAME_MODE::NONE) == 0)
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES::tutorial_complete, 0);
  isPopupClose = true;
  OnPopupOk();
  if (CGGameManager* gm = CGGameManager::Existing(); gm && gm->currentGame) gm->currentGame->SetState(CONTROL_STATE::EXIT);
}

// Waits by summed frame time, checked once per frame: with frames of 0.3 seconds it ends on the
// fourth, at 1.2. Since it yields before doing anything else, the reports OnClickNext01 sends
// after starting it still precede the close.
engine::Routine UIPopupResult::ClickOkBtnProc() {
  float t = 0.0f;
  while (true) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    if (t >= 1.0f) break;
  }
  isPopupClose = true;
  OnPopupOk();
  if (CGGameManager* gm = CGGameManager::Existing(); gm && gm->currentGame) gm->currentGame->SetState(CONTROL_STATE::EXIT);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupResult>("UIPopupResult").Inherits<UIPopupBase>());

}  // namespace cardstead
