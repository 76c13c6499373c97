#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class Scene;
class Texture;
}  // namespace engine

namespace cardstead {

// Scenes by build index (0 intro, 1 main) or by name.
class SceneHelper {
 public:
  static bool IsActiveScene(int build_index);
  static int GetActiveSceneIndex();
  static engine::Scene& GetActiveScene();
  static bool LoadScene(int build_index) { return engine::SceneManager::LoadScene(build_index); }
  static bool LoadScene(const std::string& scene_name) { return engine::SceneManager::LoadScene(scene_name); }
  static bool LoadSceneAdd(int build_index) { return engine::SceneManager::LoadSceneAdd(build_index); }
  static bool LoadSceneAdd(const std::string& scene_name);
  static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(int build_index) {
    return engine::SceneManager::LoadSceneAsync(build_index);
  }
  static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& scene_name) {
    return engine::SceneManager::LoadSceneAsync(scene_name);
  }
  static std::shared_ptr<engine::AsyncOperation> LoadSceneAddAsync(int build_index) {
    return engine::SceneManager::LoadSceneAddAsync(build_index);
  }
  static std::shared_ptr<engine::AsyncOperation> LoadSceneAddAsync(const std::string& scene_name);
  static std::shared_ptr<engine::AsyncOperation> UnloadScene(int build_index) {
    return engine::SceneManager::UnloadScene(build_index);
  }

 private:
  static int IndexOf(const std::string& scene_name);
};

// Plays the first particle system on its object or below and reports when the particles are over.
class ParticleHelper : public engine::Component {
 public:
  using Callback = std::function<void(ParticleHelper&)>;

  // The helper of a pooled effect, added when its template has none.
  static ParticleHelper* Of(engine::GameObject* fx);

  void Play(bool withChildren);
  void Play(bool withChildren, Callback _onComplete);
  void Stop(bool withChildren);
  const Callback& onComplete() const { return onComplete_; }
  void SetOnComplete(Callback callback) { onComplete_ = std::move(callback); }
  engine::ParticleSystem* particle() const;
  bool watching() const { return watch_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Transform* cacheTransform = nullptr;
  engine::Ref<engine::ParticleSystem> particle_;
  Callback onComplete_;
  bool watch_ = false;
};

struct GizmoMatrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// Editor-only debug drawing: the game keeps the colour and matrix and draws nothing.
class GizmosHelper {
 public:
  using Matrix4x4 = GizmoMatrix4x4;
  static engine::Color color() { return color_; }
  static void SetColor(engine::Color c) { color_ = c; }
  static const Matrix4x4& matrix() { return matrix_; }
  static void SetMatrix(const Matrix4x4& m) { matrix_ = m; }

  static void DrawCube(engine::Vector3, engine::Vector3) {}
  static void DrawFrustum(engine::Vector3, float, float, float, float) {}
  static void DrawGUITexture(engine::Rect, const engine::Texture*) {}
  static void DrawGUITexture(engine::Rect, const engine::Texture*, int, int, int, int) {}
  static void DrawIcon(engine::Vector3, std::string_view, bool = true) {}
  static void DrawLine(engine::Vector3, engine::Vector3) {}
  static void DrawRay(engine::Vector3, engine::Vector3) {}
  static void DrawSphere(engine::Vector3, float) {}
  static void DrawWireCube(engine::Vector3, engine::Vector3) {}
  static void DrawWireSphere(engine::Vector3, float) {}

 private:
  static inline engine::Color color_{0, 0, 0, 0};
  static inline Matrix4x4 matrix_;
};

// Lets an animation clip call a method by name on a target object.
class AniMethod : public engine::Component {
 public:
  engine::Ref<engine::GameObject> targetObj;
  std::string methodName;
  engine::Ref<engine::GameObject> subTargetObj;
  std::string subMethodName;

  void AniMathodCall();
  void AniSubMathodCall();
};

// Lets an animation clip call back the screen that owns the animation.
class AnimationEvent : public engine::Component {
 public:
  std::function<void()> animationEvent;
  void StartEvent() {
    if (animationEvent) animationEvent();
  }
};

// Inspector annotations; they do nothing in the game.
struct MinMaxRangeAttribute {
  float minLimit = 0, maxLimit = 0;
};
struct ReadOnlyAttribute {
  bool runtimeOnly = false;
};

// An empty marker component for templates.
class Dummy : public engine::Component {};

}  // namespace cardstead
