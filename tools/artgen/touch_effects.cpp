// The table designs' touch particles: one object template per design under TableTouchEff/, a
// short burst where a finger lands. They draw over every screen (their own panel, far in front)
// and run on unscaled time, so a touch shows while a deal is paused.
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "families.hpp"

namespace artgen {

namespace {

using json = nlohmann::ordered_json;

struct TouchLook {
  const char* name;
  const char* texture;
  const char* color;
  const char* colorMax;
  const char* fadeTo;  // the colour the particles end in, alpha 0
  int count;
  double lifeMin, lifeMax, speedMin, speedMax, sizeMin, sizeMax;
  double gravity;  // negative falls, positive rises
  bool additive;
};

// "TouchEffect" is also what a design without its own row plays.
const TouchLook kLooks[] = {
    {"TouchEffect", "Effects/Spark", "#fff4c4", "#ffffff", "#ffe08000", 12, 0.3, 0.5, 110, 220, 14, 24, 0, true},
    {"TouchEffect_Bubble", "Effects/Glow", "#bfe6ff", "#ffffff", "#8fd0ff00", 7, 0.45, 0.7, 40, 90, 16, 30, 160, false},
    {"TouchEffect_Ember", "Effects/Flare", "#ffb36b", "#ffe27a", "#ff5a3c00", 9, 0.35, 0.6, 70, 150, 14, 26, -220, true},
};

json particle(const TouchLook& l) {
  return {{"type", "ParticleSystem"},
          {"loop", false},
          {"playOnAwake", false},
          {"useUnscaledTime", true},
          {"rateOverTime", 0},
          {"duration", l.lifeMax},
          {"startLifetime", {l.lifeMin, l.lifeMax}},
          {"startSpeed", {l.speedMin, l.speedMax}},
          {"startSize", {l.sizeMin, l.sizeMax}},
          {"shapeRadius", 6},
          {"spread", 360},
          {"bursts", json::array({json::array({0, l.count})})},
          {"maxParticles", l.count},
          {"gravity", {0, l.gravity}},
          {"startColor", l.color},
          {"startColorMax", l.colorMax},
          {"colorOverLifetime", json::array({json::array({0, "#ffffffff"}), json::array({1, l.fadeTo})})},
          {"additive", l.additive},
          {"texture", l.texture}};
}

}  // namespace

const std::vector<std::string>& touchEffectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const TouchLook& l : kLooks) out.emplace_back(l.name);
    return out;
  }();
  return names;
}

void writeTouchEffects(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "TableTouchEff");
  for (const TouchLook& l : kLooks) {
    const json fx = {{"name", "fx"},
                     {"layer", "UI"},
                     {"components", json::array({particle(l), {{"type", "UIWidgetParticle"}, {"depth", 0}}})}};
    const json effect = {{"name", l.name},
                         {"layer", "UI"},
                         {"components", json::array({{{"type", "UIPanel"}, {"depth", 30000}}})},
                         {"children", json::array({fx})}};
    const std::filesystem::path file = root / "TableTouchEff" / (std::string(l.name) + ".json");
    std::ofstream out(file, std::ios::binary);
    out << effect.dump(1) << '\n';
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace artgen
