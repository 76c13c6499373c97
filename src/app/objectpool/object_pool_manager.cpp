/*
 * Hands out reusable template instances by pool name and takes them back, so that effects and
 * flying icons need not be built for each use. OnInit prepares the particle pools, and
 * GetObjectTransform adds others when their name is first asked for. Taking pops an instance off
 * the pool's stack, refilled through Allocate when empty; ReturnObject moves it back under this
 * object and pushes it. An instance must come back under the name it was taken by, since it
 * carries no record of its pool.
 */
#include "app/objectpool/object_pool_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace cardstead {

const char* PoolTypeName(PoolType type) {
  switch (type) {
    case PoolType::Fireworks: return "Fireworks";
    case PoolType::GetCoin: return "GetCoin";
    case PoolType::GetCoinGlow: return "GetCoinGlow";
    case PoolType::GetStarGlow: return "GetStarGlow";
    case PoolType::PopCard: return "PopCard";
    case PoolType::GetEventCoin: return "GetEventCoin";
  }
  return "";
}

void ObjectPoolManager::OnInit() {
  gameObject()->SetActive(false);
  // These calls only load templates. The first instances of a pool are built when one is
  // requested.
  SetObjectPoolType(PoolType::Fireworks, "Particle/fx_fireworks");
  SetObjectPoolType(PoolType::GetCoin, "Particle/fx_getcoin");
  SetObjectPoolType(PoolType::GetCoinGlow, "Particle/fx_getcoin_glow");
  SetObjectPoolType(PoolType::GetStarGlow, "Particle/fx_getstar_glow");
  SetObjectPoolType(PoolType::PopCard, "Particle/fx_popcard");
  SetObjectPoolType(PoolType::GetEventCoin, "Particle/fx_geteventcoin");
}

ObjectPoolManager::ObjectPoolData* ObjectPoolManager::SetObjectPoolName(const std::string& pool_name, std::string_view path) {
  // Null here means the pool already exists, and the entry is left alone because replacing it
  // would drop its parked instances. GetObjectTransform therefore asks GetObjectPoolData first.
  if (poolStorage.contains(pool_name)) return nullptr;
  auto* resources = engine::Resources::current();
  auto prefab = resources ? resources->Load<engine::Template>(path) : nullptr;
  if (!prefab) {
    engine::Log::Warning("object pool " + pool_name + ": no template " + std::string(path));
    return nullptr;
  }
  // The entry is made only after the template has loaded, so a failed name stays unknown and the
  // next request tries the load again.
  auto& slot = poolStorage[pool_name];
  slot = std::make_unique<ObjectPoolData>(pool_name, std::move(prefab), increaseCount);
  return slot.get();
}

ObjectPoolManager::ObjectPoolData* ObjectPoolManager::GetObjectPoolData(const std::string& pool_name) {
  auto it = poolStorage.find(pool_name);
  return it == poolStorage.end() ? nullptr : it->second.get();
}

void ObjectPoolManager::Allocate(ObjectPoolData& poolData) {
  for (int i = 0; i < poolData.increaseCount; ++i)
    if (engine::GameObject* made = engine::Instantiate(*poolData.prefab, gameObject())) poolData.stack.emplace_back(made);
}

engine::Transform* ObjectPoolManager::GetObjectTransform(const std::string& pool_name, engine::Transform* attach_parent) {
  ObjectPoolData* pool = GetObjectPoolData(pool_name);
  if (!pool) pool = SetObjectPoolName(pool_name, "ObjectPool/" + pool_name);
  if (!pool) return nullptr;
  engine::GameObject* taken = nullptr;
  while (!taken) {
    // With a step of 3, the first request builds three instances, hands out the last and leaves
    // two parked.
    if (pool->stack.empty()) {
      Allocate(*pool);
      if (pool->stack.empty()) return nullptr;  // the template builds nothing
    }
    taken = pool->stack.back().get();  // an instance destroyed while parked is dropped
    pool->stack.pop_back();
  }
  if (attach_parent) taken->transform().SetParent(attach_parent, false);
  return &taken->transform();
}

void ObjectPoolManager::ReturnObject(const std::string& pool_name, engine::GameObject* obj) {
  if (!obj) return;
  // Moved before the pool is looked up, so even an instance with an unknown name leaves its former
  // parent.
  obj->transform().SetParent(&transform(), false);
  ObjectPoolData* pool = GetObjectPoolData(pool_name);
  if (!pool) return;
  // A second return of an idle instance would hand it to two users at once.
  const bool parked = std::any_of(pool->stack.begin(), pool->stack.end(), [obj](const auto& ref) { return ref.get() == obj; });
  if (!parked) pool->stack.emplace_back(obj);
}

// The main scene holds its pools; they go with it.
CARDSTEAD_REGISTER(engine::Register<ObjectPoolManager>("ObjectPoolManager"));

}  // namespace cardstead
