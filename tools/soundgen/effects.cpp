// One recipe per effect. Times are seconds, pitches MIDI note numbers (72 = C5) or Hz.
#include "effects.hpp"

#include <algorithm>
#include <cmath>

#include "blocks.hpp"
#include "instruments.hpp"

namespace soundgen {

namespace {

using namespace blocks;
using namespace inst;

// Card-move notes: a C major scale, a soft mallet with a bell overtone.
template <int Midi>
void note(Buffer& b, Rng& r) {
  // The note is a template argument so that each pitch becomes a plain function with the signature
  // the clip table expects. Only the marimba draws a seed.
  marimba(b, 0, 0.3, hz(Midi), 1, r.next());
  // One octave above the mallet: note<72> adds 84, at a low gain so that it colours the note
  // instead of doubling it.
  render(b, {.at = 0, .hold = 0.4, .freq = hz(Midi + 12), .gain = 0.12, .attack = 0.002,
             .decay = 0.15, .sustain = 0, .release = 0.08});
}

// Step raises the whole gesture: the sweeps run 1800 to 4200 Hz for step 0, 2300 to 4800 for step
// 1 and 2800 to 5400 for step 2.
template <int Step>
void deliverySpread(Buffer& b, Rng& r) {
  // Three cards, started 0.06 s apart. A swish lasts 0.12 s, so neighbours overlap by half and the
  // last ends at 0.24.
  for (int k = 0; k < 3; ++k)
    swish(b, 0.06 * k, 0.12, 1800 + 500 * Step, 4200 + 600 * Step, 0.6, r);
  // Lands while the third swish is fading, at 700, 850 or 1000 Hz by step.
  knock(b, 0.2, 700 + 150 * Step, 0.3, r);
}

template <int Step>
void deliveryCycle(Buffer& b, Rng& r) {
  // The steps are whole tones, 79, 81 and 83, and the second note is a fourth higher, giving 84,
  // 86 and 88.
  const int base = 79 + 2 * Step;
  knock(b, 0, 500, 0.3, r);
  kalimba(b, 0.02, 0.2, hz(base), 0.9, r.next());
  kalimba(b, 0.1, 0.2, hz(base + 5), 0.7, r.next());
}

// The seed is fixed and no generator is passed, so repeated calls in a clip sound alike and do not
// disturb later random draws. The same holds for woof and quack.
void oink(Buffer& b, double at) {
  // The first number of a pitch pair runs from 0 to 1 whatever the length, the second is in Hz. At
  // 32 Hz the tremolo beats about 7 times in 0.22 s, which makes the snort.
  vocal(b, {.at = at, .length = 0.22, .pitch = {{0, 170}, {0.3, 240}, {1, 150}},
            .formantsFrom = {650, 1050, 2400}, .formantsTo = {420, 900, 2200}, .breath = 0.35,
            .tremoloHz = 32, .tremoloDepth = 0.6, .attack = 0.01, .release = 0.06, .seed = 46});
}

void woof(Buffer& b, double at, double pitch) {
  // pitch scales just the voice's frequency, not the formants, so a bark at 0.94 peaks near 432 Hz
  // but still comes from the same animal.
  vocal(b, {.at = at, .length = 0.17, .pitch = {{0, 380 * pitch}, {0.2, 460 * pitch}, {1, 250 * pitch}},
            .formantsFrom = {650, 1300, 2600}, .formantsTo = {450, 900, 2300}, .breath = 0.35,
            .attack = 0.004, .release = 0.07, .gain = 0.8, .seed = 48});
}

// The pitch only falls, without the early rise of the other two voices, and the fast tremolo adds
// the rasp.
void quack(Buffer& b, double at) {
  vocal(b, {.at = at, .length = 0.19, .pitch = {{0, 340}, {0.4, 310}, {1, 240}},
            .formantsFrom = {950, 1600, 2900}, .formantsTo = {750, 1250, 2500}, .breath = 0.2,
            .tremoloHz = 45, .tremoloDepth = 0.35, .attack = 0.006, .release = 0.06, .seed = 52});
}

// Plays the notes in turn and holds the last one. With a step of 0.1 and a hold of 0.7, four notes
// start at 0, 0.1, 0.2 and 0.3; the first three last 0.09 s and the fourth 0.7.
void fanfare(Buffer& b, double at, std::initializer_list<int> notes, double step, double hold,
             Rng& r) {
  double t = at;
  // An empty list would wrap this to the largest size_t, but then the loop below does not run.
  const size_t last = notes.size() - 1;
  size_t i = 0;
  for (int n : notes) {
    // The last note is found by position, not by value, because a melody may repeat a note. The
    // factor 0.9 leaves a small gap, so that repeated notes are heard apart.
    const double len = i == last ? hold : step * 0.9;
    brass(b, t, len, hz(n), 1, r.next());
    // An octave below at lower gain, for body. It draws its own seed, so a fanfare uses two per
    // note.
    brass(b, t, len, hz(n - 12), 0.6, r.next());
    t += step;
    ++i;
  }
}

// One row per clip: its name, its length in seconds and the recipe that fills it. The length has
// to cover the last event and its tail, since renderEffect sizes the buffer from it. Recipes that
// need no random values leave the Rng parameter unnamed but must keep it to fit the common
// signature.
const std::vector<Clip> kEffects = {
    {"NOTE_1", 0.5, note<72>}, {"NOTE_2", 0.5, note<74>}, {"NOTE_3", 0.5, note<76>},
    {"NOTE_4", 0.5, note<77>}, {"NOTE_5", 0.5, note<79>}, {"NOTE_6", 0.5, note<81>},
    {"NOTE_7", 0.5, note<83>}, {"NOTE_8", 0.5, note<84>},
    {"CARD_LOCK", 0.25, [](Buffer& b, Rng& r) {
       // Two knocks falling from 1100 to 800 Hz, like a latch; the low square tone starts with the
       // second to give it weight.
       knock(b, 0, 1100, 0.6, r);
       knock(b, 0.06, 800, 0.5, r);
       blip(b, 0.06, 0.1, 180, Wave::Square, 0.12);
     }},
    {"CARD_MOVE", 0.16, [](Buffer& b, Rng& r) { swish(b, 0, 0.15, 2000, 5200, 0.8, r); }},
    {"CARD_OVER", 0.22, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.1, 4500, 2500, 0.7, r);
       // Starts 0.01 s before the swish ends, so the card seems to land out of the movement.
       knock(b, 0.09, 1400, 0.35, r);
     }},
    {"COIN_INSERT", 0.4, [](Buffer& b, Rng& r) { coin(b, 0, 1, 0.3, r); }},
    {"STAR_INSERT", 0.6, [](Buffer& b, Rng& r) {
       celesta(b, 0, 0.4, hz(91), 1, r.next());
       // A fourth above the first and only 0.05 s later, while that one still rings, so they blend
       // into one chime.
       celesta(b, 0.05, 0.4, hz(96), 0.8, r.next());
       sparkle(b, 0.02, 0.35, 6, 3000, 6000, 0.12, r);
     }},
    {"ELEMENT_INSERT", 0.35, [](Buffer& b, Rng& r) {
       blip(b, 0, 0.06, 400, Wave::Sine, 0.5, 900);
       kalimba(b, 0.04, 0.2, hz(88), 0.9, r.next());
     }},
    {"COMBO_START", 0.5, [](Buffer& b, Rng& r) {
       riser(b, 0, 0.3, 300, 1200, 0.4, r);
       // Enters at 0.2, while the riser is still climbing towards 0.3, so the sweep runs into the
       // notes without a gap.
       arp(b, chipLead, 0.2, 0.07, {79, 84, 88}, 1, 0.06, r);
     }},
    {"COMBO_SUCCESS", 0.7, [](Buffer& b, Rng& r) {
       arp(b, bell, 0, 0.06, {72, 76, 79, 84}, 0.8, 0.4, r);
       sparkle(b, 0.2, 0.3, 5, 3000, 5000, 0.1, r);
     }},
    {"GAME_CLEAR", 1.4, [](Buffer& b, Rng& r) {
       arp(b, piano, 0, 0.08, {72, 76, 79, 84, 88, 91}, 1, 0.3, r);
       // The piano run starts its last note at 0.4, and the strings and bells enter together at
       // 0.5 to hold the chord it spelled out.
       chord(b, strings, 0.5, 0.6, {72, 76, 79, 84}, 1, r);
       chord(b, bell, 0.5, 0.8, {84, 96}, 0.6, r);
     }},
    {"GET_REWARD", 1.0, [](Buffer& b, Rng& r) {
       vibes(b, 0, 0.3, hz(79), 1, r.next());
       vibes(b, 0.15, 0.6, hz(84), 1, r.next());
       // Begins with the second, higher note, so the glitter marks the arrival.
       sparkle(b, 0.15, 0.5, 6, 2500, 5000, 0.1, r);
     }},
    {"ITEM_USE", 0.6, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.4, 800, 6000, 0.6, r);
       sparkle(b, 0.15, 0.35, 8, 2000, 7000, 0.1, r);
     }},
    {"NO_HINT", 0.4, [](Buffer& b, Rng&) {
       blip(b, 0, 0.12, 330, Wave::Triangle, 0.5);
       // Falls by about a major third, which reads as a refusal. It starts 0.04 s after the first
       // tone's hold ends, so the two stay separate.
       blip(b, 0.16, 0.18, 262, Wave::Triangle, 0.5);
     }},
    {"OBJ_POP", 0.12, [](Buffer& b, Rng&) { blip(b, 0, 0.07, 300, Wave::Sine, 0.7, 950); }},
    {"QUEST_CLEAR", 1.0, [](Buffer& b, Rng& r) {
       arp(b, vibes, 0, 0.1, {79, 83, 86, 91}, 1, 0.5, r);
       // The same G major chord as the run, an octave lower, entering with the run's fourth note
       // at 0.3.
       chord(b, warmPad, 0.3, 0.5, {67, 71, 74}, 0.8, r);
     }},
    {"BUTTON_CLICK", 0.06, [](Buffer& b, Rng& r) { knock(b, 0, 1800, 0.6, r); }},
    {"CARD_DEAL", 0.12, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.08, 3500, 7000, 0.8, r);
       knock(b, 0.06, 2000, 0.2, r);
     }},
    {"CHANCE_ACTIVE", 0.8, [](Buffer& b, Rng& r) {
       // At 14 Hz the tremolo gives about 8 pulses during the 0.6 s hold, so the rising tone
       // flutters like an alarm. Sustain 1 keeps the level steady, so no decay is set.
       render(b, {.at = 0, .hold = 0.6, .freq = 600, .freqEnd = 1500, .wave = Wave::Triangle,
                  .gain = 0.4, .attack = 0.05, .sustain = 1, .release = 0.15, .tremoloHz = 14,
                  .tremoloDepth = 0.7});
       sparkle(b, 0.2, 0.5, 6, 3000, 6000, 0.1, r);
     }},
    {"TREASURE_TOUCH", 0.35, [](Buffer& b, Rng& r) {
       knock(b, 0, 300, 0.7, r);
       knock(b, 0.08, 260, 0.5, r);
       sparkle(b, 0.05, 0.2, 3, 4000, 6000, 0.08, r);
     }},
    {"TREASURE_ITEM_GET", 0.8, [](Buffer& b, Rng& r) {
       arp(b, celesta, 0, 0.05, {84, 88, 91, 96, 100}, 0.9, 0.3, r);
       sparkle(b, 0.1, 0.5, 8, 3000, 7000, 0.1, r);
     }},
    {"GAGE_FULL", 0.7, [](Buffer& b, Rng& r) {
       riser(b, 0, 0.35, 200, 800, 0.35, r);
       // Strikes just before the riser's hold ends at 0.35, so the bell seems to be what the sweep
       // was reaching for.
       bell(b, 0.33, 0.3, hz(88), 1, r.next());
     }},
    {"LUCKY_BONUS_GET", 1.0, [](Buffer& b, Rng& r) {
       arp(b, bell, 0, 0.07, {76, 79, 81, 84, 88}, 0.8, 0.4, r);
       chord(b, strings, 0.3, 0.5, {72, 76, 79}, 0.7, r);
     }},
    {"LEVEL_UP", 1.4, [](Buffer& b, Rng& r) {
       // The last note is held from 0.3 to 1.0, which leaves 0.4 s of the clip for its tail and
       // the sparkle.
       fanfare(b, 0, {67, 72, 76, 79}, 0.1, 0.7, r);
       sparkle(b, 0.35, 0.7, 10, 2500, 6000, 0.08, r);
     }},
    {"COIN_TOUCH", 0.25, [](Buffer& b, Rng& r) {
       render(b, {.at = 0, .hold = 0.2, .freq = 2800, .gain = 0.4, .attack = 0.001,
                  .decay = 0.06, .sustain = 0, .release = 0.04, .fmRatio = 1.5, .fmIndex = 1.2,
                  .seed = r.next()});
     }},
    {"LAMB_BAH", 0.9, [](Buffer& b, Rng&) {
       // About 14 tremolo beats over the call make the bleat; compare the cow below, whose 5 Hz at
       // a depth of 0.1 only wavers.
       vocal(b, {.at = 0, .length = 0.85, .pitch = {{0, 360}, {0.15, 420}, {0.8, 400}, {1, 330}},
                 .formantsFrom = {500, 1700, 2500}, .formantsTo = {800, 1250, 2600},
                 .breath = 0.15, .tremoloHz = 17, .tremoloDepth = 0.5, .attack = 0.04,
                 .release = 0.2, .seed = 31});
     }},
    {"COW_MOO", 1.4, [](Buffer& b, Rng&) {
       // Formants that start low and rise sound like a mouth opening, while the pitch swells to
       // 124 Hz and sinks to 88.
       vocal(b, {.at = 0, .length = 1.35, .pitch = {{0, 100}, {0.3, 124}, {0.7, 116}, {1, 88}},
                 .formantsFrom = {260, 700, 2200}, .formantsTo = {480, 850, 2400},
                 .breath = 0.1, .tremoloHz = 5, .tremoloDepth = 0.1, .attack = 0.15,
                 .release = 0.35, .gain = 0.8, .seed = 32});
     }},
    {"UNDER_CONTRUCTION", 1.0, [](Buffer& b, Rng& r) {
       // Three hammer blows at 0, 0.28 and 0.56 s. Each pairs a dull knock with a ping whose FM
       // ratio of 1.41 is far from a whole number, which makes it clank like metal.
       for (int k = 0; k < 3; ++k) {
         knock(b, 0.28 * k, 420, 0.7, r);
         render(b, {.at = 0.28 * k, .hold = 0.15, .freq = 2400, .gain = 0.12, .attack = 0.001,
                    .decay = 0.05, .sustain = 0, .release = 0.05, .fmRatio = 1.41,
                    .fmIndex = 2, .seed = r.next()});
       }
     }},
    {"FIRE", 1.2, [](Buffer& b, Rng& r) {
       // The steady bed of the fire: noise that wavers at 7 Hz and darkens as the cutoff falls
       // from 700 to 400.
       render(b, {.at = 0, .hold = 0.9, .wave = Wave::Noise, .gain = 0.4, .attack = 0.15,
                  .decay = 1, .sustain = 1, .release = 0.3, .tremoloHz = 7, .tremoloDepth = 0.4,
                  .filter = Filter::LowPass, .cutoff = 700, .cutoffEnd = 400, .seed = r.next()});
       // Crackles placed anywhere in the span, unlike sparkle's even slots, so that they bunch up
       // and leave gaps as a real fire does. The latest start, 1.05, still leaves room for a
       // knock.
       for (int k = 0; k < 14; ++k) knock(b, r.range(0.05, 1.05), r.range(1500, 4000), 0.15, r);
     }},
    {"OBJECT_APPEAR", 0.7, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.35, 600, 4000, 0.4, r);
       celesta(b, 0.25, 0.3, hz(86), 1, r.next());
       celesta(b, 0.3, 0.3, hz(93), 0.7, r.next());
     }},
    {"TREASURE_GET", 1.2, [](Buffer& b, Rng& r) {
       // Four coins 0.07 s apart, each about a semitone above the one before: 1, 1.06, 1.12 and
       // 1.18 times the pitch. Their second tones overlap, hence the low gain.
       for (int k = 0; k < 4; ++k) coin(b, 0.07 * k, 1 + 0.06 * k, 0.18, r);
       arp(b, bell, 0.3, 0.08, {79, 84, 88}, 0.8, 0.5, r);
     }},
    {"TEXT_TYPE", 0.05, [](Buffer& b, Rng& r) { knock(b, 0, 2600, 0.4, r); }},
    {"CHANCE_TADA", 1.0, [](Buffer& b, Rng& r) {
       // A short C major chord, then an F major chord held from 0.16: the pickup and landing of a
       // "ta-da". Snare and hat mark the two hits.
       for (int n : {72, 76, 79}) brass(b, 0, 0.1, hz(n), 1, r.next());
       for (int n : {77, 81, 84}) brass(b, 0.16, 0.6, hz(n), 1, r.next());
       drum::snare(b, 0, 0.5, r.next());
       drum::openHat(b, 0.16, 1, r.next());
     }},
    {"RESULT_COIN", 0.15, [](Buffer& b, Rng& r) {
       render(b, {.at = 0, .hold = 0.1, .freq = 2350, .wave = Wave::Square, .gain = 0.25,
                  .attack = 0.001, .decay = 0.04, .sustain = 0, .release = 0.04,
                  .filter = Filter::LowPass, .cutoff = 6000, .seed = r.next()});
     }},
    {"RESULT_STAR", 0.6, [](Buffer& b, Rng& r) {
       // The thud is the star hitting its place; bell and sparkle follow within 0.03 s, so they
       // are heard as one event.
       thud(b, 0, 90, 0.6, r);
       bell(b, 0.02, 0.4, hz(91), 0.8, r.next());
       sparkle(b, 0.03, 0.3, 6, 3500, 7000, 0.1, r);
     }},
    {"POPUP_OPEN", 0.25, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.15, 700, 2500, 0.35, r);
       blip(b, 0.05, 0.1, 500, Wave::Sine, 0.5, 1000);
     }},
    {"CARD_BUYING", 0.7, [](Buffer& b, Rng& r) {
       knock(b, 0, 900, 0.5, r);
       coin(b, 0.05, 0.9, 0.2, r);
       bell(b, 0.12, 0.4, hz(96), 0.7, r.next());
     }},
    {"LEVEL_UP_GRADE", 1.5, [](Buffer& b, Rng& r) {
       fanfare(b, 0, {67, 72, 76, 79, 84}, 0.12, 0.8, r);
       // The fanfare's fifth note starts at 4 x 0.12 = 0.48 s, and the drums and strings are
       // placed there by hand. Change the step or the number of notes and these times must follow.
       drum::kick(b, 0.48, 0.8, r.next());
       drum::openHat(b, 0.48, 1, r.next());
       chord(b, strings, 0.48, 0.7, {60, 64, 67, 72}, 0.8, r);
     }},
    {"LUCKY_POPUP", 0.9, [](Buffer& b, Rng& r) {
       // Ten notes only 0.035 s apart but ringing for 0.4 s, so they blur into one harp sweep; the
       // last starts at 0.315.
       arp(b, harp, 0, 0.035, {67, 69, 72, 74, 76, 79, 81, 84, 86, 88}, 0.7, 0.4, r);
     }},
    {"LEVELUP_REWARD", 1.0, [](Buffer& b, Rng& r) {
       arp(b, musicBox, 0, 0.07, {96, 91, 88, 84, 88, 91, 96}, 0.8, 0.3, r);
     }},
    {"LARRY_PIG", 0.7, [](Buffer& b, Rng&) {
       // An oink lasts 0.22 s, so a second one at 0.3 leaves a short breath between them.
       oink(b, 0);
       oink(b, 0.3);
     }},
    {"ROYCE_CAT", 0.8, [](Buffer& b, Rng&) {
       // The second formant drops from 2100 to 1050 while the first rises, which moves the vowel
       // from "ee" towards "ow".
       vocal(b, {.at = 0, .length = 0.75, .pitch = {{0, 470}, {0.35, 720}, {0.7, 640}, {1, 430}},
                 .formantsFrom = {420, 2100, 3000}, .formantsTo = {720, 1050, 2600},
                 .breath = 0.12, .tremoloHz = 6, .tremoloDepth = 0.1, .attack = 0.05,
                 .release = 0.2, .seed = 47});
     }},
    {"SAM_DOG", 0.7, [](Buffer& b, Rng&) {
       woof(b, 0, 1);
       // Slightly lower than the first bark, so the pair does not sound like one sample played
       // twice.
       woof(b, 0.28, 0.94);
     }},
    {"CAMERA_TAKE", 0.3, [](Buffer& b, Rng& r) {
       knock(b, 0, 2500, 0.5, r);
       // The shutter's noise sits between two knocks, the second lower, like a mechanism opening
       // and closing.
       render(b, {.at = 0.02, .hold = 0.06, .wave = Wave::Noise, .gain = 0.4, .attack = 0.002,
                  .decay = 0.03, .sustain = 0.2, .release = 0.04, .filter = Filter::HighPass,
                  .cutoff = 3000, .seed = r.next()});
       knock(b, 0.12, 1800, 0.45, r);
     }},
    {"SUPERLUCKY_BONUS_GET", 1.4, [](Buffer& b, Rng& r) {
       arp(b, bell, 0, 0.06, {72, 76, 79, 84, 88, 91, 96}, 0.8, 0.5, r);
       chord(b, strings, 0.4, 0.8, {72, 76, 79, 84}, 0.9, r);
       sparkle(b, 0.3, 0.9, 14, 3000, 8000, 0.09, r);
     }},
    {"SUPERLUCKY_BUFF_GET", 1.0, [](Buffer& b, Rng& r) {
       // Climbs two octaves while the FM index falls from 4 to 0.5, so the tone starts rough and
       // clears as it rises.
       render(b, {.at = 0, .hold = 0.7, .freq = 220, .freqEnd = 880, .gain = 0.45,
                  .attack = 0.05, .sustain = 1, .release = 0.25, .fmRatio = 2, .fmIndex = 4,
                  .fmIndexEnd = 0.5});
       sparkle(b, 0.4, 0.5, 8, 3000, 7000, 0.1, r);
     }},
    {"DAISY_DUCK", 0.6, [](Buffer& b, Rng&) {
       quack(b, 0);
       quack(b, 0.27);
     }},
    {"KLONDIKE_CHANCE_CLICK", 0.2, [](Buffer& b, Rng& r) {
       knock(b, 0, 1500, 0.4, r);
       chipLead(b, 0.02, 0.08, hz(88), 1, r.next());
     }},
    {"PYRAMID_ROWCLEAR", 0.7, [](Buffer& b, Rng& r) {
       // Nine notes of a C major pentatonic scale, which has no semitones to clash when the fast
       // notes overlap.
       arp(b, marimba, 0, 0.045, {72, 74, 76, 79, 81, 84, 86, 88, 91}, 0.8, 0.2, r);
     }},
    {"GOLDCARD_FIND", 0.9, [](Buffer& b, Rng& r) {
       render(b, {.at = 0, .hold = 0.6, .freq = hz(84), .gain = 0.25, .attack = 0.1,
                  .sustain = 1, .release = 0.25, .tremoloHz = 10, .tremoloDepth = 0.4,
                  .fmRatio = 3, .fmIndex = 1});
       sparkle(b, 0, 0.8, 12, 2500, 7000, 0.1, r);
     }},
    {"GOLDCARD_INSERT", 0.6, [](Buffer& b, Rng& r) {
       thud(b, 0, 120, 0.5, r);
       bell(b, 0.01, 0.5, hz(84), 0.8, r.next());
       bell(b, 0.01, 0.5, hz(91), 0.5, r.next());
     }},
    {"CHALLENGE_BUILD", 0.8, [](Buffer& b, Rng& r) {
       knock(b, 0, 350, 0.6, r);
       knock(b, 0.15, 450, 0.6, r);
       // Knocks 0.15 s apart rise from 350 to 560 Hz, like blocks being stacked; the vibes note
       // then takes the place of a fourth.
       knock(b, 0.3, 560, 0.6, r);
       vibes(b, 0.42, 0.3, hz(84), 0.9, r.next());
     }},
    {"CHALLENGE_COMPLETE", 1.5, [](Buffer& b, Rng& r) {
       fanfare(b, 0, {72, 72, 72, 79}, 0.11, 0.9, r);
       // Three steps of 0.11 put the fanfare's held note at 0.33, so the bells and the hat start
       // exactly with it.
       chord(b, bell, 0.33, 1, {84, 91}, 0.6, r);
       drum::openHat(b, 0.33, 1, r.next());
     }},
    {"CHALLENGE_OPEN", 0.8, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.4, 400, 3000, 0.5, r);
       chord(b, epiano, 0.25, 0.5, {62, 66, 69, 74}, 0.9, r);
     }},
    {"CHALLENGE_GAMEGOAL", 0.9, [](Buffer& b, Rng& r) {
       arp(b, bell, 0, 0.15, {79, 84, 88}, 0.8, 0.5, r);
     }},
    {"CHALLENGE_CLASSIC_OPEN", 0.9, [](Buffer& b, Rng& r) {
       arp(b, piano, 0, 0.05, {60, 64, 67, 72, 76}, 0.9, 0.6, r);
     }},
    {"CHALLENGE_INFINITI_OPEN", 1.0, [](Buffer& b, Rng& r) {
       // A slow vibrato of 4 semitones is wide enough to be heard as a melody swinging about twice
       // during the hold, not as ordinary vibrato.
       render(b, {.at = 0, .hold = 0.75, .freq = 440, .gain = 0.35, .attack = 0.1, .sustain = 1,
                  .release = 0.2, .vibratoHz = 3, .vibratoSemis = 4, .fmRatio = 1.5,
                  .fmIndex = 2, .fmIndexEnd = 0.3});
       sparkle(b, 0.1, 0.8, 8, 2000, 5000, 0.08, r);
     }},
    {"CHALLENGE_POINT_INSERT", 0.2, [](Buffer& b, Rng& r) {
       kalimba(b, 0, 0.1, hz(91), 0.9, r.next());
       blip(b, 0, 0.04, 1200, Wave::Sine, 0.2, 2400);
     }},
    {"CHALLENGE_COUNT", 0.15, [](Buffer& b, Rng&) {
       blip(b, 0, 0.09, 880, Wave::Square, 0.3);
     }},
    {"RANDOMBOX_OPEN", 1.0, [](Buffer& b, Rng& r) {
       knock(b, 0, 500, 0.6, r);
       blip(b, 0.05, 0.08, 250, Wave::Sine, 0.6, 900);
       sparkle(b, 0.1, 0.6, 10, 2500, 7000, 0.1, r);
       chord(b, vibes, 0.15, 0.6, {72, 76, 79, 84}, 0.7, r);
     }},
    {"CardDrop", 0.25, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.08, 2500, 1500, 0.4, r);
       thud(b, 0.06, 160, 0.5, r);
     }},
    {"LUCKY_BONUS_INGAME", 0.6, [](Buffer& b, Rng& r) {
       // Alternates between two notes, 91 on even k and 88 on odd, with each held just until the
       // next one starts, as in a trill.
       for (int k = 0; k < 6; ++k) bell(b, 0.05 * k, 0.05, hz(k % 2 ? 88 : 91), 0.5, r.next());
     }},
    {"FARMING_CARD_SELECT", 0.15, [](Buffer& b, Rng& r) {
       knock(b, 0, 700, 0.5, r);
       marimba(b, 0.01, 0.1, hz(79), 0.6, r.next());
     }},
    {"FARMING_FINISH", 1.2, [](Buffer& b, Rng& r) {
       // The fifth note starts at 0.4, so the guitar chord at 0.5 falls on the next beat of the
       // same step.
       arp(b, kalimba, 0, 0.1, {72, 76, 79, 81, 84}, 1, 0.3, r);
       chord(b, guitar, 0.5, 0.6, {60, 64, 67, 72}, 0.8, r);
     }},
    {"FARMING_GROWING_CROPS", 0.9, [](Buffer& b, Rng& r) {
       // Both ends of the glide grow by 1.2 per blip: 300 to 420 Hz, then 360 to 504. The next
       // blip starts below where the last ended, so the line climbs in hops.
       for (int k = 0; k < 7; ++k) blip(b, 0.1 * k, 0.07, 300.0 * std::pow(1.2, k), Wave::Sine, 0.4,
                                        420.0 * std::pow(1.2, k));
       sparkle(b, 0.5, 0.3, 4, 3000, 5000, 0.08, r);
     }},
    {"FARMING_GROWING_SPROUT", 0.4, [](Buffer& b, Rng&) {
       // The glide takes 0.12 s of a 0.25 s hold, so the tone springs up to 700 Hz and then
       // wobbles there.
       render(b, {.at = 0, .hold = 0.25, .freq = 250, .freqEnd = 700, .glideTime = 0.12,
                  .gain = 0.5, .attack = 0.005, .decay = 0.15, .sustain = 0.2, .release = 0.1,
                  .vibratoHz = 14, .vibratoSemis = 1});
     }},
    {"FARMING_MAGIC", 1.0, [](Buffer& b, Rng& r) {
       render(b, {.at = 0, .hold = 0.6, .freq = 500, .freqEnd = 1800, .gain = 0.3,
                  .attack = 0.1, .sustain = 1, .release = 0.3, .fmRatio = 3.01, .fmIndex = 2,
                  .fmIndexEnd = 0});
       sparkle(b, 0, 0.9, 16, 2500, 8000, 0.08, r);
     }},
    {"FARMING_SET_BONUS", 0.6, [](Buffer& b, Rng& r) {
       arp(b, bell, 0, 0.08, {84, 88, 91}, 0.7, 0.3, r);
     }},
    {"FARMING_STEVE_GEN", 0.6, [](Buffer& b, Rng& r) {
       blip(b, 0, 0.06, 200, Wave::Sine, 0.6, 600);
       whistle(b, 0.08, 0.12, hz(79), 0.8, r.next());
       whistle(b, 0.22, 0.2, hz(86), 0.8, r.next());
     }},
    {"PIGGY_GAGE", 0.3, [](Buffer& b, Rng& r) {
       render(b, {.at = 0, .hold = 0.2, .freq = 1900, .gain = 0.35, .attack = 0.001,
                  .decay = 0.07, .sustain = 0, .release = 0.05, .fmRatio = 2.3, .fmIndex = 1.5,
                  .seed = r.next()});
       knock(b, 0.08, 600, 0.35, r);
     }},
    {"PIGGY_GAGE_FULL", 1.2, [](Buffer& b, Rng& r) {
       for (int k = 0; k < 5; ++k) coin(b, 0.06 * k, 1 + 0.05 * k, 0.15, r);
       // Waits until the last of the five coins has begun at 0.24, and ends at 0.57, just before
       // the vibes enter at 0.6.
       oink(b, 0.35);
       arp(b, vibes, 0.6, 0.08, {79, 84, 88}, 0.9, 0.4, r);
     }},
    {"EVENT_COIN_GET", 0.5, [](Buffer& b, Rng& r) {
       coin(b, 0, 1.12, 0.25, r);
       sparkle(b, 0.05, 0.3, 5, 4000, 7000, 0.09, r);
     }},
    {"DELIVERY_CARD_SPREAD_1", 0.3, deliverySpread<0>},
    {"DELIVERY_CARD_SPREAD_2", 0.3, deliverySpread<1>},
    {"DELIVERY_CARD_SPREAD_3", 0.3, deliverySpread<2>},
    {"DELIVERY_MATCH_WRONG", 0.45, [](Buffer& b, Rng&) {
       // Two buzzes about three semitones apart, falling from 220 to 185 Hz. The first one's hold
       // and release add up to 0.17, exactly where the second begins.
       for (int k = 0; k < 2; ++k)
         render(b, {.at = 0.17 * k, .hold = 0.13, .freq = k ? 185.0 : 220.0, .wave = Wave::Saw,
                    .gain = 0.3, .attack = 0.005, .decay = 0.2, .sustain = 0.7, .release = 0.04,
                    .filter = Filter::LowPass, .cutoff = 1200});
     }},
    {"DELIVERY_MATCH_SUCCESS", 0.5, [](Buffer& b, Rng& r) {
       arp(b, vibes, 0, 0.09, {81, 88}, 1, 0.3, r);
     }},
    {"DELIVERY_GAME_WIN", 1.3, [](Buffer& b, Rng& r) {
       arp(b, steelDrum, 0, 0.09, {74, 78, 81, 86, 90}, 1, 0.3, r);
       // Five notes at a step of 0.09 make 0.45 the next beat, where strings and tambourine come
       // in on the same D major chord.
       chord(b, strings, 0.45, 0.6, {62, 66, 69, 74}, 0.8, r);
       drum::tambourine(b, 0.45, 1, r.next());
     }},
    {"DELIVERY_SEND", 0.6, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.5, 1200, 5000, 0.6, r);
       blip(b, 0.05, 0.3, 400, Wave::Sine, 0.25, 1200);
     }},
    {"DELIVERY_CARD_CLICK", 0.08, [](Buffer& b, Rng& r) { knock(b, 0, 1300, 0.5, r); }},
    {"DELIVERY_BASKET_TOUCH", 0.25, [](Buffer& b, Rng& r) {
       // The bursts start 0.025 s apart but hold for 0.03, so they run together into one creak,
       // brightening from 2500 to 3700 Hz.
       for (int k = 0; k < 4; ++k)
         render(b, {.at = 0.025 * k, .hold = 0.03, .wave = Wave::Noise, .gain = 0.3,
                    .attack = 0.002, .decay = 0.01, .sustain = 0, .release = 0.02,
                    .filter = Filter::BandPass, .cutoff = 2500.0 + 400 * k, .q = 2,
                    .seed = r.next()});
       knock(b, 0.02, 380, 0.5, r);
     }},
    {"DELIVERY_CARD_MINUS", 0.25, [](Buffer& b, Rng&) {
       blip(b, 0, 0.15, 700, Wave::Triangle, 0.45, 350);
     }},
    {"DELIVERY_ORDER_ADDED", 0.7, [](Buffer& b, Rng& r) {
       bell(b, 0, 0.3, hz(88), 0.8, r.next());
       // A major third down from the first bell, the familiar two-tone doorbell.
       bell(b, 0.18, 0.4, hz(84), 0.8, r.next());
     }},
    {"DELIVERY_CYCLE_1", 0.3, deliveryCycle<0>},
    {"DELIVERY_CYCLE_2", 0.3, deliveryCycle<1>},
    {"DELIVERY_CYCLE_3", 0.3, deliveryCycle<2>},
    {"DELIVERY_FLIP_REWARD_CARD", 0.5, [](Buffer& b, Rng& r) {
       swish(b, 0, 0.12, 5000, 2500, 0.6, r);
       celesta(b, 0.1, 0.3, hz(91), 0.9, r.next());
     }},
    {"ZOO_ADOPT", 1.0, [](Buffer& b, Rng& r) {
       arp(b, ukulele, 0, 0.08, {67, 71, 74, 79}, 1, 0.5, r);
       whistle(b, 0.35, 0.45, hz(86), 0.7, r.next());
     }},
    {"ZOO_FEEDING", 0.7, [](Buffer& b, Rng& r) {
       // Five crunches. The 90 Hz tremolo chops each burst into grit, and the cutoff alternates
       // between 1400 and 1600 so that they sound like separate bites.
       for (int k = 0; k < 5; ++k)
         render(b, {.at = 0.13 * k, .hold = 0.05, .wave = Wave::Noise, .gain = 0.5,
                    .attack = 0.003, .decay = 0.02, .sustain = 0.3, .release = 0.03,
                    .tremoloHz = 90, .tremoloDepth = 0.8, .filter = Filter::BandPass,
                    .cutoff = 1400.0 + 200 * (k % 2), .q = 1.5, .seed = r.next()});
     }},
    {"DING", 0.8, [](Buffer& b, Rng& r) { bell(b, 0, 0.5, hz(88), 1, r.next()); }},
    {"FARMING_SET_POSITION", 0.15, [](Buffer& b, Rng& r) {
       thud(b, 0, 200, 0.6, r);
       knock(b, 0, 600, 0.3, r);
     }},
    {"COLLECTION_COMPLETE", 1.5, [](Buffer& b, Rng& r) {
       arp(b, celesta, 0, 0.07, {72, 76, 79, 84, 88, 91, 96}, 0.9, 0.5, r);
       // The run's last note starts at 0.42; strings, bells and sparkle then enter together at
       // 0.45 to carry the finish.
       chord(b, strings, 0.45, 0.8, {60, 64, 67, 72, 76}, 0.9, r);
       chord(b, bell, 0.45, 0.9, {84, 91}, 0.5, r);
       sparkle(b, 0.45, 0.9, 12, 3000, 8000, 0.08, r);
     }},
};

}  // namespace

// Returns a reference to the table itself. The table is filled during static initialization, so do
// not call this from another file's static initialiser.
const std::vector<Clip>& effectClips() { return kEffects; }

// Runs one recipe and finishes its sound. The closing fade is a quarter of the clip but at most
// 0.3 s: 0.125 for a 0.5 s clip, 0.3 for one of 1.4 s.
Buffer renderEffect(const Clip& c, uint64_t seed) {
  Buffer b(kEffectRate, c.seconds);
  // A fresh generator per call makes the random draws depend on the seed alone, not on which clips
  // were rendered before.
  Rng rng(seed);
  c.make(b, rng);
  // Clicks and other short clips stay dry, as the buffer has no room for a reverb tail; a clip of
  // exactly 0.4 s gets it. It runs before the fade so that its tail is faded too.
  if (c.seconds >= 0.4) reverb(b, 0.15, 0.3);
  removeDc(b);
  // Tails longer than the clip are damped over its last quarter rather than cut.
  fadeEdges(b, 0.002, std::min(0.3, c.seconds * 0.25));
  // Comes last so that the fade and the DC removal cannot shift the final level. Gains in a recipe
  // therefore set the balance between its layers, not how loud the clip ends up.
  normalise(b, -3);
  return b;
}

}  // namespace soundgen
