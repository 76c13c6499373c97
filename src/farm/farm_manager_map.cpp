/*
 * Builds the farm map from the step table and the player's saved farm, and keeps the overlay that
 * floats above it in place. Pieces are instantiated under the tile root; those that count as farm
 * objects are also entered in mapObjectList, which the lookups, coin products and removal all
 * read. A load places what the player owns, then prepares the next chain step as a hidden object
 * with a construction site and a progress bar over it. SetUpMapRoots has to run before a load,
 * since without the tile root no piece can be made. The background pieces under transBGLock are
 * found by number and switched as steps are reached.
 */
#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "engine/core/easing.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "ui/sprite_render_alpha.h"
#include "farm/depot/ag_farming_bubble.h"
#include "farm/farm_manager.h"
#include "farm/skin/ag_skin_select.h"
#include "foundation/data_manager.h"
#include "engine/core/resources.h"

namespace cardstead {

namespace {
constexpr float kRemoveSeconds = 0.5f;

// The object named UIPopupRoot wins; the search by type is the fallback. Null is a possible
// result, and SetUpMapRoots then uses layer 5 for its own root.
engine::GameObject* FindUIRoot() {
  if (engine::GameObject* named = engine::GameObject::Find("UIPopupRoot")) return named;
  engine::UIRoot* root = engine::FindObjectOfType<engine::UIRoot>();
  return root ? root->gameObject() : nullptr;
}
}  // namespace

// Two farm units fill the view's height at zoom 1, so the scale is 2 divided by the height in
// design units. At 720x1280 that is 2 / 1280 = 0.0015625. A narrower screen such as 1080x2400 has
// aspect 0.45, so the height grows to 720 / 0.45 = 1600 and the scale drops to 0.00125, which
// keeps the full design width in view. A wider screen keeps 1280.
float FarmManager::FarmScaleFor(int screenWidth, int screenHeight) {
  constexpr float kDesignWidth = 720, kDesignHeight = 1280;
  // A screen without a size would divide by zero below, so it gets the design scale.
  if (screenWidth <= 0 || screenHeight <= 0) return 2 / kDesignHeight;
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  float height = kDesignHeight;
  // Halves go to the even neighbour (the default rounding mode).
  if (kDesignWidth / kDesignHeight > screenAspect) height = std::nearbyint(kDesignWidth / screenAspect);
  // The farm camera's starting size is 1: it shows the design height of farm units at zoom 1.
  return 2 / height;
}

void FarmManager::InitFarmScale() {
  // A farm laid out in UI space scales with its panel.
  if (GetComponent<engine::UIPanel>()) return;
  const float s = FarmScaleFor(engine::Screen::width(), engine::Screen::height());
  transform().SetLocalScale({s, s, s});
}

// Can be called again: a TileRoot child already on the farm is reused, and the UI root and the
// info label are made only when their references are empty. The camera and the scale are refreshed
// on each call.
void FarmManager::SetUpMapRoots() {
  if (engine::Transform* tiles = transform().Find("TileRoot")) transTileRoot = tiles->gameObject();
  if (!transTileRoot) transTileRoot = engine::GameObject::Create("TileRoot", gameObject());
  if (!transUIRoot) {
    engine::GameObject* ui = FindUIRoot();
    engine::GameObject* root = engine::GameObject::Create("FarmUIRoot", ui);
    root->SetLayer(ui ? ui->layer() : 5);
    transUIRoot = root;
  }
  cameraMainUI = engine::Camera::main();
  InitFarmScale();
  if (!ObjectInfoUI) {
    engine::GameObject* info = engine::Instantiate("Farms/AgObjectInfo", transUIRoot.get());
    ObjectInfoUI = info ? info->GetComponent<AgObjectInfo>() : nullptr;
    // The label is given its farm only here, when it is first made.
    if (AgObjectInfo* label = ObjectInfoUI.get()) label->farmManager = this;
  }
  CreateSkinSelectUI();
}

// Places the object for a table row, in its skin if SkinResFor picks one. Null means that neither
// the skin nor the plain art could be made. The row's data goes in after the object has joined
// mapObjectList, so until InitObject has run the list holds an entry that is not yet tied to its
// row.
AgObject* FarmManager::AddFarmObject(const ExportFarmStep* farm_step, bool skin_check) {
  if (!farm_step) return nullptr;
  std::optional<ExportFarmSkin> skin;
  const std::string res = SkinResFor(*farm_step, skin_check, skin);
  AgObject* object = AddFarmObject(res);
  // A skin whose art is missing shows the plain look.
  if (!object && res != farm_step->res) {
    // The skin is dropped along with its art, so farmSkinData does not name a look the object is
    // not showing.
    skin.reset();
    object = AddFarmObject(farm_step->res);
  }
  if (!object) return nullptr;
  object->SetSortingGroupOrder();
  object->InitObject(*farm_step);
  object->farmSkinData = skin;
  return object;
}

// Makes a piece without entering it in mapObjectList. Construction sites rely on this: they stay
// out of the lookups by oid and out of the coin draw. Callers that want a real farm object add it
// to the list themselves.
AgObject* FarmManager::MakeMapPiece(const std::string& res_name) {
  engine::GameObject* tiles = transTileRoot.get();
  if (!tiles) return nullptr;
  const std::string path = "Farms/" + res_name;
  engine::GameObject* made = engine::Instantiate(path, tiles);
  AgObject* object = made ? made->GetComponent<AgObject>() : nullptr;
  if (!object) {
    engine::Log::Warning("farm: no map object at " + path + "; it is left off the map");
    // A template that loads but carries no AgObject would otherwise remain under the tile root
    // with nothing referring to it.
    if (made) engine::Destroy(made);
    return nullptr;
  }
  return SetUpPiece(*object);
}

AgObject* FarmManager::SetUpPiece(AgObject& object) {
  SetFarmLayer(object.transform());
  object.Init();
  object.SetFarmManager(this);
  return &object;
}

// Builds a bare object from the row alone, with no template. It joins mapObjectList like any
// other, so GetFarmObject finds the step and the chain can count it as standing.
AgObject* FarmManager::AddStandInObject(const ExportFarmStep& row) {
  engine::GameObject* tiles = transTileRoot.get();
  if (!tiles) return nullptr;
  AgObject* object = SetUpPiece(*engine::GameObject::Create(row.res, tiles)->AddComponent<AgObject>());
  mapObjectList.push_back(object);
  object->InitObject(row);
  return object;
}

// A piece whose art is missing returns null before anything is registered, so the list gains no
// empty entry.
AgObject* FarmManager::AddFarmObject(const std::string& res_name) {
  AgObject* object = MakeMapPiece(res_name);
  if (!object) return nullptr;
  SetViewRectContains(object->transform().localPosition());
  object->gameObject()->SetActive(true);
  mapObjectList.push_back(object);
  object->SetSortingGroupOrder();
  AddPetPlace(object);
  return object;
}

// The object leaves the list at once, but its game object lives on for kRemoveSeconds while it
// shrinks. Lookups therefore stop finding it before it has gone from the screen. Null is ignored.
void FarmManager::RemoveFarmObject(AgObject* obj) {
  if (!obj) return;
  // The icon is found through its owner, so it goes back to the pool while the object still
  // exists. An object without an icon gives null, which ProductReturn ignores.
  ProductReturn(GetProductIcon(obj));
  RemovePetPlace(obj);
  std::erase_if(mapObjectList, [obj](const engine::Ref<AgObject>& o) { return o.get() == obj; });
  engine::GameObject* go = obj->gameObject();
  engine::Tweens::DOScale(go->transform(), 0.0f, kRemoveSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([ref = engine::Ref<engine::GameObject>(go)] {
        if (ref) engine::Destroy(ref.get());
      });
}

AgObject* FarmManager::GetFarmObject(int32_t oid) const {
  for (const auto& o : mapObjectList)
    if (o && o->objectOid == oid) return o.get();
  return nullptr;
}

// While a step is being replaced, two forms with the same oid are in the list, and the lookup by
// oid alone returns the one added first. The step tells them apart: with steps 1 and 2 both
// listed, asking for step 2 skips the older form.
AgObject* FarmManager::GetFarmObject(int32_t oid, int32_t step) const {
  for (const auto& o : mapObjectList)
    if (o && o->objectOid == oid && o->objectStep == step) return o.get();
  return nullptr;
}

AgObject* FarmManager::GetFarmObjectById(int32_t id) const {
  for (const auto& o : mapObjectList)
    if (o && o->objectId == id) return o.get();
  return nullptr;
}

std::vector<engine::Vector3> FarmManager::MapObjectLocalPositions() const {
  std::vector<engine::Vector3> at;
  for (const auto& o : mapObjectList)
    if (o) at.push_back(o->transform().localPosition());
  return at;
}

// Prepares the next chain step and returns whether one now waits to be built. The finished form is
// created first and hidden, then the site is put in its place, the bar is tied to the site, and
// the previous form is removed last. With is_active false the site and the bar start hidden and
// the locked background stays as it is.
bool FarmManager::CreateNextFarmObject(bool is_active) {
  // Cleared first, so every early return leaves no pending object behind.
  nextBuildObject = nullptr;
  // The bar is made once and reused for later steps; a new one is made only if the reference has
  // become empty.
  if (!nextProgress && transUIRoot) {
    engine::GameObject* bar = engine::Instantiate("Farms/AgProgress", transUIRoot.get());
    if (bar) {
      bar->SetName("AgProgress");
      bar->SetActive(is_active);
      nextProgress = bar->GetComponent<AgProgress>();
      if (AgProgress* made = nextProgress.get()) made->onClick = [self = engine::Ref<FarmManager>(this)](AgProgress* p) {
        if (self) self->OnClickProgress(p);
      };
    } else if (!loggedMissingBar_) {
      loggedMissingBar_ = true;
      engine::Log::Warning("farm: no progress bar template; constructions stand without one");
    }
  }
  AgProgress* bar = nextProgress.get();
  const std::optional<ExportFarmStep> next = NextChainStep();
  // A step that already stands must not be placed a second time, so it ends here just like a
  // finished chain.
  if (!next || GetFarmObject(next->oid, next->step)) {
    if (bar) bar->gameObject()->SetActive(false);
    return false;
  }
  // A form under construction never shows coins.
  if (AppManager* app = AppManager::Instance())
    if (UserObjectInfo* info = app->UserFarm().GetObjectData(next->oid, true); info && info->HasProduct())
      info->SetProductInfo(AppManager::NowUTC(), 0, 0);
  AgObject* built = AddFarmObject(&*next, false);
  // Without its art the step still stands, unseen, so the chain goes on.
  if (!built) built = AddStandInObject(*next);
  if (!built) return false;
  built->SetVisible(false);
  nextBuildObject = built;
  if (is_active) SetUnlockBackground(next->bg_id, false);
  AgObject* site = MakeMapPiece(next->res_plant);
  if (!site && !loggedMissingSite_) {
    loggedMissingSite_ = true;
    engine::Log::Warning("farm: no construction site " + next->res_plant + "; the step stands without a bar");
  }
  if (site) {
    site->SetVisible(is_active);
    // The site takes both the position and the sorting depth of the hidden object, so it is drawn
    // exactly where the finished form will appear.
    site->transform().SetLocalPosition(built->transform().localPosition());
    site->SetSortingGroupOrder(built->OrderDepth());
  }
  if (bar) {
    // Without a site the bar stays off: the old site goes and nothing is there to fill.
    bar->SetConstruction(site);
    bar->SetActive(is_active);
    bar->SetProgress(0, true);
  }
  // Step 1 has no earlier form. For step 3, the form with step 2 and the same oid is taken off the
  // map.
  if (next->step > 1)
    if (AgObject* previous = GetFarmObject(next->oid, next->step - 1)) RemoveFarmObject(previous);
  return true;
}

// Puts every overlay element back over its point on the farm after the view has moved.
// ProductCreate also calls it, so that a new icon is placed at once.
void FarmManager::OnChangeCamera() {
  ++cameraChanges;
  if (AgProgress* bar = nextProgress.get(); bar && bar->gameObject()->activeSelf()) bar->OnChangePosition(this);
  // Dead references go first, because the loop below uses each icon without a test. An icon whose
  // owner is gone stays where it is until it is returned.
  std::erase_if(productPoolList, [](const engine::Ref<AgProduct>& icon) { return !icon; });
  for (const auto& icon : productPoolList) {
    const AgBase* owner = icon->agBase();
    const auto* object = dynamic_cast<const AgObject*>(owner);
    if (owner) PlaceOverFarmPoint(this, icon->transform(), object ? object->TopPosition() : owner->position());
  }
  // A board whose box has closed leaves the list.
  std::erase_if(signboardPoolList, [](const engine::Ref<AgSignBoard>& board) { return !board || !board->OnChangePosition(); });
  if (AgObjectInfo* label = ObjectInfoUI.get(); label && label->State() != AgObjectInfo::InfoState::Hide)
    label->OnChangePosition();
  if (AgFarmingBubble* bubble = FarmingBubble.get(); bubble && bubble->IsShown()) bubble->OnChangePosition();
  if (AgSkinSelect* ring = skinSelectUI.get(); ring && ring->State() != AgSkinSelect::SkinState::Hide)
    ring->OnChangePosition();
}

// Hands out a copy of the row. A missing row and a row that is not a chain step both end the
// chain, and the warning is logged only once.
std::optional<ExportFarmStep> FarmManager::NextChainStep() {
  const DataManager* data = DataManager::Instance();
  const ExportFarmStep* row = data ? data->GetFarmStepById(NextBuildID()) : nullptr;
  if (row && row->IsChainStep()) return *row;
  // A quest past the table's end is the finished farm; a hole before it ends the chain there.
  if (data && !FarmEndCheck() && !loggedChainGap_) {
    loggedChainGap_ = true;
    engine::Log::Warning("farm: no chain step " + std::to_string(NextBuildID()) + "; the chain ends here");
  }
  return std::nullopt;
}

// Places the saved farm in table order and then sets up the next step. The last build id is set
// before the loop because chain rows are compared with it.
void FarmManager::LoadFarmObject() {
  UserFarmData* farm = CurrentUserFarm();
  const DataManager* data = DataManager::Instance();
  if (!farm || !data) return;
  SetLastBuildID(farm->lastBuildID);
  for (const ExportFarmStep& row : data->GetFarmStepListAll()) {
    UserObjectInfo* info = nullptr;
    if (row.cate == FARM_CATE::EVENT || row.cate == FARM_CATE::EVENT_SKIN) {
      // Event objects lie outside the chain, so the player's own data decides whether they appear,
      // not the row id.
      if (!(info = farm->GetObjectData(row.oid, false))) continue;
    } else {
      if (row.id > lastBuildID) continue;
      info = farm->GetObjectData(row.oid, true);
    }
    // This runs before the step test on purpose: rows of steps already passed open their
    // background too. With saved step 2, the rows for steps 1 and 2 both unlock theirs, but only
    // row 2 places an object.
    SetUnlockBackground(row.bg_id, false);
    if (info->step != row.step) continue;
    if (AgObject* placed = AddFarmObject(&row, true)) MoveObjectUnlockBackground(placed);
  }
  if (engine::Resources* resources = engine::Resources::current()) resources->UnloadUnused();
  // Has to come before SetObjectProductRandom, which does nothing while nextBuildObject is empty.
  // The bar starts at zero here and is brought up to date by OnChangeCoin at the end.
  CreateNextFarmObject(true);
  if (AgObject* next = nextBuildObject.get(); next && cameraZoom) {
    UICameraZoom* zoom = cameraZoom.get();
    const engine::Vector3 at = zoom->GetBoundsPosition(next->transform().position(), zoom->GetBoundsZoomSize(1));
    zoom->SetCameraPosition(at, true, {}, 0);
  }
  SetObjectProductRandom();
  OnChangeCoin(false);
}

void FarmManager::LoadFarmMap() {
  // The old map is cleared first so that a reload does not list the same objects twice.
  UnloadFarmMap();
  LoadFarmObject();
}

void FarmManager::UnloadFarmMap() {
  for (auto it = mapObjectList.rbegin(); it != mapObjectList.rend(); ++it)
    if (AgObject* obj = it->get()) RemoveFarmObject(obj);
  mapObjectList.clear();
  petsPlayObjectList.clear();
  nextBuildObject = nullptr;
}

// Pieces are named by number with at least two digits: 7 looks for "07" and 12 for "12". An id
// below 1 finds nothing, so rows without a background can be passed in unchecked.
engine::GameObject* FarmManager::GetUnlockBackground(int32_t id) const {
  if (id < 1 || !transBGLock) return nullptr;
  const std::string name = id < 10 ? "0" + std::to_string(id) : std::to_string(id);
  engine::Transform* piece = transBGLock->transform().Find(name);
  return piece ? piece->gameObject() : nullptr;
}

void FarmManager::SetUnlockBackground(int32_t id, bool is_enable) {
  if (engine::GameObject* piece = GetUnlockBackground(id)) piece->SetActive(is_enable);
}

// Returns whether the piece exists, not whether a fade has started. A piece without
// SpriteRenderAlpha gives true and is left unchanged.
bool FarmManager::SetUnlockBackgroundTween(int32_t id, float duration) {
  engine::GameObject* piece = GetUnlockBackground(id);
  if (!piece) return false;
  SpriteRenderAlpha* alpha = piece->GetComponent<SpriteRenderAlpha>();
  if (!alpha) return true;
  // The tween can outlive the piece, so its callbacks hold a reference they can test instead of
  // the bare pointer.
  engine::Ref<SpriteRenderAlpha> ref(alpha);
  engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                     [ref](float a) {
                       if (ref) ref->alpha = a;
                     },
                     0.0f, duration)
      .SetTarget(piece)
      .OnComplete([ref] {
        if (!ref) return;
        // Opacity is restored just before the piece is switched off, so that it is visible when
        // enabled again.
        ref->alpha = 1;
        ref->gameObject()->SetActive(false);
      });
  return true;
}

// Hands the object's own background pieces over to the shared lock root, where GetUnlockBackground
// can find them by name. From then on they no longer belong to the object and are not removed with
// it.
void FarmManager::MoveObjectUnlockBackground(AgObject* obj) {
  engine::GameObject* area = obj ? obj->farmUnlocked.get() : nullptr;
  engine::GameObject* locked = transBGLock.get();
  if (!area || !locked) return;
  engine::Transform& from = area->transform();
  // Each move takes a child away from the source, so counting down keeps the remaining indexes
  // valid. Counting up would skip every second child.
  for (int i = from.childCount() - 1; i >= 0; --i) from.GetChild(i)->SetParent(&locked->transform(), true);
}

// Shows the path only while the saved step is 1 or 2. The same id serves as the object's oid and
// as the number of its background piece. ZooPathOn is only ever raised here, not cleared.
void FarmManager::CheckZooPath() {
  UserFarmData* farm = CurrentUserFarm();
  const UserObjectInfo* road = farm ? farm->GetObjectData(ZOO_PATH_OBJECT_ID, false) : nullptr;
  if (!road || (road->step != 1 && road->step != 2)) return;
  ZooPathOn = true;
  if (engine::GameObject* piece = GetUnlockBackground(ZOO_PATH_OBJECT_ID)) {
    piece->SetActive(true);
    if (SpriteRenderAlpha* alpha = piece->GetComponent<SpriteRenderAlpha>()) alpha->alpha = 1;
  }
}

}  // namespace cardstead
