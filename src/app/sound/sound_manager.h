#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/sound/audio_mixer_data.h"
#include "app/sound/sound_enums.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/routine.h"
#include "foundation/singleton.h"
#include "foundation/user_system_data.h"

namespace cardstead {

// Every sound of the game: music playlists, jingles, effects, the card-move notes, silencing and
// the jukebox preview, with the player's sound options turned into mixer levels.
class SoundManager : public ComponentSingleton<SoundManager> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // The player's sound options and playlists, owned by the hub, which hands them over at its
  // start and takes them back when it goes; without them a new player's options apply.
  static void UseOptions(UserOptionData* options) { playerOptions = options; }

  // Effects.
  void PlayOneShot(EFFECT effectId, AUDIO_MIXER_CHILD child, float volume = 1.0f);
  void PlayButtonClick();
  void PlayNoteSound(float volume = 1.0f);
  void InitNoteClip() { _noteTime = 0; }
  void StopEffectSound(AUDIO_MIXER_CHILD child = AUDIO_MIXER_CHILD::Effect);
  void PlayLoop(EFFECT effectId, AUDIO_MIXER_CHILD child, float volume = 1.0f);
  void StopLoop();
  // The note the cycle plays next, advancing it.
  EFFECT GetNoteEffect();
  Clip GetNoteClip() { return GetAudioClipEffect(GetNoteEffect()); }

  // Music.
  void PlayBgmLobbyList();
  void PlayBgmIngameList(GAME_MODE mode = GAME_MODE::NONE);
  void PlayBgm(BGM clipId, bool loop, AUDIO_MIXER mixer, AUDIO_MIXER_CHILD child);
  void PlayBgm();
  void StopBgm(bool isLerp);
  void PlayShortBgm(SHORTBGM bgm, bool loop, bool isFadeIn, std::function<void()> OnComplete = {});
  void StopShortBgm();
  void MuteBgmnShortbgm(float recoveryTime);
  void PlayPreListening(BGM bgm);
  void StopPreListening();
  bool IsPreListening() const;

  // Levels.
  void UserSoundSetting();
  void SetVolume(AUDIO_MIXER mixer, bool isOn);
  void SetVolume(AUDIO_MIXER mixer, AUDIO_MIXER_CHILD child, float volume);
  float GetSoundVolume(bool isBgm, AUDIO_MIXER_CHILD type) const;
  float GetCurrentBgmVolume() const;
  void SetBgmVolume(float volume);

  // Clips, loaded once and kept.
  Clip GetAudioClipBGM(BGM bgm);
  Clip GetAudioClipShortBGM(SHORTBGM bgm);
  Clip GetAudioClipEffect(EFFECT effect);
  float GetEffectClipLength(EFFECT effect);

  // The mixer group, or null when the mixers have none of that name.
  CAudioMixerChild* FindChild(AUDIO_MIXER mixer, AUDIO_MIXER_CHILD child);
  engine::AudioSource* BgmSource() const { return bgmSource.get(); }
  engine::AudioSource* ShortBgmSource() const { return shortBgmSource.get(); }
  engine::AudioSource* PreListeningSource() const { return preListening.get(); }
  engine::AudioSource* EffectSource() const { return effectSource.get(); }
  engine::AudioSource* EffectSourceLoop() const { return effectSourceLoop.get(); }

  std::map<AUDIO_MIXER, CAudioMixer> mixerData;
  std::map<BGM, Clip> bgmData;
  std::map<SHORTBGM, Clip> shortBgmData;
  std::map<EFFECT, Clip> effectData;

  engine::RoutineHandle fadeChangeProc;
  engine::RoutineHandle playShortBgmProc;
  engine::RoutineHandle muteBgmnShortbgmProc;
  engine::RoutineHandle playBgmProc;
  engine::RoutineHandle _faceBgmPreListening;
  engine::RoutineHandle _waitFadeInProc;
  engine::RoutineHandle _stopBgmProc;

  float _noteTime = 0;
  int _noteIndex = 0;
  bool setPreBgmVolume = false;
  float preBgmVolume = 0;
  bool isFadeInProc = false;
  bool _isInit = false;

 protected:
  void Init() override;

 private:
  float MusicLevel() const { return GetSoundVolume(true, AUDIO_MIXER_CHILD::Effect); }
  void WriteLevel(const CAudioMixer& mixer, AUDIO_MIXER_CHILD child);
  void LoadMixers();
  void StartPlaylist(const std::vector<BGM>& tracks);

  engine::Routine FadeChange(std::vector<Clip> list, AUDIO_MIXER mixer, AUDIO_MIXER_CHILD child);
  engine::Routine CrossFade(Clip clip, engine::AudioMixerGroup* group);
  engine::Routine AllTracks();
  engine::Routine PlayShortBgmRoutine(SHORTBGM bgm, bool loop, bool isFadeIn, std::function<void()> OnComplete);
  engine::Routine ReStartBgm(bool isStopShortBgm);
  engine::Routine MuteRoutine(float recoveryTime);
  engine::Routine StopBgmRoutine();
  engine::Routine WaitFadeIn();

  engine::Ref<engine::AudioSource> bgmSource;
  engine::Ref<engine::AudioSource> preListening;
  engine::Ref<engine::AudioSource> shortBgmSource;
  engine::Ref<engine::AudioSource> effectSource;
  engine::Ref<engine::AudioSource> effectSourceLoop;
  // Whether a jingle counts as running: a looping one stays so after its routine has ended.
  bool shortBgmSet = false;
  engine::RoutineHandle restartBgmProc;
  static inline UserOptionData* playerOptions = nullptr;
  static UserOptionData& Options() {
    static UserOptionData fresh;
    return playerOptions ? *playerOptions : fresh;
  }
};

}  // namespace cardstead
