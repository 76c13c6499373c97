#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/hub/hub_event_handlers.h"
#include "engine/core/easing.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "foundation/farm_gates.h"
#include "foundation/farm_table_rows.h"
#include "foundation/record_enums.h"
#include "farm/scene/ag_object.h"
#include "farm/scene/ag_overlays.h"
#include "farm/scene/ui_camera_zoom.h"
#include "foundation/singleton.h"
#include "ingame/result/result_build_steps.h"

namespace cardstead {

class AgNpcObject;

// The farm scene controller. Only what the app hub reads of it is here until the farm is built.
// It answers the hub's, its popups' and the result's questions about the quests while it lives.
class FarmManager : public SingletonBase<FarmManager>, public IFarmEventHandler, public IResultBuildSteps {
 public:
  int32_t lastBuildID = 0;                      // the quest number
  engine::Ref<AgObject> nextBuildObject;  // none when every quest is built
  int32_t NextBuildID() const { return lastBuildID + 1; }
  // What the hub and its popups ask: registered from OnInit until the farm goes.
  int32_t FarmLastBuildID() const override { return lastBuildID; }
  bool HasNextBuild() const override { return static_cast<bool>(nextBuildObject); }

  // least body until the farm is built: the intro object, the delivery icon and the opening
  // flight are counted; the flight ends at once unless `holdIntro` keeps it playing.
  void DestroyIntroObject() { ++destroyIntroObjectCount; }
  void DeliveryIconCheck(bool uiShow) {
    ++deliveryIconCheckCount;
    lastDeliveryUiShow = uiShow;
  }
  engine::Routine IntroRoutine();
  bool holdIntro = false;
  int destroyIntroObjectCount = 0, deliveryIconCheckCount = 0, introRoutineCount = 0;
  bool lastDeliveryUiShow = true;
  // least body until the farm's harvest is built: harvests nothing and answers `harvestAnswer`.
  bool ExecuteHarvestAll(int32_t rate_reward, bool /*ui_event*/) override {
    lastHarvestRate = rate_reward;
    return harvestAnswer;
  }
  bool harvestAnswer = false;
  int32_t lastHarvestRate = 0;

  // The next chain step: quest `lastBuildID` + 1's row, none once the chain is done or the step
  // table lacks it.
  std::optional<ExportFarmStep> NextBuildStep() const override;
  // The chain is finished from its last quest on.
  bool FarmEndCheck() const { return FarmEndCheck(lastBuildID); }
  static bool FarmEndCheck(int32_t quest) { return FarmGateOpen(FarmGate::FARM_FINISHED, quest); }

  // least body until the farm's first-start intro is built (tutorial): the intro ends at once;
  // `tutorialPlaying` holds it for as long as a caller sets it.
  void TutorialStart() { ++tutorialStarts; }
  void TutorialEnd() { ++tutorialEnds; }
  bool tutorialPlaying = false;
  int tutorialStarts = 0, tutorialEnds = 0;
  // least body until the farm's stories, event builds and delivery depot are built
  // (features): each request is recorded and its completion callback runs at once, unless
  // `holdCallbacks` keeps them for the test to run.
  void ShowScenarioPopupView(int scenario_id, bool /*useSkip*/, bool /*is_enable_bg*/,
                             std::function<void()> onComplete) {
    scenarios.push_back(scenario_id);
    Complete(std::move(onComplete));
  }
  void ExecuteBuildEventObject(int step_id, std::function<void()> onComplete, bool isUpgrade) {
    eventBuilds.push_back({step_id, isUpgrade});
    Complete(std::move(onComplete));
  }
  void ExecuteNewYearObject(int step_id, std::function<void()> onComplete, bool isUpgrade) {
    newYearBuilds.push_back({step_id, isUpgrade});
    Complete(std::move(onComplete));
  }
  engine::Routine CheckFarmBuildRoutine();
  void ScreenCapture() { ++screenCaptures; }
  void ShowSkinHelpPopup(int skin_id, bool show_popup) { skinHelps.push_back({skin_id, show_popup ? 1 : 0}); }
  void DeliveryFirstClick() { ++deliveryFirstClicks; }
  enum class BikeKind { QUINN = 0, RIDER = 1 };
  enum class BikeAniKind { IN = 2, ACTION = 4 };
  void PlayBikeAni(BikeKind bike, BikeAniKind ani, std::function<void()> onComp) {
    bikeAnis.push_back({static_cast<int>(bike), static_cast<int>(ani)});
    Complete(std::move(onComp));
  }
  void PlayAdoptAnimation(AnimalType animal) { animalAnis.push_back({static_cast<int>(animal), -1}); }
  void PlayFeedingAnimation(AnimalType animal, int id) { animalAnis.push_back({static_cast<int>(animal), id}); }
  void Complete(std::function<void()> onComplete) {
    if (!onComplete) return;
    if (holdCallbacks) heldCallbacks.push_back(std::move(onComplete));
    else onComplete();
  }
  struct Request {
    int id = 0, arg = 0;
    bool operator==(const Request&) const = default;
  };
  std::vector<int> scenarios;
  std::vector<Request> skinHelps, eventBuilds, newYearBuilds, bikeAnis, animalAnis;
  std::vector<std::function<void()>> heldCallbacks;
  bool holdCallbacks = false;
  int farmBuildChecks = 0, screenCaptures = 0, deliveryFirstClicks = 0;
  // least body until the farm's builds and garden are built (arrival): the build progress is the
  // coins over the next construction's cost; bubble checks are counted, and nothing is ever building.
  float GetBuildProgress() const;
  // The progress bar shows the build progress: at once when forced, else tweened.
  void OnChangeCoin(bool is_force);
  void FarmingIconCheck() { ++farmingIconChecks; }
  bool isBuilding = false;
  int farmingIconChecks = 0;
  // least body until the farm's locked backgrounds and event builds are built (arrival): the
  // background is a bare object made on first ask; the quick build records the step in the farm
  // record and hands the camera back (bounds check and touches on).
  engine::GameObject* GetUnlockBackground(int32_t id);
  void BuildEventObjectQuick(int32_t oid, int32_t step, std::function<void()> onComplete);
  std::vector<Request> quickBuilds;
  engine::Ref<engine::GameObject> unlockBackground;

  // The farm camera. Every focus runs `onComplete` once the camera is there, at once when there is
  // nothing to move to.
  engine::Ref<UICameraZoom> cameraZoom;
  engine::Ref<engine::Camera> cameraFarm;
  engine::Rect tileMapRect{-1400, -900, 2150, 1800};  // in the farm's own space
  engine::Vector2 tileMapMaginMin, tileMapMaginMax;    // kept around objects as the area grows
  UICameraZoom* GetFarmCameraZoom() const { return cameraZoom.get(); }
  // At set-up: finds the controller ("FarmCamera", else the first under the farm), hears its
  // changes and starts it. least body until the farm's template is built: without one the farm
  // makes "FarmCamera" with a camera that draws nothing.
  void SetUpCamera();
  void InitCameraZoom();
  void SetCameraViewRect();
  void SetViewRectContains(engine::Vector3 local_position);
  void SetViewRectContainsAll();
  void OnChangeCamera();
  void SetCameraCurrentObject(bool is_instant, std::function<void()> onComplete = {});
  void SetCameraFocusObject(int obj_oid, float duration, std::function<void()> onComplete = {});
  void SetCameraFocusObject(engine::Transform* ag_object, float duration, std::function<void()> onComplete = {});
  void SetCameraFocusObject(int obj_oid, bool maxZoom, float duration, std::function<void()> onComplete = {});
  void SetCameraFocusObject(engine::Transform* ag_object, bool maxZoom, float duration,
                            std::function<void()> onComplete = {});
  void SetCameraFocusObject(int obj_oid, float zoom, float duration, std::function<void()> onComplete = {});
  void SetCameraFocusObject(engine::Vector3 objPosition, float duration, std::function<void()> onComplete,
                            engine::Ease ease);
  std::vector<engine::Vector3> MapObjectLocalPositions() const;
  int cameraChanges = 0;

  // The map. Objects live under "TileRoot" on the farm's own layer; their overlays under
  // "FarmUIRoot" beside the UI, placed over them by the two cameras.
  engine::Ref<engine::GameObject> transTileRoot;
  engine::Ref<engine::GameObject> transUIRoot;
  engine::Ref<engine::Camera> cameraMainUI;
  engine::Vector2 screenSize{720, 1280};  // the design screen the farm is laid out for
  std::vector<engine::Ref<AgObject>> mapObjectList;
  std::vector<engine::Ref<AgProduct>> productPoolList;
  std::vector<engine::Ref<AgSignBoard>> signboardPoolList;
  engine::Ref<AgObjectInfo> ObjectInfoUI;
  engine::Ref<AgProgress> nextProgress;
  int ObjectCount() const { return static_cast<int>(mapObjectList.size()); }
  // The farm's size for the screen: the design width always fits.
  void InitFarmScale();
  static float FarmScaleFor(int screenWidth, int screenHeight);
  // Places a built form from its template ("Farms/<res>") where the template puts it; none for a
  // missing template. least body until the farm's skins are built: a skin row shows its own art.
  AgObject* AddFarmObject(const ExportFarmStep* farm_step, bool skin_check);
  AgObject* AddFarmObject(const std::string& res_name);
  void RemoveFarmObject(AgObject* obj);
  AgObject* GetFarmObject(int32_t oid) const;
  AgObject* GetFarmObject(int32_t oid, int32_t step) const;
  AgObject* GetFarmObjectById(int32_t id) const;
  // The next chain step as a site with its progress bar over it; false when the chain is done.
  bool CreateNextFarmObject(bool is_active);
  // An object's product state changed: a ripe product shows its coin icon, any other state takes
  // it down.
  void OnObjectStateChange(AgObject* obj);
  // A tap on an NPC's event-coin bubble pays one or two event coins.
  void OnSelectNpcObject(AgNpcObject* npc);
  // Coin products
  static constexpr int PRODUCT_COUNT_MAX = 5;  // objects holding a product at once
  // Rolls products onto idle objects until five hold one; nothing once the chain is done.
  void SetObjectProductRandom();
  // The pooled coin icon over an object under "FarmUIRoot", listed; none without the pool or root.
  AgProduct* ProductCreate(AgObject* obj);
  // Takes an icon down into the pool; a second return does nothing.
  void ProductReturn(AgProduct* icon);
  // Pays a ripe product, rolls again and saves; an icon whose object is not ripe pays nothing.
  void OnClickProduct(AgProduct* icon);
  void ProductVisible(bool is_visible);
  // The icon shown over an object, or none.
  AgProduct* GetProductIcon(const AgBase* owner) const;
  // The tap's sound, floating count and sparkle at an overlay point (event coins: their sparkle).
  void PlayProductEffects(engine::Vector3 at, int amount, bool event_coin);

 private:
  void SetUpMapRoots();
  // A piece made from "Farms/<res>" under "TileRoot", set up but not yet on the map's list.
  AgObject* MakeMapPiece(const std::string& res_name);

 public:
 protected:
  void OnInit() override;
  void OnDestroy() override;

 public:
  // least body until the farm's builds are built (arrival): the build check completes the quest
  // `questBuiltOnCheck` when it is past the last one built.
  int32_t questBuiltOnCheck = 0;
};

}  // namespace cardstead
