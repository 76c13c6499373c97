#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "foundation/singleton.h"

namespace cardstead {

// The particle pools made at start; a pool is named as its value.
enum class PoolType : int32_t { Fireworks = 0, GetCoin = 1, GetCoinGlow = 2, GetStarGlow = 3, PopCard = 4, GetEventCoin = 5 };
const char* PoolTypeName(PoolType type);

// The scene's pools of reusable template instances, one per name. A pool is made on first use
// from "ObjectPool/<name>" and grows a step at a time when it runs dry; idle instances wait under
// the service's own object, which is kept inactive so they stay hidden.
class ObjectPoolManager : public SingletonBase<ObjectPoolManager> {
 public:
  static constexpr int kDefaultIncreaseCount = 3;

  class ObjectPoolData {
   public:
    ObjectPoolData(std::string name, std::shared_ptr<const engine::Template> prefab, int increase)
        : name(std::move(name)), prefab(std::move(prefab)), increaseCount(increase < 2 ? 1 : increase) {}

    std::string name;
    std::shared_ptr<const engine::Template> prefab;
    int increaseCount;
    // Idle instances, last in first out.
    std::vector<engine::Ref<engine::GameObject>> stack;
    int stackCount() const { return static_cast<int>(stack.size()); }
  };

  int increaseCount = kDefaultIncreaseCount;

  // None when the name is taken or the template cannot be loaded.
  ObjectPoolData* SetObjectPoolName(const std::string& pool_name, std::string_view path);
  ObjectPoolData* SetObjectPoolType(PoolType _enum, std::string_view path) { return SetObjectPoolName(PoolTypeName(_enum), path); }
  template <class T>
  ObjectPoolData* SetObjectPoolType(std::string_view path) {
    return SetObjectPoolName(engine::TypeNameOf<T>(), path);
  }
  ObjectPoolData* GetObjectPoolData(const std::string& pool_name);
  void Allocate(ObjectPoolData& poolData);

  // An idle instance of the pool, made first when none is left; with a parent it moves there
  // (local placement kept), without one it stays parked and hidden. None when the pool has no
  // template.
  engine::Transform* GetObjectTransform(const std::string& pool_name, engine::Transform* attach_parent);
  engine::Transform* GetObject(PoolType _enum, engine::Transform* attach_parent) {
    return GetObjectTransform(PoolTypeName(_enum), attach_parent);
  }
  template <class Ttype>
  Ttype* GetObject(engine::Transform* attach_parent) {
    return GetObject<Ttype>(engine::TypeNameOf<Ttype>(), attach_parent);
  }
  template <class Ttype>
  Ttype* GetObject(const std::string& obj_name, engine::Transform* attach_parent) {
    engine::Transform* taken = GetObjectTransform(obj_name, attach_parent);
    return taken ? taken->gameObject()->GetComponent<Ttype>() : nullptr;
  }

  // Parks the instance; it is handed out again only when a pool of that name exists.
  void ReturnObject(const std::string& pool_name, engine::GameObject* obj);
  void ReturnObject(PoolType _enum, engine::GameObject* obj) { ReturnObject(PoolTypeName(_enum), obj); }
  template <class T>
  void ReturnObject(T* obj) {
    if (obj) ReturnObject(engine::TypeNameOf<T>(), obj->gameObject());
  }

  engine::Transform* parkingRoot() { return &transform(); }

 protected:
  void OnInit() override;

 private:
  std::map<std::string, std::unique_ptr<ObjectPoolData>, std::less<>> poolStorage;
};

}  // namespace cardstead
