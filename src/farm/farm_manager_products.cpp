// Coin products: built objects grow coins on their own; a ripe one shows an icon that pays out.
#include <algorithm>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/render/particles.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_flying_count.h"
#include "ui/ui_kit.h"

namespace cardstead {

namespace {

// A one-shot sparkle goes back to its pool once every emitter in it has died down.
// The tap on a paid object when the bar is not full: its name and its touch animation. Steps
// below 1 are not the player's objects.
void ShowTappedObject(FarmManager& farm, AgObject& obj) {
  if (obj.objectId < 1) return;
  if (AgObjectInfo* label = farm.ObjectInfoUI.get()) label->ShowObjectInfo(&obj);
  if (!obj.IsPlayingClip()) obj.PlayTouchAnimation(nullptr);
}

}  // namespace

AgProduct* FarmManager::GetProductIcon(const AgBase* owner) const {
  if (!owner) return nullptr;
  for (const auto& icon : productPoolList)
    if (icon && icon->agBase() == owner) return icon.get();
  return nullptr;
}

void FarmManager::SetObjectProductRandom() {
  if (!nextBuildObject) return;
  int held = 0;
  for (const auto& o : mapObjectList) {
    const UserObjectInfo* info = o ? o->userObjectInfo() : nullptr;
    if (info && info->HasProduct() && ++held >= PRODUCT_COUNT_MAX) return;
  }
  std::vector<AgObject*> candidates;
  for (const auto& o : mapObjectList) {
    AgObject* obj = o.get();
    if (!obj || obj == nextBuildObject.get() || obj->objectId == 1) continue;
    if (!obj->farmStepData || obj->farmStepData->cmin < 1) continue;
    const UserObjectInfo* info = obj->userObjectInfo();
    if (!info || info->HasProduct() || info->step < 1) continue;
    candidates.push_back(obj);
  }
  const int picks = std::min(static_cast<int>(candidates.size()), PRODUCT_COUNT_MAX - held);
  for (int i = 0; i < picks; ++i) {
    const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
    AgObject* obj = candidates[static_cast<size_t>(at)];
    candidates.erase(candidates.begin() + at);
    // A row without an upper amount is picked but grows nothing.
    obj->SetProductRandomTime();
  }
}

void FarmManager::OnObjectStateChange(AgObject* obj) {
  if (!obj) return;
  AgProduct* shown = GetProductIcon(obj);
  // A product cleared or rebuilt over takes its icon with it, so no icon outlives its coins.
  if (obj->State() != AgObject::ObjectState::Complete) {
    if (shown) ProductReturn(shown);
    return;
  }
  if (shown) return;
  // The garden's bubble stands on the first object while a harvest waits.
  if (obj->objectId == 1)
    if (AppManager* app = AppManager::Instance();
        app && app->UserInfo().farming.IsIconValidate(lastBuildID, static_cast<bool>(nextBuildObject)))
      return;
  if (obj->objectId == NextBuildID()) return;
  ProductCreate(obj);
}

AgProduct* FarmManager::ProductCreate(AgObject* obj) {
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  engine::GameObject* root = transUIRoot.get();
  if (!obj || !pool || !root) return nullptr;
  // Icons whose object has left the map go back before a new one is taken.
  std::vector<AgProduct*> orphans;
  for (const auto& icon : productPoolList)
    if (icon && !icon->agBase()) orphans.push_back(icon.get());
  for (AgProduct* icon : orphans) ProductReturn(icon);
  if (AgProduct* shown = GetProductIcon(obj)) return shown;
  AgProduct* icon = pool->GetObject<AgProduct>(&root->transform());
  if (!icon) return nullptr;
  icon->gameObject()->SetLayer(root->layer());
  icon->gameObject()->SetActive(true);
  icon->init();
  icon->SetSpriteType(AgProduct::SPRITE_TYPE::COIN);
  icon->SetProductObject(obj);
  icon->ShowIcon(true);
  engine::Ref<FarmManager> self(this);
  icon->onClick = [self](AgProduct* tapped) {
    if (FarmManager* farm = self.get()) farm->OnClickProduct(tapped);
  };
  icon->gameObject()->SetName("AgProduct_" + std::to_string(obj->objectId));
  productPoolList.emplace_back(icon);
  OnChangeCamera();
  return icon;
}

void FarmManager::ProductReturn(AgProduct* icon) {
  if (!icon) return;
  icon->onClick = nullptr;
  icon->ShowIcon(false);
  icon->SetProductObject(nullptr);
  std::erase_if(productPoolList, [icon](const engine::Ref<AgProduct>& r) { return !r || r.get() == icon; });
  if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) pool->ReturnObject(icon);
}

void FarmManager::ProductVisible(bool is_visible) {
  for (const auto& icon : productPoolList)
    if (icon) icon->gameObject()->SetActive(is_visible);
}

void FarmManager::OnClickProduct(AgProduct* icon) {
  if (!icon) return;
  auto* obj = dynamic_cast<AgObject*>(icon->agBase());
  if (!obj) {
    // Its object has left the map: nothing to pay, and nothing to show any longer.
    ProductReturn(icon);
    return;
  }
  UserObjectInfo* info = obj->userObjectInfo();
  AppManager* app = AppManager::Instance();
  if (obj->State() != AgObject::ObjectState::Complete || !info || !info->HasProduct() || !app) return;
  const int amount = info->ccount;
  const engine::Vector3 at = icon->transform().position();

  app->AddItem(ITEM_TYPE::COIN, amount, false);
  // The ledger reads the wallet as it is sent: after the grant, as its "cur_coin" means.
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendCurrency("building_tap", true, amount, 0, 0, 0);
  app->UserSeasonEvent().UpdateGiftMission(SEASON_GIFT_MISSION_TYPE::GET_FARM_PRODUCT);
  app->AchievementUpdate(ACHIEVE_TYPE::GET_FARMCOIN_COUNT, 1, 0);
  if (app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::GET_FARM_COIN, 1))
    if (IFarmLobby* lobby = FarmLobby()) lobby->CheckNoti();

  // The icon goes down with the product (OnObjectStateChange); the tapped object may be rolled anew.
  obj->ResetProductTime();
  SetObjectProductRandom();
  app->UserInfoSave();

  PlayProductEffects(at, amount, false);
  if (GetBuildProgress() >= 1.0f) {
    StartRoutine(CheckFarmBuildRoutine());
  } else {
    if (IFarmLobby* lobby = FarmLobby()) lobby->OpenUnlockItemNotice();
    ShowTappedObject(*this, *obj);
  }
  ProductReturn(icon);
}

void FarmManager::PlayProductEffects(engine::Vector3 at, int amount, bool event_coin) {
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  if (engine::GameObject* root = transUIRoot.get(); pool && root) {
    if (CFlyingCount* count = pool->GetObject<CFlyingCount>(&root->transform())) {
      count->gameObject()->SetLayer(root->layer());
      count->gameObject()->SetActive(true);
      count->InitCount(amount, at, nullptr);
    }
    const PoolType kind = event_coin ? PoolType::GetEventCoin : PoolType::GetCoin;
    if (engine::Transform* fx = pool->GetObject(kind, &root->transform())) {
      fx->SetPosition(at);
      fx->gameObject()->SetActive(true);
      PlayPooledParticle(kind, *fx);
    }
  }
  // The coin flies into the lobby's counter; the bar follows once it has landed.
  engine::Ref<FarmManager> self(this);
  auto refreshBar = [self] {
    if (FarmManager* farm = self.get()) farm->OnChangeCoin(false);
  };
  IFarmLobby* lobby = FarmLobby();
  if (!lobby) refreshBar();
  else if (event_coin) lobby->FlyingCandy(at, refreshBar, nullptr);
  else lobby->FlyingCoin(at, refreshBar, nullptr);
}

}  // namespace cardstead
