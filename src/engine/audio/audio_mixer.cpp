/*
 * Keeps volume levels in a tree of groups and turns them into linear factors for the sources
 * routed there. A mixer owns its groups in one list whose first entry is the top group; parent,
 * child and exposed-parameter links are plain pointers into it. Levels are stored in decibels and
 * converted when read, so a change through a parameter shows at the next effectiveVolume call.
 * Mixers are built by hand through Create and AddGroup, or from JSON, which goes through the same
 * two calls.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/core/json_util.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

// Every 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1, and anything above 20 is held at 10.
float AudioLevel::DecibelsToLinear(float decibels) {
  if (!(decibels > MinDecibels)) return 0;  // NaN too
  return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float AudioLevel::LinearToDecibels(float linear) {
  // The negated test catches zero, negatives and NaN, none of which has a usable logarithm. For
  // other input, 0.5 gives about -6 dB.
  if (!(linear > 0)) return MinDecibels;
  return std::clamp(20.0f * std::log10(linear), MinDecibels, MaxDecibels);
}

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
  // NaN is handled apart because std::clamp would let it through; it becomes the silent level.
  decibels_ = std::isnan(decibels) ? AudioLevel::MinDecibels
                                   : std::clamp(decibels, AudioLevel::MinDecibels, AudioLevel::MaxDecibels);
}

// Multiplies factors from this group up to the top, which equals adding decibels: -20 under a
// parent at -20 gives 0.1 * 0.1 = 0.01. One silent ancestor makes the result 0.
float AudioMixerGroup::effectiveVolume() const {
  float v = 1;
  for (const AudioMixerGroup* g = this; g; g = g->parent_) v *= g->volume();
  return v;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, std::string masterName) {
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  mixer->name_ = std::move(name);
  auto master = std::make_unique<AudioMixerGroup>();
  master->name_ = std::move(masterName);
  master->mixer_ = mixer.get();
  // The top group must be pushed first, because master() is simply the front of this list.
  mixer->groups_.push_back(std::move(master));
  return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
  // A null parent, or one belonging to another mixer, falls back to the top group, so links never
  // cross mixers.
  if (!parent || parent->mixer_ != this) parent = master();
  auto group = std::make_unique<AudioMixerGroup>();
  group->name_ = std::move(name);
  group->mixer_ = this;
  group->parent_ = parent;
  parent->children_.push_back(group.get());
  // Moving the unique_ptr does not move the group itself, so the pointer just given to the parent
  // stays valid, also when the list grows.
  groups_.push_back(std::move(group));
  return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::groups() const {
  std::vector<AudioMixerGroup*> out;
  std::vector<AudioMixerGroup*> stack{master()};
  while (!stack.empty()) {
    AudioMixerGroup* g = stack.back();
    stack.pop_back();
    out.push_back(g);
    // Pushed in reverse so that the first child is popped first: Master with children A (holding
    // A1) and B comes out as Master, A, A1, B.
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view nameOrPath) const {
  // A slash selects comparison with the full path from the top group; without one, the first group
  // of that name in tree order wins.
  const bool byPath = nameOrPath.find('/') != std::string_view::npos;
  for (AudioMixerGroup* g : groups())
    if (byPath ? g->path() == nameOrPath : g->name_ == nameOrPath) return g;
  return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  AudioMixerGroup* top = FindGroup(subPath);
  if (!top) return {};
  std::vector<AudioMixerGroup*> out;
  for (AudioMixerGroup* g : groups())
    for (const AudioMixerGroup* a = g; a; a = a->parent_)
      if (a == top) {
        out.push_back(g);
        break;
      }
  return out;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup* group) {
  // Binding a name again replaces its earlier group; a null or foreign group is ignored.
  if (group && group->mixer_ == this) exposed_[std::move(parameter)] = group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  it->second->SetVolumeDecibels(decibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  decibels = it->second->volumeDecibels();
  return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
  std::vector<std::string> out;
  for (auto& [name, group] : exposed_) out.push_back(name);
  return out;
}

namespace {
using nlohmann::json;

void ReadGroup(AudioMixer& mixer, AudioMixerGroup* group, const json& j, int depth) {
  // The top group is depth 0, so 32 levels below it are accepted. The throw, like those from
  // missing or mistyped JSON values, is caught in FromJson, which drops the half-built mixer.
  if (depth > 32) throw std::invalid_argument("groups nested too deep");
  if (j.contains("volume")) group->SetVolumeDecibels(j.at("volume").get<float>());
  if (j.contains("exposed")) mixer.ExposeVolume(j.at("exposed").get<std::string>(), group);
  if (!j.contains("children")) return;
  for (const json& child : j.at("children")) {
    if (!child.is_object()) throw std::invalid_argument("a group is a JSON object");
    ReadGroup(mixer, mixer.AddGroup(child.at("name").get<std::string>(), group), child, depth + 1);
  }
}
}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const json& j, std::string name, std::string* error) {
  try {
    if (!j.is_object()) throw std::invalid_argument("a mixer is a JSON object");
    const json& master = j.at("master");
    if (!master.is_object()) throw std::invalid_argument("the top group is a JSON object");
    auto mixer = Create(j.value("name", std::move(name)), master.value("name", std::string("Master")));
    ReadGroup(*mixer, mixer->master(), master, 0);
    return mixer;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

std::shared_ptr<AudioMixer> AudioMixer::LoadResource(Resources& resources, std::string_view path) {
  auto text = resources.ReadFile(path, {".json"});
  if (!text) return nullptr;
  const size_t slash = path.rfind('/');
  const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // Preset for text that does not parse; FromJson overwrites it when the JSON is valid but does
  // not describe a mixer.
  std::string error = "not valid JSON";
  const json j = ParseJson(*text);
  auto mixer = j.is_discarded() ? nullptr : FromJson(j, name, &error);
  if (!mixer) Log::Error("audio mixer '" + std::string(path) + "' cannot be read: " + error);
  return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view path) {
  Resources* resources = Resources::current();
  if (!resources) return nullptr;
  // Mixers are live objects shared through the cache, not read-only assets.
  return std::const_pointer_cast<AudioMixer>(resources->Load<AudioMixer>(path));
}

std::vector<std::shared_ptr<AudioMixer>> AudioMixer::LoadAll(std::string_view folder) {
  namespace fs = std::filesystem;
  std::vector<std::shared_ptr<AudioMixer>> out;
  Resources* resources = Resources::current();
  if (!resources) return out;
  // The set drops names found under several roots and sorts the rest, so the result order does not
  // depend on directory order.
  std::set<std::string> names;
  for (const fs::path& root : resources->roots()) {
    std::error_code ec;
    // With the error code overload, a root lacking this folder gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(root / fs::path(folder), ec))
      if (entry.is_regular_file(ec) && entry.path().extension() == ".json") names.insert(entry.path().stem().string());
  }
  for (const std::string& name : names)
    if (auto mixer = Load(std::string(folder) + "/" + name)) out.push_back(std::move(mixer));
  return out;
}

}  // namespace engine
