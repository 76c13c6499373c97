/*
 * Holds the game's tunable values, fills them with built-in defaults and overwrites them from one
 * read of the remote Config tree. FirebaseDataInit sets the defaults and starts the read; a
 * timeout in WaitLimitTime or an applied answer, whichever comes first, sets _getConfigData and
 * closes the start-up phase. OnConfigData applies the answer in groups, the first of which must
 * succeed before the others run, and then subscribes to changes that OnChildChanged applies key by
 * key. Database callbacks reach the fields through AppManager::ActionPush. The remaining methods
 * use these values for lucky draws, streak rewards, ad pacing and challenge points, and record
 * played decks.
 */
#include "online/firebase_database_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"
#include "foundation/game_settings.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_crashlytics_manager.h"
#include "online/ads_manager.h"
#include "online/firebase_message_manager.h"
#include "online/network_manager.h"

namespace cardstead {
namespace {

// A stored value's text: a string as it is, anything else as its JSON text.
std::string ValueText(const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Strips blanks at both ends only, so " a b " becomes "a b"; text of nothing but blanks becomes
// empty.
std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  text.erase(0, first);
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  return text;
}

// Numbers and digit strings both work; text that does not parse gives 0.
int32_t ParseInt(const Json& v) {
  // Going through text lets the number 12 and the string " 12 " take the same path.
  const std::string text = Trimmed(ValueText(v));
  int32_t out = 0;
  const char* end = text.data() + text.size();
  // from_chars does not accept a leading plus, so "+5" is parsed from its second character; a lone
  // "+" is left in place and fails.
  auto [ptr, ec] = std::from_chars(text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0), end, out);
  // The whole text must be consumed: "12abc" and "12.0" both give 0, as does a number too large
  // for 32 bits.
  return ec == std::errc() && ptr == end ? out : 0;
}

// Same contract as ParseInt, except that a leading plus is not skipped, so "+1.5" gives 0.
float ParseFloat(const Json& v) {
  const std::string text = Trimmed(ValueText(v));
  float out = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars also accepts "inf" and "nan"; the finite check turns those into 0 so that they
  // cannot reach timers and comparisons.
  return ec == std::errc() && ptr == end && std::isfinite(out) ? out : 0.0f;
}

// Lets a caller tell an explicit false from an unreadable value. Letter case and outer blanks do
// not matter, but 1 and "1" count as neither.
std::optional<bool> ParseFlagStrict(const Json& v) {
  std::string text = Trimmed(ValueText(v));
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// The lenient form: whatever is not "true" reads as false.
bool ParseFlag(const Json& v) { return ParseFlagStrict(v).value_or(false); }

// A JSON value as stored, or JSON text held in a string.
Json JsonOf(const Json& v) {
  // Text that is not valid JSON becomes null instead of throwing, so callers detect it with a type
  // check on the result.
  if (!v.is_string()) return v;
  Json parsed = Json::parse(v.get<std::string>(), nullptr, /*allow_exceptions=*/false);
  return parsed.is_discarded() ? Json() : parsed;
}

// Treats an absent key, a JSON null and a blank string alike, as "nothing was configured". An
// empty array or object is not empty in this sense.
bool EmptyJson(const Json* v) {
  return !v || v->is_null() || (v->is_string() && Trimmed(v->get<std::string>()).empty());
}

// A JSON value into a fresh record; false when it does not fit.
template <class T>
bool ReadRecord(const Json& v, T& out) {
  // Decoding goes into a separate record first, so a value that fails halfway leaves the caller's
  // current one untouched.
  T fresh{};
  if (!json_detail::Read(JsonOf(v), fresh)) return false;
  out = std::move(fresh);
  return true;
}

// Parses a comma-separated list such as "3, 0, 7" into the leading slots; slots without a piece
// keep what they held, and pieces after the eighth are ignored. Slots before a bad piece are
// already overwritten when this returns false, so callers pass a copy and commit it on success.
bool ReadSendPlayInfo(const Json& v, std::array<int32_t, 8>& out) {
  const std::string text = ValueText(v);
  size_t begin = 0;
  // After the last piece begin is one past the text's length, which ends the loop. With "1," begin
  // equals the length instead, so an empty second piece is read and rejected.
  for (size_t i = 0; i < out.size() && begin <= text.size(); ++i) {
    size_t end = text.find(',', begin);
    if (end == std::string::npos) end = text.size();
    const std::string piece = Trimmed(text.substr(begin, end - begin));
    int32_t n = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
    if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) return false;
    out[i] = n;
    begin = end + 1;
  }
  return true;
}

// Builds the whole tuning in a local record and moves it out only at the end. A value of the wrong
// kind rejects the node, while a number out of range is corrected with a warning.
bool ReadChallengeBaseNode(const Json& v, CChallengeBaseData& out) {
  const Json j = JsonOf(v);
  if (!j.is_object()) return false;
  // A missing key reads the plain default (0, empty), not the built-in value.
  CChallengeBaseData fresh;
  bool readable = true;
  auto read = [&](const char* key, auto& field) {
    // The read stands before the && so that it still runs after an earlier failure; one bad field
    // makes the whole node unreadable. Null counts as missing.
    if (auto it = j.find(key); it != j.end() && !it->is_null()) readable = json_detail::Read(*it, field) && readable;
  };
  read("dailyWinRate", fresh.dailyWinRate);
  read("dailyGameRate", fresh.dailyGameRate);
  read("specialStagePoins", fresh.specialStagePoins);
  read("specialStage3cardbonus", fresh.specialStage3cardbonus);
  read("calcday", fresh.calcday);
  read("calcStartTime", fresh.calcStartTime);
  read("calcEndTime", fresh.calcEndTime);
  read("refreshPrice", fresh.refreshPrice);
  read("rewardTypeRank", fresh.rewardTypeRank);
  read("rankTypeReward", fresh.rankTypeReward);
  read("rewardTypePercent", fresh.rewardTypePercent);
  read("percentTypeReward", fresh.percentTypeReward);
  read("freePointCount", fresh.freePointCount);
  read("adsPoint", fresh.adsPoint);
  if (!readable) {
    engine::Log::Warning("remote configuration: CHALLENGE/BASEDATA has a value of the wrong kind; the tuning stays");
    return false;
  }
  auto warn = [](const std::string& what) { engine::Log::Warning("remote configuration: CHALLENGE/BASEDATA " + what); };
  // Costs and point counts must not go negative; the correction is logged by name, so a bad
  // configuration can be traced.
  auto noNegative = [&](const char* name, int32_t& field) {
    if (field >= 0) return;
    field = 0;
    warn(std::string(name) + " below 0 reads 0");
  };
  noNegative("refreshPrice", fresh.refreshPrice);
  noNegative("freePointCount", fresh.freePointCount);
  noNegative("adsPoint", fresh.adsPoint);
  auto hour = [&](const char* name, int32_t& field) {
    // 24 is allowed as well as 0, so a window can run to the end of the day. An hour of 30 becomes
    // 24 and -2 becomes 0.
    const int32_t kept = std::clamp(field, 0, 24);
    if (kept == field) return;
    field = kept;
    warn(std::string(name) + " outside 0 to 24 is held to it");
  };
  hour("calcStartTime", fresh.calcStartTime);
  hour("calcEndTime", fresh.calcEndTime);
  // The two lists are read as pairs by index, so they must have equal length: three bounds with
  // two point values are cut to two of each.
  auto tiers = [&](const char* name, std::vector<int32_t>& bounds, std::vector<int32_t>& points) {
    if (bounds.size() != points.size()) {
      const size_t n = std::min(bounds.size(), points.size());
      bounds.resize(n);
      points.resize(n);
      warn(std::string(name) + " tiers of unequal length read to the shorter");
    }
    bool negative = false;
    for (int32_t& p : points)
      if (p < 0) p = 0, negative = true;
    if (negative) warn(std::string(name) + " tier points below 0 read 0");
  };
  tiers("rank", fresh.rewardTypeRank, fresh.rankTypeReward);
  tiers("percent", fresh.rewardTypePercent, fresh.percentTypeReward);
  out = std::move(fresh);
  return true;
}

// Replaces the list with the gifts that can be read. One bad entry costs only itself; false is
// returned only when the value is not an array, and the list is then unchanged.
bool ReadMailBoxes(const Json& v, std::vector<MailBox>& out) {
  const Json j = JsonOf(v);
  if (!j.is_array()) return false;
  out.clear();
  for (const Json& entry : j) {
    MailBox gift;
    if (!json_detail::Read(entry, gift)) continue;
    // Both dates are checked as ISO text here, so a gift whose period cannot be worked out never
    // enters the list.
    auto date = [&](const char* key) {
      auto it = entry.find(key);
      return it != entry.end() && it->is_string() && DateTime::ParseIso(it->get<std::string>());
    };
    if (!date("DtStart") || !date("DtEnd")) {
      engine::Log::Warning("remote configuration: gift " + std::to_string(gift.MailBoxId) + " skipped, unreadable dates");
      continue;
    }
    out.push_back(std::move(gift));
  }
  return true;
}

// The weekly counterpart of ReadMailBoxes, with the same rule: a bad entry is dropped, a non-array
// is refused.
bool ReadMailRepeats(const Json& v, std::vector<MailBoxRepeat>& out) {
  const Json j = JsonOf(v);
  if (!j.is_array()) return false;
  out.clear();
  for (const Json& entry : j) {
    MailBoxRepeat gift;
    if (ReadMailBoxRepeat(entry, gift))
      out.push_back(std::move(gift));
    else
      engine::Log::Warning("remote configuration: weekly gift skipped, unreadable times");
  }
  return true;
}

// Reads one group's keys in order; the first missing or unfitting value ends the group.
class GroupReader {
 public:
  // Only a reference is kept, so the configuration must outlive the reader.
  explicit GroupReader(const Json& config) : config_(config) {}
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Only the first failure is recorded, because later ones would hide the key that ended the
  // group.
  void Fail(const std::string& where) {
    if (ok()) error_ = where;
  }

  // The value of `key` in sub-tree `tree` (nullptr: directly below "Config"), if still reading.
  const Json* Find(const char* tree, const char* key, bool required = true) {
    // Once the group has failed, every further lookup gives nullptr, which turns the Int, Float,
    // Flag, Text and Record calls that follow into no-ops. Values stored before the failure stay.
    if (!ok()) return nullptr;
    const Json* node = &config_;
    if (tree) node = Child(*node, tree);
    const Json* value = node ? Child(*node, key) : nullptr;
    // An optional key that is absent gives nullptr without ending the group.
    if (!value && required) Fail(std::string(tree ? tree : "") + "/" + key + " missing");
    return value;
  }
  // Only a missing key ends the group here; a value that is present but unparseable is stored as
  // 0.
  void Int(const char* tree, const char* key, int32_t& out) {
    if (const Json* v = Find(tree, key)) out = ParseInt(*v);
  }
  void Float(const char* tree, const char* key, float& out) {
    if (const Json* v = Find(tree, key)) out = ParseFloat(*v);
  }
  void Flag(const char* tree, const char* key, bool& out) {
    if (const Json* v = Find(tree, key)) out = ParseFlag(*v);
  }
  // A JSON null clears the text, while a missing key ends the group and leaves the text as it was.
  void Text(const char* tree, const char* key, std::optional<std::string>& out) {
    if (const Json* v = Find(tree, key)) out = v->is_null() ? std::nullopt : std::optional(ValueText(*v));
  }
  // Stricter than the scalar readers: a value that does not fit the type ends the group, and the
  // old record is kept.
  template <class T>
  void Record(const char* tree, const char* key, T& out) {
    if (const Json* v = Find(tree, key); v && !ReadRecord(*v, out)) Fail(std::string(key) + " does not fit");
  }

 private:
  // A node that is not an object has no children, so a scalar where a sub-tree is expected reads
  // as a missing key.
  static const Json* Child(const Json& node, const char* key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
  }
  const Json& config_;
  std::string error_;
};

// The result becomes part of the record's mode text in SetDeckData; other levels appear there as
// NONE.
const char* LevelName(GAME_LEVEL level) {
  switch (level) {
    case GAME_LEVEL::EASY: return "EASY";
    case GAME_LEVEL::HARD: return "HARD";
    case GAME_LEVEL::MASTER: return "MASTER";
    default: return "NONE";
  }
}

}  // namespace

// The defaults are in place from the first access, before any read.
void FirebaseDatabaseManager::Init() { InitData(); }

// Runs once, whichever of Init and FirebaseDataInit comes first; a second run would put the
// defaults back over values already read.
void FirebaseDatabaseManager::InitData() {
  if (_isInitData) return;
  _isInitData = true;
  _gradeReward = {{3, 20}, {5, 100}, {10, 250}, {15, 500}, {20, 700}, {25, 1000}};
  _gradeLevelReward = {1, 2, 3, 3, 3, 3, 3};
  _winsinarowReward = {{25, 3, 5}, {50, 5, 10}, {100, 7, 20}};
  _superLuckyActiveRate.clear();
  const int rates[] = {2, 4, 6, 8, 10, 15, 25, 50, 75, 100};
  // Gives the rows {1, 2}, {2, 4} up to {10, 100}. IsSuperLucky picks a row by position and uses
  // the last rate as the range of its draw, so the order matters and the last rate should be the
  // largest.
  for (int i = 0; i < 10; ++i) _superLuckyActiveRate.push_back({i + 1, rates[i]});
  _superLuckyPrizeRate = {{ITEM_TYPE::STAR, 2, 0},  {ITEM_TYPE::STAR, 3, 0},  {ITEM_TYPE::STAR, 4, 25},
                          {ITEM_TYPE::STAR, 5, 25}, {ITEM_TYPE::STAR, 6, 20}, {ITEM_TYPE::STAR, 7, 10},
                          {ITEM_TYPE::STAR, 10, 5}, {ITEM_TYPE::COIN, 2, 10}, {ITEM_TYPE::COIN, 3, 5}};
  _recommendDelay = {5, 15, 30};
  // Starting the clock now makes the first banner of CheckOtherFullBanner wait a full cooldown.
  _currentOtherFullBannerTime = engine::Time::realtimeSinceStartup();
  _winsInaRowKeep = CWinsInaRowKeep::Defaults();
  _challengeBaseData = CChallengeBaseData::Defaults();
  // The season values start from the app's own record, so they are usable when no remote answer
  // arrives. Without an app they keep their initial values.
  if (AppManager* app = AppManager::Instance()) {
    const auto& season = app->UserSeasonEventSystemData();
    SeasonStart = season.startTime;
    SeasonEnd = season.endTime;
    SeasonDelayTime = season.delayTime;
    _seasonType = static_cast<int32_t>(season.type);
    _rewardEventCoin = season.rewardEventCoin;
  }
}

void FirebaseDatabaseManager::FirebaseDataInit() {
  if (IsInitFireBase) return;
  InitData();
  // A database set beforehand is kept; otherwise one is built from the current game settings.
  if (!_reference) {
    const GameSettings& settings = GameSettings::Current();
    platform::DesktopRealtimeDatabase::Options options;
    options.url = settings.RealtimeDatabaseUrl;
    options.caFile = settings.TrustedCaFile;
    _reference = std::make_shared<platform::DesktopRealtimeDatabase>(std::move(options));
  }
  FirebaseMessageManager* messaging = FirebaseMessageManager::Instance();
  // The desktop layer has no dependency check: it is available at once.
  IsInitFireBase = true;
  // With no database address this calls onCompleteConfigData before it returns, so a handler must
  // be set before FirebaseDataInit, and it can run before analytics, crash reporting and messaging
  // are initialised.
  GetConfigData();
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) analytics->FirebaseAnalyticeInit();
  if (FirebaseCrashlyticsManager* crash = FirebaseCrashlyticsManager::Instance()) crash->FirebaseCrashlyticsInit();
  if (messaging) messaging->FirebaseMessageInit();
}

// Starts the read at most once at a time: _getConfigData stops calls after the phase has closed,
// and _limitRunning stops calls while a read is pending.
void FirebaseDatabaseManager::GetConfigData() {
  if (_getConfigData) return;
  if (!_reference || !_reference->HasRoot()) {
    engine::Log::Info("remote configuration: no database address, using the defaults");
    _getConfigData = true;
    if (onCompleteConfigData) onCompleteConfigData();
    return;
  }
  if (_limitRunning) return;
  _limitRunning = true;
  // The time limit starts before the read is issued, so it covers the whole request.
  StartRoutine(WaitLimitTime());
  // The callback holds no pointer to the manager, only this weak token. It is checked when the
  // queued action runs, since the manager can be gone by then.
  std::weak_ptr<bool> alive = alive_;
  _reference->Read("Config", [alive](platform::DatabaseRead read) {
    // Decoded on the worker (the layer parsed the JSON); applied whole on the main thread.
    AppManager::ActionPush([alive, read = std::move(read)] {
      if (alive.expired()) return;
      if (FirebaseDatabaseManager* self = FirebaseDatabaseManager::Instance()) self->OnConfigData(read);
    });
  });
}

// Adds up frame times until an answer has been applied or the limit is reached. Setting
// _getConfigData on timeout is what makes OnConfigData discard an answer that comes later.
engine::Routine FirebaseDatabaseManager::WaitLimitTime() {
  float waited = 0;
  while (!_getConfigData) {
    if (waited >= kReadLimitSeconds) {
      // The message is left out when a successful read has already been noted.
      if (!_successGetFirebaseData) engine::Log::Info("remote configuration: no usable answer in time, using the defaults");
      _getConfigData = true;
      break;
    }
    co_await engine::NextFrame();
    waited += engine::Time::deltaTime();
  }
  _limitRunning = false;
}

// Applies the start-up answer. The main group comes first and gates the rest; each later group has
// its own reader, so a missing star bank key does not stop the season group.
void FirebaseDatabaseManager::OnConfigData(const platform::DatabaseRead& read) {
  if (_getConfigData) {
    // Too late: the defaults stay for this run.
    if (onCompleteConfigData) onCompleteConfigData();
    return;
  }
  // Season updates stay off until the season group reads CANUPDATE as true.
  _canSeasonDataUpdate = false;
  _successGetFirebaseData = !read.faulted;
  if (read.faulted) {
    engine::Log::Info("remote configuration: read failed (" + read.error + "), using the defaults");
    if (onCompleteConfigData) onCompleteConfigData();
    return;
  }
  const Json& config = read.value;
  AppManager* app = AppManager::Instance();

  // The order of these reads matters: the first failure skips every key below it, while the keys
  // above it have already taken effect.
  GroupReader main(config);
  main.Int("AOS", "PASS_ID", lotte_pass_season);
  main.Int("AOS", "RandomDeckCooltime", _randomDeckCoolTime);
  main.Int("AOS", "ChanceMode", _chanceModeCoolTime);
  // Done before ChanceModeAdded is read, so the spacing matches the new base even if that key is
  // missing.
  if (main.ok()) _chanceModeSpacing.fill(_chanceModeCoolTime);
  main.Int("AOS", "ChanceModeAdded", _chanceModeCoolTimeAdded);
  if (main.ok()) {
    // One draw is shared by all entries. With ChanceMode 5 and ChanceModeAdded 3 the draw is
    // Range(5, 8), and both spacing and counters are filled with its result.
    const int spacing = engine::Random::Range(_chanceModeCoolTime, _chanceModeCoolTime + _chanceModeCoolTimeAdded);
    _chanceModeSpacing.fill(spacing);
    _chanceModeCounter.fill(spacing);
  }
  main.Int("AOS", "TreasureBoxLimit", _TreasureBoxLimitCount);
  main.Float("AOS", "TreasureBoxFirstTime", _TreasureBoxFirstTime);
  main.Float("AOS", "TreasureBoxOtherTime", _TreasureBoxOtherTime);
  main.Float("AOS", "TreasureBoxAppearTime", _TreasureBoxAppearTime);
  main.Int("AOS", "TreasureStarPrice", _TreasureStarPrice);
  main.Int("AOS", "WinExp", _WinExp);
  main.Int("AOS", "LoseExp", _LoseExp);
  main.Float("AOS", "SHOWREWARDADSDELAY", _ShowRewardAdsDelay);
  main.Int("AOS", "FullBannerCooltime", _fullBannerCooltime);
  main.Float("AOS", "OtherFullBannerCooltime", _otherFullBannerCooltime);
  main.Int("COMMON", "RESULTCOINDOUBLEADSCOUNT", ResultCoinDoubleAdsCount);
  main.Int("COMMON", "TREASUREBOXADSCOUNT", TreasureBoxAdsCount);
  main.Int("COMMON", "DAILYMISSIONINITDELAY", _DailyMissionInitDelay);
  main.Flag("AOS", "AppUpdate", _AppUpdate);
  main.Text("AOS", "AppVersion", _AppVersion);
  main.Text("AOS", "AppUpdateKey", _AppUpdateKey);
  if (const Json* v = main.Find("AOS", "SendPlayInfo")) {
    // Works on a copy, because ReadSendPlayInfo can fail after writing some of the pieces.
    std::array<int32_t, 8> pieces = _sendPlayInfo;
    if (ReadSendPlayInfo(*v, pieces))
      _sendPlayInfo = pieces;
    else
      main.Fail("SendPlayInfo piece is not an integer");
  }
  main.Record("AOS", "RecommendDelay", _recommendDelay);
  main.Record("AOS", "GameRate", _gameRate);
  // The rate is passed on only if it and everything before it was read.
  if (main.ok())
    if (DataManager* data = DataManager::Instance()) data->SetGameNoWinRate(_gameRate);
  main.Record("COMMON", "GRADE", _gradeReward);
  main.Record("COMMON", "GRADE_LEVEL", _gradeLevelReward);
  main.Record("COMMON", "WINSINAROW", _winsinarowReward);
  if (const Json* v = main.Find("AOS", "MailBoxCheck")) {
    // Parsed strictly, unlike AppUpdate: an unreadable value ends the group instead of quietly
    // switching the mailbox off.
    if (auto flag = ParseFlagStrict(*v))
      _mailBoxesCheck = *flag;
    else
      main.Fail("MailBoxCheck is neither true nor false");
  }
  // MailBox is required only while the check is on; with it off, a configuration without that key
  // is still complete.
  if (main.ok() && _mailBoxesCheck) {
    if (const Json* v = main.Find(nullptr, "MailBox")) {
      std::vector<MailBox> gifts;
      if (ReadMailBoxes(*v, gifts))
        _mailBoxes = std::move(gifts);
      else
        main.Fail("MailBox does not fit");
    }
  }
  // This key is optional: absent, null or blank keeps the current list, but a value that is
  // present and not an array ends the group.
  if (const Json* v = main.Find(nullptr, "MailBoxRepeat", false); main.ok() && !EmptyJson(v)) {
    std::vector<MailBoxRepeat> gifts;
    if (ReadMailRepeats(*v, gifts))
      _mailRepeats = std::move(gifts);
    else
      main.Fail("MailBoxRepeat does not fit");
  }
  main.Record("COMMON", "SLUCKY_ACT_RATE", _superLuckyActiveRate);
  main.Record("COMMON", "SLUCKY_PRIZE_RATE", _superLuckyPrizeRate);
  main.Int("COMMON", "FreeLuckyCount", FreeLuckyCount);
  if (const Json* v = main.Find("COMMON", "WEEKENDEVENTRATE")) {
    const Json rate = JsonOf(*v);
    if (rate.is_object())
      _weekendEventRate = rate;
    else
      main.Fail("WEEKENDEVENTRATE does not fit");
  }
  main.Record("COMMON", "WINSINAROWKEEP", _winsInaRowKeep);

  // Values read before the failing key stay applied. The groups below, including the change
  // listeners, are skipped for this run.
  if (!main.ok()) {
    engine::Log::Warning("remote configuration: main group ended at " + main.error() + "; the rest keeps its defaults");
  } else {
    // Shop group.
    GroupReader shop(config);
    // Unlike the record keys, this must be a real array; an array stored as JSON text is not
    // unpacked here.
    if (const Json* v = shop.Find("COMMON", "SHOP_ITEM", false); !EmptyJson(v) && v->is_array()) {
      // Element by element: a broken one is skipped, the ones before and after it still apply.
      _shopItemInfoList.clear();
      DataManager* tables = DataManager::Instance();
      for (const Json& element : *v) {
        CShopItemInfo item;
        // An entry that does not fit, names no version or compares below 0 in the version check is
        // passed over.
        if (!ReadRecord(element, item) || !item.ver || AppManager::AppBuildVersionCompare(*item.ver) < 0) continue;
        const auto used = static_cast<ExportShopItem::STORE_USED>(item.sused);
        if (!tables || !tables->ApplyShopItemOverride(item.id, used, item.sdate.value_or(""))) {
          engine::Log::Warning("remote configuration: SHOP_ITEM names no shop item " + std::to_string(item.id));
          continue;
        }
        // Only entries that DataManager accepted are listed, so the list mirrors the overrides in
        // force.
        _shopItemInfoList.push_back(item);
      }
    }
    // Event-coin group.
    GroupReader coin(config);
    int32_t percent[4] = {0, 0, 0, 0};
    int32_t limit = 0;
    coin.Int("IngameEventCoin", "k_percent", percent[0]);
    coin.Int("IngameEventCoin", "s_percent", percent[1]);
    coin.Int("IngameEventCoin", "p_percent", percent[2]);
    coin.Int("IngameEventCoin", "f_percent", percent[3]);
    coin.Int("IngameEventCoin", "LimitCount", limit);
    // All five keys are collected first, so one missing key leaves the season's percentages and
    // limit as they were.
    if (coin.ok() && app) {
      const int fallback[4] = {14, 20, 14, 14};
      auto& season = app->UserSeasonEvent();
      // The array index is the GAME_MODE value, so k, s, p and f must stay in this order. A 0
      // selects the fallback: percentages 0, 30, 0, 10 become 14, 30, 14, 10.
      for (int i = 0; i < 4; ++i)
        season.eventCoinPercent.Set(static_cast<GAME_MODE>(i), percent[i] == 0 ? fallback[i] : percent[i]);
      season.limitEventCoinCount = limit;
    }
    // Star bank group.
    GroupReader bank(config);
    bank.Flag("StarBank", "isOn", _starBankOn);
    if (bank.ok() && app) {
      UserStarBank& record = app->UserStarBank();
      record.isOn = _starBankOn;
      // With the bank off only the flag is stored, and the remaining StarBank keys are not needed.
      if (_starBankOn) {
        // Through the bank's setters: an hour that cannot form a window keeps the one before.
        int32_t value = 0;
        using Setter = void (UserStarBank::*)(int);
        const std::pair<const char*, Setter> keys[] = {
            {"buyableDay", &UserStarBank::SetBuyableDay},     {"progressDay", &UserStarBank::SetProgressDay},
            {"startDay", &UserStarBank::SetStartDay},         {"hotTimeStart", &UserStarBank::SetHotTimeStart},
            {"hotTimeEnd", &UserStarBank::SetHotTimeEnd}};
        for (const auto& [key, set] : keys) {
          bank.Int("StarBank", key, value);
          // Leaving here keeps value from being passed to the next setter after a failed read,
          // when it would still hold the previous key's number.
          if (!bank.ok()) break;
          (record.*set)(value);
        }
        // Init is queued only when all five settings were read, and it looks the app up again when
        // it runs.
        if (bank.ok()) AppManager::ActionPush([] {
          if (AppManager* hub = AppManager::Instance()) hub->UserStarBank().Init();
        });
      }
    }
    // Season group: the start-up read takes exactly the build's version.
    GroupReader season(config);
    season.Flag("SEASONEVENT_CONFIG", "CANUPDATE", _canSeasonDataUpdate);
    if (season.ok() && _canSeasonDataUpdate) {
      season.Int("SEASONEVENT_CONFIG", "VERSION_COUNT", versionCount);
      // The match must be exact here, while OnChildChanged also accepts higher versions.
      if (season.ok() && versionCount == AppManager::SeasonEventSystemDataInitCount && app) {
        bool any = false;
        // The keys are applied one by one and the first failure stops the loop, so START can be
        // new while END is still old.
        for (const char* key : {"EVENTTYPE", "START", "END", "REWARDEVENTCOIN", "ITEMLIST"}) {
          const Json* v = season.Find("SEASONEVENT_CONFIG", key);
          if (!v || !ApplySeasonKey(key, *v)) {
            season.Fail(std::string(key) + " does not fit");
            break;
          }
          any = true;
        }
        // One applied key is enough to save, because ApplySeasonKey has already changed the app's
        // record.
        if (any) QueueSeasonSave();
      }
    }
    // The challenge's base data, then the listeners.
    GroupReader challenge(config);
    // Listeners are added only after the challenge data was read; otherwise later changes in all
    // four sub-trees go unfollowed.
    if (const Json* v = challenge.Find("CHALLENGE", "BASEDATA"); v && ReadChallengeBaseNode(*v, _challengeBaseData)) {
      AddListeners();
    } else {
      engine::Log::Warning("remote configuration: CHALLENGE/BASEDATA unreadable; changes are not followed");
    }
    // The challenge reader is left out because its failure has just been logged.
    for (const GroupReader* g : {&shop, &coin, &bank, &season})
      if (!g->ok()) engine::Log::Warning("remote configuration: a group ended at " + g->error());
  }
  // Set before the handler is called, so the handler sees the phase as closed; it also ends
  // WaitLimitTime at its next check.
  _getConfigData = true;
  engine::Log::Info("remote configuration: applied");
  if (onCompleteConfigData) onCompleteConfigData();
}

// Writes one season key into the app's record and the matching field here, and returns false when
// the value is unusable. Saving is left to the caller, so several keys can share one save.
bool FirebaseDatabaseManager::ApplySeasonKey(const std::string& key, const Json& value) {
  AppManager* app = AppManager::Instance();
  if (!app) return false;
  auto& record = app->UserSeasonEventSystemData();
  if (key == "EVENTTYPE") {
    record.type = static_cast<SEASON_EVENT_TYPE>(ParseInt(value));
    _seasonType = static_cast<int32_t>(record.type);
  } else if (key == "START" || key == "END") {
    // Handles a date stored with an extra pair of quotes inside the string: if unpacking yields a
    // string, that one is used, otherwise the value itself.
    const Json text = JsonOf(value).is_string() ? JsonOf(value) : value;
    if (!text.is_string()) return false;
    auto date = DateTime::ParseIso(text.get<std::string>());
    if (!date) return false;
    if (key == "START") {
      record.startTime = date->ticks;
    } else {
      record.endTime = date->ticks;
      // The delay time is derived, not configured: it lies one day after the end.
      record.delayTime = date->ticks + kTicksPerDay;
    }
  } else if (key == "REWARDEVENTCOIN") {
    record.rewardEventCoin = ParseInt(value);
    _rewardEventCoin = record.rewardEventCoin;
  } else if (key == "ITEMLIST") {
    std::vector<SeasonEventItem> items;
    if (!ReadRecord(value, items)) return false;
    // The item list is kept only in this manager, not in the app's record.
    _seasonEventItem = std::move(items);
  }
  return true;
}

// Saving is deferred to the action queue and looks the app up when it runs, so nothing is captured
// that could have gone away.
void FirebaseDatabaseManager::QueueSeasonSave() {
  AppManager::ActionPush([] {
    if (AppManager* app = AppManager::Instance()) {
      app->UserSeasonEventSystemDataSave();
      app->UserInfoSave();
    }
  });
}

// Needs the database reference and is called once the start-up values are in place, so changes
// build on them.
void FirebaseDatabaseManager::AddListeners() {
  if (!_reference) return;
  std::weak_ptr<bool> alive = alive_;
  for (const char* subtree : {"AOS", "COMMON", "SEASONEVENT_CONFIG", "CHALLENGE"}) {
    _reference->ListenChildren(std::string("Config/") + subtree,
                               [alive, tree = std::string(subtree)](const std::string& key, const platform::DatabaseJson& v) {
                                 // Key and value are captured by copy, since the callback's
                                 // references need not outlive the call.
                                 AppManager::ActionPush([alive, tree, key, v] {
                                   if (alive.expired()) return;
                                   if (FirebaseDatabaseManager* self = FirebaseDatabaseManager::Instance())
                                     self->OnChildChanged(tree, key, v);
                                 });
                               });
  }
}

// Applies one changed child; keys not named here are ignored until the next start. Numbers follow
// ParseInt and ParseFloat, so unreadable text sets 0, while records, lists and objects that do not
// fit keep the old value.
void FirebaseDatabaseManager::OnChildChanged(const std::string& subtree, const std::string& key, const Json& value) {
  if (subtree == "AOS") {
    if (key == "TreasureStarPrice") _TreasureStarPrice = ParseInt(value);
    else if (key == "ChanceModeAdded") _chanceModeCoolTimeAdded = ParseInt(value);
    else if (key == "RandomDeckCooltime") _randomDeckCoolTime = ParseInt(value);
    else if (key == "SHOWREWARDADSDELAY") _ShowRewardAdsDelay = ParseFloat(value);
    else if (key == "ChanceMode") {
      _chanceModeCoolTime = ParseInt(value);
      // The spacing returns to the plain base without a random addition, and the running counters
      // are left alone.
      _chanceModeSpacing.fill(_chanceModeCoolTime);
    } else if (key == "RecommendDelay") ReadRecord(value, _recommendDelay);
    else if (key == "SendPlayInfo") {
      std::array<int32_t, 8> pieces = _sendPlayInfo;
      if (ReadSendPlayInfo(value, pieces)) _sendPlayInfo = pieces;
    } else if (key == "GameRate") {
      // The new rate must also be handed to DataManager, as at start-up.
      if (ReadRecord(value, _gameRate))
        if (DataManager* data = DataManager::Instance()) data->SetGameNoWinRate(_gameRate);
    }
  } else if (subtree == "COMMON") {
    if (key == "WEEKENDEVENTRATE") {
      if (const Json rate = JsonOf(value); rate.is_object()) _weekendEventRate = rate;
    } else if (key == "RESULTCOINDOUBLEADSCOUNT") ResultCoinDoubleAdsCount = ParseInt(value);
    else if (key == "TREASUREBOXADSCOUNT") TreasureBoxAdsCount = ParseInt(value);
    else if (key == "DAILYMISSIONINITDELAY") _DailyMissionInitDelay = ParseInt(value);
  } else if (subtree == "SEASONEVENT_CONFIG") {
    if (!AppManager::Instance()) return;
    if (key == "CANUPDATE") _canSeasonDataUpdate = ParseFlag(value);
    else if (key == "VERSION_COUNT") {
      // A version is noted only while updates are allowed, so CANUPDATE has to turn true before
      // the version change arrives.
      if (_canSeasonDataUpdate) versionCount = ParseInt(value);
    } else if (key == "START" || key == "END" || key == "REWARDEVENTCOIN" || key == "EVENTTYPE" || key == "ITEMLIST") {
      // Both conditions are checked for each key, so season data meant for a lower version than
      // the build's is ignored.
      if (_canSeasonDataUpdate && versionCount >= AppManager::SeasonEventSystemDataInitCount && ApplySeasonKey(key, value))
        QueueSeasonSave();
    }
  } else if (subtree == "CHALLENGE") {
    // An unreadable node leaves the current tuning in place; ReadChallengeBaseNode logs values of
    // the wrong kind.
    if (key == "BASEDATA") ReadChallengeBaseNode(value, _challengeBaseData);
  }
}

// Tries three ways in turn: a held ticket, a one-time guaranteed win and a random draw. It can
// change and save state, so it should be called once per decision, not as a plain query.
bool FirebaseDatabaseManager::IsSuperLucky() {
  AppManager* app = AppManager::Instance();
  if (!app) return false;
  if (app->ExistSuperLuckyTicket()) return true;
  UserLuckyBonus& lucky = app->UserLuckyBonus();
  // With two bonuses already received, the next is super once. The flag is saved at once, so a
  // restart cannot grant it again.
  if (lucky._receiveCount >= 2 && !lucky._isFirstTimeThirdSuperLucky) {
    lucky._isFirstTimeThirdSuperLucky = true;
    app->UserInfoSave();
    return true;
  }
  if (_superLuckyActiveRate.empty()) return false;
  // The count is held inside the table: with ten rows, -1 uses row 0 and 12 uses row 9.
  const size_t at = std::min<size_t>(static_cast<size_t>(std::max(0, lucky._receiveCountCheck4SuperLucky)),
                                     _superLuckyActiveRate.size() - 1);
  const int last = _superLuckyActiveRate.back().rate;
  // A last rate of 0 or less leaves no range to draw from: never super.
  if (last <= 0) return false;
  // The last rate is the scale, not a fixed 100. With the default table a count of 4 selects rate
  // 10, so a draw below 10 from Range(0, 100) wins.
  return engine::Random::Range(0, last) < _superLuckyActiveRate[at].rate;
}

// Draws up to four different prizes, weighted by rate and without replacement. Prizes with a rate
// of 0 or less are dropped first, so they can never be drawn.
std::vector<SuperLuckyPrizeRate> FirebaseDatabaseManager::GetSuperLuckyBonus() const {
  std::vector<SuperLuckyPrizeRate> candidates;
  int64_t total = 0;
  for (const SuperLuckyPrizeRate& prize : _superLuckyPrizeRate)
    if (prize.rate > 0) {
      candidates.push_back(prize);
      total += prize.rate;
    }
  std::vector<SuperLuckyPrizeRate> result;
  // Fewer than four prizes with a rate: as many as there are.
  while (result.size() < 4 && !candidates.empty() && total > 0) {
    // The total is summed in 64 bits because configured rates could overflow an int; the cap fits
    // it to the argument Range takes.
    const int64_t r = engine::Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    int64_t sum = 0;
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
      sum += it->rate;
      // Walks the running sum until it passes the draw. With the default rates 25, 25, 20, 10, 5,
      // 10, 5 and a draw of 60, the sums 25, 50, 70 pick the third prize, and 80 remains as the
      // next total.
      if (sum > r) {
        result.push_back(*it);
        total -= it->rate;
        candidates.erase(it);
        // The erase has invalidated the iterator, so the loop must end here.
        break;
      }
    }
  }
  return result;
}

// The row's position decides its meaning: the first two match one exact streak, the third repeats
// at every multiple. Rows after the third are not used.
std::optional<WinsInaRowReward> FirebaseDatabaseManager::GetWinsinarowReward(int32_t streak) const {
  const auto& rows = _winsinarowReward;
  // A row for a streak of 0 or below would reward every lost deal.
  if (rows.size() > 0 && rows[0].Win > 0 && streak == rows[0].Win) return rows[0];
  if (rows.size() > 1 && rows[1].Win > 0 && streak == rows[1].Win) return rows[1];
  // If this row's Win were 100, streaks of 100 and 200 would match and 150 would not.
  if (rows.size() > 2 && rows[2].Win > 0 && streak > 0 && streak % rows[2].Win == 0) return rows[2];
  return std::nullopt;
}

// Counts finished turns towards the next full banner. With a cooldown of 3, the first three calls
// return false and the fourth can return true. Calls while the farm gate is closed are not
// counted, and the count is not reset here.
bool FirebaseDatabaseManager::CheckFullBanner() {
  AppManager* app = AppManager::Instance();
  if (!app || !FarmGateOpen(FarmGate::AD_TURN_COUNTED, app->UserFarm().lastBuildID)) return false;
  if (_currentShowFullBannerCount < _fullBannerCooltime) {
    ++_currentShowFullBannerCount;
    return false;
  }
  // A rewarded ad shown earlier cancels one banner, once the count is full; clearing the flag lets
  // the next call through.
  if (_isRewardAdShow) {
    _isRewardAdShow = false;
    return false;
  }
  return true;
}

// A second pacing rule, by elapsed real time instead of turns.
void FirebaseDatabaseManager::CheckOtherFullBanner() {
  const float now = engine::Time::realtimeSinceStartup();
  if (now - _currentOtherFullBannerTime < _otherFullBannerCooltime) return;
  AdsManager* ads = AdsManager::Instance();
  // The cooldown restarts only when a banner was shown, so a refused attempt is tried again on the
  // next call.
  if (ads && ads->ShowFullBanner({})) _currentOtherFullBannerTime = now;
}

// Level 1 gives "30 ~ 60%", level 2 "1 ~ 30%", and any other value "60 ~ 100%".
std::string FirebaseDatabaseManager::GetChallengeOddsRange(int odds_level) {
  const auto [low, high] = odds_level == 1 ? std::pair{30, 60} : odds_level == 2 ? std::pair{1, 30} : std::pair{60, 100};
  return std::to_string(low) + " ~ " + std::to_string(high) + "%";
}

// Gives code outside this unit the same checks and corrections that the start-up read uses.
bool FirebaseDatabaseManager::ReadChallengeBase(const Json& node, CChallengeBaseData& out) {
  return ReadChallengeBaseNode(node, out);
}

// Rows follow the game level and columns the odds level, so NORMAL with odds level 1 gives 8.
// Values outside the named cases fall into the last row or column, which keeps the indices in
// range.
int FirebaseDatabaseManager::GetChallengePoint(CHALLENGE_GAME_LEVEL game_level, int odds_level) {
  static constexpr int points[3][3] = {{4, 6, 10}, {6, 8, 12}, {12, 14, 18}};
  const int row = game_level == CHALLENGE_GAME_LEVEL::EASY ? 0 : game_level == CHALLENGE_GAME_LEVEL::NORMAL ? 1 : 2;
  const int column = odds_level == 0 ? 0 : odds_level == 1 ? 1 : 2;
  return points[row][column];
}

void FirebaseDatabaseManager::SetDeckData(GAME_MODE mode, GAME_LEVEL level, const CGRecordData& record) {
  // Keeps at most 64 decks by dropping the oldest before adding.
  if (sentDecks.size() >= 64) sentDecks.erase(sentDecks.begin());
  sentDecks.push_back({mode, level, record});
  // A deck without a positive shuffle number stays in the local list but is not reported.
  if (record.gameShuffleNumber <= 0) return;
  SolitaireRecordData data;
  // Joins mode and level into one text; a mode without a name on the hard level gives
  // "F2_NONE_HARD".
  data.Mode = "F2_" + std::string(EnumName(mode).value_or("NONE")) + "_" + LevelName(level);
  data.GameNo = record.gameShuffleNumber;
  data.Win = record.isGameClear;
  data.Retry = record.retryCount;
  data.Score = record.score;
  data.Move = record.moveCount;
  data.Time = static_cast<int32_t>(record.playTime);
  data.Ext = record.flipCount;
  if (NetworkManager* net = NetworkManager::Instance()) net->SolitaireRecordAdd(data);
}

}  // namespace cardstead
