// The music composer: a small sequencer and a parameterised song writer. A style picks the key,
// mode, tempo, metre, progressions, instruments and groove; the composer writes an AABA form
// of melody, accompaniment, bass and drums from it and renders it as a seamless loop.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "instruments.hpp"

namespace soundgen {

constexpr int kMusicRate = 22050;

// Scale steps of the seven-note modes, in semitones above the tonic.
using Mode = std::array<int, 7>;
namespace mode {
constexpr Mode major{0, 2, 4, 5, 7, 9, 11};
constexpr Mode minor{0, 2, 3, 5, 7, 8, 10};
constexpr Mode dorian{0, 2, 3, 5, 7, 9, 10};
constexpr Mode mixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr Mode lydian{0, 2, 4, 6, 7, 9, 11};
constexpr Mode harmonicMinor{0, 2, 3, 5, 7, 8, 11};
constexpr Mode phrygianDominant{0, 1, 4, 5, 7, 8, 10};
}  // namespace mode

enum class Comp { Arpeggio, Alberti, Strum, Offbeat, Waltz, Stabs, Sustain };
enum class BassLine { Roots, RootFifth, Walking, Syncopated };
enum class Groove { None, Soft, Pop, Waltz, Bossa, Swing, March, Sleigh, Island, Spooky, Folk, Hand };

struct Style {
  std::string name;
  int tonic;        // MIDI note of the key's tonic, 60..71
  Mode scale;
  double bpm;
  int beatsPerBar;  // 3 or 4
  std::array<int, 4> partA, partB;  // chord roots as scale degrees (0 = tonic), one per bar
  Instrument lead, lead2, comp, pad, bass;  // pad may be null
  Comp compStyle;
  BassLine bassLine;
  Groove groove;
  double drumLevel = 0.8;
  double swing = 0;       // how far off-beat eighths lean late, 0..0.16 of a beat
  double density = 0.5;   // chance of a melody note on each free eighth
  int leadOctave = 0;     // shift of the melody in octaves
  bool sevenths = false;  // jazzier four-note chords
  double room = 0.25;     // reverb send
  uint64_t seed = 1;
};

// Places notes and drum hits on the beat grid of a buffer.
class Sequencer {
 public:
  Sequencer(Buffer& b, double bpm, double swing) : buffer_(b), bpm_(bpm), swing_(swing) {}
  double time(double beat) const;  // seconds, with swing on the off-beat eighths
  void note(Instrument inst, double beat, double beats, int midi, double vel);
  void hit(Drum d, double beat, double vel);

 private:
  Buffer& buffer_;
  double bpm_, swing_;
  uint64_t seeds_ = 1;  // every event gets its own seed, in writing order
};

const std::vector<Style>& musicStyles();  // one per BGM track, in enumeration order
Buffer composeTrack(const Style& s);

}  // namespace soundgen
