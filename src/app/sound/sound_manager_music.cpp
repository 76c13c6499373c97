// Music: playlists, single tracks, jingles, silencing and the jukebox preview.
#include <algorithm>

#include "app/sound/sound_fades.h"
#include "app/sound/sound_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace cardstead {
namespace {

using engine::AudioSource;
using engine::NextFrame;
using engine::Ref;
using engine::Routine;
using sound_fades::Fade;
using sound_fades::FadeAtRate;
using sound_fades::Idle;

constexpr int kWatchFramesKept = 4;       // unchanged frames after which a kept track counts as over
// At 60 frames a second this is five seconds.
constexpr int kWatchFramesStalled = 300;  // unchanged frames after which a playing track counts as stuck

// A null clip never counts as contained, though a list may hold nulls for tracks that did not
// load.
bool Contains(const std::vector<SoundManager::Clip>& list, const SoundManager::Clip& clip) {
  return clip && std::find(list.begin(), list.end(), clip) != list.end();
}

}  // namespace

// ---- playlists

void SoundManager::PlayBgmLobbyList() {
  StartPlaylist(Options().GetLobbyBgm());
}

void SoundManager::PlayBgmIngameList(GAME_MODE) {
  StartPlaylist(Options().GetGameBgm());
}

void SoundManager::StartPlaylist(const std::vector<BGM>& tracks) {
  // Stops the old routine first, because two of them would both set the clip and volume of the one
  // music source.
  fadeChangeProc.Stop();
  std::vector<Clip> list;
  for (BGM bgm : tracks) list.push_back(GetAudioClipBGM(bgm));
  fadeChangeProc = StartRoutine(FadeChange(std::move(list), AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Master));
}

// Plays random tracks from the list until its routine is stopped. A playing track that is also in
// the list is left to finish, any other is faded out, and an empty list just stops the music.
Routine SoundManager::FadeChange(std::vector<Clip> list, AUDIO_MIXER mixer, AUDIO_MIXER_CHILD child) {
  AudioSource* bgm = bgmSource.get();
  if (!bgm) co_return;
  if (list.empty()) {
    if (bgm->isPlaying()) bgm->Stop();
    co_return;
  }
  CAudioMixerChild* group = FindChild(mixer, child);
  if (!group) co_return;
  // A looping track would never end, and the waits below depend on it ending.
  bgm->SetLoop(false);

  if (bgm->isPlaying() && Contains(list, bgm->clip())) {
    // The track belongs to the new list too: it plays on until it ends.
    const float noted = bgm->time();
    for (int same = 0;;) {
      co_await NextFrame();
      if (Idle(*bgm)) break;
      if (bgm->time() == noted) {
        // Breaks on the fifth frame in a row at the noted time, since the count must exceed 4.
        if (++same > kWatchFramesKept) break;
      } else {
        same = 0;
      }
    }
  } else if (bgm->isPlaying()) {
    // The music level doubles as the length in seconds, so a source at its level of 0.6 fades out
    // in 0.6 seconds, and with music off it is silent at once.
    co_await Fade(bgmSource, bgm->volume(), 0, MusicLevel(), false);
    bgm->Stop();
  }

  while (true) {
    // Each draw is independent, so the same track can come twice in a row. The index relies on
    // Range leaving out its upper bound.
    const Clip clip = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    bgm->SetOutputAudioMixerGroup(group->mixer);
    bgm->SetClip(clip);
    // Silenced before Play, so the new track is not heard at the old volume before its fade-in.
    bgm->SetVolume(0);
    bgm->Play();
    // Tells WaitFadeIn that this routine is writing the volume every frame.
    isFadeInProc = true;
    const float level = MusicLevel();
    // During a preview the track still starts but its target is 0. The target is chosen once, so a
    // preview that ends in the middle of this fade does not raise it; WaitFadeIn does that
    // afterwards.
    co_await Fade(bgmSource, 0, setPreBgmVolume ? 0.0f : level, level, false);
    isFadeInProc = false;
    // A track that did not start waits a frame, so a list of missing clips never spins in place.
    if (Idle(*bgm)) {
      co_await NextFrame();
      continue;
    }
    float noted = bgm->time();
    for (int same = 0;;) {
      co_await NextFrame();
      if (Idle(*bgm)) break;
      // Unlike the wait for a kept track, the noted time moves along here, so only 300 frames in a
      // row without progress end the track.
      if (bgm->time() != noted) {
        noted = bgm->time();
        same = 0;
      } else if (++same >= kWatchFramesStalled) {
        break;
      }
    }
  }
}

// ---- single tracks

void SoundManager::PlayBgm(BGM clipId, bool loop, AUDIO_MIXER mixer, AUDIO_MIXER_CHILD child) {
  const Clip clip = GetAudioClipBGM(clipId);
  if (!clip || !bgmSource) return;
  // Asking for the track that is already playing must not restart it.
  if (bgmSource->isPlaying() && bgmSource->clip() == clip) return;
  CAudioMixerChild* group = FindChild(mixer, child);
  if (!group) return;
  bgmSource->SetLoop(loop);
  // With nothing playing and no routine at work there is nothing to fade, so the track starts at
  // full music level.
  if (!fadeChangeProc.running() && !bgmSource->isPlaying()) {
    bgmSource->SetOutputAudioMixerGroup(group->mixer);
    bgmSource->SetClip(clip);
    bgmSource->SetVolume(MusicLevel());
    bgmSource->Play();
    return;
  }
  fadeChangeProc.Stop();
  fadeChangeProc = StartRoutine(CrossFade(clip, group->mixer));
}

// Runs on real time, so it also completes while game time stands still. One second out, then up at
// 1.5 a second: a level of 0.6 is reached in 0.4 seconds.
Routine SoundManager::CrossFade(Clip clip, engine::AudioMixerGroup* group) {
  AudioSource* bgm = bgmSource.get();
  if (!bgm) co_return;
  co_await Fade(bgmSource, bgm->volume(), 0, 1.0f, true);
  bgm->Stop();
  bgm->SetOutputAudioMixerGroup(group);
  bgm->SetClip(clip);
  bgm->Play();
  co_await FadeAtRate(bgmSource, 0, MusicLevel(), 1.5f, true);
}

void SoundManager::PlayBgm() {
  playBgmProc.Stop();
  playBgmProc = StartRoutine(AllTracks());
}

// Plays all tracks in order from a random one, going from 27 back to 0, until StopBgm or another
// PlayBgm stops it.
Routine SoundManager::AllTracks() {
  CAudioMixerChild* group = FindChild(AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Master);
  AudioSource* bgm = bgmSource.get();
  if (!group || !bgm) co_return;
  int next = engine::Random::Range(0, kBgmCount);
  while (true) {
    // A source that is not playing but stands past 0.01 seconds is left as it is.
    if (!bgm->isPlaying() && !(bgm->time() > 0.01f)) {
      // One round over the tracks at most; with none startable it tries again next frame.
      for (int tried = 0; tried < kBgmCount; ++tried) {
        const Clip clip = GetAudioClipBGM(static_cast<BGM>(next));
        // Advanced before the clip is tested, so a missing track is passed over and not tried
        // again in this round.
        next = (next + 1) % kBgmCount;
        if (!clip) continue;
        bgm->SetOutputAudioMixerGroup(group->mixer);
        bgm->SetClip(clip);
        bgm->SetVolume(MusicLevel());
        bgm->Play();
        break;
      }
    }
    co_await NextFrame();
  }
}

void SoundManager::StopBgm(bool isLerp) {
  // Must come before the source stops, or the routine would see an idle source and start the next
  // track.
  playBgmProc.Stop();
  if (!bgmSource) return;
  if (!isLerp) {
    bgmSource->Stop();
    return;
  }
  _stopBgmProc.Stop();
  _stopBgmProc = StartRoutine(StopBgmRoutine());
}

Routine SoundManager::StopBgmRoutine() {
  // A volume of 0.6 is gone in 0.2 seconds.
  co_await FadeAtRate(bgmSource, bgmSource->volume(), 0, 3.0f, false);
  if (AudioSource* bgm = bgmSource.get()) bgm->Stop();
}

// ---- jingles

void SoundManager::PlayShortBgm(SHORTBGM bgm, bool loop, bool isFadeIn, std::function<void()> OnComplete) {
  playShortBgmProc.Stop();
  // A music fade-in left by the previous jingle would fight this one's fade-out.
  restartBgmProc.Stop();
  shortBgmSet = true;
  playShortBgmProc = StartRoutine(PlayShortBgmRoutine(bgm, loop, isFadeIn, std::move(OnComplete)));
}

// Fades the music to 0 without stopping it, plays the jingle, then brings the music back. A
// looping jingle ends the routine early and leaves the music silent until StopShortBgm. OnComplete
// runs only when a jingle that does not loop has played out, not when its routine is stopped.
Routine SoundManager::PlayShortBgmRoutine(SHORTBGM bgm, bool loop, bool isFadeIn, std::function<void()> OnComplete) {
  AudioSource* music = bgmSource.get();
  AudioSource* jingle = shortBgmSource.get();
  if (!music || !jingle) co_return;
  if (music->isPlaying()) co_await Fade(bgmSource, music->volume(), 0, 1.0f, true);
  if (CAudioMixerChild* group = FindChild(AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Master))
    jingle->SetOutputAudioMixerGroup(group->mixer);
  jingle->SetVolume(0);
  jingle->SetClip(GetAudioClipShortBGM(bgm));
  jingle->SetLoop(loop);
  jingle->Play();
  const float target = MusicLevel();
  if (isFadeIn) co_await Fade(shortBgmSource, 0, target, 0.5f, true);
  jingle->SetVolume(target);
  if (loop) co_return;  // plays until StopShortBgm
  while (jingle->isPlaying() || jingle->time() != 0) co_await NextFrame();
  shortBgmSet = false;
  jingle->SetVolume(0);
  restartBgmProc = StartRoutine(ReStartBgm(false));
  // Comes last, so a callback that starts another jingle finds the flag cleared and can stop the
  // music's fade-in just begun.
  if (OnComplete) OnComplete();
}

void SoundManager::StopShortBgm() {
  // Copied before the flag is cleared, since it decides whether there is a jingle to fade out.
  // Without one, only the music is faded up.
  const bool wasSet = shortBgmSet;
  if (wasSet) playShortBgmProc.Stop();
  restartBgmProc.Stop();
  restartBgmProc = StartRoutine(ReStartBgm(wasSet));
  shortBgmSet = false;
}

Routine SoundManager::ReStartBgm(bool isStopShortBgm) {
  if (isStopShortBgm && shortBgmSource) {
    co_await Fade(shortBgmSource, shortBgmSource->volume(), 0, 1.0f, true);
    if (AudioSource* jingle = shortBgmSource.get()) jingle->Stop();
  }
  // Fade sets its start value at once, so the music begins from 0 whatever its volume was.
  co_await Fade(bgmSource, 0, MusicLevel(), 0.5f, true);
}

// ---- silencing

void SoundManager::MuteBgmnShortbgm(float recoveryTime) {
  // A second call during a silence is ignored; it would note half-faded volumes and later restore
  // those.
  if (muteBgmnShortbgmProc.running()) return;
  muteBgmnShortbgmProc = StartRoutine(MuteRoutine(recoveryTime));
}

Routine SoundManager::MuteRoutine(float recoveryTime) {
  AudioSource* music = bgmSource.get();
  AudioSource* jingle = shortBgmSource.get();
  if (!music || !jingle) co_return;
  const float musicVolume = music->volume();
  const float jingleVolume = jingle->volume();
  // Capturing by reference works across the waits because the noted volumes live in the routine's
  // own frame.
  auto both = [&](float f) {
    if (AudioSource* m = bgmSource.get()) m->SetVolume(musicVolume * f);
    if (AudioSource* j = shortBgmSource.get()) j->SetVolume(jingleVolume * f);
  };
  for (float t = 0; t < 1.0f;) {
    co_await NextFrame();
    t += engine::Time::unscaledDeltaTime();
    both(1.0f - std::min(t, 1.0f));
  }
  co_await engine::RealSeconds(recoveryTime);
  for (float t = 0; t < 1.0f;) {
    co_await NextFrame();
    t += engine::Time::unscaledDeltaTime();
    both(std::min(t, 1.0f));
  }
  both(1.0f);
}

// ---- preview

void SoundManager::PlayPreListening(BGM bgm) {
  // Only the first preview silences the music; choosing another track while the flag is set just
  // swaps the clip.
  if (!setPreBgmVolume) {
    _waitFadeInProc.Stop();
    setPreBgmVolume = true;
    _faceBgmPreListening.Stop();
    preBgmVolume = MusicLevel();
    _faceBgmPreListening = StartRoutine(FadeAtRate(bgmSource, preBgmVolume, 0, 10.0f, false));
  }
  if (!preListening) return;
  if (CAudioMixerChild* group = FindChild(AUDIO_MIXER::PRELISTENING, AUDIO_MIXER_CHILD::Master))
    preListening->SetOutputAudioMixerGroup(group->mixer);
  preListening->SetClip(GetAudioClipBGM(bgm));
  preListening->SetLoop(false);
  preListening->Play();
}

void SoundManager::StopPreListening() {
  // The flag makes a repeated stop harmless: the music is brought back once for each silencing.
  if (setPreBgmVolume) {
    setPreBgmVolume = false;
    _faceBgmPreListening.Stop();
    _waitFadeInProc.Stop();
    _waitFadeInProc = StartRoutine(WaitFadeIn());
  }
  if (preListening) preListening->Stop();
}

// Waits for a playlist fade-in to finish first, because both would write the same volume each
// frame. Then the music rises from 0 at 10 a second, reaching 0.6 in 0.06 seconds.
Routine SoundManager::WaitFadeIn() {
  while (isFadeInProc) co_await NextFrame();
  co_await FadeAtRate(bgmSource, 0, MusicLevel(), 10.0f, false);
}

bool SoundManager::IsPreListening() const { return preListening && preListening->isPlaying(); }

}  // namespace cardstead
