/*
 * Owns the objects and scenes of one engine and runs the component hooks of a frame. Enabled
 * components sit in live_ and wait in starting_ until RunStarts calls their Start; RunUpdates and
 * RunLateUpdates then walk live_ by index. Destroy requests are queued until FlushDestroyed, which
 * hands them to DestroyNow: hooks run first, then the object leaves its parent or scene, then
 * Release frees it. The persistent scene is kept last in scenes_, and several methods rely on
 * that.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/hook_guard.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace engine {
namespace {
World*& CurrentWorld() {
  static World* current = nullptr;
  return current;
}
}  // namespace

// The new world remembers the one that was current, so worlds can nest. The persistent scene must
// be in scenes_ before ReplaceScenes runs, because that call erases the scenes other than
// persistent_ and puts the active one in front.
World::World() : previous_(CurrentWorld()) {
  auto persistent = std::make_unique<Scene>();
  persistent->name_ = "DontDestroyOnLoad";
  persistent_ = persistent.get();
  scenes_.push_back(std::move(persistent));
  ReplaceScenes(-1, "");
  CurrentWorld() = this;
}

World::~World() {
  // Done while this world is still current, so that OnDestroy hooks can reach it through
  // current().
  Clear();
  if (CurrentWorld() == this) CurrentWorld() = previous_;
}

World* World::current() { return CurrentWorld(); }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(this, std::move(name)));
  GameObject* go = owned.get();
  // The object's own slot in objects_, which lets Release remove it without a search.
  go->worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    go->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&go->transform_);
    // A child joins its parent's scene, not the active one, so a child made under a persistent
    // object is persistent too.
    go->scene_ = parent->scene_;
    parent->StampStructure();
  } else {
    go->scene_ = active_;
    active_->roots_.push_back(go);
  }
  // Worked out last, since ParentActive depends on the parent link set above.
  go->activeInHierarchy_ = go->activeSelf_ && go->ParentActive();
  return go;
}

std::vector<GameObject*> World::AllRoots() const {
  std::vector<GameObject*> out;
  for (auto& s : scenes_)
    if (s.get() != persistent_) out.insert(out.end(), s->roots_.begin(), s->roots_.end());
  out.insert(out.end(), persistent_->roots_.begin(), persistent_->roots_.end());
  return out;
}

void World::Register(Component* c) {
  // The slot mirrors the position in live_, so Unregister finds the entry directly; -1 means not
  // registered.
  c->updateSlot_ = static_cast<int>(live_.size());
  live_.push_back(c);
  // Queued once: a component enabled and disabled many times before its first frame (a pooled
  // effect taken and given back) must not grow the queue.
  if (!c->started_ && !c->startQueued_) {
    starting_.push_back(c);
    c->startQueued_ = true;
  }
}

// A disabled component stays queued (the start pass skips it while it is off); only a dying one
// leaves the queue, so that the queue never holds a freed component.
void World::Unregister(Component* c) {
  if (c->updateSlot_ >= 0) {
    // Nulled and not erased, because an update pass may be walking live_ by index. Compact closes
    // the gap once the pass is over.
    live_[static_cast<size_t>(c->updateSlot_)] = nullptr;
    c->updateSlot_ = -1;
    holes_ = true;
  }
}

void World::Forget(Component* c) {
  Unregister(c);
  if (!c->startQueued_) return;
  std::replace(starting_.begin(), starting_.end(), c, static_cast<Component*>(nullptr));
  c->startQueued_ = false;
}

// Slides the remaining entries down in order and corrects their slots: A, null, C becomes A, C,
// with C's slot going from 2 to 1.
void World::Compact() {
  if (!holes_) return;
  size_t out = 0;
  for (Component* c : live_) {
    if (!c) continue;
    c->updateSlot_ = static_cast<int>(out);
    live_[out++] = c;
  }
  live_.resize(out);
  holes_ = false;
}

void World::RunStarts() {
  while (!starting_.empty()) {
    // The queue is taken whole, so components enabled by a Start hook collect in a fresh one and
    // are started by the next turn of the outer loop, in the same call.
    auto batch = std::move(starting_);
    starting_.clear();
    for (Component* c : batch) {
      if (!c) continue;
      // Cleared even when the component is off and gets skipped; otherwise Register would not
      // queue it again when it is next enabled.
      c->startQueued_ = false;
      if (!c->live_ || c->started_) continue;
      // Set before the hook, so a component that turns itself off and on inside Start is not
      // queued a second time.
      c->started_ = true;
      CARDSTEAD_GUARDED("Start", c, c->Start());
    }
  }
}

void World::RunUpdates() {
  // The count is fixed here, so components registered by a hook wait for the next pass. Reading by
  // index also stays valid when their arrival makes the vector reallocate.
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    // A slot emptied during the pass reads as null, and a component whose Start has not run yet is
    // passed over.
    Component* c = live_[i];
    if (c && c->started_) CARDSTEAD_GUARDED("Update", c, c->Update());
  }
  Compact();
}

void World::RunLateUpdates() {
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_) CARDSTEAD_GUARDED("LateUpdate", c, c->LateUpdate());
  }
  Compact();
}

template <class F>
void World::ForLive(F&& f) {
  // Hooks may enable or destroy components, so the walk goes over a copy of references; one whose
  // component has been destroyed gives null.
  std::vector<Ref<Component>> snapshot(live_.begin(), live_.end());
  for (auto& r : snapshot)
    if (Component* c = r.get()) CARDSTEAD_GUARDED("application hook", c, f(c));
}

void World::BroadcastPause(bool paused) {
  ForLive([&](Component* c) { c->OnApplicationPause(paused); });
}
void World::BroadcastFocus(bool focused) {
  ForLive([&](Component* c) { c->OnApplicationFocus(focused); });
}
void World::BroadcastQuit() {
  ForLive([&](Component* c) { c->OnApplicationQuit(); });
}

void World::RequestDestroy(GameObject* object) {
  // The flag keeps a second request for the same object out of the queue. The object itself stays
  // alive until the flush.
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  destroyObjects_.emplace_back(object);
}

void World::RequestDestroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  component->destroyRequested_ = true;
  destroyComponents_.emplace_back(component);
}

void World::FlushDestroyed() {
  // Hooks may destroy more; keep going until the queue stays empty.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // Moved out before the walk, because an OnDestroy hook may add requests to the member queue.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& r : components)
      if (Component* c = r.get()) DestroyNow(c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& r : objects)
      if (GameObject* go = r.get()) DestroyNow(go);
  }
}

void World::DestroyNow(Component* c) {
  // Read first, since erasing the list entry below frees the component.
  GameObject* owner = c->owner_;
  c->destroyRequested_ = true;
  c->Disable();
  if (auto* routines = RoutineScheduler::current()) routines->StopAll(c);
  if (c->awoken_ && !c->destroyHookRan_) {
    c->destroyHookRan_ = true;
    CARDSTEAD_GUARDED("OnDestroy", c, c->OnDestroy());
  }
  Forget(c);
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  owner->StampStructure();
}

void World::DestroyTree(GameObject* root) {
  // The whole subtree is marked before any hook runs, so a hook that asks to destroy one of its
  // members adds nothing to the queue.
  root->Visit(true, [](GameObject& go) {
    go.destroyRequested_ = true;
    return true;
  });
  if (root->activeInHierarchy_) root->Deactivate();
  // Collected up front as references, because a hook may remove components while the others are
  // still waiting for theirs.
  std::vector<Ref<Component>> dying;
  root->Visit(true, [&](GameObject& go) {
    for (auto& c : go.components_) dying.emplace_back(c.get());
    return true;
  });
  for (auto& r : dying) {
    Component* c = r.get();
    if (!c) continue;
    if (auto* routines = RoutineScheduler::current()) routines->StopAll(c);
    if (c->awoken_ && !c->destroyHookRan_) {
      c->destroyHookRan_ = true;
      CARDSTEAD_GUARDED("OnDestroy", c, c->OnDestroy());
    }
  }
}

void World::DestroyNow(GameObject* object) {
  Ref<GameObject> keep(object);
  DestroyTree(object);
  if (!keep) return;  // an OnDestroy hook already took it
  if (object->transform_.parent_) {
    object->transform_.DetachFromParent();
  } else if (object->scene_) {
    auto& roots = object->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
  }
  Release(object);
}

// Frees a detached subtree, children first.
void World::Release(GameObject* object) {
  // The child is unlinked on both sides before it is released, so the recursion never returns to
  // this list.
  while (!object->transform_.children_.empty()) {
    Transform* child = object->transform_.children_.back();
    object->transform_.children_.pop_back();
    child->parent_ = nullptr;
    Release(child->owner_);
  }
  for (auto& c : object->components_) Forget(c.get());
  const size_t index = object->worldIndex_;
  // The last object fills the gap: freeing slot 1 of 4 moves slot 3 into it and sets that object's
  // index to 1. The assignment frees the object, or pop_back does when it was last, so it must not
  // be touched afterwards.
  if (index != objects_.size() - 1) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->worldIndex_ = index;
  }
  objects_.pop_back();
}

void World::MarkPersistent(GameObject* object) {
  if (!object) return;
  // Scene membership belongs to a whole tree, so asking for a child moves its root and everything
  // below it.
  GameObject* root = object->transform_.root()->owner_;
  if (root->scene_ == persistent_) return;
  auto& roots = root->scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
  persistent_->roots_.push_back(root);
  root->Visit(true, [this](GameObject& go) {
    go.scene_ = persistent_;
    return true;
  });
}

Scene& World::ReplaceScenes(int buildIndex, std::string name) {
  for (auto& s : scenes_) {
    if (s.get() == persistent_) continue;
    // Cleared before the objects go, so their OnDestroy hooks already see the scene as not loaded.
    s->loaded_ = false;
    while (!s->roots_.empty()) DestroyNow(s->roots_.front());
  }
  std::erase_if(scenes_, [this](auto& s) { return s.get() != persistent_; });
  auto scene = std::make_unique<Scene>();
  scene->buildIndex_ = buildIndex;
  scene->name_ = std::move(name);
  active_ = scene.get();
  scenes_.insert(scenes_.begin(), std::move(scene));
  return *active_;
}

Scene& World::AddScene(int buildIndex, std::string name) {
  auto scene = std::make_unique<Scene>();
  scene->buildIndex_ = buildIndex;
  scene->name_ = std::move(name);
  Scene* made = scene.get();
  scenes_.insert(scenes_.end() - 1, std::move(scene));  // the persistent scene stays last
  return *made;
}

Scene* World::FindScene(int buildIndex) const {
  for (auto& s : scenes_)
    if (s.get() != persistent_ && s->buildIndex_ == buildIndex) return s.get();
  return nullptr;
}

bool World::UnloadScene(int buildIndex) {
  Scene* scene = FindScene(buildIndex);
  if (!scene) return false;
  scene->loaded_ = false;
  while (!scene->roots_.empty()) DestroyNow(scene->roots_.front());
  std::erase_if(scenes_, [scene](auto& s) { return s.get() == scene; });
  if (active_ == scene) {
    // The persistent scene is last, so finding it in front means that no other scene is left and a
    // fresh active one is needed.
    if (scenes_.front().get() != persistent_)
      active_ = scenes_.front().get();
    else
      ReplaceScenes(-1, "");
  }
  return true;
}

void World::Clear() {
  for (auto& s : scenes_)
    while (!s->roots_.empty()) DestroyNow(s->roots_.front());
  destroyObjects_.clear();
  destroyComponents_.clear();
}

}  // namespace engine
