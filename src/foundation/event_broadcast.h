#pragma once
#include <algorithm>
#include <concepts>
#include <functional>
#include <vector>

namespace cardstead {

// Marker base of every handler interface; only its implementers can register.
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
};

// Calls one operation of a handler interface on every handler registered under exactly that
// interface, in registration order. Handlers are not owned: a screen registers while it is
// enabled and unregisters before it goes away. Main thread only.
class EventBroadcast {
 public:
  template <class T>
  using EventFunction = std::function<void(T&)>;

  template <std::derived_from<IEventHandler> T>
  static void RegisterEvent(T* handler) {
    if (!handler) return;
    auto& reg = Registry<T>();
    if (std::find(reg.handlers.begin(), reg.handlers.end(), handler) != reg.handlers.end()) return;
    reg.handlers.push_back(handler);
  }

  // Removes the handler. During a broadcast its slot is emptied rather than erased, so the handlers
  // after it keep their places and none of them misses that broadcast.
  template <std::derived_from<IEventHandler> T>
  static void UnregisterEvent(T* handler) {
    auto& reg = Registry<T>();
    auto it = std::find(reg.handlers.begin(), reg.handlers.end(), handler);
    if (it == reg.handlers.end() || !handler) return;
    if (reg.depth > 0) {
      *it = nullptr;
      reg.holes = true;
    } else {
      reg.handlers.erase(it);
    }
  }

  // Calls `functor` once for every handler registered under T. Handlers registered during the
  // broadcast are appended and called in it too; handlers unregistered before their turn are not.
  template <std::derived_from<IEventHandler> T>
  static void Execute(const EventFunction<T>& functor) {
    auto& reg = Registry<T>();
    if (!functor) return;
    ++reg.depth;
    struct Leave {
      typename RegistryOf<T>::Data& reg;
      ~Leave() {
        if (--reg.depth == 0 && reg.holes) {
          std::erase(reg.handlers, nullptr);
          reg.holes = false;
        }
      }
    } leave{reg};
    for (size_t i = 0; i < reg.handlers.size(); ++i) {
      if (T* h = reg.handlers[i]) functor(*h);
    }
  }

  // Handlers currently registered under T, in order (for diagnostics and tests).
  template <std::derived_from<IEventHandler> T>
  static size_t HandlerCount() {
    const auto& h = Registry<T>().handlers;
    return static_cast<size_t>(std::count_if(h.begin(), h.end(), [](T* p) { return p != nullptr; }));
  }

 private:
  template <class T>
  struct RegistryOf {
    struct Data {
      std::vector<T*> handlers;
      int depth = 0;
      bool holes = false;
    };
  };
  // Never freed: a screen torn down while the process exits (an engine destroyed by an exit
  // handler) still unregisters after the function-local statics are gone.
  template <class T>
  static typename RegistryOf<T>::Data& Registry() {
    static auto* data = new typename RegistryOf<T>::Data;
    return *data;
  }
};

// The lobby counters: currency and item changes broadcast by the app hub's adders.
class IUIEventHandler : public IEventHandler {
 public:
  virtual void OnChangeCoinCount(int finalCoin, bool is_lerp) = 0;
  virtual void OnChangeStarCount(int finalEliment, bool is_lerp) = 0;
  virtual void OnChangeEventCoinCount(int finalEventCoin, bool is_lerp) = 0;
  virtual void RefreshItemCount() = 0;
};

// The first handler registered under T, for the questions one screen answers; none when none is.
template <std::derived_from<IEventHandler> T>
T* FirstHandler() {
  T* first = nullptr;
  EventBroadcast::Execute<T>([&first](T& h) {
    if (!first) first = &h;
  });
  return first;
}

}  // namespace cardstead
