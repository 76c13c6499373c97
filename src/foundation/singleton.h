#pragma once
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

// Services reached through a static Instance(): found in the loaded scenes or created on first
// use, initialised once.

// A persistent service: lives on its own object that survives scene loads, and answers null
// once the application is quitting.
template <class T>
class ComponentSingleton : public engine::Component {
 public:
  bool IsInit = false;

  static T* Instance() {
    if (applicationIsQuitting) return nullptr;
    if (T* held = _instance.get()) return held;
    _instance = engine::FindObjectOfType<T>();
    if (!_instance) {
      // Attaching wakes the component, which holds and initialises it.
      engine::GameObject::Create(engine::TypeNameOf<T>())->template AddComponent<T>();
    }
    T* held = _instance.get();
    if (held && !held->IsInit) held->InitOnce();
    return held;
  }
  static bool IsApplicationQuitting() { return applicationIsQuitting; }

 protected:
  virtual void Init() = 0;

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!_instance) {
      _instance = self;
    } else if (_instance.get() != self) {
      engine::Destroy(gameObject());
      return;
    }
    if (!_instance->IsInit) _instance->InitOnce();
  }
  void OnApplicationQuit() override { applicationIsQuitting = true; }

 private:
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

  static T* Instance() {
    if (T* held = _instance.get()) return held;
    _instance = engine::FindObjectOfType<T>();
    if (!_instance) engine::GameObject::Create(engine::TypeNameOf<T>())->template AddComponent<T>();
    T* held = _instance.get();
    if (held && !held->is_init) held->InitOnce();
    return held;
  }

 protected:
  virtual void OnInit() = 0;

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!_instance) {
      _instance = self;
    } else if (_instance.get() != self) {
      engine::Destroy(gameObject());
      return;
    }
    if (!_instance->is_init) _instance->InitOnce();
  }

 private:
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
    if (!instance.load()) {
      auto made = std::make_unique<T>();
      made->OnInit();
      instance.store(made.release());
    }
    return instance.load();
  }

 private:
  static inline std::atomic<T*> instance{nullptr};
  static inline std::mutex padlock;
};
