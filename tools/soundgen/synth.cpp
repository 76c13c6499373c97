/*
 * Synthesises tones, plucked strings and voice-like sounds into a sample buffer and processes
 * finished buffers. The sources turn a start time into a sample index, compute their samples one
 * at a time and mix them in through Buffer::add, so sounds can overlap. Their randomness comes
 * from an Rng seeded per call, which makes a result repeatable. The effects rewrite b.samples as a
 * whole and belong after the sources. For a looping buffer, reverb and removeDc first warm up on
 * its end, and levelLoudness goes round twice.
 */
#include "synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kTableSize = 4096;

// Built once, on the first call. The extra last entry lets fastSin read the neighbour of the final
// interval without wrapping its index.
const std::array<float, kTableSize + 1>& sineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[size_t(i)] = float(std::sin(kTwoPi * i / kTableSize));
    return t;
  }();
  return table;
}

// Band-limiting correction for a jump in the waveform at phase 0.
double polyBlep(double t, double dt) {
  // t is a phase in 0..1 and dt the phase step per sample. The correction runs from -1 just after
  // the jump to 0 one step later, and mirrors that before it: with dt 0.1, t 0.05 gives -0.25 and
  // t 0.95 gives 0.25. It suits an upward jump of 2, so falling edges subtract it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

template <Wave W>
double oscillator(double phase, double inc, double width, Rng& rng) {
  if constexpr (W == Wave::Sine) return fastSin(phase);
  if constexpr (W == Wave::Triangle) return 4 * std::abs(phase - 0.5) - 1;
  if constexpr (W == Wave::Saw) return 2 * phase - 1 - polyBlep(phase, inc);
  if constexpr (W == Wave::Square) {
    double s = phase < width ? 1 : -1;
    s += polyBlep(phase, inc);
    // Shifts the phase so that the falling edge at width lands on 0, where polyBlep expects a
    // jump: with width 0.25, phase 0.3 becomes 0.05.
    double shifted = phase + 1 - width;
    s -= polyBlep(shifted - std::floor(shifted), inc);
    return s;
  }
  if constexpr (W == Wave::Noise) return rng.uniform() * 2 - 1;
  return 0;
}

// Topology-preserving state-variable filter; stays stable while the cutoff moves.
struct Svf {
  // ic1 and ic2 are the filter's memory. set leaves them alone, so the cutoff can move mid-sound,
  // but it must run before the first run, since the coefficients start at zero.
  double g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
  void set(double cutoff, double q, int rate) {
    // tan grows without bound towards half the sample rate, so the cutoff stops at 0.45 of it,
    // 9922.5 Hz at a rate of 22050. q must not be zero.
    cutoff = std::clamp(cutoff, 20.0, 0.45 * rate);
    g = std::tan(std::numbers::pi * cutoff / rate);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double run(double v0, Filter f) {
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (f) {
      case Filter::LowPass: return v2;
      case Filter::BandPass: return v1 * k;  // unity gain at the centre
      case Filter::HighPass: return v0 - k * v1 - v2;
      case Filter::None: return v0;
    }
    return v0;
  }
};

}  // namespace

Buffer::Buffer(int r, double seconds, bool w)
    : rate(r), samples(size_t(std::lround(seconds * r)), 0.0f), wrap(w) {}

long Buffer::index(double t) const { return std::lround(t * rate); }

uint64_t Rng::next() {
  // The odd step takes the state through all 64-bit values before it repeats, and unsigned
  // overflow simply wraps. The shifts and multiplications below spread each bit, so neighbouring
  // seeds give unlike streams.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Twelve notes double the frequency: 69 gives 440, 81 gives 880, and fractions fall between
// semitones.
double hz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

double fastSin(double phase) {
  const auto& t = sineTable();
  double p = phase - double(long(phase));  // cheaper than floor, and phases are small
  if (p < 0) p += 1;
  const double x = p * kTableSize;
  // A tiny negative phase can round to exactly 1 after the line above adds 1. The index then stays
  // at 4095 with f = 1, which reads the extra table entry.
  const int i = std::min(int(x), kTableSize - 1);
  const double f = x - i;
  return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * f;
}

namespace {

// The voice loop, compiled once per waveform so the oscillator choice costs nothing per sample.
template <Wave W>
void renderWave(Buffer& b, const Tone& t) {
  const double sr = b.rate;
  const long start = b.index(t.at);
  // hold includes attack and decay. At least one sample each for hold and release keeps the
  // divisions below away from zero.
  const long holdN = std::max(1L, std::lround(t.hold * sr));
  const long n = holdN + std::max(1L, std::lround(t.release * sr));
  Rng rng(t.seed);

  const int voices = std::max(1, t.unison);
  std::array<double, 8> phase{}, spread{};
  for (int u = 0; u < voices && u < 8; ++u) {
    phase[size_t(u)] = voices > 1 ? rng.uniform() : 0;
    // Spreads the voices evenly across the detune range: three voices at 10 cents get -10, 0 and
    // 10.
    const double cents = voices > 1 ? t.detuneCents * (2.0 * u / (voices - 1) - 1) : 0;
    spread[size_t(u)] = std::pow(2.0, cents / 1200);
  }
  // Voices with unrelated phases add in power, not amplitude, so the square root keeps the
  // loudness about even.
  const double unisonScale = 1 / std::sqrt(double(voices));
  double modPhase = 0, vibPhase = 0, tremPhase = 0;
  const double glideN = std::max(1.0, (t.glideTime > 0 ? t.glideTime : t.hold) * sr);
  // A constant ratio per sample makes the glide even in pitch and reaches freqEnd after glideN
  // samples. A freqEnd of 0 means no glide.
  const double glideStep = t.freqEnd > 0 ? std::pow(t.freqEnd / t.freq, 1.0 / glideN) : 1;
  double freq = t.freq;

  const double attackN = std::max(1.0, t.attack * sr);
  const double decayK = std::exp(-1.0 / std::max(1.0, t.decay * sr));
  // Starting here puts the level at 1 when the attack ends: a sustain of 0.6 leaves 0.4 to decay,
  // down to 37% of that after t.decay seconds.
  double decaying = 1 - t.sustain;  // distance above the sustain level
  double level = 0, releaseFrom = 0;
  const double releaseN = double(n - holdN);

  Svf svf;
  const bool filtered = t.filter != Filter::None;
  // The sweep spans the whole note including its release, whereas a glide without its own time
  // ends with the hold.
  const double cutoffStep =
      t.cutoffEnd > 0 ? std::pow(t.cutoffEnd / t.cutoff, 1.0 / double(n)) : 1;
  double cutoff = t.cutoff;
  if (filtered) svf.set(cutoff, t.q, b.rate);
  const double fmEnd = t.fmIndexEnd >= 0 ? t.fmIndexEnd : t.fmIndex;

  for (long i = 0; i < n; ++i) {
    if (i < holdN) {
      if (i < attackN) level = i / attackN;
      else {
        decaying *= decayK;
        level = t.sustain + decaying;
        if (t.sustain == 0 && level < 1e-4) break;  // below hearing; the rest is silence
      }
      releaseFrom = level;
    } else {
      if (releaseFrom < 1e-4) break;
      level = releaseFrom * (1 - double(i - holdN) / releaseN);
    }

    // Vibrato bends this copy, so it does not build up in freq, which carries the glide.
    double f = freq;
    if (t.vibratoSemis > 0) {
      // Vibrato fades in over the first 0.15 s so short notes stay in tune.
      const double depth = t.vibratoSemis * std::min(1.0, i / (0.15 * sr));
      f *= 1 + 0.0578 * depth * fastSin(vibPhase);
      vibPhase += t.vibratoHz / sr;
    }
    const double inc = f / sr;
    double s = 0;
    // FM replaces the waveform and the unison voices with one sine carrier, so t.wave has no
    // effect here. Dividing by kTwoPi turns the index from radians into cycles, the unit of
    // fastSin.
    if (t.fmRatio > 0) {
      const double index = t.fmIndex + (fmEnd - t.fmIndex) * double(i) / double(n);
      s = fastSin(phase[0] + index / kTwoPi * fastSin(modPhase));
      modPhase += inc * t.fmRatio;
      if (modPhase > 1) modPhase -= 1;
      phase[0] += inc;
      if (phase[0] >= 1) phase[0] -= 1;
    } else {
      for (int u = 0; u < voices; ++u) {
        const double vi = inc * spread[size_t(u)];
        s += oscillator<W>(phase[size_t(u)], vi, t.width, rng);
        phase[size_t(u)] += vi;
        if (phase[size_t(u)] >= 1) phase[size_t(u)] -= 1;
      }
      s *= unisonScale;
    }
    if (filtered) {
      // set calls tan, so it runs every 32 samples, while cutoff still moves every sample and is
      // up to date at the next call.
      if (cutoffStep != 1 && (i & 31) == 0) svf.set(cutoff, t.q, b.rate);
      cutoff *= cutoffStep;
      s = svf.run(s, t.filter);
    }
    if (t.tremoloDepth > 0) {
      s *= 1 - t.tremoloDepth * 0.5 * (1 + fastSin(tremPhase));
      tremPhase += t.tremoloHz / sr;
    }
    if (i < glideN) freq *= glideStep;
    b.add(start + i, float(s * level * t.gain));
  }
}

}  // namespace

void render(Buffer& b, const Tone& t) {
  switch (t.wave) {
    case Wave::Sine: return renderWave<Wave::Sine>(b, t);
    case Wave::Triangle: return renderWave<Wave::Triangle>(b, t);
    case Wave::Saw: return renderWave<Wave::Saw>(b, t);
    case Wave::Square: return renderWave<Wave::Square>(b, t);
    case Wave::Noise: return renderWave<Wave::Noise>(b, t);
  }
}

void pluck(Buffer& b, double at, double freq, double seconds, double gain, double brightness,
           uint64_t seed) {
  Rng rng(seed);
  const double period = b.rate / freq;
  const int len = std::max(2, int(period));
  const double frac = period - len;  // fractional delay keeps the string in tune
  std::vector<double> line(size_t(len) + 1);
  // Excitation: noise smoothed more for a darker string.
  double smooth = 0;
  const double alpha = 0.15 + 0.85 * brightness;
  for (auto& v : line) {
    smooth += alpha * ((rng.uniform() * 2 - 1) - smooth);
    v = smooth;
  }
  // The loop filter passes a constant offset at full strength, so an offset left in the noise
  // would ring along with the string.
  double mean = 0;
  for (double v : line) mean += v;
  mean /= double(line.size());
  for (auto& v : line) v -= mean;

  const double damp = 0.5 - 0.2 * brightness;  // share of the older sample in the loop filter
  // seconds * freq is the number of trips round the string, and the losses multiply: 220 Hz for 2
  // s makes 440 trips at about 0.984 each, which gives 0.001 in all.
  const double feedback = std::pow(0.001, 1.0 / (seconds * freq));  // -60 dB over the length
  const long start = b.index(at);
  const long n = std::lround(seconds * b.rate);
  // Very short sounds fade over a quarter of their length. If that comes to 0, the test in the
  // loop is never true and nothing is divided by zero.
  const long fade = std::min(n / 4, long(0.02 * b.rate));
  size_t pos = 0;
  double prev = 0, ap = 0, apIn = 0;
  const double c = (1 - frac) / (1 + frac);
  for (long i = 0; i < n; ++i) {
    const double cur = line[pos];
    const double avg = damp * prev + (1 - damp) * cur;
    prev = cur;
    // First-order all-pass for the fractional part of the delay.
    const double out = c * avg + apIn - c * ap;
    apIn = avg;
    ap = out;
    line[pos] = out * feedback;
    if (++pos == line.size()) pos = 0;
    double env = 1;
    if (i < 32) env = i / 32.0;
    if (i > n - fade) env = double(n - i) / double(fade);
    b.add(start + i, float(cur * gain * env));
  }
}

void vocal(Buffer& b, const Vocal& v) {
  Rng rng(v.seed);
  const long start = b.index(v.at);
  const long n = std::lround(v.length * b.rate);
  std::array<Svf, 3> formants;
  double phase = 0, tremPhase = 0;
  for (long i = 0; i < n; ++i) {
    const double x = double(i) / double(n);
    double f = v.pitch.empty() ? 200 : v.pitch.front().second;
    // Pitch points are pairs of position (0..1) and frequency, and must be in rising order because
    // the last match wins. Points (0, 200) and (0.5, 300) give 250 at 0.25 and hold 300 after 0.5.
    // Two points at one position make a jump.
    for (size_t k = 1; k < v.pitch.size(); ++k) {
      const auto [x0, f0] = v.pitch[k - 1];
      const auto [x1, f1] = v.pitch[k];
      if (x >= x0 && x <= x1) f = f0 + (f1 - f0) * (x - x0) / std::max(1e-9, x1 - x0);
      if (x > x1) f = f1;
    }
    if ((i & 31) == 0) {
      // Also runs at i = 0, so the filters have coefficients before their first sample. Their q is
      // 6, 8 and 10.
      for (size_t k = 0; k < 3; ++k) {
        const double fc = v.formantsFrom[k] + (v.formantsTo[k] - v.formantsFrom[k]) * x;
        formants[k].set(fc, 6 + 2 * double(k), b.rate);
      }
    }
    const double inc = f / b.rate;
    // A narrow pulse is rich in harmonics, which the formants then shape into a vowel.
    double src = (phase < 0.2 ? 1.0 : -0.25) + polyBlep(phase, inc);
    // Adding 0.8 moves the falling edge at 0.2 to phase 0. The pulse is 1 for a fifth of the cycle
    // and -0.25 for the rest, which averages to zero.
    double shifted = phase + 0.8;
    src -= 1.25 * polyBlep(shifted - std::floor(shifted), inc);
    src = (1 - v.breath) * src + v.breath * (rng.uniform() * 2 - 1);
    phase += inc;
    if (phase >= 1) phase -= 1;
    double s = 0;
    const double weights[3] = {1.0, 0.6, 0.3};
    for (size_t k = 0; k < 3; ++k) s += weights[k] * formants[k].run(src, Filter::BandPass);
    double env = 1;
    const double t = double(i) / b.rate;
    if (t < v.attack) env = t / v.attack;
    const double left = v.length - t;
    if (left < v.release) env *= left / v.release;
    if (v.tremoloDepth > 0) {
      env *= 1 - v.tremoloDepth * 0.5 * (1 + fastSin(tremPhase));
      tremPhase += v.tremoloHz / b.rate;
    }
    b.add(start + i, float(s * env * v.gain));
  }
}

void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
  const size_t n = b.samples.size();
  const size_t in = std::min(n, size_t(inSeconds * b.rate));
  const size_t out = std::min(n, size_t(outSeconds * b.rate));
  for (size_t i = 0; i < in; ++i) b.samples[i] *= float(double(i) / double(in));
  // Counts inwards from the end, so the last sample becomes exactly zero, like the first one
  // above.
  for (size_t i = 0; i < out; ++i) b.samples[n - 1 - i] *= float(double(i) / double(out));
}

float peak(const Buffer& b) {
  float p = 0;
  for (float s : b.samples) p = std::max(p, std::abs(s));
  return p;
}

void normalise(Buffer& b, double peakDbfs) {
  const float p = peak(b);
  // A silent or empty buffer has no peak to scale by.
  if (p <= 0) return;
  const float scale = float(std::pow(10.0, peakDbfs / 20) / p);
  for (float& s : b.samples) s *= scale;
}

void levelLoudness(Buffer& b, double rmsDbfs, double peakDbfs) {
  const size_t n = b.samples.size();
  if (n == 0) return;
  double sum = 0;
  for (float x : b.samples) sum += double(x) * x;
  const double rms = std::sqrt(sum / double(n));
  if (rms <= 0) return;
  // With an RMS of 0.05, a target of -17 dB gives a gain of about 2.83. A sample of 0.4 would
  // become 1.13, so a -3 dB ceiling sets its g to about 0.63. Since g never exceeds 1, the final
  // RMS can fall short of the target but not pass it.
  const double gain = std::pow(10.0, rmsDbfs / 20) / rms;
  const double ceiling = std::pow(10.0, peakDbfs / 20);
  std::vector<double> g(n);
  for (size_t i = 0; i < n; ++i)
    g[i] = std::min(1.0, ceiling / std::max(1e-12, gain * std::abs(b.samples[i])));
  // Backwards the gain eases down ahead of each peak, forwards it recovers after it. Each pass
  // only lowers the gain, so every sample stays under the ceiling. A loop goes round twice so
  // the seam is treated like any other point.
  const double ahead = std::exp(-1 / (0.002 * b.rate)), after = std::exp(-1 / (0.06 * b.rate));
  const int rounds = b.wrap ? 2 : 1;
  // held is the gain at the neighbouring sample. Its distance from 1 shrinks by a fixed factor per
  // step, so a reduction fades out smoothly unless a lower g takes over.
  double held = 1;
  for (int r = 0; r < rounds; ++r)
    for (size_t k = n; k-- > 0;) g[k] = held = std::min(g[k], 1 - (1 - held) * ahead);
  held = 1;
  for (int r = 0; r < rounds; ++r)
    for (size_t k = 0; k < n; ++k) g[k] = held = std::min(g[k], 1 - (1 - held) * after);
  for (size_t i = 0; i < n; ++i) b.samples[i] = float(b.samples[i] * gain * g[i]);
}

namespace {

// An echo that feeds back on itself. store averages the delayed signal, so high tones die sooner
// than low ones. line must not be empty.
struct Comb {
  std::vector<double> line;
  size_t pos = 0;
  double store = 0;
  double run(double in, double feedback, double damp) {
    const double out = line[pos];
    store = out * (1 - damp) + store * damp;
    line[pos] = in + store * feedback;
    if (++pos == line.size()) pos = 0;
    return out;
  }
};

struct AllPass {
  std::vector<double> line;
  size_t pos = 0;
  double run(double in) {
    const double buffered = line[pos];
    line[pos] = in + buffered * 0.5;
    if (++pos == line.size()) pos = 0;
    return buffered - in;
  }
};

}  // namespace

void reverb(Buffer& b, double wet, double size) {
  const double scale = b.rate / 44100.0;
  std::array<Comb, 4> combs;
  const int combLengths[4] = {1116, 1188, 1277, 1356};
  // The lengths are meant for 44100 Hz and shrink with the rate, so the echo times stay the same:
  // at 22050, 1116 becomes 558.
  for (size_t k = 0; k < 4; ++k) combs[k].line.assign(size_t(combLengths[k] * scale), 0);
  std::array<AllPass, 2> passes;
  const int passLengths[2] = {556, 341};
  for (size_t k = 0; k < 2; ++k) passes[k].line.assign(size_t(passLengths[k] * scale), 0);
  // Has to stay below 1 or the echoes never die away; a size of 0.6 gives 0.868.
  const double feedback = 0.7 + 0.28 * size;
  const size_t n = b.samples.size();
  std::vector<float> out(n);
  auto run = [&](size_t from) {
    for (size_t i = from; i < n; ++i) {
      const double in = b.samples[i] * 0.2;
      double s = 0;
      for (auto& c : combs) s += c.run(in, feedback, 0.3);
      for (auto& p : passes) s = p.run(s);
      out[i] = float(s);
    }
  };
  // On a loop, the last few seconds first fill the room, whose tail then carries into the start.
  if (b.wrap) run(n - std::min(n, size_t(4 * b.rate)));
  // The combs and passes keep their contents from the warm-up, whose output is overwritten here.
  // The wet signal is mixed in only afterwards, so both runs read the dry samples.
  run(0);
  for (size_t i = 0; i < n; ++i) b.samples[i] += float(wet) * out[i];
}

void removeDc(Buffer& b) {
  // Sets a high-pass corner near 20 Hz; at a rate of 22050, r is about 0.9943.
  const double r = 1 - 2 * std::numbers::pi * 20.0 / b.rate;
  double x1 = 0, y1 = 0;
  const size_t n = b.samples.size();
  std::vector<float> out(n);
  auto run = [&](size_t from) {
    for (size_t i = from; i < n; ++i) {
      const double x = b.samples[i];
      y1 = x - x1 + r * y1;
      x1 = x;
      out[i] = float(y1);
    }
  };
  if (b.wrap) run(n - std::min(n, size_t(b.rate)));
  // x1 and y1 carry over from the warm-up, so a loop starts without a jump in the filter. The
  // samples are replaced only after both runs have read them.
  run(0);
  b.samples = std::move(out);
}

}  // namespace soundgen
