#pragma once
#include <memory>
#include <cstddef>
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
  std::string path;  // the resource path it was loaded from; empty for parsed text
  nlohmann::json root;

  // Null, with the reason in `error`, when the text is not a template.
  static std::shared_ptr<Template> Parse(std::string_view text, std::string name, std::string* error = nullptr);
  static std::shared_ptr<Template> LoadResource(Resources& resources, std::string_view path);
};

// The most objects one instantiation builds, nested templates included, and the most levels of
// objects below its root.
inline constexpr size_t kMaxTemplateObjects = 20000;
inline constexpr size_t kMaxTemplateLevels = 256;

// Builds the tree under `parent` (a root of the active scene without one), sets every field,
// then wakes it as a whole. The root is named as the template. A template that includes itself,
// directly or through others, or that would build more than kMaxTemplateObjects objects or nest
// them deeper than kMaxTemplateLevels, builds nothing: the answer is null and the log says why
// (the include chain, the count or the depth).
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
// The same for the template at a resource path; null when there is none.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

}  // namespace engine
