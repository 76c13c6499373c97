#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/hub/hub_event_handlers.h"
#include "engine/core/easing.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "app/objectpool/object_pool_manager.h"
#include "foundation/farm_gates.h"
#include "foundation/farm_table_rows.h"
#include "foundation/record_enums.h"
#include "foundation/records_farm.h"
#include "farm/depot/bike_kinds.h"
#include "farm/map_input/map_colliders.h"
#include "farm/scene/ag_object.h"
#include "farm/scene/ag_overlays.h"
#include "farm/scene/ui_camera_zoom.h"
#include "foundation/singleton.h"
#include "ingame/result/result_build_steps.h"

namespace engine {
class Collider2D;
class Texture;
}  // namespace engine

namespace cardstead {

class AgDelivery;
class AgFarmingBubble;
class AgNpcObject;
class AgSkinSelect;
class AgAnimalFarm;

// The farm scene controller: finds the farm's roots in the lobby scene, lays out the map of built
// objects and the next construction, runs the build chain, the coin products, the intro flight
// and the first farm tutorial. It answers the hub's, its popups' and the result's questions about
// the quests while it lives.
class FarmManager : public SingletonBase<FarmManager>, public IFarmEventHandler, public IResultBuildSteps {
 public:
  static constexpr int32_t PET_DOG_OBJECT_ID = 10001, PET_SEA_OBJECT_ID = 9100, PET_SKY_OBJECT_ID = 9200;
  static constexpr int32_t ZOO_PATH_OBJECT_ID = 30001;

  int32_t lastBuildID = 0;                // the quest number, mirrored into the saved record
  engine::Ref<AgObject> nextBuildObject;  // the next step's built form, hidden; none when all are built
  int32_t NextBuildID() const { return lastBuildID + 1; }
  // Sets the quest number here and in the saved record together.
  void SetLastBuildID(int32_t quest);
  // What the hub and its popups ask: registered from OnInit until the farm goes.
  int32_t FarmLastBuildID() const override { return lastBuildID; }
  bool HasNextBuild() const override { return static_cast<bool>(nextBuildObject); }
  UserFarmData* CurrentUserFarm() const;
  // Whether a UI widget holds the pointer now.
  bool isOverUI() const { return cameraZoom && cameraZoom->IsOverUI(); }

  // The opening flight over the farm ("BG_intro" under "Background"), run by the start flow.
  engine::Routine IntroRoutine();
  void DestroyIntroObject();
  // "BG_intro" while the flight has not been played or destroyed.
  engine::GameObject* IntroObject() const;
  // The first farm tutorial, run by the first-start help around its own steps; `tutorialPlaying`
  // holds while its steps run.
  void TutorialStart();
  void TutorialEnd();
  bool tutorialPlaying = false;
  // A story scene; `onComplete` runs when it has closed, at once for a story without lines.
  void ShowScenarioPopupView(int scenario_id, bool useSkip, bool is_enable_bg, std::function<void()> onComplete);
  engine::Routine ShowScenarioPopup(int scenario_id, bool is_enable_bg, bool useSkip);
  // Six bursts over `target`; the custom form plays them without waiting.
  engine::Routine EffectFireworks(engine::Ref<engine::GameObject> target);
  void EffectFireWorksCustom(engine::Transform* target);

  bool ExecuteHarvestAll(int32_t rate_reward, bool /*ui_event*/) override {
    lastHarvestRate = rate_reward;
    return harvestAnswer;
  }
  bool harvestAnswer = false;  // the welcome-back popup's harvest harvests nothing
  int32_t lastHarvestRate = 0;

  // The next construction's step row, none once the chain is finished.
  std::optional<ExportFarmStep> NextBuildStep() const override;
  // The chain is finished from its last quest on.
  bool FarmEndCheck() const { return FarmEndCheck(lastBuildID); }
  static bool FarmEndCheck(int32_t quest) { return FarmGateOpen(FarmGate::FARM_FINISHED, quest); }

  // Recorded, then played by that animal's enclosure when it stands.
  void PlayAdoptAnimation(AnimalType animal);
  void PlayFeedingAnimation(AnimalType animal, int id);
  struct Request {
    int id = 0, arg = 0;
    bool operator==(const Request&) const = default;
  };
  std::vector<Request> animalAnis;

  // ---- the depot, the garden bubble, map taps and event objects (farm_manager_taps.cpp,
  // farm_manager_events.cpp)
  using BikeKind = cardstead::BikeKind;
  using BikeAniKind = cardstead::BikeAniKind;
  engine::Ref<AgDelivery> FarmDelivery;
  engine::Ref<AgFarmingBubble> FarmingBubble;
  static constexpr int32_t DELIVERY_OBJECT_ID = 3, FARMING_OBJECT_ID = 1;
  // Makes the depot on first use and shows it past quest 15.
  void DeliveryIconCheck(bool uiShow);
  int deliveryIconCheckCount = 0;
  bool lastDeliveryUiShow = true;
  void DeliveryFirstClick();
  // Bike animations on the depot; without one the completion runs at once.
  void PlayBikeAni(BikeKind bike, BikeAniKind ani, std::function<void()> onComp);
  void SetRiderActionEffect(bool action);
  // Makes the garden bubble on first use and shows it while a harvest waits.
  void FarmingIconCheck();
  int farmingIconChecks = 0;
  void OnClickDelivery();
  void OnClickFarmingBubble();
  void OnClickObject(AgObject* obj);
  void OnClickProgress(AgProgress* progress);
  void OnClickSignBoard(AgSignBoard* board);
  // The map's touch routing: down, held and up of the primary pointer, after every update.
  bool is_press = false;
  void MapTouchUpdate();
  // The collider under a screen point on the farm, or none.
  engine::Collider2D* RaycastMap(engine::Vector2 screen) const;
  // The tiles' colliders, kept for the taps while the map's pieces stand as they are.
  mutable MapColliders mapColliders;

  static bool IsEventObject(FARM_CATE category) { return category == FARM_CATE::EVENT_SKIN || category == FARM_CATE::EVENT; }
  static bool IsAchieveObject(int32_t id) { return id >= 40001 && id <= 40006; }
  // Event builds wait for any running show and run one at a time in order of asking; onComplete
  // runs after the show, at once when nothing is built.
  void ExecuteBuildEventObject(int step_id, std::function<void()> onComplete, bool isUpgrade);
  void ExecuteNewYearObject(int step_id, std::function<void()> onComplete, bool isUpgrade);
  engine::Routine BuildEventObjectRoutine(int32_t oid, int32_t step, std::function<void()> onComplete, bool isUpgrade);
  engine::Routine BuildNewYearObjRoutine(engine::Ref<AgObject> object, std::function<void()> onComplete = {});
  engine::Routine EventShowEnd(ExportFarmStep row, bool showPopup);
  // Places an event object at once, without a show, and hands the camera back.
  void BuildEventObjectQuick(int32_t oid, int32_t step, std::function<void()> onComplete);
  std::vector<Request> eventBuilds, newYearBuilds, quickBuilds;

  // ---- Pets on the farm (src/farm/pets, farm_manager_pets_home.cpp) ----
  // Places: buildings with a pet route as they stand on the map, the sea and sky lanes; the
  // places that have a pet now.
  std::vector<engine::Ref<AgObjectBase>> petsPlayObjectList, petsPlaySeaObjectList, petsPlaySkyObjectList,
      currentPetsObjectList;
  // The owned pets with a model, in the order they were owned.
  std::vector<int32_t> hasPetIdList;
  bool hasPetIdListLoaded = false;
  std::string petIdleAnimation = "PetArrive";  // every arriving pet's action after its run
  // (owned count limit, shortest delay in seconds), in order.
  std::vector<std::pair<int, int>> petsObjectInterval{{3, 5}, {6, 8}, {10, 12}, {20, 15}};
  void LoadHasPetsList();
  // The lanes under "AgPetRoot", ids 9100.. and 9200.. in child order.
  void LoadPetRoutes();
  // Free places for idle pets, each after a random delay that grows with the pets owned.
  void CheckPetsObjectAni();
  // The shortest wait before a pet walks with this many pets owned.
  int PetDelayFloor(int owned) const;
  void OnPetAnimationComplete(AgObjectBase* place);
  // Starts a pet on a building at once (its home, just built).
  void PetObjectAniHome(int pet_id, AgObject* object);
  // The arrival show of newly owned pets at their homes, one by one; a pet that comes with a
  // building of its own has that building built instead (or starts on it when it stands).
  engine::Routine ExecutePetHomeRoutine(std::vector<int32_t> pet_ids);
  int petHomeRoutines = 0;
  // A building with a pet route joins the places as it goes on the map and leaves with it.
  void AddPetPlace(AgObject* object);
  void RemovePetPlace(AgObjectBase* place);

  // The build chain. The check builds every step the coins cover, each with its own show;
  // callers run it to its end.
  engine::Routine CheckFarmBuildRoutine();
  void CheckFarmBuild();
  int farmBuildChecks = 0;  // checks started, for the arrival's record
  engine::Routine BuildObjectRoutine(int32_t oid, int32_t step);
  static void TNKCheckMMPEvent(int32_t lastBuildID);
  // The build show's same-frame work: spend, roll, the quest number, save, the reports.
  void BuildSpendAndRecord(const ExportFarmStep& row);
  // Coins over the next construction's cost, 0..1; 0 with no next step, 1 for one that costs nothing.
  float GetBuildProgress() const;
  // The progress bar shows the build progress: at once when forced, else tweened.
  void OnChangeCoin(bool is_force);
  bool isBuilding = false;

  // Visibility: the camera, the map, the background and the overlays together.
  void SetVisible(bool is_visible);
  bool isVisible = true;
  void ProgressVIsible(bool is_visible);
  // The progress bar's world position; (0, 0, -999) with no bar or no next build.
  engine::Vector3 GetProgressPosition() const;
  // The farm's input lock: UI touch, the camera's bounds check and touch, and the NPCs, together.
  void SetFarmInputLock(bool locked);

  // Locked background pieces under "BG_locked", named by number with two digits at least.
  engine::GameObject* GetUnlockBackground(int32_t id) const;
  void SetUnlockBackground(int32_t id, bool is_enable);
  bool SetUnlockBackgroundTween(int32_t id, float duration);
  void MoveObjectUnlockBackground(AgObject* obj);
  // The animal-farm road opens once its object stands.
  void CheckZooPath();
  bool ZooPathOn = false;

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
  // The farm's roots: the map's base art and its locked pieces, the pet routes, the camera's logo.
  engine::Ref<engine::GameObject> transBGRoot, transBG, transBGLock;
  engine::Ref<engine::GameObject> transPetRoot, transPetSeaRoot, transPetSkyRoot;
  engine::Ref<engine::GameObject> transLogo;
  engine::Vector3 logoPosition;
  // Whether the camera controller runs.
  bool IsCanControl() const { return isCanControl_; }
  void SetIsCanControl(bool value);
  // Lays the map out from the saved record: the built chain up to the quest number, the event
  // objects the record holds, the next construction; the second form empties the map first.
  void LoadFarmObject();
  void LoadFarmMap();
  void UnloadFarmMap();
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
  // The tap's sound, floating count, sparkle and fly-in to the lobby's counter at an overlay point
  // (event coins: theirs); the bar follows the coins once they have landed.
  void PlayProductEffects(engine::Vector3 at, int amount, bool event_coin);

  // ---- Skins and the skin ring ----
  engine::Ref<AgSkinSelect> skinSelectUI;
  // Makes the scene's one ring under "FarmUIRoot"; false when there is one already or no template.
  bool CreateSkinSelectUI();
  void OnChangeObjectSkin(AgSkinSelect* ring);
  // Rebuilds one map object in its saved look with a shrink and a pop.
  engine::Routine ChangeObjectSkinRoutine(engine::Ref<AgObject> object);
  // After a skin was bought: the not-built notice, else the gesture's help (once) and the ring.
  void ShowSkinHelpPopup(int skin_id, bool show_popup);
  // The art a step is shown with: the owned chosen skin's with the skin check, else the step's.
  std::string SkinResFor(const ExportFarmStep& step, bool skin_check, std::optional<ExportFarmSkin>& skin);
  // ---- Seasonal themes and the farm photo (farm_manager_theme.cpp, farm_manager_photo.cpp) ----
  std::string atlasBG = "Farm/Scenery";  // the background atlas that holds the seasonal drawings
  // The season's scenery and field effect, once per set-up, before the objects are laid out.
  void LoadBackgroundTheme();
  int backgroundThemeLoads = 0;
  // Dresses every built object in the owned skins of a season collection, or takes the season
  // skins off again; each object is rebuilt in turn and the record is saved at the end.
  void ChangeAllSeasonSkin(bool revert, int collectID);
  engine::Routine WaitChangeAllSkin(int collectID);
  engine::Routine WaitRevertAllSkin();
  // The shutter, then the farm camera drawn once into a square picture with the logo in it,
  // handed to the share popup.
  static constexpr int kCaptureSize = 1024;
  void ScreenCapture();
  // The logo under the farm camera, hidden outside photos; made when the scene has none.
  void SetUpPhotoLogo();
  engine::Routine ScreenCaptureRoutine(engine::Camera* targetCamera,
                                       std::function<void(std::shared_ptr<engine::Texture>)> onComplete);
  // Where the logo stands under the camera at a zoom, so that it keeps its place and size.
  static std::pair<engine::Vector3, engine::Vector3> LogoPlacement(engine::Vector3 authored, float zoom);
  int screenCaptures = 0;
  bool loggedNoCapture = false;

  // ---- Animal farms ----
  // The first enclosure registered for an animal stays registered.
  void SetAnimalFarm(AnimalType type, AgAnimalFarm* enclosure);
  AgAnimalFarm* GetCurAnimalFarm(AnimalType type) const;
  std::vector<std::pair<AnimalType, engine::Ref<AgAnimalFarm>>> animalFarms;

 private:
  void SetUpMapRoots();
  // A piece made from "Farms/<res>" under "TileRoot", set up but not yet on the map's list.
  AgObject* MakeMapPiece(const std::string& res_name);
  // A piece on the farm's layer, set up and handed this farm.
  AgObject* SetUpPiece(AgObject& object);
  // A bare form for a step whose art is missing, listed on the map.
  AgObject* AddStandInObject(const ExportFarmStep& row);
  // The chain row after the quest number; none past the table's end or at a hole in it.
  std::optional<ExportFarmStep> NextChainStep();
  engine::Routine ShowStory(int scenario_id);
  engine::Routine WaitNoPopup();
  engine::Routine ZoomBackToOne();
  // Back to the whole farm; then touch, the people and the back key return.
  engine::Routine HandBackScene();
  engine::Routine TutorialRoutine();
  static void SetGuideState(engine::GameObject* guide, int state);
  // A pooled effect under `fx` played through; it goes back to its pool once every system is done.
  void PlayPooledParticle(PoolType type, engine::Transform& fx);
  // The build popup for a step, closed by its own answer; `onClosed` runs as it leaves the stack.
  // False when no popup could be pushed.
  static bool OpenBuildPopup(const ExportFarmStep& row, bool complete, std::function<void()> onClosed = {});
  // The NPCs' shared switch: they act only while the farm shows and takes input.
  static void SetNpcActive(bool active);
  bool isCanControl_ = true;
  // Shows wait their turn: each takes a ticket, the one served next runs when no show does.
  engine::Routine WaitShowTurn(int ticket);
  int showTicketNext_ = 0, showTicketServed_ = 0;
  std::vector<int32_t> pendingNewYear_;
  // The depot and the bubble are made at set-up, hidden, and on first use.
  void SetUpDepotAndBubble();
  void MakeDelivery();
  void MakeFarmingBubble();
  bool loggedMissingSite_ = false, loggedMissingBar_ = false, loggedChainGap_ = false;

 protected:
  void OnInit() override;
  void OnDestroy() override;
  void OnEnable() override { CheckPetsObjectAni(); }
  void LateUpdate() override { MapTouchUpdate(); }
};

}  // namespace cardstead
