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
#include "engine/ui/ui_root.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"

namespace cardstead {

namespace {
constexpr float kRemoveSeconds = 0.5f;

engine::GameObject* FindUIRoot() {
  if (engine::GameObject* named = engine::GameObject::Find("UI Root")) return named;
  engine::UIRoot* root = engine::FindObjectOfType<engine::UIRoot>();
  return root ? root->gameObject() : nullptr;
}
}  // namespace

float FarmManager::FarmScaleFor(int screenWidth, int screenHeight) {
  constexpr float kDesignWidth = 720, kDesignHeight = 1280;
  if (screenWidth <= 0 || screenHeight <= 0) return 2 / kDesignHeight;
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  float height = kDesignHeight;
  // Halves go to the even neighbour (the default rounding mode).
  if (kDesignWidth / kDesignHeight > screenAspect) height = std::nearbyint(kDesignWidth / screenAspect);
  // The farm camera's starting size is 1: it shows the design height of farm units at zoom 1.
  return 2 / height;
}

void FarmManager::InitFarmScale() {
  const float s = FarmScaleFor(engine::Screen::width(), engine::Screen::height());
  transform().SetLocalScale({s, s, s});
}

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
    if (AgObjectInfo* label = ObjectInfoUI.get()) label->farmManager = this;
  }
}

AgObject* FarmManager::AddFarmObject(const ExportFarmStep* farm_step, bool skin_check) {
  if (!farm_step) return nullptr;
  if (!skin_check && farm_step->cate == FARM_CATE::SKIN)
    if (AppManager* app = AppManager::Instance()) app->UserFarm().SetSkinObject(farm_step->oid, 0);
  AgObject* object = AddFarmObject(farm_step->res);
  if (!object) return nullptr;
  object->SetSortingGroupOrder();
  object->InitObject(*farm_step);
  return object;
}

AgObject* FarmManager::MakeMapPiece(const std::string& res_name) {
  engine::GameObject* tiles = transTileRoot.get();
  if (!tiles) return nullptr;
  const std::string path = "Farms/" + res_name;
  engine::GameObject* made = engine::Instantiate(path, tiles);
  AgObject* object = made ? made->GetComponent<AgObject>() : nullptr;
  if (!object) {
    engine::Log::Warning("farm: no map object at " + path + "; it is left off the map");
    if (made) engine::Destroy(made);
    return nullptr;
  }
  SetFarmLayer(made->transform());
  object->Init();
  object->SetFarmManager(this);
  return object;
}

AgObject* FarmManager::AddFarmObject(const std::string& res_name) {
  AgObject* object = MakeMapPiece(res_name);
  if (!object) return nullptr;
  SetViewRectContains(object->transform().localPosition());
  object->gameObject()->SetActive(true);
  mapObjectList.push_back(object);
  object->SetSortingGroupOrder();
  return object;
}

void FarmManager::RemoveFarmObject(AgObject* obj) {
  if (!obj) return;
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

bool FarmManager::CreateNextFarmObject(bool is_active) {
  nextBuildObject = nullptr;
  if (!nextProgress && transUIRoot) {
    engine::GameObject* bar = engine::Instantiate("Farms/AgProgress", transUIRoot.get());
    if (bar) {
      bar->SetName("AgProgress");
      bar->SetActive(is_active);
      nextProgress = bar->GetComponent<AgProgress>();
    }
  }
  AgProgress* bar = nextProgress.get();
  const std::optional<ExportFarmStep> next = NextBuildStep();
  if (!next || GetFarmObject(next->oid, next->step)) {
    if (bar) bar->gameObject()->SetActive(false);
    return false;
  }
  // A form under construction never shows coins.
  if (AppManager* app = AppManager::Instance())
    if (UserObjectInfo* info = app->UserFarm().GetObjectData(next->oid, true); info && info->HasProduct())
      info->SetProductInfo(AppManager::NowUTC(), 0, 0);
  AgObject* built = AddFarmObject(&*next, false);
  if (!built) return false;
  built->SetVisible(false);
  nextBuildObject = built;
  AgObject* site = MakeMapPiece(next->res_plant);
  if (site) {
    site->SetVisible(is_active);
    site->transform().SetLocalPosition(built->transform().localPosition());
    site->SetSortingGroupOrder(built->OrderDepth());
  }
  if (bar) {
    bar->SetConstruction(site);
    bar->SetActive(is_active);
    bar->SetProgress(0, true);
  }
  if (next->step > 1)
    if (AgObject* previous = GetFarmObject(next->oid, next->step - 1)) RemoveFarmObject(previous);
  return true;
}

void FarmManager::OnChangeCamera() {
  ++cameraChanges;
  if (AgProgress* bar = nextProgress.get(); bar && bar->gameObject()->activeSelf()) bar->OnChangePosition(this);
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
}

}  // namespace cardstead
