#pragma once
#include <cstdint>

namespace engine {

// The clocks of one running engine.
struct TimeState {
  float deltaTime = 0;          // scaled
  float unscaledDeltaTime = 0;
  float smoothDeltaTime = 0;    // scaled, smoothed over recent frames
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  int64_t frameCount = 0;
  int targetFrameRate = -1;     // -1: as fast as the display allows
  // While nothing but looping idle motion has run for a while (no input, no tween, no one-shot
  // clip), a window steps at this rate instead; 0: always at the target rate.
  int calmFrameRate = 0;
  int64_t lastBusyFrame = 0;    // the last frame something other than idle motion ran

  // Moves the clocks on by one frame of `unscaled` seconds, `real` seconds of wall time.
  void Advance(float unscaled, double real);
};

// Read access to the clocks of the running engine, in the names game code expects.
class Time {
 public:
  static float deltaTime() { return state().deltaTime; }
  static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
  static float smoothDeltaTime() { return state().smoothDeltaTime; }
  static float time() { return static_cast<float>(state().time); }
  static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
  static double timeAsDouble() { return state().time; }
  static double unscaledTimeAsDouble() { return state().unscaledTime; }
  static float realtimeSinceStartup() { return static_cast<float>(state().realtimeSinceStartup); }
  static double realtimeAsDouble() { return state().realtimeSinceStartup; }
  static float timeScale() { return state().timeScale; }
  static void SetTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
  static int64_t frameCount() { return state().frameCount; }
  static int targetFrameRate() { return state().targetFrameRate; }
  static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
  static int calmFrameRate() { return state().calmFrameRate; }
  static void SetCalmFrameRate(int fps) { state().calmFrameRate = fps < 0 ? 0 : fps; }
  // Something ran that must move at the full rate (input, a one-shot clip or tween).
  static void MarkBusy() { state().lastBusyFrame = state().frameCount; }

  static void Bind(TimeState* state) { bound_ = state; }
  static TimeState& state();

 private:
  static inline TimeState* bound_ = nullptr;
};

}  // namespace engine
