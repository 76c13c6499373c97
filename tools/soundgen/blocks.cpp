/*
 * Layers short tones and noise bursts into the caller's buffer, starting at a given second. Some
 * blocks set up render directly; arp and chord pass their notes to an instrument. All but blip
 * draw seeds from the recipe's random generator, so adding or reordering calls changes the seeds
 * that later calls get.
 */
#include "blocks.hpp"

namespace soundgen::blocks {

// Envelope times are shares of len, and hold and release add up to it: 0.09 and 0.06 for a len of
// 0.15.
void swish(Buffer& b, double at, double len, double from, double to, double gain, Rng& rng) {
  render(b, {.at = at, .hold = len * 0.6, .wave = Wave::Noise, .gain = gain,
             .attack = len * 0.25, .decay = len * 0.3, .sustain = 0.3, .release = len * 0.4,
             .filter = Filter::BandPass, .cutoff = from, .cutoffEnd = to, .q = 1.4,
             .seed = rng.next()});
}

// The tone starts at 1.6 times freq and drops to it within 15 ms, 800 to 500 Hz for a freq of 500,
// with a noise click around 2000 on top.
void knock(Buffer& b, double at, double freq, double gain, Rng& rng) {
  render(b, {.at = at, .hold = 0.06, .freq = freq * 1.6, .freqEnd = freq, .glideTime = 0.015,
             .gain = gain, .attack = 0.0008, .decay = 0.02, .sustain = 0, .release = 0.03,
             .seed = rng.next()});
  render(b, {.at = at, .hold = 0.012, .wave = Wave::Noise, .gain = gain * 0.5,
             .attack = 0.0005, .decay = 0.004, .sustain = 0, .release = 0.01,
             .filter = Filter::BandPass, .cutoff = freq * 4, .q = 1.5, .seed = rng.next()});
}

// Takes no generator, so using it leaves later random values as they were.
void blip(Buffer& b, double at, double len, double freq, Wave w, double gain, double freqEnd) {
  render(b, {.at = at, .hold = len, .freq = freq, .freqEnd = freqEnd, .wave = w, .gain = gain,
             .attack = 0.003, .decay = len, .sustain = 0.3, .release = 0.03,
             .filter = w == Wave::Sine ? Filter::None : Filter::LowPass, .cutoff = 6000});
}

void arp(Buffer& b, Instrument inst, double at, double step, std::initializer_list<int> notes,
         double vel, double len, Rng& rng) {
  double t = at;
  // The length is independent of the step: with a step of 0.06 and a len of 0.4 the notes ring
  // over one another.
  for (int n : notes) {
    inst(b, t, len, hz(n), vel, rng.next());
    t += step;
  }
}

void chord(Buffer& b, Instrument inst, double at, double len, std::initializer_list<int> notes,
           double vel, Rng& rng) {
  for (int n : notes) inst(b, at, len, hz(n), vel, rng.next());
}

void sparkle(Buffer& b, double at, double len, int count, double lowHz, double highHz,
             double gain, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    // Each ping falls at random inside its own slot, which keeps them spread out: 6 over 0.3 s
    // gives slots of 0.05 s, the third from 0.1 to 0.15.
    const double t = at + len * i / count + rng.range(0, len / count);
    render(b, {.at = t, .hold = 0.12, .freq = rng.range(lowHz, highHz), .gain = gain,
               .attack = 0.001, .decay = 0.04, .sustain = 0, .release = 0.05,
               .fmRatio = 2.01, .fmIndex = 0.6, .seed = rng.next()});
  }
}

void coin(Buffer& b, double at, double pitch, double gain, Rng& rng) {
  render(b, {.at = at, .hold = 0.06, .freq = 1976 * pitch, .wave = Wave::Square, .gain = gain,
             .attack = 0.001, .decay = 0.2, .sustain = 0.6, .release = 0.01,
             .filter = Filter::LowPass, .cutoff = 7000, .seed = rng.next()});
  // Enters as the first tone's hold ends. Both scale with pitch, so the step between them stays
  // about a fourth.
  render(b, {.at = at + 0.06, .hold = 0.3, .freq = 2637 * pitch, .wave = Wave::Square,
             .gain = gain, .attack = 0.001, .decay = 0.12, .sustain = 0, .release = 0.05,
             .filter = Filter::LowPass, .cutoff = 7000, .seed = rng.next()});
}

void thud(Buffer& b, double at, double freq, double gain, Rng& rng) {
  render(b, {.at = at, .hold = 0.12, .freq = freq * 2, .freqEnd = freq, .glideTime = 0.04,
             .gain = gain, .attack = 0.001, .decay = 0.05, .sustain = 0, .release = 0.05,
             .seed = rng.next()});
  render(b, {.at = at, .hold = 0.03, .wave = Wave::Noise, .gain = gain * 0.3, .attack = 0.001,
             .decay = 0.01, .sustain = 0, .release = 0.02, .filter = Filter::LowPass,
             .cutoff = 1200, .seed = rng.next()});
}

void riser(Buffer& b, double at, double len, double from, double to, double gain, Rng& rng) {
  // With sustain at 1 the level does not fall during the hold, whatever the decay.
  render(b, {.at = at, .hold = len, .freq = from, .freqEnd = to, .wave = Wave::Saw, .gain = gain,
             .attack = len * 0.3, .decay = 1, .sustain = 1, .release = 0.06,
             .vibratoHz = 9, .vibratoSemis = 0.3, .filter = Filter::LowPass, .cutoff = 800,
             .cutoffEnd = 5000, .q = 1.5, .unison = 2, .detuneCents = 15, .seed = rng.next()});
}

}  // namespace soundgen::blocks
