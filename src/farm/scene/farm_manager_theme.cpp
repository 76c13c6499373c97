/*
 * Dresses the farm for a season in two separate ways. The background props are redrawn at once
 * from an atlas, while the season skins of built objects are put on or taken off by a coroutine
 * that waits for popups, moves the camera and then rebuilds object after object. Both coroutines
 * write the choice to the user's farm data before they start a rebuild, and neither rebuilds the
 * object under construction or the one in nextBuildObject.
 */
#include <memory>

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/atlas.h"
#include "farm/farm_manager.h"
#include "farm/scene/farm_theme.h"
#include "foundation/data_manager.h"

namespace cardstead {

namespace {
constexpr int32_t kOverviewObject = 16;
// The first is both the length given to the camera move and the wait after it. The second spaces
// the rebuilds, so that they do not all start in the same frame.
constexpr float kOverviewSeconds = 0.3f, kRebuildGap = 0.05f;

// The construction in progress, none once the chain is done.
const ExportFarmStep* StepInProgress(int32_t lastBuildID) {
  const DataManager* data = DataManager::Instance();
  return data ? data->GetFarmStepById(lastBuildID + 1) : nullptr;
}
}  // namespace

void FarmManager::LoadBackgroundTheme() {
  ++backgroundThemeLoads;
  AppManager* app = AppManager::Instance();
  const SEASON_EVENT_TYPE season = app ? app->CurrentSeasonEvent() : SEASON_EVENT_TYPE::NONE;
  const BackgroundTheme& theme = BackgroundThemeFor(season);
  engine::Resources* res = engine::Resources::current();
  std::shared_ptr<const engine::Atlas> atlas = res ? res->Load<engine::Atlas>(atlasBG) : nullptr;
  if (!atlas && (transBG || transBGLock))
    engine::Log::Warning("farm: no background atlas at " + atlasBG + "; the scenery keeps its plain drawings");
  // Called even when the atlas is null: the effects under this root still switch to the season and
  // only the drawings stay. The locked background passes false, so its effects are left alone.
  ApplyBackgroundTheme(transBG.get(), theme, atlas.get(), true);
  ApplyBackgroundTheme(transBGLock.get(), theme, atlas.get(), false);
}

void FarmManager::ChangeAllSeasonSkin(bool revert, int collectID) {
  if (revert) StartRoutine(WaitRevertAllSkin());
  else StartRoutine(WaitChangeAllSkin(collectID));
}

engine::Routine FarmManager::WaitChangeAllSkin(int collectID) {
  co_await WaitNoPopup();
  SetCameraFocusObject(kOverviewObject, 1.0f, kOverviewSeconds);
  co_await engine::Seconds(kOverviewSeconds);
  // Looked up after the waits, so that a build finished in the meantime is taken into account.
  const ExportFarmStep* building = StepInProgress(lastBuildID);
  const int32_t buildingOid = building ? building->oid : -1;
  const DataManager* data = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (!data || !app) co_return;
  // The entries are copied: the tables may be reloaded while the rebuilds run.
  std::vector<ExportCollectObject> entries;
  for (const ExportCollectObject& e : data->exportCollectObjectList)
    if (e.cid == collectID) entries.push_back(e);
  bool changed = false;
  for (const ExportCollectObject& entry : entries) {
    // Fetched anew on each pass, so that no reference is held across the co_await below.
    UserFarmData& farm = app->UserFarm();
    if (entry.type != COLLECT_TYPE::SKIN || !farm.HasSkinItem(entry.tid)) continue;
    const ExportFarmSkin* skin = data->GetFarmSkinData(entry.tid);
    if (!skin || !farm.IsBuildComplete(skin->oid, 1) || skin->oid == buildingOid) continue;
    // The object may have no skin record yet: the choice is made for it.
    if (UserObjectSkin* choice = farm.GetSkinObject(skin->oid, true)) choice->skinId = skin->id;
    changed = true;
    AgObject* object = GetFarmObject(skin->oid);
    // The choice is already recorded here, so an object that is not on the map keeps it for the
    // save without a rebuild.
    if (!object || object == nextBuildObject.get()) continue;
    StartRoutine(ChangeObjectSkinRoutine(engine::Ref<AgObject>(object)));
    co_await engine::Seconds(kRebuildGap);
  }
  // A collection with nothing owned to apply leaves the record as it was.
  if (changed) app->UserInfoSave();
}

engine::Routine FarmManager::WaitRevertAllSkin() {
  co_await WaitNoPopup();
  SetCameraFocusObject(kOverviewObject, 1.0f, kOverviewSeconds);
  co_await engine::Seconds(kOverviewSeconds);
  const ExportFarmStep* building = StepInProgress(lastBuildID);
  const int32_t buildingOid = building ? building->oid : -1;
  const DataManager* data = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (!data || !app) co_return;
  const std::vector<int32_t> oids = data->seasonSkinObjectList;
  for (const int32_t oid : oids) {
    AgObject* object = GetFarmObject(oid);
    if (!object) continue;
    // Cleared before the checks below, so an object that is passed over for the rebuild still
    // loses its season skin in the record.
    app->UserFarm().SetSkinObject(oid, 0);
    const std::vector<ExportFarmStep> steps = data->GetFarmStepList(oid);
    if (steps.empty() || steps.front().id > lastBuildID || oid == buildingOid || object == nextBuildObject.get())
      continue;
    // The highest built step is shown; the step saved for the object stays as the player chose.
    const ExportFarmStep* shown = nullptr;
    // Relies on ascending ids: with steps 3, 9 and 14 and lastBuildID 10 the loop keeps 9 and
    // stops at 14. The check above let through only lists whose first step is built, so shown is
    // not null afterwards.
    for (const ExportFarmStep& s : steps) {
      if (s.id > lastBuildID) break;
      shown = &s;
    }
    object->farmStepData = *shown;
    app->UserInfoSave();
    StartRoutine(ChangeObjectSkinRoutine(engine::Ref<AgObject>(object)));
    co_await engine::Seconds(kRebuildGap);
  }
  // Covers the objects skipped after their record was cleared, which never reach the save inside
  // the loop.
  app->UserInfoSave();
}

}  // namespace cardstead
