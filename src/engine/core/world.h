#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Component;

// A loaded scene: its build index, name and root objects in order.
class Scene {
 public:
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  bool isLoaded() const { return loaded_; }

 private:
  friend class World;
  friend class GameObject;
  friend class SceneManager;
  int buildIndex_ = -1;
  std::string name_;
  std::vector<GameObject*> roots_;
  bool loaded_ = true;
};

// Owns every object of one engine, the scenes they live in, the update list and the
// end-of-frame destroy queue.
class World {
 public:
  World();
  ~World();

  static World* current();

  GameObject* CreateObject(std::string name, GameObject* parent);
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

  // Every root of every loaded scene, persistent objects last.
  std::vector<GameObject*> AllRoots() const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    for (GameObject* root : AllRoots())
      if (!root->Visit(includeInactive, [&](GameObject& go) { return !(found = go.GetComponent<T>()); }))
        break;
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* root : AllRoots()) {
      auto part = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }
  size_t objectCount() const { return objects_.size(); }

  // Frame phases.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  // Application hooks on every live component.
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

  void RequestDestroy(GameObject* object);
  void RequestDestroy(Component* component);
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void MarkPersistent(GameObject* object);

  // Replaces every loaded scene (persistent objects stay) with a new, empty active one.
  Scene& ReplaceScenes(int buildIndex, std::string name);
  // Adds an empty scene beside the loaded ones; the active scene stays.
  Scene& AddScene(int buildIndex, std::string name);
  // Destroys the objects of the loaded scene with that build index; false when none is loaded.
  bool UnloadScene(int buildIndex);
  // New root objects go to the active scene.
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  Scene* FindScene(int buildIndex) const;
  // Destroys everything, persistent objects included.
  void Clear();

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* c);
  void Unregister(Component* c);
  // Unregisters a component that is going away and drops it from the start queue.
  void Forget(Component* c);
  void DestroyTree(GameObject* object);
  void Release(GameObject* object);
  void Compact();
  template <class F>
  void ForLive(F&& f);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::vector<Component*> live_;  // enabled components on active objects, in order of enabling
  std::vector<Component*> starting_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  bool iterating_ = false;
  bool holes_ = false;
  World* previous_;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::current()->FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::current()->FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
