#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace cardstead::sound_fades {

// Linear volume change over `seconds` of game or real time; at once for no time.
engine::Routine Fade(engine::Ref<engine::AudioSource> src, float from, float to, float seconds, bool realTime);
// The same at a rate in volume per second.
engine::Routine FadeAtRate(engine::Ref<engine::AudioSource> src, float from, float to, float rate, bool realTime);
// The clip ended or never started: neither playing nor standing past its start.
inline bool Idle(const engine::AudioSource& s) { return !s.isPlaying() && !(s.time() > 0); }

}  // namespace cardstead::sound_fades
