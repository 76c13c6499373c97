#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/hub/data_sync.h"
#include "ui/ui_popup_noads.h"
#include "app/hub/play_records.h"
#include "app/hub/season_event_system_data.h"
#include "engine/core/action_queue.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "foundation/date_time.h"
#include "foundation/event_broadcast.h"
#include "foundation/feature_table_rows.h"
#include "foundation/game_settings.h"
#include "foundation/shared_records.h"
#include "foundation/singleton.h"
#include "foundation/user_info_data.h"
#include "ui/ui_font_locale.h"

namespace cardstead {

// The app-wide hub: owns the player's records, the clocks, the language and the main-thread
// action queue; every feature reaches its saved state through it. Lives from first access until an
// app restart.
class AppManager : public ComponentSingleton<AppManager> {
 public:
  static constexpr int AppBuildVersionCode = 291;
  static constexpr int SeasonEventYear = 2026;
  static constexpr int SeasonEventSystemDataInitCount = cardstead::UserSeasonEventSystemData::kInitCount;
  static constexpr int SEASON_PACK_ID = 178;
  static constexpr int WELCOME_FRONT = 1065, WELCOME_BACK = 2019, WELCOME_TABLE = 74;
  static constexpr int CHALLENGE_PACKAGE_ID = 301;

  // --- clocks (ticks, 100 ns since 0001-01-01) ---
  static int64_t Now();            // device local time
  static int64_t NowUTC();         // UTC
  static int64_t NowUTCtoKorea();  // UTC + 9 h: the server-side schedules
  static std::string AppBuildVersion();
  static inline float AppRunningTime = 0.0f;

  // --- action queue: the one hub entry other threads may call ---
  static void ActionPush(std::function<void()> action);
  // The app-wide log hook: errors go to the network manager's log writer.
  static void LogMessageHandle(engine::LogLevel level, const std::string& message);
  static size_t PendingActions() { return actionList.size(); }

  // --- language ---
  static AppLanguage Language() { return appLanguage; }
  static void SetLanguage(AppLanguage value);
  static inline int LanguageCode = 0;
  static inline std::optional<std::string> LanguagePrefix;
  static inline std::vector<std::function<void()>> onChangeLanguage;
  static void SetCurrentCulture(AppLanguage language);
  static const std::string& CurrentCulture() { return currentCulture; }
  static AppLanguage GetSystemLanguage();

  // --- records ---
  UserInfoData& UserInfo() { return userInfo; }
  void SetUserInfo(UserInfoData value) { userInfo = std::move(value); }
  UserSystemData& UserSystem() { return userSystem; }
  void SetUserSystem(UserSystemData value) { userSystem = std::move(value); }
  cardstead::UserSeasonEventSystemData& UserSeasonEventSystemData() { return userSeasonEventSystemData; }
  UserItemData& UserItem() { return userInfo.item; }
  UserOptionData& UserOption() { return userInfo.option; }
  UserPlayData& UserPlay() { return userInfo.playData; }
  UserRecordData& UserRecord() { return userInfo.userRecord; }
  UserAttendanceData& UserAttendance() { return userInfo.attendance; }
  cardstead::UserChallenge& UserChallenge() { return userInfo.userChallenge; }
  cardstead::UserSeasonEvent& UserSeasonEvent() { return userInfo.seasonEvent; }
  cardstead::UserFarmDelivery& UserFarmDelivery() { return userInfo.farmDelivery; }
  UserFarmData& UserFarm() { return userInfo.userFarm; }
  cardstead::UserLuckyBonus& UserLuckyBonus() { return userInfo.luckyBonus; }
  cardstead::UserStarBank& UserStarBank() { return userInfo.starBank; }
  cardstead::UserFarmZoo& UserFarmZoo() { return userInfo.farmZoo; }
  UserTutorialInfo& Usertutorial() { return userInfo.tutorial; }
  UserDailyMissionData& UserDailyMission() { return userInfo.dailyMission; }
  UserAchievementData& UserAchieve() { return userInfo.achieve; }
  UserPetCollectionData& UserPetCollection() { return userInfo.petCollection; }
  cardstead::UserGrade& UserGrade() { return userInfo.userGrade; }
  std::string GetUserId() const;
  // The play statistics operations over the play record.
  PlayRecords Play() { return PlayRecords(userInfo.playData, userInfo.petMission); }

  // --- saving, loading, cloud sync ---
  bool UserInfoLoad();
  UserInfoData UserInfoDefault();
  // Raises sid and writes the root record; answers whether it reached the disk. A failed write
  // keeps the in-memory record and is retried by the next save.
  bool UserInfoSave();
  void UserSystemLoad();
  bool UserSystemSave();
  // Whether the weekend event was set up this run; the weekend-event feature sets it.
  bool IsCallWeekendEventInit = false;
  void UserSeasonEventDataLoad();
  bool UserSeasonEventSystemDataSave();
  void CheckNewBgm();
  // Clears the album introduction flag of a player who has not finished the first games, then
  // starts the album season when it is due.
  void UserAlbumDataLoad();
  static constexpr const char* OpenQuinnAlbumKey = "OpenQuinnAlbum";
  void UserInfoSetting() {}
  void UserDataDelete(bool is_restart);
  void AppRestart(bool is_save);
  using SyncComplete = std::function<void(CError, bool is_change)>;
  bool AppDataSyncExecute();
  void UserDataSyncExecute(SyncComplete onComplete);
  bool is_syncing = false;

  // --- item dispatcher ---
  void AddItem(ITEM_TYPE type, int val, bool is_event = false);
  void AddCoin(int coin, bool is_event, bool is_lerp);
  void AddStar(int star, bool is_event, bool is_lerp);
  void AddEventCoin(int eventCoin, bool is_event, bool is_lerp);
  void AddMoon(int moon, bool is_event, bool is_lerp);
  void AddItemHint(int count, bool is_event = false);
  void AddItemUndo(int count, bool is_event = false);
  void AddItemMagic(int count, bool is_event = false);
  void AddItemSuperLuckyTicket(int count);
  void AddChallengePoint(int challengePoint, CHALLENGE_POINT_EARN earn_place, bool is_event);
  // Weekly mission progress of the current round; true when one became complete. It does not save.
  bool ChallengeMissionUpdate(CHALLENGE_MISSION_TYPE type, int value);
  void AddTableOwnID(int table_id);
  void AddCardDeckOwnID(int card_id);
  void AddFarmSkinItem(int skin_id);
  bool ExistSuperLuckyTicket() const { return userInfo.item.superLuckyTicket > 0; }

  // --- screen ---
  void ScreenCheck();
  bool HasNoBannerItem() const { return userInfo.item.hasNoBanner; }
  // Top and bottom bar offsets of popups and the lobby: room for the banner and the notch.
  int screenMarginTop() const;
  int screenMarginBottom() const { return isIphoneX ? 50 : 0; }
  static bool IsDeviceTablet(int width, int height);
  bool IsDeviceTablet() const;
  static float DeviceDiagonalSizeInInches(int width, int height, float dpi);
  float aspectRate = 0.0f;
  bool isIphoneX = false;
  bool isGalaxyFlip = false;

  // --- input, overlay and device ---
  bool IsTouchUsed() const { return is_touch_used; }
  // Switches the UI's touch and mouse input with the flag.
  void SetIsTouchUsed(bool value);
  bool ShowProgress() const { return show_progress; }
  void SetShowProgress(bool value);
  float ProgressAlpha() const;
  void SetProgressAlpha(float alpha);
  // true: the screen dims by the system setting; false: it stays on.
  static void SetScreenSleepMode(bool is_on);
  // Opens an http, https or mailto link with the system; false when refused or not handed over.
  static bool OpenURL(const std::string& url);
  // The Korean privacy policy and terms (settings).
  static const std::string& UrlPrivacyKR() { return GameSettings::Current().UrlPrivacyKR; }
  static const std::string& UrlTermsKR() { return GameSettings::Current().UrlTermsKR; }
  // The app's store page (a setting).
  static const std::string& UrlAppMarket() { return GameSettings::Current().UrlAppMarket; }
  static bool CheckNetowrkConnect();
  bool is_touch_used = true;
  bool show_progress = false;
  engine::Ref<UIPopupBase> popupProgress;
  // The font switcher, made from its template as a child of the hub at start.
  engine::Ref<UIFontLocale> font_locale;

  // --- scroll feel of the lists ---
  float ScrollWheelFactor() const { return scrollWheelFactor_; }
  void SetScrollWheelFactor(float v) { scrollWheelFactor_ = v; }
  float MomentumAmount() const { return momentumAmount_; }
  void SetMomentumAmount(float v) { momentumAmount_ = v; }
  float DampenStrength() const { return dampenStrength_; }
  void SetDampenStrength(float v) { dampenStrength_ = v; }
  float ConstraintPower() const { return constraintPower_; }
  void SetConstraintPower(float v) { constraintPower_ = v; }
  float ConstraintStrength() const { return constraintStrength_; }
  void SetConstraintStrength(float v) { constraintStrength_ = v; }
  bool SmoothDragStart() const { return smoothDragStart_; }
  void SetSmoothDragStart(bool v) { smoothDragStart_ = v; }
  bool ConstrainOnDrag() const { return constrainOnDrag_; }
  void SetConstrainOnDrag(bool v) { constrainOnDrag_ = v; }
  float keepPower() const { return keepPower_; }
  void SetkeepPower(float v) { keepPower_ = v; }

  // --- numbers and dates of the tables, read the same under every culture ---
  // Text that is not a number of the kind gives 0 (an empty date for the date-time).
  static float CultureNumericFloat(const std::string& text);
  static int64_t CultureNumericLong(const std::string& text);
  static int32_t CultureNumericInt(const std::string& text);
  static double CultureNumericDouble(const std::string& text);
  static DateTime CultureNumericDateTime(const std::string& text);
  // Under a Thai culture, prepares the Buddhist calendar once; nothing here needs more.
  static void InitThaiCalendarCrashFix();
  static bool ThaiCalendarReady() { return thaiCalendarReady; }

  // --- play records kept with the hub ---
  void SetAllClearWeekendEvent();
  void InitResultCoinDoubleAdsCount();
  void InitTreasureBoxAdsCount();
  bool IsExistFreeResultCoinDouble() const { return true; }
  bool IsExistFreeTreasureBox() const { return true; }
  bool IsLuckyBonusTutorialShow() const;

  // --- small questions for the lobby and the features ---
  bool CheckOpenReview();
  void SetReviewComplete() { UserPlay().isReviewComplete = true; }
  static bool IsAppUpdateCheck(const std::string& cur_ver, const std::string& new_ver);
  static int AppBuildVersionCompare(const std::string& check_ver);
  SEASON_EVENT_TYPE CurrentSeasonEvent() const;
  bool IsGetEventMoney() const;
  // The special mission hook: true when this report completes the current mission. Never saves.
  bool PetMissionUpdate(GAME_MODE mode, PET_MISSION type, int value);
  // Re-evaluates the state goals (streaks, zoo); true when this completes the mission.
  bool PetMissionUpdateAll();
  // Moves past a complete mission; false while it is not complete. Never saves.
  bool PetMissionRewardComplete();
  // The last report, for the callers' tests.
  struct PetMissionNote {
    GAME_MODE mode = GAME_MODE::NONE;
    PET_MISSION type = PET_MISSION::NONE;
    int value = 0;
  };
  PetMissionNote lastPetMission;
  // The achievement hook: adds to the achievement of that kind and target; true when its level is
  // reached. The reporter saves. The last report is kept for the callers' tests.
  bool AchievementUpdate(ACHIEVE_TYPE type, int amount, int target);
  bool AchievementComplete(const ExportAchieveMain& row);
  // The achievement of that kind and target (made empty when new), or none without a row.
  UserAchieveDetail* GetAchieveDetail(ACHIEVE_TYPE type, int target);
  struct AchievementNote {
    ACHIEVE_TYPE type{};
    int amount = 0;
    int target = 0;
  };
  AchievementNote lastAchievement;
  int achievementUpdates = 0;
  bool IsEventDateValidate();
  static std::string GetSeasonEventLogo(SEASON_EVENT_TYPE season);
  bool IsOpenChallengeTimeOver() const;
  bool IsChallengePackageVisible(bool is_force);
  int64_t ChallengePackageLimitedTimeUTC = 0;
  static constexpr const char* ChallengeLimitedTimeKey = "CHALLENGE_LIMITED_TIME";
  bool IsPackagePanelValidate() const;
  bool IsStarBankValidate() { return userInfo.starBank.IsStarBankValidate(Now()); }
  int GetExistFreeLuckyCount() const;
  bool IsGradeAllSilver() const;
  UIPopupNoads* OpenNoAds(NOADS_CALL_FROM where);
  UIPopupNoads* OpenWarringMsg(NOADS_CALL_FROM where, NOADS_MSG_TYPE type);
  void RefreshNobannerItem();
  bool CheckDailyMissionDifferentDeck();
  void InitCheckDailyMissionDiffrentDeck();
  std::vector<int32_t> OpenDailyMission();
  bool OpenMissionPopup();
  // The list holds slot indexes, not kinds, so a removal by kind has nothing to match.
  void RemoveDailyId(DAILYMISSION_TYPE) {}
  static bool CheckEnglish(const std::string& letter);
  bool IsOpenGdpr() const;
  static bool IsGdprCountry(const std::string& country);
  std::vector<int32_t> _dailyList;
  std::vector<int32_t> achieveList;

  // Schedules the come-back notifications; the pause handler calls it before saving.
  void RegLocalNotification();

  // Names of the start-up steps in the order they ran (for the boot check and the log).
  const std::vector<std::string>& InitSteps() const { return initSteps; }

  // The hook by kind number (the settings' account link).
  bool AchievementUpdate(int kind, int count, int target) {
    lastAchievementKind = kind;
    achievementSteps += count;
    return AchievementUpdate(static_cast<ACHIEVE_TYPE>(kind), count, target);
  }
  int lastAchievementKind = 0, achievementSteps = 0;

  // least body until the season event is built: the season coin's name and icon.
  static std::string GetSeasonEventCoinName();
  static std::string GetSeasonEventCoinSprname() { return "icon_eventcoin"; }

  UserInfoData userInfo;
  UserSystemData userSystem;
  cardstead::UserSeasonEventSystemData userSeasonEventSystemData;
  float SuperLuckyCheckTime = 0.0f;

 protected:
  void Init() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Step(const char* name);
  void HandRecordsDown(bool on);
  void OnSyncReply(const NetReply& reply, SyncComplete onComplete);
  void FinishSync(bool is_change, const SyncComplete& onComplete);
  void InstallItemServices();
  void InstallDeliveryHost();
  void InstallMissionsHost();

  void InstallUiServices();

  std::vector<std::string> initSteps;
  float scrollWheelFactor_ = 0.1f;
  float momentumAmount_ = 50.0f;
  float dampenStrength_ = 9.0f;
  float constraintPower_ = 0.1f;
  float constraintStrength_ = 35.0f;
  bool smoothDragStart_ = false;
  bool constrainOnDrag_ = true;
  float keepPower_ = 0.5f;
  static inline bool thaiCalendarReady = false;
  static inline engine::ActionQueue actionList;
  static inline AppLanguage appLanguage = AppLanguage::KOR;
  static inline std::string currentCulture = "ko";

 public:
  // least body until the season pass is built (result): no pass season runs, so nothing moves; the
  // last report is kept for the callers' tests.
  bool PassMissionUpdate(PASS_MISSION kind, int target) {
    lastPassMission = {kind, target};
    ++passMissionUpdates;
    return false;
  }
  struct PassMissionNote {
    PASS_MISSION kind = PASS_MISSION::NONE;
    int target = 0;
  };
  PassMissionNote lastPassMission;
  int passMissionUpdates = 0;
  int petMissionUpdates = 0;  // reports made, for the callers' tests

  // The arrival's achievement recount (counted).
  void AchievementUpdateAll();
  // Hands every queued pet over: owned and saved, one notice, then their arrival when asked.
  engine::Routine CheckPetsUnlock(bool checkMissingPets, bool isSequence);
  // Hands over the one pet an unlock event completed, with the back key allowed during its notice.
  engine::Routine CheckPetsUnlock(PET_UNLOCK_TYPE kind, int value, bool isSequence);
  // The last checks, for the callers' tests.
  struct PetsUnlockEvent {
    PET_UNLOCK_TYPE kind = PET_UNLOCK_TYPE::NONE;
    int value = 0;
    bool isSequence = false;
  };
  PetsUnlockEvent lastPetsUnlockEvent;
  AlbumEventState GetAlbumEventState() const { return userInfo.userAlbum.albumEventState; }
  bool IsAlbumEventValidate() const { return GetAlbumEventState() == AlbumEventState::PLAY; }
  struct PetsUnlockNote {
    bool checkMissingPets = true, isSequence = false;
  };
  PetsUnlockNote lastPetsUnlock;
  int achievementRecounts = 0, petMissionRecounts = 0, petsUnlockChecks = 0;
 public:
  // least body until the season pass and the album are built (features)
  // The pass button's states: START, PLAY and SETTLE.
  bool IsOnPassEventButton() {
    const PASS_STATE s = userInfo.userPassEvent.state;
    return s == PASS_STATE::START || s == PASS_STATE::PLAY || s == PASS_STATE::SETTLE;
  }
  // Steps the saved pass state once its dates have passed (START and PLAY settle at settleDate,
  // SETTLE ends at endDate); true while the season runs.
  bool IsPassEventValidate() {
    UserPassEvent& pass = userInfo.userPassEvent;
    const int64_t now = Now();
    if ((pass.state == PASS_STATE::START || pass.state == PASS_STATE::PLAY) && pass.settleDate.ticks <= now)
      pass.state = PASS_STATE::SETTLE;
    if (pass.state == PASS_STATE::SETTLE && pass.endDate.ticks <= now) pass.state = PASS_STATE::END;
    return pass.state == PASS_STATE::START || pass.state == PASS_STATE::PLAY;
  }
  // Opened once ("OpenQuinnAlbum") and the album running, settling or ended.
  bool IsOnAlbumEventButton() {
    const AlbumEventState s = userInfo.userAlbum.albumEventState;
    return engine::Prefs::GetInt("OpenQuinnAlbum") != 0 &&
           (s == AlbumEventState::PLAY || s == AlbumEventState::SETTLE || s == AlbumEventState::END);
  }
};

}  // namespace cardstead
