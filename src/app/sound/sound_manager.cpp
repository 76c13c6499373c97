/*
 * Sets up the audio sources and mixers, turns the player's options into levels, and loads and
 * plays effect clips. Init fills mixerData and the effect cache first; later calls find a group
 * there, point a source at it and play a cached clip. Effects are set by mixer group levels in
 * decibels, while music is switched on and off at its group and gets its slider level as the
 * volume of its source. A missing mixer, group, source or clip makes the calls here do nothing or
 * return an empty result.
 */
#include "app/sound/sound_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace cardstead {
namespace {

using engine::AudioSource;
using engine::Ref;

constexpr float kNoteRestartSeconds = 3.0f;

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

float Level(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Returns the kept clip or loads "folder/name" and keeps it. A value outside its enumeration has
// an empty name and gives null, as does a call without resources.
template <class E>
SoundManager::Clip LoadCached(std::map<E, SoundManager::Clip>& cache, E value, std::string_view folder,
                              std::string_view name) {
  if (auto it = cache.find(value); it != cache.end()) return it->second;
  engine::Resources* resources = engine::Resources::current();
  if (!resources || name.empty()) return nullptr;
  auto clip = resources->Load<engine::AudioClip>(std::string(folder) + "/" + std::string(name));
  // Only a clip that loaded is kept; a missing one is looked for again next time.
  if (clip) cache[value] = clip;
  return clip;
}

}  // namespace

void SoundManager::Init() {
  if (!engine::FindObjectOfType<engine::AudioListener>()) gameObject()->AddComponent<engine::AudioListener>();
  LoadMixers();
  // Loads the effects ahead of use. GetEffectClipLength looks only in this cache, so it depends on
  // the clip having been loaded before.
  for (int i = 0; i < kEffectCount; ++i) GetAudioClipEffect(static_cast<EFFECT>(i));
  auto makeSource = [this] {
    AudioSource* s = gameObject()->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    return Ref<AudioSource>(s);
  };
  bgmSource = makeSource();
  preListening = makeSource();
  shortBgmSource = makeSource();
  effectSource = makeSource();
  effectSourceLoop = makeSource();
  _isInit = true;
}

// Builds mixerData from the assets whose names are known. At this point all groups of one mixer
// start at one shared level; UserSoundSetting is what gives the effect groups their separate
// levels.
void SoundManager::LoadMixers() {
  for (const auto& asset : engine::AudioMixer::LoadAll("AudioMixer")) {
    const auto name = SoundEnumParse<AUDIO_MIXER>(asset->name(), kAudioMixerNames);
    if (!name) {
      engine::Log::Warning("sound: mixer '" + asset->name() + "' is not one of ours and is left alone");
      continue;
    }
    CAudioMixer mixer;
    mixer.mixerName = *name;
    mixer.audioMixer = asset;
    const float level = GetSoundVolume(*name == AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Effect);
    for (engine::AudioMixerGroup* group : asset->FindMatchingGroups("Master")) {
      const auto child = SoundEnumParse<AUDIO_MIXER_CHILD>(group->name(), kAudioMixerChildNames);
      if (!child) {
        engine::Log::Warning("sound: group '" + group->path() + "' of mixer '" + asset->name() + "' is ignored");
        continue;
      }
      CAudioMixerChild entry;
      entry.mixer = group;
      entry.SetVolume(level);
      // The entry has to be in the map before WriteLevel, which reads the volume from there and
      // not from the local copy.
      mixer.childMixers[*child] = entry;
      WriteLevel(mixer, *child);
    }
    mixerData[*name] = std::move(mixer);
  }
}

// Sends a stored level to the mixer asset. The parameter name is both names joined in upper case,
// so EFFECT with CardEffect writes EFFECTCARDEFFECT; the asset must expose exactly that name.
void SoundManager::WriteLevel(const CAudioMixer& mixer, AUDIO_MIXER_CHILD child) {
  auto it = mixer.childMixers.find(child);
  if (it == mixer.childMixers.end() || !mixer.audioMixer) return;
  const std::string parameter = Upper(MixerName(mixer.mixerName)) + Upper(MixerChildName(child));
  mixer.audioMixer->SetFloat(parameter, it->second.volume);
}

CAudioMixerChild* SoundManager::FindChild(AUDIO_MIXER mixer, AUDIO_MIXER_CHILD child) {
  auto m = mixerData.find(mixer);
  if (m == mixerData.end()) return nullptr;
  auto c = m->second.childMixers.find(child);
  return c == m->second.childMixers.end() ? nullptr : &c->second;
}

// ---- levels

float SoundManager::GetSoundVolume(bool isBgm, AUDIO_MIXER_CHILD type) const {
  // The result is a level of 0 to 1, not decibels. Effect sliders cover only the upper part of the
  // range: at 0.5 an InsertEffect gets 0.65 and a CardEffect 0.9. A slider at 0 still leaves 0.3
  // or 0.8, and only the switch gives 0, which marks a group as muted.
  const UserOptionData& o = Options();
  if (isBgm) return o.bgm ? Level(o.bgm_volume) : 0.0f;
  switch (type) {
    case AUDIO_MIXER_CHILD::InsertEffect:
      return o.effect ? 0.3f + 0.7f * Level(o.effect_volume) : 0.0f;
    case AUDIO_MIXER_CHILD::CardEffect:
      return o.effectCard ? 0.8f + 0.2f * Level(o.card_volume) : 0.0f;
    default:
      return o.effect ? 0.8f + 0.2f * Level(o.effect_volume) : 0.0f;
  }
}

// Applies the options to the mixers and has to be called again after they change. Music takes only
// its switch here; the slider reaches it through the source volume set inside SetVolume.
void SoundManager::UserSoundSetting() {
  SetVolume(AUDIO_MIXER::BGM, Options().bgm);
  for (auto child : {AUDIO_MIXER_CHILD::Effect, AUDIO_MIXER_CHILD::InsertEffect, AUDIO_MIXER_CHILD::CardEffect})
    SetVolume(AUDIO_MIXER::EFFECT, child, GetSoundVolume(false, child));
}

void SoundManager::SetVolume(AUDIO_MIXER mixer, bool isOn) {
  CAudioMixerChild* master = FindChild(mixer, AUDIO_MIXER_CHILD::Master);
  if (!master) return;
  master->SetVolume(isOn ? 1.0f : 0.0f);
  // FindChild has already found this mixer, so the index operator cannot add an empty one.
  WriteLevel(mixerData[mixer], AUDIO_MIXER_CHILD::Master);
  // The group now stands at 0 or -80 dB, so the slider level goes to the source. This overrides
  // the volume of any fade until its next step.
  if (mixer == AUDIO_MIXER::BGM && bgmSource) bgmSource->SetVolume(MusicLevel());
}

void SoundManager::SetVolume(AUDIO_MIXER mixer, AUDIO_MIXER_CHILD child, float volume) {
  CAudioMixerChild* group = FindChild(mixer, child);
  if (!group) return;
  group->SetVolume(volume);
  WriteLevel(mixerData[mixer], child);
}

// Returns the group's decibels, -80 to 0 once set, whereas SetBgmVolume takes a source volume. The
// two cannot be used to save and restore each other.
float SoundManager::GetCurrentBgmVolume() const {
  auto m = mixerData.find(AUDIO_MIXER::BGM);
  if (m == mixerData.end()) return engine::AudioLevel::MinDecibels;
  auto c = m->second.childMixers.find(AUDIO_MIXER_CHILD::Master);
  return c == m->second.childMixers.end() ? engine::AudioLevel::MinDecibels : c->second.volume;
}

void SoundManager::SetBgmVolume(float volume) {
  if (bgmSource) bgmSource->SetVolume(volume);
}

// ---- clips

SoundManager::Clip SoundManager::GetAudioClipBGM(BGM bgm) { return LoadCached(bgmData, bgm, "BGM", BgmName(bgm)); }

SoundManager::Clip SoundManager::GetAudioClipShortBGM(SHORTBGM bgm) {
  return LoadCached(shortBgmData, bgm, "SHORTBGM", ShortBgmName(bgm));
}

SoundManager::Clip SoundManager::GetAudioClipEffect(EFFECT effect) {
  return LoadCached(effectData, effect, "EFFECT", EffectName(effect));
}

float SoundManager::GetEffectClipLength(EFFECT effect) {
  auto it = effectData.find(effect);
  // LoadCached never keeps a null clip, so a found entry can be read directly. An effect not
  // loaded so far has length 0.
  return it == effectData.end() ? 0.0f : it->second->length();
}

// ---- effects

void SoundManager::PlayOneShot(EFFECT effectId, AUDIO_MIXER_CHILD child, float volume) {
  CAudioMixerChild* group = FindChild(AUDIO_MIXER::EFFECT, child);
  // A muted group is skipped before the clip is looked up, so nothing is loaded or played for it.
  if (!group || group->isMuete || !effectSource) return;
  // One source serves all effect groups, so its output is set anew before each shot.
  effectSource->SetOutputAudioMixerGroup(group->mixer);
  if (Clip clip = GetAudioClipEffect(effectId)) effectSource->PlayOneShot(clip, volume);
}

void SoundManager::PlayButtonClick() {
  if (!effectSource) return;
  // No mute test: a muted group stands at -80 dB anyway.
  if (CAudioMixerChild* group = FindChild(AUDIO_MIXER::EFFECT, AUDIO_MIXER_CHILD::Effect))
    effectSource->SetOutputAudioMixerGroup(group->mixer);
  if (Clip clip = GetAudioClipEffect(EFFECT::BUTTON_CLICK)) effectSource->PlayOneShot(clip, 1.0f);
}

// Walks up the eight notes and starts again at NOTE_1 after a gap of more than 3 seconds or after
// InitNoteClip has zeroed the time. Calls in quick succession give NOTE_1, NOTE_2 and so on to
// NOTE_8, where the index wraps from 7 to 0 and NOTE_1 follows. The step is taken even when the
// caller then plays nothing because the group is muted.
EFFECT SoundManager::GetNoteEffect() {
  const float now = engine::Time::time();
  EFFECT note;
  if (_noteTime == 0 || now - _noteTime > kNoteRestartSeconds) {
    note = EFFECT::NOTE_1;
    // NOTE_1 is being returned now, so the index already points at NOTE_2.
    _noteIndex = 1;
  } else {
    note = static_cast<EFFECT>(static_cast<int>(EFFECT::NOTE_1) + _noteIndex);
    _noteIndex = (_noteIndex + 1) % 8;
  }
  _noteTime = now;
  return note;
}

void SoundManager::PlayNoteSound(float volume) { PlayOneShot(GetNoteEffect(), AUDIO_MIXER_CHILD::CardEffect, volume); }

// Switching the source off and on cuts every one-shot still sounding.
void SoundManager::StopEffectSound(AUDIO_MIXER_CHILD) {
  if (!effectSource) return;
  effectSource->SetEnabled(false);
  effectSource->SetEnabled(true);
}

void SoundManager::PlayLoop(EFFECT effectId, AUDIO_MIXER_CHILD child, float) {
  CAudioMixerChild* group = FindChild(AUDIO_MIXER::EFFECT, child);
  // No mute test here: the loop runs on in a muted group and is heard once that group's level
  // rises. There is one loop source, so a new loop replaces the old one.
  if (!group || !effectSourceLoop) return;
  effectSourceLoop->SetOutputAudioMixerGroup(group->mixer);
  effectSourceLoop->SetClip(GetAudioClipEffect(effectId));
  effectSourceLoop->SetLoop(true);
  effectSourceLoop->Play();
}

void SoundManager::StopLoop() {
  if (effectSourceLoop) effectSourceLoop->Stop();
}

}  // namespace cardstead
