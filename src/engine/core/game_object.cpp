/*
 * Keeps the object tree and the component hooks consistent, even though a hook may itself change
 * the tree. Activation rests on activeInHierarchy_, a cached result of the object's own flag and
 * its parent's state; RefreshActivation compares it with the present answer and passes a change
 * down through Activate or Deactivate. Loops that call hooks walk snapshots of Refs and test each
 * entry again before use. Creation and destruction are handed to the current World.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/hook_guard.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World* world, std::string name) : world_(world), name_(std::move(name)), transform_(this) {
  StampStructure();
}

// Writes one new stamp to this object and each ancestor, so attaching a component deep in a tree
// also changes the stamp at its root.
void GameObject::StampStructure() {
  // One counter for every object: a stamp is never handed out twice.
  static uint64_t last = 0;
  const uint64_t stamp = ++last;
  for (Transform* t = &transform_; t; t = t->parent_) t->owner_->structureStamp_ = stamp;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::current()->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World* world = World::current();
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    // "/A/B/C" splits into root "A" and rest "B/C". For "/A" the rest is empty, so only a root can
    // match, whereas a plain "A" is looked for below the roots as well.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Roots may share a name, so a path that fails under one root is tried under the next.
    for (GameObject* root : world->AllRoots()) {
      if (root->name_ != rootName || !root->activeInHierarchy_) continue;
      if (rest.empty()) return root;
      Transform* t = root->transform_.Find(rest);
      if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  for (GameObject* root : world->AllRoots()) {
    root->Visit(false, [&](GameObject& go) {
      if (go.name_ == nameOrPath) found = &go;
      return !found;
    });
    if (found) break;
  }
  return found;
}

// Hooks may add components, which can reallocate components_, or destroy them, which leaves a null
// Ref; iterating over the copy survives both.
std::vector<Ref<Component>> GameObject::ComponentSnapshot() const {
  std::vector<Ref<Component>> list;
  list.reserve(components_.size());
  for (auto& c : components_) list.emplace_back(c.get());
  return list;
}

bool GameObject::ParentActive() const {
  // While the object is under construction it counts as inactive, so components attached then do
  // not get Awake yet.
  if (constructing_) return false;
  const Transform* p = transform_.parent_;
  return !p || p->owner_->activeInHierarchy_;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  auto made = ComponentRegistry::Instance().Make(typeName);
  if (!made) return nullptr;
  Component* raw = made.get();
  Attach(std::move(made));
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  StampStructure();
  // On an inactive object Awake is put off until Activate, which finds awoken_ still false.
  if (!activeInHierarchy_) return;
  Ref<Component> alive(raw);
  // Set before the hook, so a SetEnabled call inside Awake takes effect and Awake cannot run
  // twice.
  raw->awoken_ = true;
  CARDSTEAD_GUARDED("Awake", raw, raw->Awake());
  // Awake may have destroyed or disabled the component, switched the object off, or already
  // enabled the component; each case is ruled out here.
  if (alive && raw->enabled_ && activeInHierarchy_ && !raw->live_) raw->Enable();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::RefreshActivation() {
  // Under an inactive parent, SetActive(true) changes only activeSelf_: the result stays false and
  // no hook runs until the parent activates.
  const bool now = activeSelf_ && ParentActive();
  if (now == activeInHierarchy_) return;
  if (now)
    Activate();
  else
    Deactivate();
}

void GameObject::Activate() {
  // Set before the hooks, so that a hook calling SetActive(false) is seen as a change and runs
  // Deactivate within this loop.
  activeInHierarchy_ = true;
  Ref<GameObject> self(this);
  auto list = ComponentSnapshot();
  for (auto& r : list) {
    Component* c = r.get();
    if (!c || !activeInHierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      CARDSTEAD_GUARDED("Awake", c, c->Awake());
    }
    if (r && c->enabled_ && activeInHierarchy_ && !c->live_) c->Enable();
  }
  // If a hook destroyed the object or switched it off again, its children must not be activated.
  if (!self || !activeInHierarchy_) return;
  std::vector<Ref<GameObject>> children;
  for (Transform* t : transform_.children_) children.emplace_back(t->owner_);
  for (auto& child : children)
    if (child) child->RefreshActivation();
}

void GameObject::Deactivate() {
  activeInHierarchy_ = false;
  auto list = ComponentSnapshot();
  for (auto& r : list) {
    if (Component* c = r.get()) {
      c->Disable();
      // Needed for disabled components as well: StartRoutine asks only for an active object, and
      // Disable leaves routines running.
      if (auto* routines = RoutineScheduler::current()) routines->StopAll(c);
    }
  }
  std::vector<Ref<GameObject>> children;
  for (Transform* t : transform_.children_) children.emplace_back(t->owner_);
  for (auto& child : children)
    if (child) child->RefreshActivation();
}

void GameObject::Reparent(GameObject* parent, bool worldPositionStays) {
  GameObject* current = transform_.parent_ ? transform_.parent_->owner_ : nullptr;
  if (parent == current) return;
  // Such a link would close a loop in the tree, and walks up the parents, like the one in
  // StampStructure, would not end.
  if (parent && parent->transform_.IsChildOf(&transform_)) {
    Log::Error("cannot make '" + name_ + "' a child of its own descendant '" + parent->name_ + "'");
    return;
  }
  // The world pose has to be read before the links change, since afterwards it would follow from
  // the new parent.
  const Vector3 pos = transform_.position();
  const Vector3 euler = transform_.eulerAngles();
  const Vector3 scale = transform_.lossyScale();

  if (transform_.parent_) {
    transform_.DetachFromParent();
  } else if (scene_) {
    auto& roots = scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
  }
  // An object moved to the top level stays in the scene it was in.
  Scene* scene = parent ? parent->scene_ : scene_;
  if (parent) {
    transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&transform_);
    parent->StampStructure();
  } else {
    scene->roots_.push_back(this);
  }
  Visit(true, [scene](GameObject& go) {
    go.scene_ = scene;
    return true;
  });
  transform_.dirty_ = false;
  transform_.MarkDirty();
  if (worldPositionStays) {
    const Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one();
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5; a parent axis of 0 gives 0
    // instead of a division by zero.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    transform_.SetLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                              safeDiv(scale.z, parentScale.z)});
    transform_.SetEulerAngles(euler);
    transform_.SetPosition(pos);
  }
  // Comes last, so hooks it sets off see the final parent, scene and pose.
  RefreshActivation();
}

int GameObject::RootIndex() const {
  if (!scene_) return 0;
  auto& roots = scene_->roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetRootIndex(int index) {
  if (!scene_) return;
  auto& roots = scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
  // The index counts positions after the removal: with roots A, B, C, moving A to 1 gives B, A, C,
  // and any index from 2 up puts it last.
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, this);
}

void GameObject::SendMessage(std::string_view method) {
  auto list = ComponentSnapshot();
  for (auto& r : list) {
    Component* c = r.get();
    if (!c) continue;
    // Components without a method of that name are skipped silently; those added by a handler are
    // not in the snapshot and miss this message.
    if (auto* call = ComponentRegistry::Instance().FindMethod(*c, method)) CARDSTEAD_GUARDED("SendMessage", c, (*call)(*c));
  }
}

void Destroy(GameObject* object) {
  if (object) World::current()->RequestDestroy(object);
}
void Destroy(Component* component) {
  if (component && component->gameObject()) World::current()->RequestDestroy(component);
}
void DestroyImmediate(GameObject* object) {
  if (object) World::current()->DestroyNow(object);
}
void DontDestroyOnLoad(GameObject* object) {
  if (object) World::current()->MarkPersistent(object);
}

}  // namespace engine
