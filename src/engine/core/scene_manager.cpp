/*
 * Queues scene loads and unloads and finishes at most one of them per ProcessLoads call. The
 * static entry points put an AsyncOperation in the current manager's queue; ProcessLoads later
 * takes the front one, runs LoadNow or the world's unload, and marks it done. Loading runs the
 * build function registered for that index, so a scene has to be registered before it is asked
 * for.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace engine {
namespace {
SceneManager*& CurrentSceneManager() {
  static SceneManager* current = nullptr;
  return current;
}
}  // namespace

// Managers nest: the newest becomes current and remembers the one before it. The destructor hands
// that one back only if this manager is still current.
SceneManager::SceneManager(World& world) : world_(world), previous_(CurrentSceneManager()) { CurrentSceneManager() = this; }
SceneManager::~SceneManager() {
  if (CurrentSceneManager() == this) CurrentSceneManager() = previous_;
}
SceneManager* SceneManager::current() { return CurrentSceneManager(); }

void SceneManager::RegisterScene(int buildIndex, std::string name, std::function<void(Scene&)> build) {
  scenes_[buildIndex] = Entry{std::move(name), std::move(build)};
}

int SceneManager::BuildIndexOf(const std::string& name) const {
  // The map is ordered by index, so when two scenes share a name the lower index wins.
  for (auto& [index, entry] : scenes_)
    if (entry.name == name) return index;
  return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::Queue(int buildIndex, AsyncOperation::Mode mode) {
  // The check is made when the request arrives: an unload needs a scene already in the world, so
  // one whose additive load is still queued does not count.
  const bool known = mode == AsyncOperation::Mode::Unload ? world_.FindScene(buildIndex) != nullptr : HasScene(buildIndex);
  if (!known) {
    Log::Error("no scene with build index " + std::to_string(buildIndex) +
               (mode == AsyncOperation::Mode::Unload ? " is loaded" : ""));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  op->mode_ = mode;
  pending_.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  SceneManager* self = CurrentSceneManager();
  return self ? self->Queue(buildIndex, AsyncOperation::Mode::Replace) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAddAsync(int buildIndex) {
  SceneManager* self = CurrentSceneManager();
  return self ? self->Queue(buildIndex, AsyncOperation::Mode::Additive) : nullptr;
}

bool SceneManager::LoadSceneAdd(int buildIndex) {
  auto op = LoadSceneAddAsync(buildIndex);
  if (op) op->immediate_ = true;
  return op != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadScene(int buildIndex) {
  SceneManager* self = CurrentSceneManager();
  auto op = self ? self->Queue(buildIndex, AsyncOperation::Mode::Unload) : nullptr;
  if (op) op->immediate_ = true;
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  SceneManager* self = CurrentSceneManager();
  return LoadSceneAsync(self ? self->BuildIndexOf(name) : -1);
}

bool SceneManager::LoadScene(int buildIndex) {
  auto op = LoadSceneAsync(buildIndex);
  if (op) op->immediate_ = true;
  return op != nullptr;
}
bool SceneManager::LoadScene(const std::string& name) { return LoadSceneAsync(name) != nullptr; }

Scene& SceneManager::GetActiveScene() { return World::current()->activeScene(); }

void SceneManager::LoadNow(int buildIndex, bool additive) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  if (!additive) {
    Scene& scene = world_.ReplaceScenes(buildIndex, it->second.name);
    it->second.build(scene);
    // The scenes left behind keep no art in memory.
    if (Resources* resources = Resources::current()) resources->UnloadUnused();
    if (sceneLoaded) sceneLoaded(scene);
    return;
  }
  // The builder's objects belong to the added scene; the active one stays active.
  Scene& active = world_.activeScene();
  Scene& scene = world_.AddScene(buildIndex, it->second.name);
  world_.SetActiveScene(scene);
  it->second.build(scene);
  world_.SetActiveScene(active);
  if (sceneLoaded) sceneLoaded(scene);
}

void SceneManager::ProcessLoads() {
  // One load at a time, in the order asked for. Reading the scene takes one frame; activation
  // waits for permission.
  while (!pending_.empty()) {
    auto op = pending_.front();
    // A background load reaches 0.9 in one call and can activate in the next, where 0.9 < 0.9 is
    // false. An immediate one skips this stop.
    if (op->progress_ < 0.9f && !op->immediate_) {
      op->progress_ = 0.9f;
      return;
    }
    // An operation without permission stays at the front and holds back everything queued behind
    // it, immediate requests included.
    if (!op->allow_) return;
    // It leaves the queue before the work runs, so callbacks may queue further loads; the local
    // pointer keeps the operation alive.
    pending_.erase(pending_.begin());
    if (op->mode_ == AsyncOperation::Mode::Unload)
      world_.UnloadScene(op->buildIndex_);
    else
      LoadNow(op->buildIndex_, op->mode_ == AsyncOperation::Mode::Additive);
    op->progress_ = 1.0f;
    op->done_ = true;
    if (op->completed) op->completed(*op);
    return;
  }
}

}  // namespace engine
