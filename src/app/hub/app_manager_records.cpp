// Loading, saving and deleting the player's stored records.
#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/hub/hub_checks.h"
#include "app/hub/hub_event_handlers.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "foundation/data_manager.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"

namespace cardstead {
namespace {

// Keeps an entry that could not be read: its stored value is copied, exactly as stored, to a
// backup entry of its own before a fresh record replaces it, so a damaged save can still be
// recovered by hand, however many bad starts follow.
void KeepUnreadable(const char* name, const std::string& reason) {
  const std::optional<std::string> backupKey = EncryptedPrefs::KeepAside(name);
  engine::Log::Error(std::string(name) + " is unreadable (" + reason + "); its stored value is kept under " +
                     backupKey.value_or("(no entry)") + " and a fresh record is used");
}

// Turns a failed load into an empty result after setting the stored value aside, so callers only
// choose a fallback. The optional list receives the fields that were read as defaults.
template <class T>
std::optional<T> LoadOrKeep(const char* name, std::vector<std::string>* defaulted = nullptr) {
  auto loaded = EncryptedPrefs::LoadRecord<T>(name, defaulted);
  if (!loaded) {
    KeepUnreadable(name, loaded.error());
    return std::nullopt;
  }
  return std::move(loaded).value();
}

template <class T>
bool Store(const char* name, const T& record) {
  if (EncryptedPrefs::SaveRecord(name, record)) return true;
  // A failed write is logged and reported as false, and the record in memory stays as it is. An
  // empty path means the preferences are held in memory only.
  const auto& file = engine::Prefs::Store().file();
  engine::Log::Error(std::string(name) + " was not saved: the preferences file " +
                     (file.empty() ? std::string("(in memory)") : file.string()) +
                     " could not be written; the next save retries");
  return false;
}

}  // namespace

// Builds a new player's record from the device facts; with no native manager, the model and system
// version are empty strings.
UserInfoData AppManager::UserInfoDefault() {
  NewPlayerInfo device;
  device.version = AppBuildVersion();
  const NativeManager* native = NativeManager::Instance();
  device.model = native ? native->GetDeviceModel() : "";
  device.os = native ? native->GetOSVersion() : "";
  device.systemLanguage = GetSystemLanguage();
  return UserInfoData::NewPlayer(device);
}

// Returns true when a fresh record had to be made, not when loading succeeded. A record with some
// defaulted fields still counts as loaded.
bool AppManager::UserInfoLoad() {
  std::vector<std::string> defaulted;
  std::optional<UserInfoData> loaded = LoadOrKeep<UserInfoData>(PrefsDefine::UserInfo, &defaulted);
  // Fields that did not fit read as their defaults; the entry as it was is kept before the save
  // below replaces it.
  if (loaded && !defaulted.empty()) {
    // An entry starting with "(" stands for the whole record rather than a field's name, so it
    // gets its own wording.
    for (const std::string& field : defaulted)
      engine::Log::Warning(std::string(PrefsDefine::UserInfo) +
                           (field.starts_with("(") ? " holds none of the record's fields; every field reads as its default"
                                                   : ": " + field + " does not fit its type; read as its default"));
    const std::optional<std::string> backupKey = EncryptedPrefs::KeepAside(PrefsDefine::UserInfo);
    engine::Log::Warning(std::string(PrefsDefine::UserInfo) + " as stored is kept under " + backupKey.value_or("(no entry)"));
  }
  const bool fresh = !loaded.has_value();
  userInfo = fresh ? UserInfoDefault() : std::move(*loaded);
  userInfo.VersionCheck();
  // Saves on every load, so the result of the version check reaches storage; sid therefore rises
  // by one per start as well.
  UserInfoSave();
  return fresh;
}

bool AppManager::UserInfoSave() {
  // sid counts saves and is what the cloud sync compares. It rises before the write, so the stored
  // copy carries the new number, and it stays raised if the write fails.
  userInfo.sid += 1;
  return Store(PrefsDefine::UserInfo, userInfo);
}

void AppManager::UserSystemLoad() {
  userSystem = LoadOrKeep<UserSystemData>(PrefsDefine::UserSystem).value_or(UserSystemData{});
  const std::string running = AppBuildVersion();
  // A missing or empty version is set to the running one first, so the dereference in the update
  // check below has a value to read.
  if (!userSystem.updateVer || userSystem.updateVer->empty()) {
    userSystem.updateVer = running;
    UserSystemSave();
  }
  if (HubChecks::IsAppUpdateCheck(*userSystem.updateVer, running)) {
    userSystem.updateVer = running;
    UserSystemSave();
  }
}

bool AppManager::UserSystemSave() { return Store(PrefsDefine::UserSystem, userSystem); }

void AppManager::UserSeasonEventDataLoad() {
  userSeasonEventSystemData =
      LoadOrKeep<cardstead::UserSeasonEventSystemData>(PrefsDefine::UserSeason).value_or(cardstead::UserSeasonEventSystemData{});
  // Init is given the root record as well, so when it reports a change both records are saved.
  if (userSeasonEventSystemData.Init(userInfo)) {
    UserSeasonEventSystemDataSave();
    UserInfoSave();
  }
}

bool AppManager::UserSeasonEventSystemDataSave() { return Store(PrefsDefine::UserSeason, userSeasonEventSystemData); }

void AppManager::CheckNewBgm() {
  const BgmListTable& music = FoundationTables::BgmList();
  bool changed = false;
  for (const ExportBgmList& row : music.GetBgmList()) {
    // userSystem remembers which new tracks were handed out, so a track that later leaves the
    // player's list is not added a second time.
    if (row.itsnew != BGM_ITS_NEW::NEW || userSystem.IsAddedNewBgm(row.id)) continue;
    userSystem.AddNewBgm(row.id);
    UserOption().AddBgm(row.id);
    changed = true;
  }
  // An absent list is left absent. In an existing one, ids with no row in the music table are
  // removed, and comparing sizes tells whether that calls for a save.
  if (auto& list = UserOption().bgmList) {
    const size_t before = list->size();
    std::erase_if(*list, [&](int id) { return music.GetBgmData(id) == nullptr; });
    changed = changed || list->size() != before;
  }
  // Both records are written together: one notes that a track was handed out, the other holds the
  // player's list.
  if (changed) {
    UserSystemSave();
    UserInfoSave();
  }
}

void AppManager::UserAlbumDataLoad() {
  const UserTutorialInfo& t = Usertutorial();
  // All four games must have been played once. Until then a stored 1 under the album key is put
  // back to 0.
  const bool firstGamesDone = t._kGamePlay && t._sGamePlay && t._pGamePlay && t._fGamePlay;
  if (engine::Prefs::GetInt(OpenQuinnAlbumKey) == 1 && !firstGamesDone) engine::Prefs::SetInt(OpenQuinnAlbumKey, 0);
  IAlbumEventHandler* album = FirstHandler<IAlbumEventHandler>();
  // The album is set up only if a handler is present, and the root record is saved only when that
  // setup reports a change.
  if (album && album->AlbumSeasonInit(userInfo.userAlbum)) UserInfoSave();
}

void AppManager::UserDataDelete(bool is_restart) {
  EncryptedPrefs::DeletePrefsData(PrefsDefine::UserInfo);
  EncryptedPrefs::DeletePrefsData(PrefsDefine::UserSystem);
  engine::Prefs::Save();
  // The restart must not save here: the deleted record is still in memory, and saving would write
  // it straight back.
  if (is_restart) AppRestart(false);
}

// Saving comes first, while the hub and its record still exist. The tables are unloaded before
// their object is destroyed, and loading scene 0 comes last.
void AppManager::AppRestart(bool is_save) {
  if (is_save) UserInfoSave();
  // The banner belongs to the game screen; the restarted app shows it again when it wants it.
  if (AdsManager* ads = AdsManager::Instance()) ads->SetBanner(false);
  if (DataManager* tables = DataManager::Instance()) {
    tables->UnloadData();
    engine::Destroy(tables->gameObject());
  }
  engine::Destroy(gameObject());
  engine::SceneManager::LoadScene(0);
}

}  // namespace cardstead
