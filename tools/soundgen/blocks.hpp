// Building blocks the effect recipes are written in.
#pragma once

#include <initializer_list>

#include "instruments.hpp"

namespace soundgen::blocks {

// Band-passed noise whose centre glides: cards sliding, whooshes.
void swish(Buffer& b, double at, double len, double from, double to, double gain, Rng& rng);
// A short knock with a falling pitch: wood, card edges, buttons.
void knock(Buffer& b, double at, double freq, double gain, Rng& rng);
// A plain tone, optionally gliding.
void blip(Buffer& b, double at, double len, double freq, Wave w, double gain, double freqEnd = 0);
// Notes one after another (MIDI numbers), each ringing for len.
void arp(Buffer& b, Instrument inst, double at, double step, std::initializer_list<int> notes,
         double vel, double len, Rng& rng);
// Notes together.
void chord(Buffer& b, Instrument inst, double at, double len, std::initializer_list<int> notes,
           double vel, Rng& rng);
// Random high pings scattered over a span: stars, magic, gold.
void sparkle(Buffer& b, double at, double len, int count, double lowHz, double highHz,
             double gain, Rng& rng);
// Two bright metallic tones, the second higher: a coin.
void coin(Buffer& b, double at, double pitch, double gain, Rng& rng);
// A low thump.
void thud(Buffer& b, double at, double freq, double gain, Rng& rng);
// A filtered saw sweep, for power-ups and rising gauges.
void riser(Buffer& b, double at, double len, double from, double to, double gain, Rng& rng);

}  // namespace soundgen::blocks
