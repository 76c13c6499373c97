/*
 * Moves a source's volume in a straight line, one step a frame, as routines that others await or
 * start. The source is looked up again after each wait, so one destroyed during the fade just ends
 * it.
 */
#include "app/sound/sound_fades.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace cardstead::sound_fades {
namespace {

using engine::AudioSource;
using engine::NextFrame;
using engine::Ref;
using engine::Routine;

float Dt(bool realTime) { return realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }

}  // namespace

Routine Fade(Ref<AudioSource> src, float from, float to, float seconds, bool realTime) {
  if (seconds > 0) {
    if (AudioSource* s = src.get()) s->SetVolume(from);
    for (float t = 0; t < seconds;) {
      co_await NextFrame();
      t += Dt(realTime);
      AudioSource* s = src.get();
      if (!s) co_return;
      s->SetVolume(from + (to - from) * std::min(t / seconds, 1.0f));
    }
  }
  // Sets the exact end value, and is the whole fade when seconds is zero or less.
  if (AudioSource* s = src.get()) s->SetVolume(to);
}

Routine FadeAtRate(Ref<AudioSource> src, float from, float to, float rate, bool realTime) {
  // The rate must be above zero. From 0.5 to 0 at 10 takes 0.05 seconds.
  co_await Fade(src, from, to, std::abs(to - from) / rate, realTime);
}

}  // namespace cardstead::sound_fades
