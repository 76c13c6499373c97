/*
 * Checks sound from file bytes up to playback. Small WAV and Ogg files are built in memory, so
 * each length can be worked out from its header fields, and a small mixer tree is parsed from json
 * for the level checks. An AudioSource keeps its own playing state and time as the engine steps,
 * whether or not a device is open, so most of its checks need no sound output. The tests that do
 * need a device open the dummy driver, are skipped where it is absent, and close it again, because
 * the device is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// Exact in binary; four such frames last as long as the half-second test tone.
constexpr float kDt = 0.125f;

// A 16-bit WAV of a quiet tone.
std::vector<uint8_t> Wav(float seconds, int rate = 8000, uint16_t channels = 1) {
  // Counted per channel: 0.5 s at 8000 gives 4000 samples, which in mono are 8000 bytes of data
  // behind a 44-byte header.
  const uint32_t samples = static_cast<uint32_t>(seconds * rate);
  const uint16_t block = static_cast<uint16_t>(2 * channels);
  std::vector<uint8_t> b;
  // WAV numbers are little-endian, so the bytes are pushed lowest first and the result does not
  // depend on the host.
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8, plus
  // the data.
  tag("RIFF"); u32(36 + samples * block); tag("WAVE");
  tag("fmt "); u32(16); u16(1); u16(channels); u32(static_cast<uint32_t>(rate)); u32(static_cast<uint32_t>(rate) * block); u16(block); u16(16);
  tag("data"); u32(samples * block);
  // Channels are interleaved, so a stereo file needs twice as many values for the same length.
  for (uint32_t i = 0; i < samples * channels; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.3))));
  return b;
}

// The pages of an Ogg Vorbis stream that give its rate and length, without the sound itself.
std::vector<uint8_t> OggHeaders(uint32_t rate, uint8_t channels, uint64_t samples) {
  std::vector<uint8_t> b;
  // Writes one page: a fixed header, a segment count, the segment's size and the body. The size is
  // a single byte, which is enough for the 30-byte header used here; a body of 255 bytes or more
  // would need further size bytes.
  auto page = [&](uint64_t granule, std::vector<uint8_t> body) {
    const char* capture = "OggS";
    b.insert(b.end(), capture, capture + 4);
    b.push_back(0);  // version
    b.push_back(0);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(granule >> (8 * i)));
    b.insert(b.end(), 12, 0);  // serial, sequence, checksum
    b.push_back(body.empty() ? 0 : 1);
    if (!body.empty()) b.push_back(static_cast<uint8_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
  };
  std::vector<uint8_t> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, channels};
  for (int i = 0; i < 4; ++i) id.push_back(static_cast<uint8_t>(rate >> (8 * i)));
  id.insert(id.end(), 14, 0);
  page(0, id);
  // The last page has no body. Its granule position is the total sample count, so 88200 at a rate
  // of 44100 means 2 s.
  page(samples, {});
  return b;
}

TEST(AudioClip, LengthComesFromTheFileHeaders) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    float length;  // negative: refused
  };
  std::vector<uint8_t> truncated = Wav(1);
  // Keeps 8022 of 16044 bytes while the header still promises a full second. Less the 44 header
  // bytes that leaves 3989 samples, about 0.499 s, and this is the length expected.
  truncated.resize(truncated.size() / 2);
  // In the altered Ogg, byte 29 is the 'v' of "vorbis": 27 header bytes and one size byte come
  // first, then the packet's type byte at 28. Cutting the WAV to 36 bytes leaves the format but
  // removes the data chunk.
  const Case cases[] = {
      {"mono wav", Wav(0.5f), 0.5f},
      {"stereo wav", Wav(1, 22050, 2), 1},
      {"cut short wav", truncated, (16044 / 2 - 44) / 2 / 8000.0f},  // the samples that are there
      {"ogg", OggHeaders(44100, 2, 88200), 2},
      {"ogg of something else", [] { auto b = OggHeaders(44100, 2, 1); b[29] = 'X'; return b; }(), -1},
      {"wav without data", [] { auto b = Wav(0); b.resize(36); return b; }(), -1},
      {"text", {'h', 'i'}, -1},
  };
  for (const Case& c : cases) {
    std::string error;
    auto clip = AudioClip::FromBytes(c.what, c.bytes, &error);
    if (c.length < 0) {
      EXPECT_EQ(clip, nullptr) << c.what;
      EXPECT_FALSE(error.empty()) << c.what;
    } else {
      ASSERT_TRUE(clip) << c.what << ": " << error;
      EXPECT_NEAR(clip->length(), c.length, 1e-3f) << c.what;
    }
  }
}

// Creates the folders first, since opening a file does not. The stream is a temporary that closes
// at the end of the statement, so the file is complete when the caller loads it.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Only some groups have an exposed name and can be set through the mixer. Deal has none and is
// reached as a group; groups without a volume start at 0 dB.
std::shared_ptr<AudioMixer> EffectMixer() {
  auto mixer = AudioMixer::FromJson(nlohmann::json::parse(R"({"master": {"name": "Master", "exposed": "EFFECTMASTER",
      "children": [{"name": "Effect", "exposed": "EFFECTEFFECT", "volume": -6},
                   {"name": "CardEffect", "exposed": "EFFECTCARDEFFECT", "children": [{"name": "Deal"}]},
                   {"name": "InsertEffect"}]}})"), "EFFECT");
  EXPECT_TRUE(mixer);
  return mixer;
}

TEST(AudioMixer, DecibelsMapToLinearWithASilentFloor) {
  struct Case {
    float db, linear;
  };
  // Linear is 10^(dB/20), so -20 gives 0.1. At -80 and below the result is exactly 0, while -79.9
  // is still a small positive number; above +20 dB it stays at 10, as the row for 40 shows.
  const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-79.9f, 1.0116e-4f},
                        {-80, 0}, {-120, 0}, {6.0206f, 2}, {40, 10}};
  // The tolerance grows with the value; the small constant leaves room in the rows that expect 0.
  for (const Case& c : cases) EXPECT_NEAR(AudioLevel::DecibelsToLinear(c.db), c.linear, c.linear * 1e-3f + 1e-7f) << c.db;
  EXPECT_FLOAT_EQ(AudioLevel::LinearToDecibels(0), -80);
  EXPECT_FLOAT_EQ(AudioLevel::LinearToDecibels(1e-9f), -80);
  EXPECT_NEAR(AudioLevel::LinearToDecibels(0.5f), -6.0206f, 1e-3f);
  EXPECT_FLOAT_EQ(AudioLevel::LinearToDecibels(1), 0);
}

TEST(AudioMixer, GroupsFormATreeWithExposedLevels) {
  auto mixer = EffectMixer();
  ASSERT_TRUE(mixer);
  std::vector<std::string> names;
  // Groups are matched by path and listed parent first, so "Master" finds the whole tree and
  // "CardEffect" also finds Deal below it.
  for (auto* g : mixer->FindMatchingGroups("Master")) names.push_back(g->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Master", "Effect", "CardEffect", "Deal", "InsertEffect"}));
  EXPECT_EQ(mixer->FindMatchingGroups("CardEffect").size(), 2u);
  EXPECT_EQ(mixer->FindGroup("Master/CardEffect/Deal")->path(), "Master/CardEffect/Deal");
  EXPECT_EQ(mixer->FindGroup("Nope"), nullptr);

  float db = 123;
  EXPECT_TRUE(mixer->GetFloat("EFFECTEFFECT", db));
  EXPECT_FLOAT_EQ(db, -6);
  EXPECT_FALSE(mixer->SetFloat("EFFECTNOPE", 0));
  EXPECT_FALSE(mixer->GetFloat("EFFECTNOPE", db));
  // A failed GetFloat leaves the caller's variable alone, so the -6 read before is still there.
  EXPECT_FLOAT_EQ(db, -6);

  AudioMixerGroup* deal = mixer->FindGroup("Deal");
  EXPECT_TRUE(mixer->SetFloat("EFFECTMASTER", -6.0206f));
  EXPECT_TRUE(mixer->SetFloat("EFFECTCARDEFFECT", -20));
  // Levels multiply down the path: 0.5 for Master, 0.1 for CardEffect and 1 for Deal make 0.05.
  EXPECT_NEAR(deal->effectiveVolume(), 0.05f, 1e-5f);
  // The floor silences everything below, whatever the lower groups say.
  deal->SetVolumeDecibels(20);
  mixer->SetFloat("EFFECTMASTER", -80);
  EXPECT_EQ(deal->effectiveVolume(), 0);
  // Stored levels are capped as well: 500 reads back as 20.
  mixer->SetFloat("EFFECTMASTER", 500);
  EXPECT_TRUE(mixer->GetFloat("EFFECTMASTER", db));
  EXPECT_FLOAT_EQ(db, 20);

  std::string error;
  EXPECT_EQ(AudioMixer::FromJson(nlohmann::json::parse(R"({"master": {"children": [{"volume": 1}]}})"), "x", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(AudioSource, PlaysStopsLoopsAndPausesWithoutADevice) {
  TempDir dir;
  WriteFile(dir.path() / "EFFECT" / "TEST_TONE.wav", Wav(0.5f));
  WriteFile(dir.path() / "EFFECT" / "BROKEN.wav", {'R', 'I', 'F', 'F', 1, 2});
  TestEngine engine;
  engine->resources().AddRoot(dir.path());
  auto clip = engine->resources().Load<AudioClip>("EFFECT/TEST_TONE");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(engine->resources().Load<AudioClip>("EFFECT/MISSING"), nullptr);
  {
    LogCapture errors;
    EXPECT_EQ(engine->resources().Load<AudioClip>("EFFECT/BROKEN"), nullptr);
    EXPECT_EQ(errors.Count(LogLevel::Error, "BROKEN"), 1);
  }
  // From here on the source has to keep time by engine steps alone.
  EXPECT_FALSE(AudioDevice::isOpen());

  auto mixer = EffectMixer();
  GameObject* go = GameObject::Create("sound");
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(0.5f);
  source->SetOutputAudioMixerGroup(mixer->FindGroup("Effect"));
  EXPECT_NEAR(source->effectiveVolume(), 0.5f * AudioLevel::DecibelsToLinear(-6), 1e-6f);

  source->Play();
  engine.Step(3, kDt);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.375f);
  source->Pause();
  // Only 0.125 s of the tone was left, so four frames would have finished it; while paused it must
  // neither end nor count as playing.
  engine.Step(4, kDt);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  source->UnPause();
  engine.Step(1, kDt);
  EXPECT_FALSE(source->isPlaying());  // the half second has passed

  source->SetLoop(true);
  source->Play();
  // Five frames are 0.625 s, one pass of 0.5 s and 0.125 s of the next.
  engine.Step(5, kDt);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.125f);
  Time::SetTimeScale(0);  // sound runs on real time
  engine.Step(1, kDt);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  // The scale is global, so it is put back before the checks that follow.
  Time::SetTimeScale(1);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Stop rewinds, where Pause keeps the position.
  EXPECT_EQ(source->time(), 0);

  // One-shots overlap, end by themselves, and are cut when the source is switched off.
  source->PlayOneShot(clip, 0.3f);
  // The first shot is 0.25 s old when the second starts, so two frames later the first has reached
  // 0.5 s and ended while the second is halfway. isPlaying speaks only for the source's own clip.
  engine.Step(2, kDt);
  source->PlayOneShot(clip);
  EXPECT_EQ(source->oneShotCount(), 2);
  EXPECT_FALSE(source->isPlaying());
  engine.Step(2, kDt);
  EXPECT_EQ(source->oneShotCount(), 1);
  source->SetEnabled(false);
  EXPECT_EQ(source->oneShotCount(), 0);
  LogCapture warnings;
  source->Play();
  source->PlayOneShot(clip);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 0);
  // Play and PlayOneShot are each refused on a disabled source, with one warning apiece.
  EXPECT_EQ(warnings.Count(LogLevel::Warning, "disabled"), 2);
}

TEST(AudioSource, PlaysThroughTheDummyDevice) {
  if (!AudioDevice::Open("dummy")) GTEST_SKIP() << "no dummy audio driver";
  TestEngine engine;
  auto clip = AudioClip::FromBytes("tone", Wav(2));
  ASSERT_TRUE(clip);
  auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->Play();
  source->PlayOneShot(clip);
  // The clip and the one-shot sound separately: Stop silences only the clip, and disabling the
  // source cuts the one-shot too.
  EXPECT_EQ(AudioDevice::soundingCount(), 2);
  source->Stop();
  EXPECT_EQ(AudioDevice::soundingCount(), 1);
  source->SetEnabled(false);
  EXPECT_EQ(AudioDevice::soundingCount(), 0);
  AudioDevice::Close();
  EXPECT_FALSE(AudioDevice::isOpen());
  // With the device gone the state still runs.
  source->SetEnabled(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

// A clip read from a file keeps only its headers' figures and reads the file again to decode.
TEST(AudioClip, AFileClipDecodesFromItsFileAndAVanishedFileIsReportedOnce) {
  if (!AudioDevice::Open("dummy")) GTEST_SKIP() << "no dummy audio driver";
  TestEngine engine;
  TempDir dir;
  const std::vector<uint8_t> wav = Wav(0.5f);
  for (const char* name : {"kept", "gone"}) {
    std::ofstream out(dir.path() / (std::string(name) + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  // Looks only in the temporary folder, where each file was closed at the end of its loop pass.
  Resources resources({dir.path()});
  auto kept = resources.Load<AudioClip>("kept");
  auto gone = resources.Load<AudioClip>("gone");
  ASSERT_TRUE(kept && gone);
  EXPECT_FLOAT_EQ(kept->length(), 0.5f);
  // 0.5 s at 8000 samples a second, known before anything is decoded.
  EXPECT_EQ(kept->samples(), 4000);
  EXPECT_NE(kept->chunk(), nullptr);
  EXPECT_EQ(kept->chunk(), kept->chunk()) << "decoded once";

  // Removed after loading but before the first decode. The second request must return null again
  // without a second warning, so the failure has to be remembered.
  std::filesystem::remove(dir.path() / "gone.wav");
  LogCapture warnings;
  EXPECT_EQ(gone->chunk(), nullptr);
  EXPECT_EQ(gone->chunk(), nullptr);
  EXPECT_EQ(warnings.Count(LogLevel::Warning, "cannot be decoded"), 1);
  AudioDevice::Close();
}

}  // namespace
