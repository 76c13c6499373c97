/*
 * Checks which track, volume and mixer level the sound manager ends up with as options change and
 * as music, jingles, previews and effects start, overlap and stop. `SoundTest` gives each test its
 * own engine and loads the track table that playlists draw from; a test then writes the user
 * options, calls the manager and runs frames until a fade should be partly or wholly done.
 * Playlist fades follow game time while jingle fades follow real time, so some tests stop the time
 * scale to tell them apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_helper.h"
#include "app/sound/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "foundation/foundation_tables.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

using engine::AudioSource;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto text = engine::Resources::current()->LoadText("JsonData/ExportBgmList");
    ASSERT_TRUE(text);
    FoundationTables::BgmList().Load(text->text);
  }
  // The table is static data that outlives the engine member, so it is emptied for the next test.
  void TearDown() override { FoundationTables::Clear(); }

  UserOptionData& options() { return AppManager::Instance()->UserOption(); }
  SoundManager& sound() { return *SoundManager::Instance(); }
  AudioSource& music() { return *sound().BgmSource(); }
  float Param(AUDIO_MIXER mixer, const char* name) {
    // Starts at a level no test expects, so a parameter that cannot be read does not pass as 0 dB.
    float db = 1;
    EXPECT_TRUE(sound().mixerData.at(mixer).audioMixer->GetFloat(name, db)) << name;
    return db;
  }
  // Runs `seconds` of time in frames of 1/60 s.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // A member, so a new engine exists before `SetUp` asks `Resources::current()` for the table.
  testing_support::TestEngine engine;
};

TEST_F(SoundTest, StartUpLevelsFollowTheOptions) {
  // Written before the first `sound()` call, so the manager meets them as it starts. The music
  // master then stands at half of -80 dB, while effects at volume 0 stop at -16 dB.
  options().bgm_volume = 0.5f;
  options().effect_volume = 0.0f;
  ASSERT_EQ(sound().mixerData.size(), 3u);
  EXPECT_EQ(sound().mixerData.at(AUDIO_MIXER::EFFECT).childMixers.size(), 4u);
  EXPECT_FLOAT_EQ(Param(AUDIO_MIXER::BGM, "BGMMASTER"), -40.0f);
  EXPECT_FLOAT_EQ(Param(AUDIO_MIXER::EFFECT, "EFFECTMASTER"), -16.0f);
  EXPECT_FLOAT_EQ(Param(AUDIO_MIXER::EFFECT, "EFFECTINSERTEFFECT"), -16.0f);
  EXPECT_FLOAT_EQ(Param(AUDIO_MIXER::PRELISTENING, "PRELISTENINGMASTER"), -16.0f);
  EXPECT_EQ(static_cast<int>(sound().effectData.size()), kEffectCount);
  EXPECT_NE(engine::FindObjectOfType<engine::AudioListener>(), nullptr);
}

TEST_F(SoundTest, UserSoundSettingGivesTheGroupLevels) {
  struct Case {
    bool bgm, effect, card;
    float bgmVol, effectVol, cardVol;
    float bgmMaster, effectDb, insertDb, cardDb, musicSource;
  };
  // A switch that is off gives -80 dB. Otherwise effect and card levels run from -16 dB at volume
  // 0 to 0 dB at 1, so card volume 0.5 gives -8, and the insert group goes down to -56. The music
  // volume goes to the audio source instead, leaving its mixer master at 0 dB.
  const Case cases[] = {
      {true, true, true, 1, 1, 1, 0, 0, 0, 0, 1},
      {true, true, true, 0.5f, 0, 0, 0, -16, -56, -16, 0.5f},  // effects on at 0 are never silent
      {false, false, true, 1, 1, 0.5f, -80, -80, -80, -8, 0},  // the card switch alone rules cards
      {true, true, false, 1.5f, -1, 1, 0, -16, -56, -80, 1},   // volumes clamp to 0..1
  };
  for (const Case& c : cases) {
    options().bgm = c.bgm, options().effect = c.effect, options().effectCard = c.card;
    options().bgm_volume = c.bgmVol, options().effect_volume = c.effectVol, options().card_volume = c.cardVol;
    // The rows share one manager, so a call has to overwrite the levels left by the row before,
    // such as the music master going from -80 back to 0.
    sound().UserSoundSetting();
    EXPECT_FLOAT_EQ(Param(AUDIO_MIXER::BGM, "BGMMASTER"), c.bgmMaster);
    EXPECT_FLOAT_EQ(Param(AUDIO_MIXER::EFFECT, "EFFECTEFFECT"), c.effectDb);
    EXPECT_FLOAT_EQ(Param(AUDIO_MIXER::EFFECT, "EFFECTINSERTEFFECT"), c.insertDb);
    EXPECT_FLOAT_EQ(Param(AUDIO_MIXER::EFFECT, "EFFECTCARDEFFECT"), c.cardDb);
    EXPECT_FLOAT_EQ(music().volume(), c.musicSource);
  }
}

TEST_F(SoundTest, MutedOrMissingGroupsPlayNothing) {
  options().effect = false;
  sound().UserSoundSetting();
  AudioSource& fx = *sound().EffectSource();
  sound().PlayOneShot(EFFECT::GET_REWARD, AUDIO_MIXER_CHILD::Effect, 1);
  sound().PlayOneShot(EFFECT::OBJ_POP, AUDIO_MIXER_CHILD::InsertEffect, 1);
  EXPECT_EQ(fx.oneShotCount(), 0);
  // Cards have their own switch, so they sound although `effect` is off.
  sound().PlayOneShot(EFFECT::CARD_MOVE, AUDIO_MIXER_CHILD::CardEffect, 1);
  EXPECT_EQ(fx.oneShotCount(), 1);
  sound().SetVolume(AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::CardEffect, 1);  // no such group: ignored
  EXPECT_EQ(sound().FindChild(AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::CardEffect), nullptr);
  sound().StopEffectSound();
  EXPECT_EQ(fx.oneShotCount(), 0);
}

TEST_F(SoundTest, AnimationRelayPlaysAnEffectByNumber) {
  AudioSource& fx = *sound().EffectSource();
  const int before = fx.oneShotCount();
  engine::GameObject::Create("relay")->AddComponent<SoundHelper>()->PlayEFTByType(3);  // NOTE_4
  EXPECT_EQ(fx.oneShotCount(), before + 1);
}

TEST_F(SoundTest, NoteCycleRestartsAfterThreeSeconds) {
  engine.Step(1, 1.0f);  // game time 1: 0 would read as "no note yet"
  std::vector<EFFECT> played;
  for (int i = 0; i < 9; ++i) played.push_back(sound().GetNoteEffect());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(played[static_cast<size_t>(i)], static_cast<EFFECT>(i));
  EXPECT_EQ(played[8], EFFECT::NOTE_1);
  engine.Step(3, 1.0f);  // exactly 3.0 s later: the cycle goes on
  EXPECT_EQ(sound().GetNoteEffect(), EFFECT::NOTE_2);
  // Just over three seconds since the last note starts the cycle again; going on would have given
  // NOTE_3.
  engine.Step(1, 3.01f);
  EXPECT_EQ(sound().GetNoteEffect(), EFFECT::NOTE_1);
  EXPECT_EQ(sound().GetNoteEffect(), EFFECT::NOTE_2);
  sound().InitNoteClip();
  EXPECT_EQ(sound().GetNoteEffect(), EFFECT::NOTE_1);
  sound().PlayNoteSound(1);
  EXPECT_EQ(sound().EffectSource()->oneShotCount(), 1);
}

TEST_F(SoundTest, PlaylistFadesInOnGameTimeAndAdvances) {
  options().bgmList = std::vector<int32_t>{1};  // MAIN_THEME only, a lobby track
  options().bgm_volume = 0.5f;
  sound().PlayBgmLobbyList();
  ASSERT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip(), sound().GetAudioClipBGM(BGM::MAIN_THEME));
  EXPECT_FLOAT_EQ(music().volume(), 0);
  engine::Time::SetTimeScale(0);
  Run(1);
  EXPECT_FLOAT_EQ(music().volume(), 0) << "the fade runs on game time";
  engine::Time::SetTimeScale(1);
  Run(0.25f);
  EXPECT_NEAR(music().volume(), 0.25f, 0.02f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(music().volume(), 0.5f);
  EXPECT_FALSE(sound().isFadeInProc);

  // When the track ends the next one starts from its beginning.
  const float length = music().clip()->length();
  bool restarted = false;
  // Quarter-second frames cover the whole track quickly. A play position lower than in the frame
  // before marks the restart, and the two extra seconds bound the loop if none comes.
  for (float last = music().time(), t = 0; t < length + 2 && !restarted; t += 0.25f) {
    engine.Step(1, 0.25f);
    restarted = music().time() < last;
    last = music().time();
  }
  EXPECT_TRUE(restarted);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundTest, SwitchingPlaylistsKeepsASharedTrackAndFadesOutAnother) {
  options().bgmList = std::vector<int32_t>{7};  // MAIN_THEME3: lobby and in-game
  sound().PlayBgmLobbyList();
  Run(1.5f);
  const float before = music().time();
  // Track 7 is in the new list as well, so it is kept with its position and full volume rather
  // than faded.
  sound().PlayBgmIngameList();
  Run(0.5f);
  EXPECT_EQ(music().clip(), sound().GetAudioClipBGM(BGM::MAIN_THEME3));
  EXPECT_GT(music().time(), before) << "no restart";
  EXPECT_FLOAT_EQ(music().volume(), 1);

  options().bgmList = std::vector<int32_t>{1};  // lobby only
  sound().PlayBgmLobbyList();
  Run(2.5f);  // the shared track fades out, the lobby one in
  options().bgmList = std::vector<int32_t>{3};  // KLONDIKE, in-game only
  sound().PlayBgmIngameList();
  // The old track needs about a second to fade out: half a second in, it is still the current clip
  // at half volume, and KLONDIKE has the source by 1.1 s.
  Run(0.5f);
  EXPECT_EQ(music().clip(), sound().GetAudioClipBGM(BGM::MAIN_THEME));
  EXPECT_NEAR(music().volume(), 0.5f, 0.02f);
  Run(0.6f);
  EXPECT_EQ(music().clip(), sound().GetAudioClipBGM(BGM::KLONDIKE));

  // An empty list stops the music at once, without a fade.
  options().bgmList = std::vector<int32_t>{};
  sound().PlayBgmLobbyList();
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundTest, JingleSilencesTheMusicOnRealTimeAndRestoresIt) {
  sound().PlayBgm(BGM::MAIN_THEME, true, AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Master);
  ASSERT_TRUE(music().isPlaying());
  int completed = 0;
  // With game time stopped, whatever moves from here on runs on real time. The music takes a
  // second to fade, then the jingle plays at full volume, the callback fires once at its end and
  // the music returns within 0.6 s.
  engine::Time::SetTimeScale(0);
  sound().PlayShortBgm(SHORTBGM::YOUWIN, false, false, [&] { ++completed; });
  Run(0.5f);
  EXPECT_NEAR(music().volume(), 0.5f, 0.02f);
  Run(0.55f);
  AudioSource& jingle = *sound().ShortBgmSource();
  EXPECT_FLOAT_EQ(music().volume(), 0);
  EXPECT_TRUE(music().isPlaying()) << "the music plays on silently";
  ASSERT_TRUE(jingle.isPlaying());
  EXPECT_FLOAT_EQ(jingle.volume(), 1);
  Run(jingle.clip()->length() + 0.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(jingle.volume(), 0);
  Run(0.6f);
  EXPECT_FLOAT_EQ(music().volume(), 1);
  engine::Time::SetTimeScale(1);

  // A looping jingle plays until stopped; stopping fades it out and the music back in.
  sound().PlayShortBgm(SHORTBGM::FARMING_POPUP, true, true);
  Run(1.6f);
  EXPECT_FLOAT_EQ(jingle.volume(), 1);
  sound().StopShortBgm();
  Run(1.05f);
  EXPECT_FALSE(jingle.isPlaying());
  Run(0.55f);
  EXPECT_FLOAT_EQ(music().volume(), 1);
}

TEST_F(SoundTest, ReplacedJingleAndStopWithoutJingle) {
  sound().PlayBgm(BGM::MAIN_THEME, true, AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Master);
  sound().PlayShortBgm(SHORTBGM::CHALLENGE_WIN, false, false);
  // Leaves the music at about 0.5. The next fade halves that to 0.25 in half a second; one going
  // on at the old pace would already be at 0.
  Run(0.5f);
  // The new jingle's fade-out starts from the lowered music and still takes a second.
  sound().PlayShortBgm(SHORTBGM::CHALLENGE_FAIL, false, false);
  Run(0.5f);
  EXPECT_NEAR(music().volume(), 0.25f, 0.03f);
  Run(0.55f);
  EXPECT_FLOAT_EQ(music().volume(), 0);
  EXPECT_EQ(sound().ShortBgmSource()->clip(), sound().GetAudioClipShortBGM(SHORTBGM::CHALLENGE_FAIL));
  sound().StopShortBgm();
  Run(1.6f);
  EXPECT_FLOAT_EQ(music().volume(), 1);
  EXPECT_FALSE(sound().ShortBgmSource()->isPlaying());

  // With no jingle, the music drops to 0 and comes back over half a second.
  sound().StopShortBgm();
  EXPECT_FLOAT_EQ(music().volume(), 0);
  Run(0.25f);
  EXPECT_NEAR(music().volume(), 0.5f, 0.04f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(music().volume(), 1);

  // A faded stop takes a third of a second of game time.
  sound().StopBgm(true);
  Run(0.2f);
  EXPECT_TRUE(music().isPlaying());
  Run(0.2f);
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundTest, SilencingHoldsThenRestoresAndRefusesASecondOne) {
  sound().PlayBgm(BGM::MAIN_THEME, true, AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Master);
  sound().SetBgmVolume(0.8f);
  // One second down, two held, one up: silent at 1.05 s, just starting to rise at 3.05 s, hence
  // the tolerance there, and back at 0.8 by 4.1 s. Had the second call replaced this one, the
  // music would still be silent then.
  sound().MuteBgmnShortbgm(2);
  Run(1.05f);
  EXPECT_FLOAT_EQ(music().volume(), 0);
  sound().MuteBgmnShortbgm(30);  // ignored
  Run(2.0f);
  EXPECT_NEAR(music().volume(), 0.0f, 0.05f);
  Run(1.05f);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  EXPECT_FALSE(sound().muteBgmnShortbgmProc.running());
}

TEST_F(SoundTest, PreviewSilencesTheMusicUntilStopped) {
  sound().PlayBgm(BGM::MAIN_THEME, true, AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Master);
  sound().PlayPreListening(BGM::SPIDER);
  EXPECT_TRUE(sound().IsPreListening());
  // The preview's fades are short: 0.15 s covers each way, while `IsPreListening` changes at once.
  Run(0.15f);
  EXPECT_FLOAT_EQ(music().volume(), 0);
  sound().StopPreListening();
  EXPECT_FALSE(sound().IsPreListening());
  Run(0.15f);
  EXPECT_FLOAT_EQ(music().volume(), 1);
}

TEST_F(SoundTest, PlayBgmCrossFadesOverARunningPlaylist) {
  options().bgmList = std::vector<int32_t>{1};
  sound().PlayBgmLobbyList();
  Run(1.1f);
  // Both tracks use the same source, so the old one fades out for a second before SPIDER takes its
  // place: at 0.5 s MAIN_THEME is still there at half volume, at 1.05 s the clip has changed.
  sound().PlayBgm(BGM::SPIDER, false, AUDIO_MIXER::BGM, AUDIO_MIXER_CHILD::Master);
  Run(0.5f);
  EXPECT_EQ(music().clip(), sound().GetAudioClipBGM(BGM::MAIN_THEME));
  EXPECT_NEAR(music().volume(), 0.5f, 0.03f);
  Run(0.55f);
  EXPECT_EQ(music().clip(), sound().GetAudioClipBGM(BGM::SPIDER));
  Run(0.7f);
  EXPECT_FLOAT_EQ(music().volume(), 1);
  EXPECT_FALSE(sound().fadeChangeProc.running()) << "the playlist was replaced";
}

TEST_F(SoundTest, PlayBgmWithoutArgumentsPlaysATrack) {
  sound().PlayBgm();
  engine.Step(1);
  EXPECT_TRUE(music().isPlaying());
  // The routine stays alive while its track plays, so stopping has to end it as well as the
  // source, or it could go on to another track.
  EXPECT_TRUE(sound().playBgmProc.running());
  sound().StopBgm(false);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FALSE(sound().playBgmProc.running());
}

// With no clip in the resources, the all-tracks routine waits for the next frame instead of
// trying the tracks over and over within one.
TEST(SoundWithoutClips, PlayBgmGivesUpForTheFrame) {
  // This engine reads only the test resources, which give the manager its mixers and the track
  // table but no clips to play.
  engine::EngineOptions o;
  o.headless = true;
  o.resourceRoots = {CARDSTEAD_TEST_RESOURCES};
  engine::Engine silent(o);
  SoundManager& sound = *SoundManager::Instance();
  ASSERT_EQ(sound.mixerData.size(), 3u);
  EXPECT_TRUE(sound.effectData.empty());
  sound.PlayBgm();
  for (int i = 0; i < 5; ++i) silent.Step(1.0f / 60);
  EXPECT_FALSE(sound.BgmSource()->isPlaying());
  EXPECT_TRUE(sound.playBgmProc.running()) << "still waiting for a track";
  sound.PlayOneShot(EFFECT::CARD_DEAL, AUDIO_MIXER_CHILD::CardEffect, 1);
  EXPECT_EQ(sound.EffectSource()->oneShotCount(), 0);
  // A playlist of missing tracks waits a frame between draws too.
  auto table = engine::Resources::current()->LoadText("JsonData/ExportBgmList");
  ASSERT_TRUE(table);
  FoundationTables::BgmList().Load(table->text);
  // Two entries, neither with a clip: the routine has something to draw but nothing to play, and
  // without yielding after a failed draw it would keep `Step` from returning.
  AppManager::Instance()->UserOption().bgmList = std::vector<int32_t>{1, 2};
  sound.PlayBgmLobbyList();
  for (int i = 0; i < 5; ++i) silent.Step(1.0f / 60);
  EXPECT_TRUE(sound.fadeChangeProc.running());
  EXPECT_FALSE(sound.BgmSource()->isPlaying());
  // No fixture clears the static table here.
  FoundationTables::Clear();
}

}  // namespace
}  // namespace cardstead
