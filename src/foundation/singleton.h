#pragma once
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

// Services reached through a static Instance(): found in the loaded scenes or created on first
// use, initialised once.

namespace singleton_detail {
// What both component bases do on first access: the held instance, else one found in the
// loaded scenes, else a new object named after the type (attaching wakes and holds it).
template <class T, class InitOnce>
T* Acquire(engine::Ref<T>& held, InitOnce&& initIfNeeded) {
  if (T* live = held.get()) return live;
  held = engine::FindObjectOfType<T>();
  if (!held) engine::GameObject::Create(engine::TypeNameOf<T>())->template AddComponent<T>();
  T* live = held.get();
  if (live) initIfNeeded(*live);
  return live;
}

// Their wake step: the first instance is held; a later copy destroys its own object.
template <class T, class InitOnce>
void Wake(engine::Ref<T>& held, T* self, InitOnce&& initIfNeeded) {
  if (!held) {
    held = self;
  } else if (held.get() != self) {
    engine::Destroy(self->gameObject());
    return;
  }
  initIfNeeded(*held);
}
}  // namespace singleton_detail

// A persistent service: lives on its own object that survives scene loads, and answers null
// once the application is quitting.
template <class T>
class ComponentSingleton : public engine::Component {
 public:
  bool IsInit = false;

  static T* Instance() {
    if (applicationIsQuitting) return nullptr;
    return singleton_detail::Acquire(_instance, InitIfNeeded);
  }
  static bool IsApplicationQuitting() { return applicationIsQuitting; }

 protected:
  virtual void Init() = 0;

  void Awake() override { singleton_detail::Wake(_instance, static_cast<T*>(this), InitIfNeeded); }
  void OnApplicationQuit() override { applicationIsQuitting = true; }

 private:
  static void InitIfNeeded(ComponentSingleton& s) {
    if (!s.IsInit) s.InitOnce();
  }
  void InitOnce() {
    // The flag is set after Init returns, so Instance() inside Init answers this one unchanged.
    Init();
    IsInit = true;
    engine::DontDestroyOnLoad(gameObject());
  }

  static inline engine::Ref<T> _instance;
  static inline bool applicationIsQuitting = false;
};

// A scene service: lives and dies with the scene that holds it.
template <class T>
class SingletonBase : public engine::Component {
 public:
  bool is_init = false;

  static T* Instance() { return singleton_detail::Acquire(_instance, InitIfNeeded); }

 protected:
  virtual void OnInit() = 0;

  void Awake() override { singleton_detail::Wake(_instance, static_cast<T*>(this), InitIfNeeded); }

 private:
  static void InitIfNeeded(SingletonBase& s) {
    if (!s.is_init) s.InitOnce();
  }
  void InitOnce() {
    OnInit();
    is_init = true;
  }

  static inline engine::Ref<T> _instance;
};

// A plain object made once on first use, creation serialised by a lock.
template <class T>
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnInit() = 0;

  static T* Instance() {
    if (T* held = instance.load()) return held;
    std::lock_guard lock(padlock);
    if (T* held = instance.load()) return held;
    // Stored before OnInit, so an Instance() call from inside OnInit answers this one.
    T* made = new T();
    instance.store(made);
    made->OnInit();
    return made;
  }

 private:
  static inline std::atomic<T*> instance{nullptr};
  static inline std::mutex padlock;
};
