// The generated sounds: every clip the game asks for exists as a sane WAV, effects are clean and
// distinct, the card notes climb a major scale, loops meet at silence, reruns are byte-identical.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The names the sound service loads, in enumeration order.
const std::vector<std::string> kEffects = {
    "NOTE_1", "NOTE_2", "NOTE_3", "NOTE_4", "NOTE_5", "NOTE_6", "NOTE_7", "NOTE_8", "CARD_LOCK",
    "CARD_MOVE", "CARD_OVER", "COIN_INSERT", "STAR_INSERT", "ELEMENT_INSERT", "COMBO_START",
    "COMBO_SUCCESS", "GAME_CLEAR", "GET_REWARD", "ITEM_USE", "NO_HINT", "OBJ_POP", "QUEST_CLEAR",
    "BUTTON_CLICK", "CARD_DEAL", "CHANCE_ACTIVE", "TREASURE_TOUCH", "TREASURE_ITEM_GET",
    "GAGE_FULL", "LUCKY_BONUS_GET", "LEVEL_UP", "COIN_TOUCH", "LAMB_BAH", "COW_MOO",
    "UNDER_CONTRUCTION", "FIRE", "OBJECT_APPEAR", "TREASURE_GET", "TEXT_TYPE", "CHANCE_TADA",
    "RESULT_COIN", "RESULT_STAR", "POPUP_OPEN", "CARD_BUYING", "LEVEL_UP_GRADE", "LUCKY_POPUP",
    "LEVELUP_REWARD", "LARRY_PIG", "ROYCE_CAT", "SAM_DOG", "CAMERA_TAKE", "SUPERLUCKY_BONUS_GET",
    "SUPERLUCKY_BUFF_GET", "DAISY_DUCK", "KLONDIKE_CHANCE_CLICK", "PYRAMID_ROWCLEAR",
    "GOLDCARD_FIND", "GOLDCARD_INSERT", "CHALLENGE_BUILD", "CHALLENGE_COMPLETE", "CHALLENGE_OPEN",
    "CHALLENGE_GAMEGOAL", "CHALLENGE_CLASSIC_OPEN", "CHALLENGE_INFINITI_OPEN",
    "CHALLENGE_POINT_INSERT", "CHALLENGE_COUNT", "RANDOMBOX_OPEN", "CardDrop",
    "LUCKY_BONUS_INGAME", "FARMING_CARD_SELECT", "FARMING_FINISH", "FARMING_GROWING_CROPS",
    "FARMING_GROWING_SPROUT", "FARMING_MAGIC", "FARMING_SET_BONUS", "FARMING_STEVE_GEN",
    "PIGGY_GAGE", "PIGGY_GAGE_FULL", "EVENT_COIN_GET", "DELIVERY_CARD_SPREAD_1",
    "DELIVERY_CARD_SPREAD_2", "DELIVERY_CARD_SPREAD_3", "DELIVERY_MATCH_WRONG",
    "DELIVERY_MATCH_SUCCESS", "DELIVERY_GAME_WIN", "DELIVERY_SEND", "DELIVERY_CARD_CLICK",
    "DELIVERY_BASKET_TOUCH", "DELIVERY_CARD_MINUS", "DELIVERY_ORDER_ADDED", "DELIVERY_CYCLE_1",
    "DELIVERY_CYCLE_2", "DELIVERY_CYCLE_3", "DELIVERY_FLIP_REWARD_CARD", "ZOO_ADOPT",
    "ZOO_FEEDING", "DING", "FARMING_SET_POSITION", "COLLECTION_COMPLETE"};
const std::vector<std::string> kMusic = {
    "MAIN_THEME", "MAIN_THEME2", "KLONDIKE", "SPIDER", "PYRAMID", "FREECELL",
    "MAIN_THEME_HOLLWEEN", "MAIN_THEME_CHRISTMAS", "MAIN_THEME_CHRISTMAS2",
    "MAIN_THEME_CHRISTMAS3", "MAIN_THEME_VALENTINE1", "MAIN_THEME_VALENTINE2",
    "MAIN_THEME_VALENTINE3", "MAIN_THEME_VALENTINE4", "MAIN_THEME_SPRING1", "MAIN_THEME_SPRING2",
    "MAIN_THEME_SPRING3", "MAIN_THEME_SPRING4", "MAIN_THEME_FESTIVAL1", "MAIN_THEME_FESTIVAL2",
    "MAIN_THEME_FESTIVAL3", "MAIN_THEME_FESTIVAL4", "MAIN_THEME_VACANCE1", "MAIN_THEME_VACANCE2",
    "MAIN_THEME_VACANCE3", "MAIN_THEME_VACANCE4", "MAIN_THEME3", "MAIN_THEME4"};
// FARMING_POPUP has the length of a jingle but is also checked as a loop further down.
const std::vector<std::string> kJingles = {"YOUWIN", "CHALLENGE_WIN", "CHALLENGE_FAIL",
                                           "FARMING_POPUP"};

// Opening at the end makes tellg give the size. A file that cannot be opened yields an empty
// string, which readWav then reports as not canonical.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(size_t(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), std::streamsize(bytes.size()));
  return bytes;
}

// A refused file comes back with only the error set, so rate is 0 and samples is empty. Check
// error before trusting the rest.
struct Wav {
  std::string error;  // empty when the file is a 16-bit mono PCM WAV
  int rate = 0;
  std::vector<int16_t> samples;
  // The zero check covers refused files, whose rate was never filled in.
  double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// Reads the canonical layout: RIFF, WAVE, a 16-byte fmt chunk, then data.
Wav readWav(const fs::path& p) {
  Wav w;
  const std::string b = readBytes(p);
  // Assembles a little-endian value. The uint8_t cast stops bytes from 0x80 up being
  // sign-extended: 22 56 00 00 in hex gives 0x5622, which is 22050.
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b[at + i])) << (8 * i);
    return v;
  };
  auto u16 = [&](size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); };
  // The size test must come first, since every fixed offset used here and below lies within the
  // first 44 bytes.
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 ||
      b.compare(36, 4, "data") != 0)
    return {.error = "not a canonical WAV"};
  // The RIFF size leaves out its own 8 bytes and the data size leaves out the 44-byte header. A
  // clip of 1000 samples is 2044 bytes long and must say 2036 and 2000, so extra chunks after the
  // data are refused too.
  if (u32(4) != b.size() - 8 || u32(40) != b.size() - 44) return {.error = "sizes disagree"};
  if (u16(20) != 1 || u16(22) != 1 || u16(34) != 16) return {.error = "not 16-bit mono PCM"};
  w.rate = int(u32(24));
  if (w.rate != 22050 && w.rate != 32000) return {.error = "unexpected rate"};
  // One mono 16-bit sample takes 2 bytes, so 22050 Hz must state 44100 bytes a second.
  if (u32(28) != u32(24) * 2 || u16(32) != 2) return {.error = "inconsistent byte rate"};
  w.samples.resize((b.size() - 44) / 2);
  // Read as unsigned so that joining two bytes does not sign-extend the low one. FF FF becomes
  // 65535, and the cast to int16_t turns it into -1.
  const auto* data = reinterpret_cast<const unsigned char*>(b.data() + 44);
  for (size_t i = 0; i < w.samples.size(); ++i)
    w.samples[i] = int16_t(uint16_t(data[2 * i] | data[2 * i + 1] << 8));
  return w;
}

// Level in decibels below full scale: 16384 gives about -6. The floor of 1e-9 turns silence into
// about -270 instead of minus infinity, so comparisons still work.
double dbfs(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768); }

// Works in int because the magnitude of the lowest sample, 32768, does not fit in int16_t. No
// samples give 0.
double peakOf(const Wav& w) {
  int p = 0;
  for (int16_t s : w.samples) p = std::max(p, std::abs(int(s)));
  return p;
}

// The range is half-open, and from must not exceed to because the difference is unsigned. An empty
// range divides by 1 and gives 0.
double rmsOf(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(std::max<size_t>(1, to - from)));
}

// These clips must have been generated before the tests start; only the last test runs the
// generator itself.
fs::path generated(const std::string& folder, const std::string& name) {
  return fs::path(SOUNDGEN_GENERATED_DIR) / folder / (name + ".wav");
}

// Returns the directory even when the run fails, with the failure already recorded. The caller
// removes it.
fs::path runGenerator(const std::string& tag) {
  const fs::path dir =
      fs::temp_directory_path() / ("soundgen_test_" + tag + "_" + std::to_string(::getpid()));
  // Leftovers from an earlier run would otherwise count as written files. The directory is not
  // created again here, so the generator has to make it.
  fs::remove_all(dir);
  // The quotes keep paths with spaces in one piece. Only standard output is dropped, so error
  // messages still show.
  const std::string cmd = std::string("'") + SOUNDGEN_EXE + "' '" + dir.string() + "' > /dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return dir;
}

struct Group {
  std::string folder;
  const std::vector<std::string>* names;
  double minSeconds, maxSeconds;
};
const std::vector<Group> kGroups = {
    {"EFFECT", &kEffects, 0.05, 1.5}, {"BGM", &kMusic, 30, 60}, {"SHORTBGM", &kJingles, 1, 4}};

}  // namespace

TEST(Soundgen, EveryClipIsAWavOfSaneLengthAndLevel) {
  // Adding or removing a name means changing this count as well.
  ASSERT_EQ(kEffects.size(), 98u);
  ASSERT_EQ(kMusic.size(), 28u);
  for (const Group& g : kGroups) {
    for (const std::string& name : *g.names) {
      SCOPED_TRACE(g.folder + "/" + name);
      const Wav w = readWav(generated(g.folder, name));
      // An ASSERT ends the whole test, so clips after the first unreadable one go unchecked. The
      // trace names the one that failed.
      ASSERT_EQ(w.error, "");
      EXPECT_GE(w.seconds(), g.minSeconds);
      EXPECT_LE(w.seconds(), g.maxSeconds);
      const double peak = dbfs(peakOf(w)), rms = dbfs(rmsOf(w.samples, 0, w.samples.size()));
      if (g.folder == "BGM") {
        // Tracks follow one another in a playlist, so they match in loudness, peaks held down.
        EXPECT_NEAR(rms, -17, 1);
        EXPECT_LE(peak, -2.9);
        EXPECT_GE(peak, -6);
      } else {
        // In sample values this allows peaks from roughly 21900 to 24570 out of 32768.
        EXPECT_NEAR(peak, -3, 0.5);
        EXPECT_GT(rms, -35) << "nearly silent";
      }
    }
  }
}

TEST(Soundgen, ClipsStartAndEndAtSilenceSoNothingClicks) {
  for (const Group& g : kGroups) {
    for (const std::string& name : *g.names) {
      SCOPED_TRACE(g.folder + "/" + name);
      const Wav w = readWav(generated(g.folder, name));
      // front and back are undefined on an empty vector. This also catches missing and refused
      // files, since error is not looked at here.
      ASSERT_FALSE(w.samples.empty());
      // 64 of 32768 is about -54 dB.
      EXPECT_LE(std::abs(w.samples.front()), 64);
      EXPECT_LE(std::abs(w.samples.back()), 64);
    }
  }
}

TEST(Soundgen, MusicLoopsKeepPlayingThroughout) {
  // A loop with a dropout or a stuck voice shows as a quiet stretch or a flat level.
  std::vector<std::pair<std::string, std::string>> loops;
  for (const auto& n : kMusic) loops.push_back({"BGM", n});
  loops.push_back({"SHORTBGM", "FARMING_POPUP"});
  for (const auto& [folder, name] : loops) {
    SCOPED_TRACE(folder + "/" + name);
    const Wav w = readWav(generated(folder, name));
    ASSERT_EQ(w.error, "");
    const size_t window = size_t(w.rate / 2);
    // A clip too short for one window leaves these values as they are, and the ratio check below
    // then fails.
    double quietest = 1e9, loudest = 0;
    // Leaves out the first half second and more than half a second at the end, where the fades to
    // silence would count as dropouts. A 30 s clip at 22050 Hz is measured from 0.5 s to 29 s.
    for (size_t at = window; at + 2 * window < w.samples.size(); at += window) {
      const double level = rmsOf(w.samples, at, at + window);
      quietest = std::min(quietest, level);
      loudest = std::max(loudest, level);
    }
    EXPECT_GT(dbfs(quietest), -40);
    EXPECT_GT(loudest / quietest, 1.2) << "no movement in the level";
  }
}

TEST(Soundgen, CardNotesClimbAMajorScale) {
  // Pitch from the zero-crossing rate of the ringing part of each note.
  std::vector<double> pitches;
  for (int i = 1; i <= 8; ++i) {
    const Wav w = readWav(generated("EFFECT", "NOTE_" + std::to_string(i)));
    ASSERT_EQ(w.error, "");
    // Skipping the first 40 ms leaves out the onset of the note.
    const size_t from = size_t(0.04 * w.rate), to = size_t(0.2 * w.rate);
    int crossings = 0;
    // A tone changes sign twice per cycle, hence the division by 2 below. In this 0.16 s window
    // one crossing is worth 3.125 Hz, about 0.12 semitones at 440 Hz, which is why the steps need
    // a tolerance.
    for (size_t k = from + 1; k < to; ++k)
      crossings += (w.samples[k - 1] < 0) != (w.samples[k] < 0);
    pitches.push_back(crossings / 2.0 / (double(to - from) / w.rate));
  }
  // Semitones between neighbouring notes. They add up to 12, so NOTE_8 lies an octave above
  // NOTE_1.
  const int steps[7] = {2, 2, 1, 2, 2, 2, 1};
  for (size_t i = 0; i < 7; ++i) {
    const double semis = 12 * std::log2(pitches[i + 1] / pitches[i]);
    EXPECT_NEAR(semis, steps[i], 0.35) << "NOTE_" << i + 1 << " to NOTE_" << i + 2;
  }
}

TEST(Soundgen, EveryEffectSoundsDifferent) {
  std::map<std::string, std::string> seen;  // sample data -> name
  for (const std::string& name : kEffects) {
    // The header is cut off so that only sound is compared. For a file under 44 bytes substr
    // throws, so a missing clip fails the test.
    std::string data = readBytes(generated("EFFECT", name)).substr(44);
    // When the data is already there, emplace keeps the first entry, so the message can name the
    // earlier clip.
    const auto [it, fresh] = seen.emplace(std::move(data), name);
    EXPECT_TRUE(fresh) << name << " is the same as " << it->second;
  }
}

TEST(Soundgen, TwoRunsWriteExactlyTheExpectedFilesWithIdenticalBytes) {
  const fs::path a = runGenerator("a"), b = runGenerator("b");
  std::set<std::string> expected, written;
  for (const Group& g : kGroups)
    for (const std::string& name : *g.names) expected.insert(g.folder + "/" + name + ".wav");
  for (const auto& entry : fs::recursive_directory_iterator(a)) {
    if (!entry.is_regular_file()) continue;
    // Forward slashes on every platform, to match the names built above.
    const std::string rel = fs::relative(entry.path(), a).generic_string();
    written.insert(rel);
    SCOPED_TRACE(rel);
    // A file missing from the second run reads as empty and so differs. Comparing inside
    // EXPECT_TRUE keeps a mismatch from printing two whole sound files.
    EXPECT_TRUE(readBytes(entry.path()) == readBytes(b / rel));
  }
  EXPECT_EQ(written, expected);
  fs::remove_all(a);
  fs::remove_all(b);
}
