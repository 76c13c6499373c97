/*
 * Builds the parameter lists of the game's analytics events and passes them to one analytics
 * layer. The senders take the player from AppManager, the grades from DataManager and the running
 * deal from the card screen, then meet in SendLog(name, params), the one place that calls
 * LogEvent. Currency events go through SendVirtualCurrency and ledger entries through
 * SendCurrencyLog, so each kind keeps one shape. Where a source is absent, default values are sent
 * in its place; SendFunnel is the exception and sends nothing without the app manager, because it
 * needs the saved step.
 */
#include "online/firebase_analytics_manager.h"

#include <cstdio>

#include "app/app_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "engine/core/world.h"
#include "online/game_report_source.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/string_extension.h"

namespace cardstead {
namespace {

// Sent as text, so a parameter that does not apply still appears in the event.
constexpr const char* kNull = "null";

// Null for anything but the four card games; the callers use that as their test for a real mode.
const char* GameLetter(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return "k";
    case GAME_MODE::SPIDER: return "s";
    case GAME_MODE::PYRAMID: return "p";
    case GAME_MODE::FREECELL: return "f";
    default: return nullptr;
  }
}

// A game's mode text at EASY, HARD and MASTER.
const char* LevelText(GAME_MODE mode, GAME_LEVEL level) {
  // Rows follow the mode's number and columns the distance from EASY, so renumbering either enum
  // changes what is reported. Mode 1 at two above EASY gives "c".
  static constexpr const char* kTexts[4][3] = {{"1", "3", "l"}, {"5", "6", "c"}, {"3", "1", "l"}, {"5", "4", "h"}};
  const int m = static_cast<int>(mode), l = static_cast<int>(level) - static_cast<int>(GAME_LEVEL::EASY);
  if (m < 0 || m > 3 || l < 0 || l > 2) return kNull;
  return kTexts[m][l];
}

// The card screen when one is loaded, while a deal is on its table.
IGameReportSource* CurrentGame() {
  IGameReportSource* screen = FirstHandler<IGameReportSource>();
  // A screen without a record counts as no game, so a caller that gets a pointer can read
  // ReportedRecord() without testing it again.
  return screen && screen->ReportedRecord() ? screen : nullptr;
}

// A classic group's idx is raised by one for the text: idx 0 gives "classic1". A rotation group is
// named after its current game, so spider gives "game_s". With no group held the text is "null".
std::string ChallengeMode() {
  const IGameReportSource* screen = FirstHandler<IGameReportSource>();
  const CChallengeGroup* held = screen ? screen->ReportedChallengeGroup() : nullptr;
  if (!held) return kNull;
  const CChallengeGroup& group = *held;
  switch (group.group) {
    case CHALLENGE_GROUP::CLASSIC: return "classic" + std::to_string(group.idx + 1);
    case CHALLENGE_GROUP::SPECIAL: return "random";
    case CHALLENGE_GROUP::ROTATION:
      if (const char* letter = GameLetter(GAME_MODE(group.GetRotationGameMode()))) return std::string("game_") + letter;
      return kNull;
    case CHALLENGE_GROUP::MASTER: return "master";
  }
  // Reached when the group's value matches no case.
  return kNull;
}

char GradeLetter(Grade grade) {
  // Indexed by the grade's number: 2 gives 'g'. A number outside 0 to 6 gives 'b', the same letter
  // as 0.
  static constexpr char kLetters[] = {'b', 's', 'g', 'p', 'd', 'k', 'a'};
  const int g = static_cast<int>(grade);
  return g >= 0 && g < 7 ? kLetters[g] : 'b';
}

// The farm's quest number.
int64_t Quest(AppManager* app) { return app ? int64_t{app->UserFarm().lastBuildID} + 1 : 1; }

// Games played so far, this one included.
int64_t PlaySequence(AppManager* app) { return app ? int64_t{app->Play().GetTotalGame(GAME_MODE::NONE)} + 1 : 1; }

// "hand" and "continue_win" of the current game; empty and 0 without one.
void AddSideAndStreak(platform::EventParams& params, AppManager* app, GAME_MODE mode) {
  // Tested first because the mode becomes an index into game_layout, and NONE has no entry to read
  // there.
  const bool hasMode = GameLetter(mode) != nullptr;
  const bool left =
      hasMode && app && app->UserOption().game_layout[static_cast<size_t>(mode)] == TABLE_LAYOUT_POSITION::Left;
  // A real mode without an app manager reads "R".
  params.emplace_back("hand", !hasMode ? "" : left ? "L" : "R");
  params.emplace_back("continue_win", app ? app->Play().WinningStreak(mode) : 0);
}

}  // namespace

std::string FirebaseAnalyticsManager::FormatTime(int64_t utcTicks) {
  const CivilTime t = TicksToCivil(utcTicks);
  // A date with a four-digit year takes 23 characters and the terminator; snprintf cuts off
  // whatever would not fit.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d UTC", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

// Use the reference at once and do not keep it: SetAnalytics can release the layer behind it.
platform::IAnalytics& FirebaseAnalyticsManager::Analytics() {
  if (!_analytics) _analytics = std::make_shared<platform::DesktopAnalytics>();
  return *_analytics;
}

void FirebaseAnalyticsManager::FirebaseAnalyticeInit() {
  if (_isInit) return;
  // Set before anything is sent, so a further call finds it and "login" is not repeated.
  _isInit = true;
  // Collection goes on before the first event of this method, so that "login" is not sent while it
  // is off.
  Analytics().SetCollectionEnabled(true);
  SendLog("login");
}

void FirebaseAnalyticsManager::SendLog(const std::string& eventName, const Params& params) {
  Analytics().LogEvent(eventName, params);
}

void FirebaseAnalyticsManager::SendLog(const std::string& eventName) { SendLog(eventName, Params{}); }

void FirebaseAnalyticsManager::SendLog(const std::string& eventName, const std::string& paramName, double paramValue) {
  SendLog(eventName, Params{{paramName, paramValue}});
}

void FirebaseAnalyticsManager::SendLogItemId(const std::string& eventName, int item_id) {
  SendLog(eventName, Params{{"item_id", item_id}});
}

// The id is part of the event name, not a parameter: id 6 sends "QUEST_6".
void FirebaseAnalyticsManager::SendQuestLog(int id) { SendLog("QUEST_" + std::to_string(id), Params{{"value", 1}}); }

// Both numbers go into the name: gid 2 and number 3 send "SPECIAL_MISSION_2_3".
void FirebaseAnalyticsManager::SendSpecialMissionLog(int gid, int number) {
  SendLog("SPECIAL_MISSION_" + std::to_string(gid) + "_" + std::to_string(number), Params{{"value", 1}});
}

void FirebaseAnalyticsManager::SendTierLog(const std::string& gameName, int id) {
  SendLog(gameName + "_" + std::to_string(id), Params{{"value", 1}});
}

// Name and value come first, then the caller's extras, then the currency. The extras are taken by
// value so that their entries can be moved into the list.
void FirebaseAnalyticsManager::SendVirtualCurrency(const char* event, const char* currencyName, int count,
                                                   Params extra) {
  Params params{{"virtual_currency_name", currencyName}, {"value", count}};
  for (auto& p : extra) params.push_back(std::move(p));
  params.emplace_back("currency", "USD");
  SendLog(event, params);
}

void FirebaseAnalyticsManager::SendEarnVirtualCurrencyStar(int earnCount, VIRTUALCURRENCY_PLACEMENT placeMent,
                                                           VIRTUALCURRENCY_SOURCE source) {
  // An enum value without a registered name is sent as empty text, so the parameter is still
  // present.
  SendVirtualCurrency("earn_virtual_currency", "star", earnCount,
                      {{"placement", std::string(EnumName(placeMent).value_or(""))},
                       {"source", std::string(EnumName(source).value_or(""))}});
}

void FirebaseAnalyticsManager::SendEarnVirtualCurrencyPoint(int earnCount, VIRTUALCURRENCY_PLACEMENT placeMent,
                                                            VIRTUALCURRENCY_SOURCE source) {
  SendVirtualCurrency("earn_virtual_currency", "point", earnCount,
                      {{"placement", std::string(EnumName(placeMent).value_or(""))},
                       {"source", std::string(EnumName(source).value_or(""))}});
}

void FirebaseAnalyticsManager::SendSpendVirtualCurrencyStar(int spendCount, VIRTUALCURRENCY_SPEND_DESCRIPTION itemName) {
  SendSpendVirtualCurrencyStar(spendCount, std::string(EnumName(itemName).value_or("")));
}

// The enum form ends here too; this one also takes item names that the enum does not list.
void FirebaseAnalyticsManager::SendSpendVirtualCurrencyStar(int spendCount, const std::string& itemName) {
  SendVirtualCurrency("spend_virtual_currency", "star", spendCount, {{"item_name", itemName}});
}

void FirebaseAnalyticsManager::SendSpendVirtualCurrencyPoint(int spendCount,
                                                             VIRTUALCURRENCY_SPEND_DESCRIPTION itemName) {
  SendSpendVirtualCurrencyPoint(spendCount, std::string(EnumName(itemName).value_or("")));
}

void FirebaseAnalyticsManager::SendSpendVirtualCurrencyPoint(int spendCount, const std::string& itemName) {
  SendVirtualCurrency("spend_virtual_currency", "point", spendCount, {{"item_name", itemName}});
}

void FirebaseAnalyticsManager::SendCurrency(const std::string& inout, bool get, int deltaCoin, int deltaStar,
                                            int deltaCp, int deltaCb) {
  SendCurrencyLog(inout, get, deltaCoin, deltaStar, deltaCp, deltaCb, false);
}

void FirebaseAnalyticsManager::SendCurrencyMinus(const std::string& inout, bool get, int deltaCoin, int deltaStar,
                                                 int deltaCp, int deltaCb) {
  SendCurrencyLog(inout, get, deltaCoin, deltaStar, deltaCp, deltaCb, true);
}

// The balances are read at the time of the call. With before set, each delta is subtracted
// whatever get says, so the sign of the delta matters: 500 coins held and a deltaCoin of 100
// report cur_coin 400, while a deltaCoin of -100 reports 600. get only chooses the "trans" text.
void FirebaseAnalyticsManager::SendCurrencyLog(const std::string& inout, bool get, int deltaCoin, int deltaStar,
                                               int deltaCp, int deltaCb, bool before) {
  AppManager* app = AppManager::Instance();
  int64_t coin = 0, star = 0, cb = 0, cp = 0;
  if (app) {
    coin = app->UserItem().GetCoin();
    star = app->UserItem().star;
    // In the parameter names "cb" is the season event's money and "cp" the challenge points.
    cb = app->UserSeasonEvent().eventMoney;
    cp = app->UserChallenge().challengePoint;
  }
  if (before) {
    coin -= deltaCoin;
    star -= deltaStar;
    cb -= deltaCb;
    cp -= deltaCp;
  }
  SendLog("currency_log", Params{{"user_id", GetUserID()},
                                 {"delta_dt", FormatTime(AppManager::NowUTC())},
                                 {"quest", Quest(app)},
                                 {"rank", GetRank(GAME_MODE::NONE)},
                                 {"trans", get ? "get" : "use"},
                                 {"cur_coin", coin},
                                 {"delta_coin", deltaCoin},
                                 {"cur_star", star},
                                 {"delta_star", deltaStar},
                                 {"cur_cb", cb},
                                 {"delta_cb", deltaCb},
                                 {"cur_cp", cp},
                                 {"delta_cp", deltaCp},
                                 {"in_out", inout}});
}

void FirebaseAnalyticsManager::SendEventLog(const std::string& name) {
  AppManager* app = AppManager::Instance();
  SendLog("EVENT_LOG", Params{{"user_id", GetUserID()},
                              {"delta_dt", FormatTime(AppManager::NowUTC())},
                              {"quest", Quest(app)},
                              {"Event", name}});
}

void FirebaseAnalyticsManager::SendSignup() {
  // Only the start of the lower-cased text is compared, so "iOS 17" gives "Apple". Other texts,
  // the empty one included, give "Google".
  const std::string os = StringExtension::ToLowerAscii(GetOS());
  SendLog("sign_up", Params{{"user_id", GetUserID()},
                            {"reg_dt", FormatTime(AppManager::NowUTC())},
                            {"method", os.rfind("ios", 0) == 0 ? "Apple" : "Google"}});
}

// A challenge reads "c" in game_type whichever card game it uses; the mode keys below still show
// which game it is and at what level.
void FirebaseAnalyticsManager::AddGameKind(Params& params) const {
  IGameReportSource* game = CurrentGame();
  const GAME_MODE mode = game ? game->ReportedGameMode() : GAME_MODE::NONE;
  const bool challenge = game && game->ReportedGameType() == GAME_TYPE::CHALLENGE;
  const char* letter = GameLetter(mode);
  params.emplace_back("game_type", challenge ? "c" : letter ? letter : "");
  // Each key's position must equal the number of its GAME_MODE.
  static constexpr const char* kModeKeys[] = {"klondike_mode", "spider_mode", "pyramid_mode", "freecell_mode"};
  // All four keys are sent, and at most one holds a level text. game is read only where the mode
  // matches, so GAME_MODE::NONE has to stay outside 0 to 3 for the case without a game.
  for (int m = 0; m < 4; ++m)
    params.emplace_back(kModeKeys[m], static_cast<int>(mode) == m ? LevelText(mode, game->ReportedGameLevel()) : kNull);
  params.emplace_back("challenge_mode", challenge ? ChallengeMode() : kNull);
}

void FirebaseAnalyticsManager::SendGameStart() {
  AppManager* app = AppManager::Instance();
  IGameReportSource* game = CurrentGame();
  const GAME_MODE mode = game ? game->ReportedGameMode() : GAME_MODE::NONE;
  // Null without a deal; the key then goes out empty and Deck_No as 0.
  const CGRecordData* record = game ? game->ReportedRecord() : nullptr;
  Params params{{"user_id", GetUserID()},
                {"start_dt", FormatTime(AppManager::NowUTC())},
                {"play_key", record ? record->gameKey.value_or("") : ""},
                {"quest", Quest(app)},
                {"Deck_No", record ? record->gameShuffleNumber : 0},
                {"PS", PlaySequence(app)},
                {"rank", GetRank(GAME_MODE::NONE)}};
  // 7 entries above, 6 from AddGameKind, 1 for the coins and 2 from AddSideAndStreak make 16. The
  // number only saves reallocation, so a wrong one does no harm to the event.
  params.reserve(16);
  AddGameKind(params);
  params.emplace_back("coin_own", app ? app->UserItem().GetCoin() : 0);
  AddSideAndStreak(params, app, mode);
  SendLog("game_start", params);
}

void FirebaseAnalyticsManager::SendGameEnd(bool clear, int originCoin, int getCoin, int comboStar, bool adDoublecoin) {
  AppManager* app = AppManager::Instance();
  IGameReportSource* game = CurrentGame();
  const GAME_MODE mode = game ? game->ReportedGameMode() : GAME_MODE::NONE;
  // Supplies the counts when no deal is running. It is a named local because record is a reference
  // and must not outlive what it refers to.
  const CGRecordData empty{};
  // CurrentGame has already ruled out a null record.
  const CGRecordData& record = game ? *game->ReportedRecord() : empty;
  const int coins = app ? app->UserItem().GetCoin() : 0;
  Params params{{"user_id", GetUserID()},
                {"end_dt", FormatTime(AppManager::NowUTC())},
                {"play_key", record.gameKey.value_or("")},
                {"quest", Quest(app)},
                {"Deck_No", record.gameShuffleNumber},
                {"PS", PlaySequence(app)},
                {"TS", static_cast<int64_t>(record.playTime)},
                {"rank", GetRank(GAME_MODE::NONE)},
                {"complete", clear ? "C" : "F"}};
  // 9 entries above, 6 from AddGameKind, 9 below and 2 from AddSideAndStreak make 26.
  params.reserve(26);
  AddGameKind(params);
  params.emplace_back("get_coin", getCoin);
  // A negative originCoin asks for the coins held now; 0 is a real amount and is sent as 0.
  params.emplace_back("coin_own", originCoin < 0 ? coins : originCoin);
  params.emplace_back("get_star", comboStar);
  params.emplace_back("total_action", record.moveCount);
  params.emplace_back("Item_M", record.itemMagic);
  params.emplace_back("Item_H", record.itemHint);
  params.emplace_back("Item_U", record.itemUndo);
  params.emplace_back("Ad_gift", record.treasureBox.treasureBoxGet);
  params.emplace_back("Ad_pointdouble", adDoublecoin ? 1 : 0);
  AddSideAndStreak(params, app, mode);
  SendLog("game_end", params);
}

void FirebaseAnalyticsManager::SendFunnel(FUNNEL_NAMES funnel, int page) {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // The page is added to the funnel's value: bob_scenario_flow with page 3 is 101 + 3 = 104.
  const int step = static_cast<int>(funnel) + page;
  UserTutorialInfo& tutorial = app->Usertutorial();
  // An equal step is a repeat and a lower one came too late. Once 400 is stored, 300 is not sent
  // any more, even if it never was.
  if (tutorial._onboardingStep >= step) return;
  tutorial._onboardingStep = step;
  // Saving first means that a stop between the two calls can lose the event but not send it twice.
  app->UserInfoSave();
  SendLog("Onboarding", Params{{"user_id", GetUserID()},
                               {"reg_dt", FormatTime(AppManager::NowUTC())},
                               {"step_num", step},
                               {"funnel_name", std::string(EnumName(funnel).value_or(""))}});
}

std::string FirebaseAnalyticsManager::GetUserID() const {
  AppManager* app = AppManager::Instance();
  if (!app) return {};
  const UserInfoData& user = app->UserInfo();
  // Trimming only decides whether pid is blank. The id itself is sent untrimmed, and a missing or
  // blank one falls back to uid.
  if (user.pid && !StringExtension::Trim(*user.pid).empty()) return *user.pid;
  return user.uid.value_or("");
}

std::string FirebaseAnalyticsManager::GetRank(GAME_MODE mode) const {
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  // Turns a level id into grade letter and level, such as "s_2". Without the tables a default
  // GradeInfo is used.
  auto rank = [&](int32_t levelId) {
    const GradeInfo info = tables ? tables->GetGradeInfo(levelId) : GradeInfo{};
    return std::string(1, GradeLetter(info.grade)) + "_" + std::to_string(info.level);
  };
  const UserGrade grades = app ? app->UserGrade() : UserGrade{};
  switch (mode) {
    case GAME_MODE::NONE:
      // The order is part of the format, since the games are not named: klondike, spider, pyramid,
      // freecell, as in "s_2, b_1, g_3, b_1".
      return rank(grades._klondikeLevelId) + ", " + rank(grades._spiderLevelId) + ", " +
             rank(grades._pyramidLevelId) + ", " + rank(grades._freecellLevelId);
    case GAME_MODE::SPIDER: return rank(grades._spiderLevelId);
    case GAME_MODE::PYRAMID: return rank(grades._pyramidLevelId);
    case GAME_MODE::FREECELL: return rank(grades._freecellLevelId);
    // Takes KLONDIKE and any value not named above.
    default: return rank(grades._klondikeLevelId);
  }
}

std::string FirebaseAnalyticsManager::GetOS() {
  // The record is read once. Before an app manager exists nothing is marked as read, so a later
  // call tries again; after that, a change to the record's os is not seen.
  if (!osRead_) {
    if (AppManager* app = AppManager::Instance()) {
      currentOS = app->UserInfo().os.value_or("");
      osRead_ = true;
    }
  }
  return currentOS;
}

}  // namespace cardstead
