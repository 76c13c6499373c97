/*
 * Turns JSON object trees into live game objects. Parse and LoadResource make a Template from
 * text; Instantiate first has TemplatePlan walk the whole tree, nested templates included, and
 * only then lets TemplateBuilder create objects, components and fields. The plan and the builder
 * follow the same rules for nested templates and children, so a change to one has to be made in
 * the other. Steps that fields put off are collected in one list and run after the tree is
 * complete, just before it is activated.
 */
#include "engine/core/template.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/json_util.h"
#include "engine/core/resources.h"

namespace engine {
using nlohmann::json;

// Leaves path empty; LoadResource fills it in. The reason is written only on failure, so a
// caller's string is untouched when parsing succeeds.
std::shared_ptr<Template> Template::Parse(std::string_view text, std::string name, std::string* error) {
  bool tooDeep = false;
  json parsed = ParseJson(text, &tooDeep);
  if (parsed.is_discarded() || !parsed.is_object()) {
    if (error) *error = parsed.is_discarded() ? JsonRefusal(tooDeep) : "the top level is not an object";
    return nullptr;
  }
  auto t = std::make_shared<Template>();
  t->name = std::move(name);
  t->root = std::move(parsed);
  return t;
}

std::shared_ptr<Template> Template::LoadResource(Resources& resources, std::string_view path) {
  auto text = resources.ReadFile(path, {".json"});
  if (!text) return nullptr;
  // The instance name is what follows the last slash: "ui/popup" gives "popup", and a path without
  // a slash is used whole.
  const size_t slash = path.rfind('/');
  std::string error;
  auto t = Parse(*text, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), &error);
  if (!t) {
    Log::Error("template '" + std::string(path) + "' cannot be used: " + error);
    return nullptr;
  }
  t->path = std::string(path);
  return t;
}

namespace {
// Integers are taken as they are; any string other than "UI", and any other kind of value, ends up
// on layer 0.
int LayerOf(const json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_string()) {
    const std::string name = value.get<std::string>();
    if (name == "UI") return 5;
    if (name == "Default") return 0;
  }
  return 0;
}

// Scales default to 1 on the axes a file leaves out.
Vector3 ScaleOf(const json& value) {
  // Starting from one means that [2] gives (2, 1, 1) and an empty array leaves the scale at one.
  Vector3 s = Vector3::one();
  if (value.is_array()) {
    if (value.size() > 0) s.x = value[0].get<float>();
    if (value.size() > 1) s.y = value[1].get<float>();
    if (value.size() > 2) s.z = value[2].get<float>();
  } else if (value.is_object()) {
    s = {value.value("x", 1.0f), value.value("y", 1.0f), value.value("z", 1.0f)};
  }
  return s;
}

constexpr int kMaxNesting = 16;

// What one instantiation would build, walked before anything is made: a template that includes
// itself would nest until the depth limit, and one that names a big one several times per level
// grows without bound, so both are refused whole rather than left half built.
class TemplatePlan {
 public:
  // Empty when the tree may be built; the reason otherwise.
  std::string Check(const Template& source) {
    // The chain starts with the template itself, so a nested template that names its path is
    // caught at the first repeat. Parsed text has no path and goes in by name.
    chain_ = {source.path.empty() ? source.name : source.path};
    Walk(source.root, 0, 0);
    return error_;
  }

 private:
  // `depth` counts nested templates, `level` objects below the root.
  void Walk(const json& node, int depth, size_t level) {
    if (auto nested = node.find("template"); nested != node.end() && nested->is_string()) {
      const std::string& path = nested->get_ref<const std::string&>();
      auto* res = Resources::current();
      // Past the nesting limit, or when the template cannot be loaded, the walk goes on with the
      // node's own children, as the builder does.
      auto t = res && depth < kMaxNesting ? res->Load<Template>(path) : nullptr;
      if (t) {
        chain_.push_back(path);
        // The search leaves out the entry just pushed. If a includes b and b includes a, the chain
        // is a, b, a and the reason ends in "a -> b -> a".
        if (std::find(chain_.begin(), chain_.end() - 1, path) != chain_.end() - 1) return Refuse(IncludeChain());
        // A nested template fills the object that names it instead of adding one, so the level
        // stays the same and nothing is counted here.
        Walk(t->root, depth + 1, level);
        if (!error_.empty()) return;
        chain_.pop_back();
      }
    }
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const json& child : *children) {
      if (!child.is_object()) continue;
      // The count starts at 1 for the root: a root with three children counts 4. An object reached
      // through several includes is counted each time, since each is built anew.
      if (++objects_ > kMaxTemplateObjects)
        return Refuse("it would build more than " + std::to_string(kMaxTemplateObjects) + " objects");
      // The build and the object tree recurse by level; a deep enough file would overflow the stack.
      if (level + 1 > kMaxTemplateLevels)
        return Refuse("it nests objects more than " + std::to_string(kMaxTemplateLevels) + " levels deep");
      Walk(child, depth, level + 1);
      if (!error_.empty()) return;
    }
  }
  void Refuse(std::string why) { error_ = std::move(why); }
  std::string IncludeChain() const {
    std::string text = "it includes itself: ";
    for (size_t i = 0; i < chain_.size(); ++i) text += (i ? " -> " : "") + chain_[i];
    return text;
  }

  std::vector<std::string> chain_;
  size_t objects_ = 1;
  std::string error_;
};

}  // namespace

// Builds one template level onto existing objects. A nested template gets its own builder with a
// depth one higher, while the root and the list of deferred steps stay those of the outermost
// call.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(int depth = 0) : depth_(depth) {}

  // Fills `go` from a node: nested template first, then the node's own settings on top.
  void Fill(GameObject* go, const json& node, GameObject* root) {
    if (auto nested = node.find("template"); nested != node.end() && nested->is_string()) {
      auto* res = Resources::current();
      auto t = res && depth_ < kMaxNesting ? res->Load<Template>(nested->get<std::string>()) : nullptr;
      if (t)
        TemplateBuilder(depth_ + 1).FillInto(go, t->root, root, deferred_);
      else
        Log::Warning("nested template '" + nested->get<std::string>() + "' not found");
    }
    if (auto a = node.find("active"); a != node.end() && a->is_boolean()) go->activeSelf_ = a->get<bool>();
    if (auto l = node.find("layer"); l != node.end()) go->SetLayer(LayerOf(*l));
    Transform& t = go->transform();
    try {
      if (auto p = node.find("position"); p != node.end()) t.SetLocalPosition(p->get<Vector3>());
      // A bare number is a turn about z: 90 becomes (0, 0, 90). A value that fails to convert ends
      // the whole block, so a bad rotation keeps the position already set but skips the scale.
      if (auto r = node.find("rotation"); r != node.end())
        t.SetLocalEulerAngles(r->is_number() ? Vector3{0, 0, r->get<float>()} : r->get<Vector3>());
      if (auto s = node.find("scale"); s != node.end()) {
        if (s->is_number())
          t.SetLocalScale(Vector3::one() * s->get<float>());
        else
          t.SetLocalScale(ScaleOf(*s));
      }
    } catch (const std::exception& e) {
      Log::Warning("template object '" + go->name() + "' has a bad transform: " + e.what());
    }
    if (auto list = node.find("components"); list != node.end() && list->is_array())
      for (const json& spec : *list) AddComponent(go, spec, root);
    // Children from a nested template already exist by now; the node's own are added to them, not
    // merged by name.
    if (auto list = node.find("children"); list != node.end() && list->is_array())
      for (const json& child : *list) {
        if (!child.is_object()) continue;
        auto name = child.find("name");
        GameObject* made = GameObject::Create(
            name != child.end() && name->is_string() ? name->get<std::string>() : std::string("GameObject"), go);
        Fill(made, child, root);
      }
  }

  // Lends the outer builder's list to this one for the duration of the fill, so steps from nested
  // templates join the same list in the order they were met and run in the outermost Finish.
  void FillInto(GameObject* go, const json& node, GameObject* root, std::vector<std::function<void()>>& deferred) {
    std::swap(deferred_, deferred);
    Fill(go, node, root);
    std::swap(deferred_, deferred);
  }

  void Finish() {
    for (auto& step : deferred_) step();
    deferred_.clear();
  }

 private:
  void AddComponent(GameObject* go, const json& spec, GameObject* root) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
      Log::Warning("template object '" + go->name() + "' has a component without a type");
      return;
    }
    const std::string type = spec["type"].get<std::string>();
    const auto* info = ComponentRegistry::Instance().Find(type);
    // The component is null whenever info is, so past the check below info can be dereferenced.
    Component* c = info ? go->AddComponent(type) : nullptr;
    if (!c) {
      Log::Warning("template object '" + go->name() + "' names unknown component '" + type + "'");
      return;
    }
    FieldContext ctx{root, &deferred_};
    // The JSON library keeps object keys sorted, so fields are set in alphabetical order and not
    // in the order of the file. A field must not count on another having been set before it.
    for (auto it = spec.begin(); it != spec.end(); ++it) {
      if (it.key() == "type") continue;
      if (it.key() == "enabled") {
        if (it->is_boolean()) c->SetEnabled(it->get<bool>());
        continue;
      }
      if (auto* set = ComponentRegistry::Instance().FindField(*info, it.key())) {
        // A field set by code may convert as JSON does and throw on a bad value.
        try {
          (*set)(*c, *it, ctx);
        } catch (const std::exception& e) {
          Log::Warning("component '" + type + "' field '" + it.key() + "' keeps its default: " + e.what());
        }
      } else
        Log::Warning("component '" + type + "' has no field '" + it.key() + "'");
    }
  }

  int depth_;
  std::vector<std::function<void()>> deferred_;
};

GameObject* Instantiate(const Template& source, GameObject* parent) {
  if (const std::string why = TemplatePlan().Check(source); !why.empty()) {
    Log::Error("template '" + (source.path.empty() ? source.name : source.path) + "' refused: " + why);
    return nullptr;
  }
  GameObject* go = GameObject::Create(source.name, parent);
  // The root is held as under construction and inactive while it is filled, and RefreshActivation
  // comes last, after the deferred steps, so activation finds the finished tree.
  go->constructing_ = true;
  go->activeInHierarchy_ = false;
  TemplateBuilder builder;
  builder.Fill(go, source.root, go);
  builder.Finish();
  go->constructing_ = false;
  go->RefreshActivation();
  return go;
}

GameObject* Instantiate(std::string_view path, GameObject* parent) {
  auto* res = Resources::current();
  auto t = res ? res->Load<Template>(path) : nullptr;
  return t ? Instantiate(*t, parent) : nullptr;
}

}  // namespace engine
