#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;

// dynamic_cast<T*> of a component, remembered per dynamic type: every object of one type casts
// alike (same answer, same pointer offset), so lookups by component type stop walking class
// hierarchies and comparing type names on every call. The UI asks it of every component of every
// drawn object each frame: a fixed open-addressing table, reached without a guard; once half
// full, further types are cast each time.
template <class T, class From>
T* ComponentCast(From* from) {
  constexpr std::ptrdiff_t kNoCast = std::numeric_limits<std::ptrdiff_t>::min();
  constexpr size_t kSlots = 512;
  struct Known {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNoCast;
  };
  thread_local constinit Known known[kSlots] = {};
  thread_local constinit size_t used = 0;
  if (!from) return nullptr;
  const std::type_info* type = &typeid(*from);
  const auto at = reinterpret_cast<std::uintptr_t>(from);
  size_t i = static_cast<size_t>((reinterpret_cast<std::uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 40);
  for (;; ++i) {
    Known& slot = known[i & (kSlots - 1)];
    if (slot.type == type)
      return slot.offset == kNoCast ? nullptr : reinterpret_cast<T*>(at + static_cast<std::uintptr_t>(slot.offset));
    if (slot.type) continue;
    T* cast = dynamic_cast<T*>(from);
    if (used * 2 < kSlots) {
      slot = {type, cast ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(cast) - at) : kNoCast};
      ++used;
    }
    return cast;
  }
}

// A node of the scene tree: a name, an active flag, a layer, a transform and components.
// The world owns every object; hold a Ref<GameObject> to keep track of one.
class GameObject : public Object {
 public:
  // A new object under `parent`, or a root of the active scene.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // The first active object with this name, or at this slash path from a root ("UI Root/panel").
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool destroyRequested() const { return destroyRequested_; }
  // Changes whenever an object or a component is added, removed or reordered in this object's
  // subtree (itself included), and never comes back to an earlier value, nor matches another
  // object's earlier one: a cache of what stands below an object keeps it to know it still holds.
  // Moves, activation and enabling leave it alone.
  uint64_t structureStamp() const { return structureStamp_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Adds a component made by the registry; null for an unknown type name.
  Component* AddComponent(std::string_view typeName);
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    Visit(includeInactive, [&](GameObject& go) { return !(found = go.GetComponent<T>()); });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    Visit(includeInactive, [&](GameObject& go) {
      for (T* t : go.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (t->gameObject()->activeInHierarchy())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation of that name, registered for their types, on every component here.
  void SendMessage(std::string_view method);

  // Depth-first, this object first; `visit` answers false to stop. Inactive subtrees are
  // skipped unless asked for.
  template <class F>
  bool Visit(bool includeInactive, F&& visit) {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (int i = 0; i < transform_.childCount(); ++i)
      if (!transform_.GetChild(i)->gameObject()->Visit(includeInactive, visit)) return false;
    return true;
  }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class TemplateBuilder;
  friend GameObject* Instantiate(const class Template&, GameObject*);

  GameObject(World* world, std::string name);
  void Attach(std::unique_ptr<Component> c);
  void Reparent(GameObject* parent, bool worldPositionStays);
  int RootIndex() const;
  void SetRootIndex(int index);
  // Re-derives activeInHierarchy from the parent and runs the enable or disable hooks.
  void RefreshActivation();
  void Activate();
  void Deactivate();
  bool ParentActive() const;
  std::vector<Ref<Component>> ComponentSnapshot() const;
  // A new structure stamp on this object and its ancestors.
  void StampStructure();

  World* world_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool constructing_ = false;  // a template being built: wakes nothing until finished
  bool destroyRequested_ = false;
  int layer_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  size_t worldIndex_ = 0;
  uint64_t structureStamp_ = 0;
};

// Destroys at the end of the frame; the handles read null from then on.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys now.
void DestroyImmediate(GameObject* object);
// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
