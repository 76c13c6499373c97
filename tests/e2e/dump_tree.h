#pragma once
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

// A driver dump read back; not an object when the file is missing or broken.
inline nlohmann::json Dump(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The first object named `name` anywhere in the dump.
inline const nlohmann::json* Named(const nlohmann::json& node, const std::string& name) {
  if (node.is_object() && node.value("name", "") == name) return &node;
  const nlohmann::json* kids = nullptr;
  if (node.is_object() && node.contains("children")) kids = &node["children"];
  else if (node.is_object() && node.contains("objects")) kids = &node["objects"];
  else if (node.is_array()) kids = &node;
  if (kids)
    for (const auto& child : *kids)
      if (const nlohmann::json* hit = Named(child, name)) return hit;
  return nullptr;
}

}  // namespace testing_support
