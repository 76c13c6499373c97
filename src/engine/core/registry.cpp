/*
 * Maps type names and C++ types to records that hold a factory, field setters and methods. Add
 * creates a record, which the registration code then fills; a lookup by type goes through the
 * type's name to that same record. Field and method searches climb from a type to its base, so a
 * base must be registered itself for its entries to be found.
 */
#include "engine/core/registry.h"

#include <cxxabi.h>

#include <unordered_map>

#include "engine/core/component.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

// Adding a name again reuses its record: type and factory are replaced, while base, fields and
// methods stay.
ComponentRegistry::TypeInfo& ComponentRegistry::Add(std::string name, std::type_index type, Factory make) {
  TypeInfo& info = byName_[name];
  info.name = name;
  info.type = type;
  info.make = std::move(make);
  names_[type] = std::move(name);
  return info;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::type_index type) const {
  // Every field a template sets walks its type's bases through here, and ordering type indexes
  // compares mangled names: the types found are remembered (entries of byName_ never move).
  thread_local std::unordered_map<std::type_index, const TypeInfo*> found;
  if (auto hit = found.find(type); hit != found.end()) return hit->second;
  auto it = names_.find(type);
  const TypeInfo* info = it == names_.end() ? nullptr : Find(it->second);
  // Only hits are kept, so a type looked up before its registration is still found once it is
  // added.
  if (info) found.emplace(type, info);
  return info;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  const TypeInfo* info = Find(name);
  if (!info) {
    Log::Warning("unknown component type '" + std::string(name) + "'");
    return nullptr;
  }
  return info->make();
}

std::string ComponentRegistry::NameOf(const Component& c) const {
  auto it = names_.find(std::type_index(typeid(c)));
  return it != names_.end() ? it->second : BareTypeName(typeid(c));
}

std::string BareTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // __cxa_demangle allocates its text with malloc, so it is freed here; name already holds a copy,
  // and freeing null does nothing.
  std::free(demangled);
  // Objects are named after the bare type.
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

const ComponentRegistry::FieldSetter* ComponentRegistry::FindField(const TypeInfo& type, std::string_view field) const {
  for (const TypeInfo* t = &type; t; t = t->base ? Find(*t->base) : nullptr) {
    auto it = t->fields.find(field);
    if (it != t->fields.end()) return &it->second;
  }
  return nullptr;
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(const Component& c, std::string_view method) const {
  // Starts from the object's runtime type. If that type is not registered the search ends at once,
  // even when one of its bases is.
  for (const TypeInfo* t = Find(std::type_index(typeid(c))); t; t = t->base ? Find(*t->base) : nullptr) {
    auto it = t->methods.find(method);
    if (it != t->methods.end()) return &it->second;
  }
  return nullptr;
}

namespace detail {
GameObject* ResolvePath(GameObject* root, const std::string& path) {
  if (!root) return nullptr;
  if (path.empty() || path == ".") return root;
  Transform* t = root->transform().Find(path);
  return t ? t->gameObject() : nullptr;
}
}  // namespace detail

}  // namespace engine
