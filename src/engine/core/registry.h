#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/json_util.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class GameObject;

// What a field setter may need while a template is being built: the template's root, for
// references given as paths, and a list of work to run once the whole tree exists.
struct FieldContext {
  GameObject* root = nullptr;
  std::vector<std::function<void()>>* deferred = nullptr;
};

// Makes components by type name and sets their fields from JSON, so templates can name them.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using FieldSetter = std::function<void(Component&, const nlohmann::json&, const FieldContext&)>;
  using Method = std::function<void(Component&)>;

  struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::optional<std::type_index> base;
    Factory make;
    std::map<std::string, FieldSetter, std::less<>> fields;
    std::map<std::string, Method, std::less<>> methods;
  };

  static ComponentRegistry& Instance();

  TypeInfo& Add(std::string name, std::type_index type, Factory make);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::unique_ptr<Component> Make(std::string_view name) const;
  std::string NameOf(const Component& c) const;
  // Fields and methods are looked up on the type, then on its registered bases.
  const FieldSetter* FindField(const TypeInfo& type, std::string_view field) const;
  const Method* FindMethod(const Component& c, std::string_view method) const;

 private:
  std::map<std::string, TypeInfo, std::less<>> byName_;
  std::map<std::type_index, std::string> names_;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsRefVector : std::false_type {};
template <class T>
struct IsRefVector<std::vector<Ref<T>>> : std::true_type {
  using Target = T;
};
// Resolves a path relative to the template root ("" or "." is the root) to an object or component.
GameObject* ResolvePath(GameObject* root, const std::string& path);
template <class T>
T* ResolveAs(GameObject* go);
}  // namespace detail

// Fluent registration of one component type:
//   Register<Spinner>("Spinner").Field("speed", &Spinner::speed).Method("Spin", &Spinner::Spin);
template <class T>
class TypeRegistration {
 public:
  explicit TypeRegistration(ComponentRegistry::TypeInfo& info) : info_(info) {}

  template <class Base>
  TypeRegistration& Inherits() {
    info_.base = std::type_index(typeid(Base));
    return *this;
  }

  template <class M>
  TypeRegistration& Field(const std::string& key, M T::*member) {
    info_.fields[key] = [member, key](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
      T& self = static_cast<T&>(c);
      if constexpr (detail::IsRef<M>::value) {
        using Target = typename detail::IsRef<M>::Target;
        if (!j.is_string() || !ctx.deferred) return;
        ctx.deferred->push_back([&self, member, path = j.get<std::string>(), root = ctx.root] {
          self.*member = detail::ResolveAs<Target>(detail::ResolvePath(root, path));
        });
      } else if constexpr (detail::IsRefVector<M>::value) {
        using Target = typename detail::IsRefVector<M>::Target;
        if (!j.is_array() || !ctx.deferred) return;
        ctx.deferred->push_back([&self, member, j, root = ctx.root] {
          (self.*member).clear();
          for (auto& p : j)
            (self.*member).emplace_back(p.is_string() ? detail::ResolveAs<Target>(detail::ResolvePath(root, p.get<std::string>())) : nullptr);
        });
      } else {
        try {
          if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
            if (auto v = IntegerOf<M>(j))
              self.*member = *v;
            else
              Log::Warning("field '" + key + "' keeps its default: not an integer in range");
          } else {
            self.*member = j.get<M>();
          }
        } catch (const std::exception& e) {
          Log::Warning("field '" + key + "' keeps its default: " + e.what());
        }
      }
    };
    return *this;
  }

  // A field set by code, for values that need more than a plain conversion.
  TypeRegistration& Field(const std::string& key, std::function<void(T&, const nlohmann::json&)> set) {
    info_.fields[key] = [set = std::move(set)](Component& c, const nlohmann::json& j, const FieldContext&) {
      set(static_cast<T&>(c), j);
    };
    return *this;
  }

  TypeRegistration& Method(const std::string& name, void (T::*fn)()) {
    info_.methods[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }

 private:
  ComponentRegistry::TypeInfo& info_;
};

template <class T>
TypeRegistration<T> Register(std::string name) {
  auto& info = ComponentRegistry::Instance().Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
  return TypeRegistration<T>(info);
}

// The language's name of a type without its namespaces.
std::string BareTypeName(const std::type_info& type);

// The registered name of T, or the language's name for it.
template <class T>
std::string TypeNameOf() {
  if (auto* info = ComponentRegistry::Instance().Find(std::type_index(typeid(T)))) return info->name;
  return BareTypeName(typeid(T));
}

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine::detail {
template <class T>
T* ResolveAs(GameObject* go) {
  if (!go) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>)
    return go;
  else
    return go->GetComponent<T>();
}
}  // namespace engine::detail

// Registers a component type at start-up, from its own source file.
#define CARDSTEAD_CONCAT_(a, b) a##b
#define CARDSTEAD_CONCAT(a, b) CARDSTEAD_CONCAT_(a, b)
#define CARDSTEAD_REGISTER(body) \
  static const bool CARDSTEAD_CONCAT(cardstead_registered_, __COUNTER__) = [] { body; return true; }()
