#pragma once
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

// A driver dump read back; not an object when the file is missing or broken.
inline nlohmann::json Dump(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The objects under a dump node: a tree's children, a dump's root objects, or an array's items.
inline const nlohmann::json* ChildrenOf(const nlohmann::json& node) {
  if (node.is_object() && node.contains("children")) return &node["children"];
  if (node.is_object() && node.contains("objects")) return &node["objects"];
  return node.is_array() ? &node : nullptr;
}

// The first object named `name` anywhere in the dump.
inline const nlohmann::json* Named(const nlohmann::json& node, const std::string& name) {
  if (node.is_object() && node.value("name", "") == name) return &node;
  if (const nlohmann::json* kids = ChildrenOf(node))
    for (const auto& child : *kids)
      if (const nlohmann::json* hit = Named(child, name)) return hit;
  return nullptr;
}

// The first object named `name` that is shown (pools keep hidden copies of the same template).
inline const nlohmann::json* ShownNamed(const nlohmann::json& node, const std::string& name) {
  if (node.is_object() && node.value("name", "") == name && node.value("activeInHierarchy", false)) return &node;
  if (const nlohmann::json* kids = ChildrenOf(node))
    for (const auto& child : *kids)
      if (const nlohmann::json* hit = ShownNamed(child, name)) return hit;
  return nullptr;
}

// How many objects anywhere in the dump are named `name`.
inline int CountNamed(const nlohmann::json& node, const std::string& name) {
  int n = node.is_object() && node.value("name", "") == name ? 1 : 0;
  if (const nlohmann::json* kids = ChildrenOf(node))
    for (const auto& child : *kids) n += CountNamed(child, name);
  return n;
}

// Whether the object named `name` under `dump` is there and active itself.
inline bool Active(const nlohmann::json& dump, const std::string& name) {
  const nlohmann::json* node = Named(dump, name);
  return node && node->value("active", false);
}

// Whether the node is there and shown (active in its hierarchy).
inline bool Shown(const nlohmann::json* node) { return node && node->value("activeInHierarchy", false); }

// The direct child named `name`, or null.
inline const nlohmann::json* Child(const nlohmann::json* node, const std::string& name) {
  if (!node) return nullptr;
  if (const nlohmann::json* kids = ChildrenOf(*node))
    for (const nlohmann::json& kid : *kids)
      if (kid.value("name", "") == name) return &kid;
  return nullptr;
}

// The node reached by the names in turn, or null.
inline const nlohmann::json* Path(const nlohmann::json* node, std::initializer_list<const char*> names) {
  for (const char* name : names) node = Child(node, name);
  return node;
}

}  // namespace testing_support
