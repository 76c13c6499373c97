#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Scene;
class World;

// A background scene load. Progress stops at 0.9 until activation is allowed.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allow_; }
  void SetAllowSceneActivation(bool allow) { allow_ = allow; }
  // Called once, when the scene has been activated.
  std::function<void(AsyncOperation&)> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  enum class Mode { Replace, Additive, Unload };
  bool allow_ = true;
  bool immediate_ = false;
  Mode mode_ = Mode::Replace;
  int buildIndex_ = -1;
};

// Scenes by build index: each is a function that fills a fresh scene with its objects.
class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();
  static SceneManager* current();

  void RegisterScene(int buildIndex, std::string name, std::function<void(Scene&)> build);
  bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
  int BuildIndexOf(const std::string& name) const;

  // Replaces the loaded scenes at the start of the next frame.
  static bool LoadScene(int buildIndex);
  static bool LoadScene(const std::string& name);
  // Loads in the background; null for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static Scene& GetActiveScene();
  // Additive loads keep the loaded scenes and the active one.
  static bool LoadSceneAdd(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAddAsync(int buildIndex);
  // Unloads at the start of the next frame; null when that scene is not loaded.
  static std::shared_ptr<AsyncOperation> UnloadScene(int buildIndex);

  // Frame loop: moves pending loads on.
  void ProcessLoads();
  bool loading() const { return !pending_.empty(); }
  // Loads a scene now (start-up, tests).
  void LoadNow(int buildIndex, bool additive = false);

  std::function<void(Scene&)> sceneLoaded;

 private:
  struct Entry {
    std::string name;
    std::function<void(Scene&)> build;
  };
  World& world_;
  std::map<int, Entry> scenes_;
  std::shared_ptr<AsyncOperation> Queue(int buildIndex, AsyncOperation::Mode mode);
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
  SceneManager* previous_;
};

}  // namespace engine
