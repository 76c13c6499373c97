// Named voices built on the synth core, shared by the effects and the music.
#pragma once

#include "synth.hpp"

namespace soundgen {

// A pitched voice: start and length in seconds, frequency in Hz, velocity 0..1.
using Instrument = void (*)(Buffer& b, double at, double len, double freq, double vel, uint64_t seed);

namespace inst {
// Struck and plucked.
void piano(Buffer&, double, double, double, double, uint64_t);
void epiano(Buffer&, double, double, double, double, uint64_t);
void bell(Buffer&, double, double, double, double, uint64_t);
// Ignores the length, as do marimba, kalimba, steelDrum and pizzicato: their ring is fixed, so a
// caller cannot shorten or extend these notes.
void musicBox(Buffer&, double, double, double, double, uint64_t);
void celesta(Buffer&, double, double, double, double, uint64_t);
void marimba(Buffer&, double, double, double, double, uint64_t);
void kalimba(Buffer&, double, double, double, double, uint64_t);
// Held for at least 0.8 s; bell and celesta have such a minimum too, so quick repeats overlap.
void vibes(Buffer&, double, double, double, double, uint64_t);
void steelDrum(Buffer&, double, double, double, double, uint64_t);
void guitar(Buffer&, double, double, double, double, uint64_t);
// Adds 0.8 s to the length, then keeps the result between 1 and 2.5 s.
void harp(Buffer&, double, double, double, double, uint64_t);
void ukulele(Buffer&, double, double, double, double, uint64_t);
void pizzicato(Buffer&, double, double, double, double, uint64_t);
// Held.
void flute(Buffer&, double, double, double, double, uint64_t);
void reed(Buffer&, double, double, double, double, uint64_t);
void brass(Buffer&, double, double, double, double, uint64_t);
void chipLead(Buffer&, double, double, double, double, uint64_t);
void whistle(Buffer&, double, double, double, double, uint64_t);
// This and warmPad swell in over up to 40% of the length, so very short notes are mostly attack
// and release.
void strings(Buffer&, double, double, double, double, uint64_t);
void warmPad(Buffer&, double, double, double, double, uint64_t);
void organ(Buffer&, double, double, double, double, uint64_t);
void accordion(Buffer&, double, double, double, double, uint64_t);
// Bass.
void softBass(Buffer&, double, double, double, double, uint64_t);
// A plucked string plus a fundamental that is held for 0.4 s at most, however long the note.
void pluckBass(Buffer&, double, double, double, double, uint64_t);
void synthBass(Buffer&, double, double, double, double, uint64_t);
void tuba(Buffer&, double, double, double, double, uint64_t);
}  // namespace inst

// Unpitched percussion: start in seconds, velocity 0..1.
using Drum = void (*)(Buffer& b, double at, double vel, uint64_t seed);

namespace drum {
// Pitch and duration are built into each drum; velocity scales the gain and leaves the timbre
// settings alone, unlike piano, where it also changes the brightness.
void kick(Buffer&, double, double, uint64_t);
void snare(Buffer&, double, double, uint64_t);
void hat(Buffer&, double, double, uint64_t);
void openHat(Buffer&, double, double, uint64_t);
void shaker(Buffer&, double, double, uint64_t);
// The longest burst starts 22 ms after the given time, so the body of the clap falls slightly
// behind a kick on the same beat.
void clap(Buffer&, double, double, uint64_t);
void rim(Buffer&, double, double, uint64_t);
void tom(Buffer&, double, double, uint64_t);
void conga(Buffer&, double, double, uint64_t);
void tambourine(Buffer&, double, double, uint64_t);
void sleighBells(Buffer&, double, double, uint64_t);
void woodblock(Buffer&, double, double, uint64_t);
void brush(Buffer&, double, double, uint64_t);
void triangle(Buffer&, double, double, uint64_t);
}  // namespace drum

}  // namespace soundgen
