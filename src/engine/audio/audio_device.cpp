/*
 * Plays decoded chunks on SDL_mixer channels and hands out voices that refer to a playback, not
 * just a channel. One shared state records the token that owns each channel. Start claims a
 * channel and writes a new token there; volume, pause, halt and sounding calls first check that
 * the voice's token still matches, so a voice whose channel was reused does nothing. The device
 * must be open before Start yields a voice.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

struct DeviceState {
  bool open = false;
  bool autoTried = false;
  uint64_t generation = 0;
  // Starts at 1 because 0 marks a free channel, and is not reset by Close, so a voice from an
  // earlier device cannot match a new playback.
  uint64_t nextToken = 1;
  std::vector<uint64_t> owners;  // per channel: the token of its playback, 0 when free
};
DeviceState& State() {
  static DeviceState state;
  return state;
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool Owns(const Voice& v) {
  auto& s = State();
  return s.open && v.channel >= 0 && v.channel < static_cast<int>(s.owners.size()) &&
         s.owners[static_cast<size_t>(v.channel)] == v.token;
}

int FreeChannel() {
  auto& s = State();
  // A channel whose sound has ended keeps its old token, so Mix_Playing decides whether it can be
  // reused. Paused channels count as playing and are left alone.
  for (size_t ch = 0; ch < s.owners.size(); ++ch)
    if (s.owners[ch] == 0 || !Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  if (s.owners.size() >= kMostChannels) return -1;
  const size_t first = s.owners.size();
  // Doubles the pool, 32 to 64 to 128 to 256, and sizes the table by what SDL_mixer really
  // allocated; the first new index is the free channel.
  s.owners.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))), 0);
  return s.owners.size() > first ? static_cast<int>(first) : -1;
}
}  // namespace

bool AudioDevice::Open(const char* driver) {
  auto& s = State();
  if (s.open) return true;
  if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio off: ") + SDL_GetError());
    return false;
  }
  // A missing Ogg decoder only warns, since WAV sounds can still play.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning(std::string("no Ogg Vorbis decoder: ") + Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("audio off: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  s.owners.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  s.open = true;
  ++s.generation;
  return true;
}

void AudioDevice::Close() {
  auto& s = State();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
  s.owners.clear();
}

bool AudioDevice::isOpen() { return State().open; }

bool AudioDevice::EnsureOpen() {
  auto& s = State();
  if (s.open || s.autoTried) return s.open;
  // Tested before autoTried is set, so a headless refusal does not use up the single automatic
  // attempt.
  if (Application::isHeadless()) return false;
  s.autoTried = true;
  return Open();
}

uint64_t AudioDevice::generation() { return State().generation; }

Voice AudioDevice::Start(Mix_Chunk* chunk, bool loop, float volume) {
  auto& s = State();
  if (!s.open || !chunk) return {};
  const int channel = FreeChannel();
  if (channel < 0) return {};
  Mix_Volume(channel, MixVolume(volume));
  // The token is stored only after playback starts, so a failure leaves the ownership table
  // unchanged.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
  const Voice v{channel, s.nextToken++};
  s.owners[static_cast<size_t>(channel)] = v.token;
  return v;
}

void AudioDevice::SetVolume(const Voice& voice, float volume) {
  if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

void AudioDevice::SetPaused(const Voice& voice, bool paused) {
  if (!Owns(voice)) return;
  if (paused)
    Mix_Pause(voice.channel);
  else
    Mix_Resume(voice.channel);
}

void AudioDevice::Halt(Voice& voice) {
  if (Owns(voice)) {
    Mix_HaltChannel(voice.channel);
    State().owners[static_cast<size_t>(voice.channel)] = 0;
  }
  // Cleared even when the voice was stale, so the caller never keeps a dead handle.
  voice = {};
}

bool AudioDevice::Sounding(const Voice& voice) { return Owns(voice) && Mix_Playing(voice.channel); }

int AudioDevice::soundingCount() {
  auto& s = State();
  if (!s.open) return 0;
  int n = 0;
  for (size_t ch = 0; ch < s.owners.size(); ++ch)
    if (s.owners[ch] != 0 && Mix_Playing(static_cast<int>(ch))) ++n;
  return n;
}

}  // namespace engine
