/*
 * Ages, moves, emits and draws the particles of an effect. Update hands the frame's time to Step,
 * which moves the living, removes the dead and then walks the emission cycle; EmitOverCycle turns
 * rate and bursts into a count, and Emit gives birth to that many. Two flags carry the state:
 * emitting_ lets new particles be born, while playing_ keeps Step running until the last one has
 * died. AppendGeometry reads the same particles and changes nothing. The JSON readers and the
 * registration at the end fill the settings.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/json_util.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// A huge frame must not spin through thousands of cycles.
constexpr int kMaxCyclesPerStep = 64;
// Floor for the cycle length: with a duration of 0 std::fmod would give NaN, and cycleTime_ would
// stay NaN from then on.
constexpr float kMinCycle = 0.01f;

Vector2 Direction(float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  return {std::cos(rad), std::sin(rad)};
}

// Effects draw from a source of their own, so what is shown never shifts the game's seeded draws.
RandomSource& EffectRandom() {
  static RandomSource source(0x5eed);
  return source;
}
}  // namespace

// A fixed value takes no draw, so turning a setting from a number into a range shifts the later
// picks of the other systems too.
float ParticleRange::Pick() const { return min == max ? min : EffectRandom().Range(min, max); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  // A pooled effect comes back fresh when its object is shown again.
  particles_.clear();
  // Both flags have to fall, or PlaySelf would return early at the next enable and the cycle would
  // not start over.
  playing_ = emitting_ = false;
}

void ParticleSystem::Update() { Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren || !gameObject()) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::PlaySelf() {
  // Playing an emitting system again does not restart its cycle. One that was stopped but still
  // has living particles begins a new cycle and keeps them.
  if (playing_ && emitting_) return;
  playing_ = emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  for (ParticleSystem* p : Targets(withChildren)) {
    p->emitting_ = false;
    if (clear) p->particles_.clear();
    // Survivors keep the system playing, since Step must go on ageing them; with none left the
    // effect is over at once.
    p->playing_ = !p->particles_.empty();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren)) {
    p->particles_.clear();
    if (!p->emitting_) p->playing_ = false;
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (!playing_) PlaySelf();
  constexpr float kSlice = 1.0f / 30;
  // Slices let particles born within the span also move and die within it: 0.05 seconds run as one
  // step of 0.033 and one of 0.017.
  for (float left = seconds; left > 0; left -= kSlice) Step(std::min(left, kSlice));
}

void ParticleSystem::Step(float dt) {
  if (!playing_ || dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so a resting particle under gravity -10 already moves by
    // -0.1 in a first step of 0.1 seconds.
    p.velocity += Vector3(gravity * dt);
    p.position += p.velocity * dt;
  }
  // The dead leave before emission, which frees their places under maxParticles for this step's
  // births. Newborns are first moved in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    const float cycle = std::max(duration, kMinCycle);
    const float from = cycleTime_, to = from + dt;
    if (to < cycle) {
      EmitOverCycle(from, to);
      cycleTime_ = to;
    } else if (!loop) {
      EmitOverCycle(from, cycle);
      cycleTime_ = cycle;
      emitting_ = false;
    } else {
      // With duration 5, cycleTime_ 4.9 and dt 0.3 this emits over [4.9, 5), then below over [0,
      // 0.2), and cycleTime_ becomes 0.2.
      EmitOverCycle(from, cycle);
      float rest = to - cycle;
      for (int i = 0; rest >= cycle && i < kMaxCyclesPerStep; ++i) {
        EmitOverCycle(0, cycle);
        rest -= cycle;
      }
      // Whole cycles left over when the cap ended the loop are dropped here, along with their
      // particles.
      rest = std::fmod(rest, cycle);
      EmitOverCycle(0, rest);
      cycleTime_ = rest;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitOverCycle(float from, float to) {
  if (!emissionEnabled || to <= from) return;
  // Fractions are carried over: at 10 per second, steps of 0.016 seconds add 0.16 each, so the
  // seventh reaches 1.12, gives one particle and keeps 0.12.
  rateCarry_ += std::max(rateOverTime, 0.0f) * (to - from);
  const int byRate = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(byRate);
  int count = byRate;
  // The window is half open, so a burst on the border of two steps fires once, and one set at the
  // cycle's full length does not fire.
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) count += std::max(b.count, 0);
  Emit(count);
}

void ParticleSystem::Emit(int count) {
  // Goes negative when maxParticles is set below the living count; the loop then does not run.
  count = std::min(count, maxParticles - particleCount());
  const bool world = simulationSpace == ParticleSpace::World;
  // World particles no longer follow the object, so its rotation enters their direction once, at
  // birth. Local ones are turned by TransformPoint whenever they are read.
  const float turn = world ? transform().eulerAngles().z : 0.0f;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.lifetime = startLifetime.Pick();
    const float speed = startSpeed.Pick();
    p.size = startSize.Pick();
    p.color = startColorMax ? LerpUnclamped(startColor, *startColorMax, EffectRandom().Value()) : startColor;
    const Vector2 dir = Direction(emitAngle + turn + EffectRandom().Range(-spread * 0.5f, spread * 0.5f));
    // The square root spreads births evenly over the disc: a quarter of its area lies within half
    // the radius, and sqrt(0.25) is 0.5. Without it they would crowd the centre.
    const Vector2 at = Direction(EffectRandom().Range(0.0f, 360.0f)) * (shapeRadius * std::sqrt(EffectRandom().Value()));
    p.position = world ? transform().TransformPoint(Vector3(at)) : Vector3(at);
    p.velocity = Vector3(dir * speed);
    if (p.lifetime > 0) particles_.push_back(p);
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (colorOverLifetime.empty()) return p.color;
  const float t = p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 1.0f;
  // Keys must be in order of time, as the first one not before t ends the search. With keys at 0.2
  // and 0.6, t 0.3 blends a quarter of the way; past the last key its colour holds.
  const auto& keys = colorOverLifetime;
  Color over = keys.back().color;
  if (t <= keys.front().time) {
    over = keys.front().color;
  } else {
    for (size_t i = 1; i < keys.size(); ++i) {
      if (t > keys[i].time) continue;
      const float span = keys[i].time - keys[i - 1].time;
      over = LerpUnclamped(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].time) / span : 1.0f);
      break;
    }
  }
  return p.color * over;
}

Vector3 ParticleSystem::WorldPositionOf(const Particle& p) const {
  return simulationSpace == ParticleSpace::World ? p.position : transform().TransformPoint(p.position);
}

float ParticleSystem::ScaleOfSpace() const {
  return simulationSpace == ParticleSpace::World ? 1.0f : std::fabs(transform().lossyScale().x);
}

void ParticleSystem::AppendGeometry(DrawList& list, const std::function<Vector2(Vector3)>& worldToScreen,
                                    float pixelsPerUnit, const Texture* texture, int64_t sortKey) const {
  if (!texture) texture = texture_.get();
  const float scale = ScaleOfSpace() * pixelsPerUnit;
  for (const Particle& p : particles_) {
    const Vector2 c = worldToScreen(WorldPositionOf(p));
    // Half the side: size 0.5 at scale 2 and 100 pixels per unit gives 50, a quad 100 pixels wide.
    const float h = p.size * scale * 0.5f;
    const Color color = ColorOf(p);
    const Vertex quad[4] = {{c.x - h, c.y - h, 0, 0, color},
                            {c.x + h, c.y - h, 1, 0, color},
                            {c.x + h, c.y + h, 1, 1, color},
                            {c.x - h, c.y + h, 0, 1, color}};
    list.AddQuad(texture, quad, sortKey, additive ? BlendMode::Additive : BlendMode::Alpha);
  }
}

void from_json(const nlohmann::json& j, ParticleRange& r) {
  if (j.is_array() && j.size() == 2) {
    r = {j[0].get<float>(), j[1].get<float>()};
  } else {
    r = ParticleRange(j.get<float>());
  }
}

void from_json(const nlohmann::json& j, ParticleBurst& b) {
  if (j.is_array()) {
    b = {j.at(0).get<float>(), IntegerOf<int>(j.at(1)).value_or(0)};
  } else {
    b = {j.value("time", 0.0f), j.contains("count") ? IntegerOf<int>(j["count"]).value_or(0) : 0};
  }
}

void from_json(const nlohmann::json& j, ParticleColorKey& k) {
  if (j.is_array()) {
    k = {j.at(0).get<float>(), j.at(1).get<Color>()};
  } else {
    k = {j.value("time", 0.0f), j.at("color").get<Color>()};
  }
}

void from_json(const nlohmann::json& j, ParticleSpace& s) {
  const std::string name = j.get<std::string>();
  if (name == "World") {
    s = ParticleSpace::World;
  } else if (name == "Local") {
    s = ParticleSpace::Local;
  } else {
    throw std::invalid_argument("unknown simulation space '" + name + "'");
  }
}

CARDSTEAD_REGISTER(Register<ParticleSystem>("ParticleSystem")
                       .Field("duration", &ParticleSystem::duration)
                       .Field("loop", &ParticleSystem::loop)
                       .Field("playOnAwake", &ParticleSystem::playOnAwake)
                       .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
                       .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
                       .Field("startLifetime", &ParticleSystem::startLifetime)
                       .Field("startSpeed", &ParticleSystem::startSpeed)
                       .Field("startSize", &ParticleSystem::startSize)
                       .Field("startColor", &ParticleSystem::startColor)
                       .Field("startColorMax",
                              [](ParticleSystem& p, const nlohmann::json& j) {
                                if (j.is_null()) {
                                  p.startColorMax.reset();
                                } else {
                                  p.startColorMax = j.get<Color>();
                                }
                              })
                       .Field("gravity", &ParticleSystem::gravity)
                       .Field("rateOverTime", &ParticleSystem::rateOverTime)
                       .Field("bursts", &ParticleSystem::bursts)
                       .Field("maxParticles", &ParticleSystem::maxParticles)
                       .Field("shapeRadius", &ParticleSystem::shapeRadius)
                       .Field("emitAngle", &ParticleSystem::emitAngle)
                       .Field("spread", &ParticleSystem::spread)
                       .Field("simulationSpace", &ParticleSystem::simulationSpace)
                       .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
                       .Field("sortingOrder", &ParticleSystem::sortingOrder)
                       .Field("additive", &ParticleSystem::additive)
                       .Field("texture", [](ParticleSystem& p, const nlohmann::json& j) {
                         // Without current resources, or for a value that is no string, the
                         // texture set before stays.
                         if (auto* res = Resources::current(); res && j.is_string())
                           p.SetTexture(res->Load<Texture>(j.get<std::string>()));
                       }));

}  // namespace engine
