// The synth core: a mono sample buffer, a seeded random source, one general tone voice
// (oscillator, glide, vibrato, FM, filter, envelope), plucked strings and the finishing steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace soundgen {

// A mono clip being built. Samples are floats near -1..1 until the final normalisation.
struct Buffer {
  int rate;
  std::vector<float> samples;
  bool wrap;  // a loop: sound running past the end continues at the start

  Buffer(int rate, double seconds, bool wrap = false);
  double seconds() const { return double(samples.size()) / rate; }
  long index(double t) const;
  void add(long i, float v) {
    const long n = long(samples.size());
    if (i >= 0 && i < n) samples[std::size_t(i)] += v;
    else if (wrap) samples[std::size_t(((i % n) + n) % n)] += v;
  }
};

// splitmix64: small, fast and identical on every platform, so clips come out byte-identical.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t next();
  double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return int(next() % uint64_t(n)); }
  bool chance(double p) { return uniform() < p; }

 private:
  uint64_t state_;
};

double hz(double midiNote);  // 69 = A4 = 440 Hz
double fastSin(double phase);  // sin(2*pi*phase), table-based

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

// One note or noise burst. Fields are in the order designated initialisers must follow.
struct Tone {
  double at = 0;          // start, seconds
  double hold = 0.1;      // gate: attack and decay run for this long, then the release
  double freq = 440;
  double freqEnd = 0;     // 0: steady; otherwise an exponential glide over glideTime
  double glideTime = 0;   // 0: over the gate
  Wave wave = Wave::Sine;
  double width = 0.5;     // square duty cycle
  double gain = 0.5;
  double attack = 0.003;
  double decay = 0.2;     // time constant of the fall to the sustain level
  double sustain = 1;
  double release = 0.03;
  double vibratoHz = 0, vibratoSemis = 0;
  double tremoloHz = 0, tremoloDepth = 0;
  double fmRatio = 0, fmIndex = 0, fmIndexEnd = -1;  // sine carrier only; index glides over the sound
  Filter filter = Filter::None;
  double cutoff = 2000, cutoffEnd = 0, q = 0.7;      // cutoff glides over the sound when cutoffEnd > 0
  int unison = 1;
  double detuneCents = 0;  // spread of the unison copies
  uint64_t seed = 1;
};

void render(Buffer& b, const Tone& t);

// Karplus-Strong string: brightness 0..1 shapes the excitation and the loop damping.
void pluck(Buffer& b, double at, double freq, double seconds, double gain, double brightness,
           uint64_t seed);

// Formant voice for the animals: a buzzy source through three band-passes that morph from
// formantsFrom to formantsTo while the pitch follows a piecewise-linear contour.
struct Vocal {
  double at = 0, length = 0.5;
  std::vector<std::pair<double, double>> pitch;  // (fraction of length, Hz)
  double formantsFrom[3] = {700, 1200, 2600};
  double formantsTo[3] = {700, 1200, 2600};
  double breath = 0.1;           // noise share of the source
  double tremoloHz = 0, tremoloDepth = 0;
  double attack = 0.02, release = 0.08;
  double gain = 0.6;
  uint64_t seed = 1;
};
void vocal(Buffer& b, const Vocal& v);

// Finishing steps.
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);
void normalise(Buffer& b, double peakDbfs);
float peak(const Buffer& b);
// Brings the whole clip to an RMS level, holding peaks under a ceiling with a smooth gain dip
// (a few ms ahead of a peak, recovering over 60 ms). Tracks played one after another then sound
// equally loud whatever their drums do.
void levelLoudness(Buffer& b, double rmsDbfs, double peakDbfs);
// A small room (parallel combs into all-passes). On a loop the tail of the end carries on
// into the start.
void reverb(Buffer& b, double wet, double size);
// One-pole high-pass to remove any DC the mix picked up; seamless on loops like reverb.
void removeDc(Buffer& b);

}  // namespace soundgen
