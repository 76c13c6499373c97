/*
 * Brings the hub up in a fixed order, lends pointers into its player record to the services below
 * it, and takes them back when it is destroyed. Init loads the tables, then the records, then
 * applies what depends on the loaded options, such as culture, music and language. After that,
 * Update drains queued actions, a pause schedules notifications and saves, and a resume cancels
 * those notifications and measures the screen again. The remaining methods answer questions about
 * time, the user id and the screen's shape, partly from flags that ScreenCheck leaves behind.
 */
#include "app/app_manager.h"
#include "foundation/pet_host.h"
#include "app/hub/farming_record_host.h"
#include "foundation/delivery_host.h"
#include "foundation/zoo_host.h"

#include <cmath>
#include <optional>

#include "engine/core/prefs.h"
#include "foundation/reward_box_rules.h"
#include "online/app_event_log.h"
#include "online/network_manager.h"
#include "ui/ui_font_locale.h"

#include "app/device/local_notification_schedule.h"
#include "app/device/native_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "platform/events_log.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_settings.h"
#include "foundation/secure_int_prefs.h"
#include "ui/ui_font_locale.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_touch_effect.h"

namespace cardstead {

int64_t AppManager::Now() { return Clock::LocalNowTicks(); }
int64_t AppManager::NowUTC() { return Clock::UtcNowTicks(); }
// The result is Korean wall-clock time in ticks, not a UTC instant, so compare it only with values
// shifted the same way. The fixed nine hours suffice because Korea keeps no daylight saving time.
int64_t AppManager::NowUTCtoKorea() { return Clock::UtcNowTicks() + 9 * kTicksPerHour; }
std::string AppManager::AppBuildVersion() { return "2.9.1"; }

void AppManager::Step(const char* name) { initSteps.emplace_back(name); }

void AppManager::LogMessageHandle(engine::LogLevel level, const std::string& message) {
  if (level != engine::LogLevel::Error) return;
  // Searches for a live manager on each error; when none is found, the message is not forwarded.
  if (NetworkManager* net = engine::FindObjectOfType<NetworkManager>()) net->LogMessageWrite("Error", message, "");
}

void AppManager::OnDestroy() {
  // The services hold addresses of members of this object, so they must let go before it is gone.
  HandRecordsDown(false);
  SetDeliveryHost(nullptr);
  SetStarBankHost(nullptr);
  SetZooHost(nullptr);
  SetPetHost(nullptr);
  SetLuckyBonusHost(nullptr);
  // The farm record's achievement hook would start a new hub in whatever world comes next.
  UserFarmData::Services().achievementUpdate = nullptr;
  engine::Log::SetHook({});
  platform::EventsLog::Shared().Flush();
}

// The services below the hub read the player's options and wallet from the hub's own record.
void AppManager::HandRecordsDown(bool on) {
  // These are addresses inside userInfo, not copies. Replacing the record by assignment, as
  // SetUserInfo does, keeps them valid; moving the record to another object would not.
  SoundManager::UseOptions(on ? &userInfo.option : nullptr);
  NativeManager::UseOptions(on ? &userInfo.option : nullptr);
  UITouchEffect::UseItems(on ? &userInfo.item : nullptr);
  FarmingRecordHost::Use(this, on);
}

void AppManager::Init() {
  initSteps.clear();
  HandRecordsDown(true);
  if (DataManager* data = DataManager::Instance()) {
    data->playerGrade = [](GAME_MODE mode) {
      // The hub is looked up at call time instead of being captured, so the callback holds no
      // pointer to a destroyed hub and answers BRONZE when there is none.
      AppManager* app = AppManager::Instance();
      return app ? app->UserGrade().GetGradeInfo(mode).grade : Grade::BRONZE;
    };
    data->notchedScreen = [] {
      AppManager* app = AppManager::Instance();
      return app && app->isIphoneX;
    };
  }
  // Frames are paced by the frame loop; there is no vertical sync to switch off headless.
  engine::Time::SetTargetFrameRate(60);
  // Idle motion alone (the lobby cards' pulse) steps at half the rate: it looks the same and costs half.
  engine::Time::SetCalmFrameRate(30);
  Step("frame_rate");
  // The app-wide log hook forwards errors to the network manager's log writer.
  engine::Log::SetHook(&AppManager::LogMessageHandle);
  Step("log_hook");
  // Reports sent before this point wait in memory for the data folder.
  platform::EventsLog::Shared().Open(engine::Application::persistentDataPath());
  SuperLuckyCheckTime = engine::Time::time();
  Step("super_lucky_time");
  SecureIntPrefs::SetCheckKeys(GameSettings::Current().IntPrefsCheckKeys);
  Step("int_prefs_keys");
  DataManager* tables = DataManager::Instance();
  if (tables) tables->LoadData();
  Step("tables");
  InstallItemServices();
  InstallDeliveryHost();
  InstallMissionsHost();
  // The record's attribution milestones (a first open among them) are sent from its load on.
  AppEventLog::InstallMilestoneSender();
  // The records written back while they load reach the disk in one write, not one each.
  std::optional<engine::PrefsStore::Batch> recordWrites(std::in_place, engine::Prefs::Store());
  UserInfoLoad();
  Step("user_info");
  SetScreenSleepMode(UserOption().sleep);
  Step("screen_sleep");
  // Needs both earlier loads: the tables from LoadData and the farm record from UserInfoLoad.
  if (tables) tables->UserFarmDataApply(&userInfo.userFarm);
  Step("farm_apply");
  UserSystemLoad();
  UserSeasonEventDataLoad();
  Step("system_and_season");
  UserOption().CheckBgmList();
  CheckNewBgm();
  Step("music_list");
  SetCurrentCulture(UserOption().language);
  Step("culture");
  if (engine::GameObject* fonts = engine::Instantiate(UIFontLocale::kTemplatePath, gameObject()))
    font_locale = fonts->GetComponent<UIFontLocale>();
  Step("font_locale");
  SetLanguage(UserOption().language);
  Step("language");
  AppRunningTime = engine::Time::time();
  Step("running_time");
  ScreenCheck();
  Step("screen_check");
  if (tables) tables->DefaultDataSetting();
  Step("default_data");
  // Notifications planned at the last pause are for a player who stayed away. The next pause plans
  // them afresh.
  if (NativeManager* native = NativeManager::Instance()) native->LocalNotificationCancelAll();
  Step("cancel_notifications");
  UserAlbumDataLoad();
  Step("album");
  // Ends the batch here, before the function returns; the optional exists so that its lifetime can
  // be cut short.
  recordWrites.reset();
  InstallUiServices();
  UserRecord().AppRunningTimeStart(engine::Time::realtimeSinceStartup());
}

void AppManager::InstallUiServices() {
  // Asked for by the UI kit, which sits below the hub.
  UIPopupBase::isDeviceTablet = [] {
    AppManager* app = AppManager::Instance();
    return app && app->IsDeviceTablet();
  };
  UITouchEffect::effectNameOf = [](int tableId) {
    // The first row with the id wins; an unknown id or missing tables give an empty name.
    DataManager* tables = DataManager::Instance();
    if (!tables) return std::string();
    for (const ExportTableProperty& row : tables->exportTableProperty)
      if (row.id == tableId) return row.effect;
    return std::string();
  };
}

void AppManager::Update() {
  actionList.Drain();
  platform::EventsLog::Shared().FlushIfDue();
}

void AppManager::OnApplicationQuit() {
  ComponentSingleton<AppManager>::OnApplicationQuit();
  platform::EventsLog::Shared().Flush();
}

void AppManager::ActionPush(std::function<void()> action) { actionList.Push(std::move(action)); }

void AppManager::OnApplicationPause(bool paused) {
  if (paused) {
    platform::EventsLog::Shared().Flush();
    // Runs before UserInfoSave so that what it changes in the play record is part of that save.
    UserRecord().AppRunningTimeProc(engine::Time::realtimeSinceStartup());
    RegLocalNotification();
    UserInfoSave();
    return;
  }
  UserRecord().AppRunningTimeStart(engine::Time::realtimeSinceStartup());
  if (NativeManager* native = NativeManager::Instance()) native->LocalNotificationCancelAll();
  // Queued, so the screen is measured when Update next drains the queue, not inside the resume
  // call.
  ActionPush([] {
    if (AppManager* app = AppManager::Instance()) app->ScreenCheck();
  });
}

std::string AppManager::GetUserId() const {
  const auto& pid = userInfo.pid;
  // A pid made only of whitespace counts as missing and falls back to uid. Any other pid is
  // returned untrimmed, and with neither id the result is empty.
  if (pid && pid->find_first_not_of(" \t\r\n") != std::string::npos) return *pid;
  return userInfo.uid.value_or("");
}

void AppManager::ScreenCheck() {
  isIphoneX = false;
  isGalaxyFlip = false;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  aspectRate = w > 0.0f ? h / w : 0.0f;
  // A 1080 by 2400 screen gives about 2.22 and sets the flag; 1080 by 2340 gives about 2.17 and
  // does not. A zero width gives 0.
  isGalaxyFlip = aspectRate >= 2.2f;
}

int AppManager::screenMarginTop() const {
  const int banner = HasNoBannerItem() ? 0 : 130;
  // The notch flags do not add up: isIphoneX takes precedence. With the banner showing, a tall
  // screen gets 130 + 30 = 160.
  return banner + (isIphoneX ? 70 : isGalaxyFlip ? 30 : 0);
}

bool AppManager::IsDeviceTablet(int width, int height) {
  if (width <= 0) return false;
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  // Expects portrait sizes: 800 by 1280 gives 1.6 and passes, while 600 by 960 has the same ratio
  // but is too short.
  return ratio >= 1.45f && ratio < 1.65f && height >= 1024;
}

bool AppManager::IsDeviceTablet() const { return IsDeviceTablet(engine::Screen::width(), engine::Screen::height()); }

float AppManager::DeviceDiagonalSizeInInches(int width, int height, float dpi) {
  // An unknown dpi gives 0 instead of a division by zero. For example, 900 by 1200 at 150 dpi is 6
  // by 8 inches, so 10.
  if (dpi <= 0.0f) return 0.0f;
  const float w = static_cast<float>(width) / dpi, h = static_cast<float>(height) / dpi;
  return std::sqrt(w * w + h * h);
}

void AppManager::RegLocalNotification() {
  NotificationScheduleInput in;
  in.isLocalNotiOn = UserOption().isLocalNotiOn;
  if (!in.isLocalNotiOn) return;
  in.nowLocal = Now();
  in.nowKorea = NowUTCtoKorea();
  // Days attended over all 15-day groups.
  const UserAttendanceData& attend = UserAttendance();
  // Group ids count from 1, so one full group is taken off again: group 3 with 4 days gives 4 + 45
  // - 15 = 34.
  in.attendTotal = attend.attendCount + UserAttendanceData::ATTEND_COUNT_MAX * attend.attendGroupID -
                   UserAttendanceData::ATTEND_COUNT_MAX;
  in.rewardFxTime = UserChallenge().isExistRewardFxTime;
  in.hourOffset = engine::Random::Range(0, 2);
  in.dailyText = engine::Random::Range(1, 4);

  const GameTextTable& texts = FoundationTables::GameText();
  const std::string title = texts.GetGameText("app_name").value_or("");
  NativeManager* native = NativeManager::Instance();
  if (!native) return;
  // A text key without an entry still hands its notification over, with an empty body.
  for (const PlannedNotification& p : PlanLocalNotifications(in))
    native->SetLocalNotification(p.id, title, texts.GetGameText(p.textKey).value_or(""), p.afterSec);
}

}  // namespace cardstead
