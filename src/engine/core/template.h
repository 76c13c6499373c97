#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Resources;

// A stored object tree (docs/template-format.md), instantiated into the scene.
class Template {
 public:
  std::string name;  // the instance's name: the last part of the resource path
  nlohmann::json root;

  // Null, with the reason in `error`, when the text is not a template.
  static std::shared_ptr<Template> Parse(std::string_view text, std::string name, std::string* error = nullptr);
  static std::shared_ptr<Template> LoadResource(Resources& resources, std::string_view path);
};

// Builds the tree under `parent` (a root of the active scene without one), sets every field,
// then wakes it as a whole. The root is named as the template.
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
// The same for the template at a resource path; null when there is none.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

}  // namespace engine
