// The short music pieces: a win, a challenge won or lost, and the looping farming popup tune.
#include <algorithm>

#include "effects.hpp"
#include "music.hpp"

namespace soundgen {

namespace {

using namespace inst;

// Four rising steps, doubled an octave lower, with a snare that grows from 0.3 to 0.6, lead to a
// chord that lands on beat 2.
void youWin(Buffer& b, Rng&) {
  Sequencer seq(b, 140, 0);
  const int melody[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) {
    seq.note(brass, i * 0.5, 0.45, melody[i], 1);
    seq.note(brass, i * 0.5, 0.45, melody[i] - 12, 0.6);
    seq.hit(drum::snare, i * 0.5, 0.3 + 0.1 * i);
  }
  seq.note(brass, 2, 2.5, 84, 1);
  for (int n : {60, 64, 67, 72, 76}) seq.note(strings, 2, 3, n, 0.9);
  for (int n : {84, 91}) seq.note(bell, 2, 3, n, 0.6);
  seq.note(tuba, 2, 2.5, 36, 1);
  seq.hit(drum::kick, 2, 1);
  seq.hit(drum::openHat, 2, 1);
  for (int k = 0; k < 8; ++k) seq.hit(drum::sleighBells, 2 + 0.25 * k, 0.6);
}

void challengeWin(Buffer& b, Rng&) {
  Sequencer seq(b, 150, 0);
  const int run[] = {74, 78, 81, 86, 85, 86};
  // Steps of 0.33 beat end the run at 1.95, just clear of the chord at 2.
  for (int i = 0; i < 6; ++i) seq.note(steelDrum, i * 0.33, 0.3, run[i], 1);
  for (int n : {62, 66, 69, 74}) seq.note(warmPad, 2, 2.5, n, 0.9);
  seq.note(vibes, 2, 2, 90, 0.8);
  seq.note(pluckBass, 2, 2, 38, 1);
  seq.hit(drum::kick, 2, 0.8);
  seq.hit(drum::tambourine, 2, 1);
  seq.hit(drum::tambourine, 2.5, 0.7);
}

void challengeFail(Buffer& b, Rng&) {
  Sequencer seq(b, 110, 0);
  const int fall[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) seq.note(reed, i * 0.75, 0.65, fall[i], 0.9);
  seq.note(reed, 2.25, 1.6, 64, 0.9);
  seq.note(softBass, 2.25, 1.6, 40, 0.8);
  seq.hit(drum::tom, 2.25, 0.5);
}

// Two bars that come round again; the last eighth is left open so the seam falls in a breath.
void farmingPopup(Buffer& b, Rng&) {
  Sequencer seq(b, 120, 0.05);
  const int tune[] = {79, 83, 86, 83, 81, 84, 88, 84, 79, 83, 86, 91, 88, 84, 81, 78};
  // The fifteenth note starts at beat 7 and ends at 7.45; the last bass note stops at 7.2.
  for (int i = 0; i < 15; ++i) seq.note(kalimba, i * 0.5, 0.45, tune[i], i % 2 ? 0.7 : 0.9);
  const int bass[] = {43, 50, 45, 38};
  for (int i = 0; i < 4; ++i) seq.note(pluckBass, i * 2, i == 3 ? 1.2 : 1.8, bass[i], 0.8);
  for (int e = 0; e < 16; ++e) seq.hit(drum::shaker, e * 0.5, e % 2 ? 0.5 : 0.7);
  for (int q = 0; q < 8; q += 2) seq.hit(drum::kick, q, 0.4);
}

// main hands out seeds in list order and carries on into the effects, so inserting an entry shifts
// the seeds of what follows. Eight beats at 120 per minute fill the 4.0 s of the loop exactly.
const std::vector<Clip> kJingles = {
    {"YOUWIN", 3.4, youWin},
    {"CHALLENGE_WIN", 2.6, challengeWin},
    {"CHALLENGE_FAIL", 2.8, challengeFail},
    {"FARMING_POPUP", 4.0, farmingPopup},
};

}  // namespace

// The jobs in main keep references to these elements while threads run, so the list must outlive
// them and stay unchanged.
const std::vector<Clip>& jingleClips() { return kJingles; }

Buffer renderJingle(const Clip& c, uint64_t seed) {
  const bool loops = c.name == "FARMING_POPUP";  // played looped with a fade-in
  Buffer b(kEffectRate, c.seconds, loops);
  Rng rng(seed);
  c.make(b, rng);
  reverb(b, 0.25, 0.5);
  removeDc(b);
  // Runs after reverb so that the tail is faded too, and before normalise so that the final level
  // is set last. One-shots of 2 s or more fade out for 0.4 s, shorter ones for a fifth of their
  // length.
  fadeEdges(b, loops ? 0.01 : 0.002, loops ? 0.08 : std::min(0.4, c.seconds * 0.2));
  normalise(b, -3);
  return b;
}

}  // namespace soundgen
