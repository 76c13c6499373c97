#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Texture;

// A value drawn uniformly between min and max for each particle. JSON: a number or [min, max].
struct ParticleRange {
  float min = 0, max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float v) : min(v), max(v) {}
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

// `count` particles at once when the cycle reaches `time`. JSON: {"time", "count"} or [time, count].
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// One stop of the colour over a particle's life, `time` in 0..1. JSON: {"time", "color"} or [time, colour].
struct ParticleColorKey {
  float time = 0;
  Color color;
};

enum class ParticleSpace { Local, World };

// A simple emitter of flat or textured square particles. The settings are read when a particle
// is born (start values) or each frame (gravity, colour over life). Random picks use the shared
// random source, so a seeded test is repeatable.
//
// Playing runs emission cycles of `duration`, looping or once; stopping ends emission and lets
// the living particles finish. isPlaying holds until the last particle of a finished or stopped
// system has died (or is cleared), so a watcher of isPlaying learns when the effect is over.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float size = 1;
    Color color;  // start colour
    float age = 0;
    float lifetime = 1;
  };

  // Settings.
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  bool emissionEnabled = true;
  bool useUnscaledTime = false;
  ParticleRange startLifetime{5};
  ParticleRange startSpeed{5};
  ParticleRange startSize{1};
  Color startColor = Color::white();
  // When set, each particle's start colour is drawn between startColor and this one.
  std::optional<Color> startColorMax;
  Vector2 gravity;          // units per second squared, in the simulation space
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  float shapeRadius = 0;    // particles start within this circle around the object
  float emitAngle = 90;     // degrees, 90 is up
  float spread = 360;       // degrees across which directions fan out around emitAngle
  ParticleSpace simulationSpace = ParticleSpace::Local;
  // Multiplies the start colour over each particle's life; none keeps it.
  std::vector<ParticleColorKey> colorOverLifetime;
  int sortingOrder = 0;
  // Light added to what lies below (sparks, glows) rather than painted over it.
  bool additive = false;

  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  const Texture* texture() const { return texture_.get(); }

  // withChildren includes every particle system below this object, inactive ones too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Advances by `seconds` at once, as if that much time had passed while playing.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return cycleTime_; }

  // Colour of a particle now: start colour times the colour over its life.
  Color ColorOf(const Particle& p) const;
  Vector3 WorldPositionOf(const Particle& p) const;

  // One quad per particle, centred on its screen position, `size` world units wide. Draws with
  // `texture` when given, else the system's own, else flat colour; additive when the system asks.
  void AppendGeometry(DrawList& list, const std::function<Vector2(Vector3)>& worldToScreen, float pixelsPerUnit,
                      const Texture* texture = nullptr, int64_t sortKey = SortBand::World) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<ParticleSystem*> Targets(bool withChildren);
  void PlaySelf();
  void Step(float dt);
  void EmitOverCycle(float from, float to);
  void Emit(int count);
  float ScaleOfSpace() const;

  std::vector<Particle> particles_;
  std::shared_ptr<const Texture> texture_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
};

void from_json(const nlohmann::json& j, ParticleRange& r);
void from_json(const nlohmann::json& j, ParticleBurst& b);
void from_json(const nlohmann::json& j, ParticleColorKey& k);
void from_json(const nlohmann::json& j, ParticleSpace& s);

}  // namespace engine
