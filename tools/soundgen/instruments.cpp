/*
 * Turns a pitch or a drum hit into synthesis settings: each voice works out its envelope, filter
 * and modulation from its arguments and hands them to render or pluck together with the caller's
 * Buffer. Richer voices make several such calls for one note, so the layers have to add up in the
 * buffer and not replace each other. No state is kept between calls, and the seed is passed on as
 * it is or offset per layer in loops. Designated initialisers must follow the field order of the
 * parameter struct, and a field left out takes its default. Several voices divide by the
 * frequency, so it must be above zero.
 */
#include "instruments.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// FM voices thin out towards the top so their sidebands stay well below the Nyquist limit.
double brightnessAt(double f, double corner) { return std::clamp(corner / f, 0.25, 1.0); }

}  // namespace

namespace inst {

// Two layers: an FM tone whose index grows with velocity, so hard notes are brighter as well as
// louder, and an octave above it that is held half as long.
void piano(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // A note rings 0.3 s past its length but is cut at 2 s: 0.5 gives 0.8, 3 gives 2.
  const double ring = std::min(len + 0.3, 2.0);
  // The decay shortens as the pitch rises: 2.5 s at 100 Hz, 0.7 s at 1000 Hz. With sustain at 0
  // the note dies away even while held.
  render(b, {.at = at, .hold = ring, .freq = f, .gain = 0.35 * vel, .attack = 0.002,
             .decay = 0.5 + 200 / f, .sustain = 0, .release = 0.12,
             .fmRatio = 1, .fmIndex = 1.6 * vel, .fmIndexEnd = 0.1, .seed = seed});
  render(b, {.at = at, .hold = ring * 0.5, .freq = 2 * f, .gain = 0.08 * vel, .attack = 0.002,
             .decay = 0.2, .sustain = 0, .release = 0.1, .seed = seed});
}

void epiano(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = len + 0.2, .freq = f, .gain = 0.33 * vel, .attack = 0.003,
             .decay = 1.0, .sustain = 0.1, .release = 0.25, .tremoloHz = 4.5, .tremoloDepth = 0.15,
             .fmRatio = 1, .fmIndex = 1.2, .fmIndexEnd = 0.3, .seed = seed});
  render(b, {.at = at, .hold = 0.08, .freq = 14 * f, .gain = 0.03 * vel, .attack = 0.001,
             .decay = 0.03, .sustain = 0, .release = 0.02, .seed = seed});
}

void bell(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // The decay follows ring, so a short note gets the 1.2 s minimum and a decay of 0.54 s, and
  // longer notes fade more slowly.
  const double ring = std::max(len, 1.2);
  // A ratio of 3.5 puts sidebands off the harmonic series, which gives the metallic sound. The
  // index stays at 3 up to 500 Hz, falls to 1.5 at 1000 Hz and stops at 0.75 from 2000 Hz.
  render(b, {.at = at, .hold = ring, .freq = f, .gain = 0.3 * vel, .attack = 0.001,
             .decay = ring * 0.45, .sustain = 0, .release = 0.2,
             .fmRatio = 3.5, .fmIndex = 3 * brightnessAt(f, 500), .fmIndexEnd = 0.2, .seed = seed});
}

void musicBox(Buffer& b, double at, double, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.9, .freq = f, .gain = 0.3 * vel, .attack = 0.001, .decay = 0.35,
             .sustain = 0, .release = 0.1, .seed = seed});
  render(b, {.at = at, .hold = 0.25, .freq = 3 * f, .gain = 0.07 * vel, .attack = 0.001,
             .decay = 0.08, .sustain = 0, .release = 0.05, .seed = seed});
}

void celesta(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = std::max(len, 0.7), .freq = f, .gain = 0.28 * vel, .attack = 0.001,
             .decay = 0.4, .sustain = 0, .release = 0.15,
             .fmRatio = 4, .fmIndex = 1.4 * brightnessAt(f, 700), .fmIndexEnd = 0, .seed = seed});
}

void marimba(Buffer& b, double at, double, double f, double vel, uint64_t seed) {
  // Low notes ring longer: the decay is 0.42 s at 100 Hz and 0.15 s at 1000 Hz.
  render(b, {.at = at, .hold = 0.5, .freq = f, .gain = 0.4 * vel, .attack = 0.001,
             .decay = 0.12 + 30 / f, .sustain = 0, .release = 0.05, .seed = seed});
  render(b, {.at = at, .hold = 0.08, .freq = 3.93 * f, .gain = 0.12 * vel, .attack = 0.001,
             .decay = 0.02, .sustain = 0, .release = 0.02, .seed = seed});
}

void kalimba(Buffer& b, double at, double, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.8, .freq = f, .gain = 0.38 * vel, .attack = 0.001, .decay = 0.3,
             .sustain = 0, .release = 0.08, .seed = seed});
  // At 5.4 times the pitch this overtone is not a harmonic, so it has to stay short and quiet or
  // the note would sound out of tune.
  render(b, {.at = at, .hold = 0.1, .freq = 5.4 * f, .gain = 0.08 * vel, .attack = 0.001,
             .decay = 0.025, .sustain = 0, .release = 0.02, .seed = seed});
}

void vibes(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // The minimum hold of 0.8 s lets even a short note pass through about four cycles of the 5 Hz
  // tremolo.
  render(b, {.at = at, .hold = std::max(len, 0.8), .freq = f, .gain = 0.3 * vel, .attack = 0.002,
             .decay = 0.7, .sustain = 0, .release = 0.2, .tremoloHz = 5, .tremoloDepth = 0.3,
             .seed = seed});
  render(b, {.at = at, .hold = 0.2, .freq = 4 * f, .gain = 0.05 * vel, .attack = 0.001,
             .decay = 0.06, .sustain = 0, .release = 0.05, .seed = seed});
}

void steelDrum(Buffer& b, double at, double, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.7, .freq = f, .gain = 0.3 * vel, .attack = 0.002, .decay = 0.3,
             .sustain = 0, .release = 0.1, .fmRatio = 2, .fmIndex = 1.5, .fmIndexEnd = 0.3,
             .seed = seed});
  render(b, {.at = at, .hold = 0.3, .freq = 3 * f, .gain = 0.05 * vel, .attack = 0.002,
             .decay = 0.1, .sustain = 0, .release = 0.05, .seed = seed});
}

void guitar(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // A length of 0.1 s is raised to 0.6, 1 s becomes 1.4, and from 1.6 s up the result stays at 2.
  pluck(b, at, f, std::clamp(len + 0.4, 0.6, 2.0), 0.45 * vel, 0.55, seed);
}

void harp(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  pluck(b, at, f, std::clamp(len + 0.8, 1.0, 2.5), 0.45 * vel, 0.35, seed);
}

void ukulele(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // The ceiling of 1 s is reached by notes of 0.8 s and longer, so this voice cannot carry a long
  // held chord.
  pluck(b, at, f, std::clamp(len + 0.2, 0.4, 1.0), 0.4 * vel, 0.8, seed);
}

void pizzicato(Buffer& b, double at, double, double f, double vel, uint64_t seed) {
  pluck(b, at, f, 0.35, 0.5 * vel, 0.25, seed);
}

void flute(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = len, .freq = f, .gain = 0.3 * vel, .attack = 0.05, .decay = 0.4,
             .sustain = 0.8, .release = 0.12, .vibratoHz = 5, .vibratoSemis = 0.15, .seed = seed});
  render(b, {.at = at, .hold = len, .freq = 2 * f, .gain = 0.04 * vel, .attack = 0.06,
             .decay = 0.4, .sustain = 0.7, .release = 0.1, .seed = seed});
  // Breath noise in a band around the second harmonic, heard at the onset: at most 0.12 s, or the
  // whole length of a shorter note.
  render(b, {.at = at, .hold = std::min(len, 0.12), .wave = Wave::Noise, .gain = 0.05 * vel,
             .attack = 0.01, .decay = 0.05, .sustain = 0.2, .release = 0.05,
             .filter = Filter::BandPass, .cutoff = 2 * f, .q = 2, .seed = seed});
}

void reed(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // The cutoff is a multiple of the pitch, so high and low notes keep the same balance of
  // harmonics and the same colour.
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Square, .gain = 0.16 * vel,
             .attack = 0.03, .decay = 0.3, .sustain = 0.75, .release = 0.08, .vibratoHz = 4.5,
             .vibratoSemis = 0.1, .filter = Filter::LowPass, .cutoff = 3 * f, .q = 0.9,
             .seed = seed});
}

void brass(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // The filter starts open and closes to 3 * f, which gives a bright onset: 3080 down to 1320 Hz
  // for a 440 Hz note.
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Saw, .gain = 0.2 * vel,
             .attack = 0.04, .decay = 0.25, .sustain = 0.7, .release = 0.1, .vibratoHz = 5,
             .vibratoSemis = 0.08, .filter = Filter::LowPass, .cutoff = 7 * f, .cutoffEnd = 3 * f,
             .q = 0.8, .unison = 2, .detuneCents = 6, .seed = seed});
}

void chipLead(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // Here the cutoff is fixed, so higher notes turn rounder: 5000 Hz is the tenth harmonic of a 500
  // Hz note but the fifth of a 1000 Hz one.
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Square, .width = 0.25,
             .gain = 0.12 * vel, .attack = 0.005, .decay = 0.15, .sustain = 0.6, .release = 0.05,
             .vibratoHz = 6, .vibratoSemis = 0.12, .filter = Filter::LowPass, .cutoff = 5000,
             .seed = seed});
}

void whistle(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = len, .freq = f, .gain = 0.3 * vel, .attack = 0.03, .decay = 0.3,
             .sustain = 0.85, .release = 0.08, .vibratoHz = 6, .vibratoSemis = 0.25,
             .seed = seed});
}

void strings(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // The attack takes at most 40% of the note, so a short note still has time to swell: 0.2 s for a
  // 0.5 s note, 0.25 s from 0.625 s on. The cutoff stops rising at 750 Hz.
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Saw, .gain = 0.12 * vel,
             .attack = std::min(0.25, len * 0.4), .decay = 1, .sustain = 0.9, .release = 0.4,
             .vibratoHz = 5.5, .vibratoSemis = 0.06, .filter = Filter::LowPass,
             .cutoff = std::min(4 * f, 3000.0), .q = 0.6, .unison = 3, .detuneCents = 10,
             .seed = seed});
}

void warmPad(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // The attack is scaled as in strings but may grow longer, with the 0.4 s cap applying from 1 s
  // on. The cutoff stays at 2000 Hz above about 667 Hz.
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Triangle, .gain = 0.16 * vel,
             .attack = std::min(0.4, len * 0.4), .decay = 1, .sustain = 0.9, .release = 0.5,
             .filter = Filter::LowPass, .cutoff = std::min(3 * f, 2000.0), .unison = 2,
             .detuneCents = 7, .seed = seed});
}

void organ(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  const double partials[4] = {1, 2, 3, 4};
  const double gains[4] = {0.16, 0.1, 0.05, 0.03};
  // One render per harmonic, each with its own seed. At full velocity the gains add up to 0.34, so
  // raising one raises that sum. Sustain 1 keeps the level flat until the release.
  for (int k = 0; k < 4; ++k)
    render(b, {.at = at, .hold = len, .freq = f * partials[k], .gain = gains[k] * vel,
               .attack = 0.01, .decay = 1, .sustain = 1, .release = 0.08, .tremoloHz = 6,
               .tremoloDepth = 0.15, .seed = seed + uint64_t(k)});
}

void accordion(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Square, .width = 0.4,
             .gain = 0.14 * vel, .attack = 0.03, .decay = 0.5, .sustain = 0.85, .release = 0.08,
             .filter = Filter::LowPass, .cutoff = 5 * f, .q = 0.8, .unison = 2,
             .detuneCents = 12, .seed = seed});
}

void softBass(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Triangle, .gain = 0.45 * vel,
             .attack = 0.005, .decay = 0.6, .sustain = 0.4, .release = 0.08,
             .filter = Filter::LowPass, .cutoff = 600, .seed = seed});
}

void pluckBass(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  pluck(b, at, f, std::clamp(len + 0.1, 0.3, 1.2), 0.7 * vel, 0.3, seed);
  render(b, {.at = at, .hold = std::min(len, 0.4), .freq = f, .gain = 0.3 * vel, .attack = 0.004,
             .decay = 0.25, .sustain = 0.2, .release = 0.06, .seed = seed});
}

void synthBass(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  // The sweep from 900 to 250 Hz does not follow the pitch, so low notes keep more of their
  // overtones at the end than high ones.
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Saw, .gain = 0.3 * vel,
             .attack = 0.004, .decay = 0.2, .sustain = 0.5, .release = 0.05,
             .filter = Filter::LowPass, .cutoff = 900, .cutoffEnd = 250, .q = 1.2, .seed = seed});
}

void tuba(Buffer& b, double at, double len, double f, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = len, .freq = f, .wave = Wave::Square, .gain = 0.3 * vel,
             .attack = 0.02, .decay = 0.15, .sustain = 0.6, .release = 0.06,
             .filter = Filter::LowPass, .cutoff = 4 * f, .q = 0.7, .seed = seed});
}

}  // namespace inst

namespace drum {

void kick(Buffer& b, double at, double vel, uint64_t seed) {
  // The fast fall from 130 to 48 Hz in 0.08 s makes the thump; a slower glide would be heard as a
  // falling note.
  render(b, {.at = at, .hold = 0.22, .freq = 130, .freqEnd = 48, .glideTime = 0.08,
             .gain = 0.9 * vel, .attack = 0.001, .decay = 0.1, .sustain = 0, .release = 0.05,
             .seed = seed});
}

void snare(Buffer& b, double at, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.12, .freq = 190, .freqEnd = 160, .gain = 0.3 * vel,
             .attack = 0.001, .decay = 0.04, .sustain = 0, .release = 0.03, .seed = seed});
  render(b, {.at = at, .hold = 0.18, .wave = Wave::Noise, .gain = 0.35 * vel, .attack = 0.001,
             .decay = 0.06, .sustain = 0, .release = 0.04, .filter = Filter::HighPass,
             .cutoff = 1500, .seed = seed});
}

void hat(Buffer& b, double at, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.05, .wave = Wave::Noise, .gain = 0.18 * vel, .attack = 0.001,
             .decay = 0.015, .sustain = 0, .release = 0.02, .filter = Filter::HighPass,
             .cutoff = 7000, .seed = seed});
}

void openHat(Buffer& b, double at, double vel, uint64_t seed) {
  // Same filtered noise as hat with eight times the decay. Neither one cuts the other off, so an
  // open hit rings on through a closed one.
  render(b, {.at = at, .hold = 0.25, .wave = Wave::Noise, .gain = 0.14 * vel, .attack = 0.001,
             .decay = 0.12, .sustain = 0, .release = 0.05, .filter = Filter::HighPass,
             .cutoff = 6500, .seed = seed});
}

void shaker(Buffer& b, double at, double vel, uint64_t seed) {
  // An attack of 12 ms, against 1 ms for hat, turns the click into a swish.
  render(b, {.at = at, .hold = 0.06, .wave = Wave::Noise, .gain = 0.12 * vel, .attack = 0.012,
             .decay = 0.02, .sustain = 0, .release = 0.02, .filter = Filter::BandPass,
             .cutoff = 6000, .q = 1.2, .seed = seed});
}

void clap(Buffer& b, double at, double vel, uint64_t seed) {
  // Three bursts 11 ms apart imitate several hands; the last, k == 2, gets the long hold and
  // decay. The seed changes with k so that the bursts are not given the same noise.
  for (int k = 0; k < 3; ++k)
    render(b, {.at = at + 0.011 * k, .hold = k == 2 ? 0.1 : 0.01, .wave = Wave::Noise,
               .gain = 0.3 * vel, .attack = 0.001, .decay = k == 2 ? 0.05 : 0.006, .sustain = 0,
               .release = 0.03, .filter = Filter::BandPass, .cutoff = 1200, .q = 1.5,
               .seed = seed + uint64_t(k)});
}

void rim(Buffer& b, double at, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.03, .freq = 1700, .wave = Wave::Triangle, .gain = 0.22 * vel,
             .attack = 0.0005, .decay = 0.008, .sustain = 0, .release = 0.01, .seed = seed});
}

void tom(Buffer& b, double at, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.3, .freq = 160, .freqEnd = 110, .gain = 0.5 * vel,
             .attack = 0.001, .decay = 0.12, .sustain = 0, .release = 0.05, .seed = seed});
}

void conga(Buffer& b, double at, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.2, .freq = 330, .freqEnd = 300, .glideTime = 0.03,
             .gain = 0.35 * vel, .attack = 0.001, .decay = 0.07, .sustain = 0, .release = 0.04,
             .seed = seed});
}

void tambourine(Buffer& b, double at, double vel, uint64_t seed) {
  // Tremolo at 60 Hz is too fast to hear as separate pulses and roughens the noise into a rattle.
  render(b, {.at = at, .hold = 0.12, .wave = Wave::Noise, .gain = 0.12 * vel, .attack = 0.002,
             .decay = 0.05, .sustain = 0, .release = 0.04, .tremoloHz = 60, .tremoloDepth = 0.6,
             .filter = Filter::BandPass, .cutoff = 8000, .q = 2, .seed = seed});
}

void sleighBells(Buffer& b, double at, double vel, uint64_t seed) {
  // Three tones at 5200, 5900 and 6600 Hz start 8 ms apart, so they jingle instead of fusing into
  // one chord; the ratio 1.41 keeps their partials inharmonic.
  for (int k = 0; k < 3; ++k)
    render(b, {.at = at + 0.008 * k, .hold = 0.1, .freq = 5200.0 + 700 * k, .gain = 0.05 * vel,
               .attack = 0.001, .decay = 0.05, .sustain = 0, .release = 0.04,
               .fmRatio = 1.41, .fmIndex = 2, .seed = seed + uint64_t(k)});
  render(b, {.at = at, .hold = 0.1, .wave = Wave::Noise, .gain = 0.08 * vel, .attack = 0.004,
             .decay = 0.05, .sustain = 0, .release = 0.04, .filter = Filter::HighPass,
             .cutoff = 8000, .seed = seed});
}

void woodblock(Buffer& b, double at, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.06, .freq = 900, .gain = 0.3 * vel, .attack = 0.0005,
             .decay = 0.02, .sustain = 0, .release = 0.02, .seed = seed});
}

void brush(Buffer& b, double at, double vel, uint64_t seed) {
  render(b, {.at = at, .hold = 0.15, .wave = Wave::Noise, .gain = 0.1 * vel, .attack = 0.03,
             .decay = 0.06, .sustain = 0, .release = 0.05, .filter = Filter::BandPass,
             .cutoff = 3500, .q = 0.8, .seed = seed});
}

void triangle(Buffer& b, double at, double vel, uint64_t seed) {
  // The 0.4 s decay is the longest of the drums, so close hits overlap; the low gain leaves room
  // for that.
  render(b, {.at = at, .hold = 0.8, .freq = 4400, .gain = 0.05 * vel, .attack = 0.001,
             .decay = 0.4, .sustain = 0, .release = 0.1, .fmRatio = 2.7, .fmIndex = 0.8,
             .seed = seed});
}

}  // namespace drum

}  // namespace soundgen
