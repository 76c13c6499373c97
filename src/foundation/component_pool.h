#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace cardstead {

// Base of every component pool: the hidden root "ObjectPoolRoot" under which all pools park
// their idle objects. It is an ordinary scene object, so it ends with its scene and the next pool
// makes a new one.
class ComponentPoolBase {
 public:
  static constexpr const char* kRootName = "ObjectPoolRoot";
  // The root's transform; null before the first pool and once the root has been destroyed.
  static engine::Transform* transformRoot() {
    engine::GameObject* root = rootObject_.get();
    return root ? &root->transform() : nullptr;
  }

 protected:
  // Finds or makes the root, gives it a UI panel so parked widgets belong to one, and hides it.
  static engine::Transform* PrepareRoot();

 private:
  static inline engine::Ref<engine::GameObject> rootObject_;
};

// Reusable components of one type, made ahead by a creator and handed out last-in first-out.
template <class T>
class ComponentPool : public ComponentPoolBase {
 public:
  using CreateDelegate = std::function<T*()>;
  using ReleaseDelegate = std::function<void(T*)>;

  std::string typeName;
  int increaseCount = 1;
  CreateDelegate creator;
  ReleaseDelegate releaser;

  ComponentPool(CreateDelegate create, ReleaseDelegate release, int capacity, int increase)
      : typeName(engine::TypeNameOf<T>()), increaseCount(increase < 2 ? 1 : increase),
        creator(std::move(create)), releaser(std::move(release)) {
    PrepareRoot();
    objects.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
    Make(capacity);
  }

  // Idle objects, destroyed ones included until they are reached.
  int Count() const { return static_cast<int>(objects.size()); }

  // An idle object, made first when none is left. With a parent it moves there keeping its world
  // place, at local scale 1; otherwise it stays under the hidden root.
  T* Pop(engine::Transform* pop_parent = nullptr) {
    T* obj = nullptr;
    while (!obj) {
      if (objects.empty() && !Make(increaseCount)) return nullptr;
      obj = objects.back().get();  // an object destroyed while idle is dropped
      objects.pop_back();
    }
    if (pop_parent) {
      obj->transform().SetParent(pop_parent, true);
      obj->transform().SetLocalScale(engine::Vector3::one());
    }
    return obj;
  }

  void Push(T* obj) {
    if (!obj) return;
    if (releaser) releaser(obj);
    Park(obj);
  }

  // Destroys the idle objects; objects handed out are not tracked and stay.
  void Clear() {
    for (auto& ref : objects)
      if (T* obj = ref.get()) engine::Destroy(obj->gameObject());
    objects.clear();
  }

 private:
  // Answers whether anything was made.
  bool Make(int count) {
    bool made = false;
    for (int i = 0; i < count && creator; ++i) {
      T* obj = creator();
      if (!obj) continue;
      Park(obj);
      made = true;
    }
    return made;
  }
  void Park(T* obj) {
    engine::Transform* root = transformRoot();
    if (!root) root = PrepareRoot();
    obj->transform().SetParent(root, false);
    objects.emplace_back(obj);
  }

  std::vector<engine::Ref<T>> objects;
};

}  // namespace cardstead
