#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;
class Resources;

namespace AudioLevel {
inline constexpr float MinDecibels = -80;  // and below: silent
inline constexpr float MaxDecibels = 20;
// 10^(dB/20); 0 at MinDecibels or below.
float DecibelsToLinear(float decibels);
// 20·log10(linear), never below MinDecibels.
float LinearToDecibels(float linear);
}  // namespace AudioLevel

// One group of a mixer: a level in decibels that scales every source routed to it and every
// group below it.
class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  const std::vector<AudioMixerGroup*>& children() const { return children_; }
  // Names from the top group down, joined by '/': "Master/Effect".
  std::string path() const;

  float volumeDecibels() const { return decibels_; }
  // Clamped to MinDecibels..MaxDecibels.
  void SetVolumeDecibels(float decibels);
  // This group's own factor.
  float volume() const { return AudioLevel::DecibelsToLinear(decibels_); }
  // The factor a source routed here gets: this group's times all its parents'.
  float effectiveVolume() const;

 private:
  friend class AudioMixer;
  std::string name_;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  std::vector<AudioMixerGroup*> children_;
  float decibels_ = 0;
};

// A tree of groups under one top group ("Master"), with named float parameters exposed for
// game code, each bound to one group's level in decibels.
//
// A mixer resource "AudioMixer/<name>" is a JSON file:
//   {"master": {"name": "Master", "volume": 0, "exposed": "EFFECTMASTER",
//               "children": [{"name": "Effect", "exposed": "EFFECTEFFECT"}, ...]}}
// ("volume" in dB, default 0). There is one live mixer per path: every user shares its levels.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  // A mixer with only its top group.
  static std::shared_ptr<AudioMixer> Create(std::string name, std::string masterName = "Master");
  static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& j, std::string name, std::string* error = nullptr);
  static std::shared_ptr<AudioMixer> LoadResource(Resources& resources, std::string_view path);
  // The shared mixer at a resource path ("AudioMixer/EFFECT"); null when there is none.
  static std::shared_ptr<AudioMixer> Load(std::string_view path);
  // Every mixer in a resource folder, by name; a name in two roots is taken from the first.
  static std::vector<std::shared_ptr<AudioMixer>> LoadAll(std::string_view folder = "AudioMixer");

  const std::string& name() const { return name_; }
  AudioMixerGroup* master() const { return groups_.front().get(); }
  // Every group, top group first, each before its children.
  std::vector<AudioMixerGroup*> groups() const;
  AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
  // By name, or by a path from the top group ("Master/Effect").
  AudioMixerGroup* FindGroup(std::string_view nameOrPath) const;
  // The group at that path (or of that name) and every group below it, in tree order.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

  // Binds a parameter name to a group's level.
  void ExposeVolume(std::string parameter, AudioMixerGroup* group);
  // Sets the exposed level in dB; false for an unknown name.
  bool SetFloat(std::string_view parameter, float decibels);
  // false, leaving `decibels` alone, for an unknown name.
  bool GetFloat(std::string_view parameter, float& decibels) const;
  std::vector<std::string> exposedParameters() const;

 private:
  AudioMixer() = default;
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
};

}  // namespace engine
