/*
 * Composes a looping piece of music from a style and renders it to samples. composeTrack draws
 * seeded motifs, turns them into a melody of scale degrees, then goes through the phrases in
 * order, adding melody first and then chords, bass and drums bar by bar. All parts write through
 * one Sequencer, which turns beats into seconds and numbers the events, so the order of calls
 * decides which seed a note gets. Reverb, offset removal, fades and levelling run once, after the
 * last note is written.
 */
#include "music.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

double Sequencer::time(double beat) const {
  const double whole = std::floor(beat);
  const double f = beat - whole;
  const double late = 0.5 + swing_;
  const double shaped = f < 0.5 ? f * late / 0.5 : late + (f - 0.5) * (1 - late) / 0.5;
  return (whole + shaped) * 60.0 / bpm_;
}

// The length is the difference of two swung times, so a note ending on an off-beat stops where the
// next one starts. An empty instrument returns before seeds_ advances and so uses up no seed.
void Sequencer::note(Instrument inst, double beat, double beats, int midi, double vel) {
  if (!inst) return;
  const double start = time(beat);
  inst(buffer_, start, time(beat + beats) - start, hz(midi), vel, seeds_++);
}

void Sequencer::hit(Drum d, double beat, double vel) { d(buffer_, time(beat), vel, seeds_++); }

namespace {

struct Key {
  int tonic;
  Mode scale;
  // MIDI note of a scale degree; degrees outside 0..6 move by octaves.
  int midi(int degree) const {
    // Rounds down, not towards zero, so the index stays in 0..6 for negative degrees. In major on
    // tonic 60, degree -2 gives octave -1 and index 5, thus 60 - 12 + 9 = 57.
    const int octave = int(std::floor(degree / 7.0));
    return tonic + 12 * octave + scale[size_t(degree - 7 * octave)];
  }
};

bool isChordTone(int degree, int root, bool seventh) {
  // The second % 7 lifts negative remainders into 0..6: degree -2 over root 3 gives -5, then 2,
  // the chord's third.
  const int d = ((degree - root) % 7 + 7) % 7;
  return d == 0 || d == 2 || d == 4 || (seventh && d == 6);
}

// Chord notes voiced into one octave around the middle, so chord changes move little.
std::vector<int> voicing(const Key& k, int root, bool seventh, int centre) {
  std::vector<int> notes;
  for (int step = 0; step < (seventh ? 4 : 3); ++step) {
    // Stacks every second scale degree and folds it into centre - 6 up to, but not including,
    // centre + 6. That span is exactly twelve semitones, so the two loops cannot undo each other.
    int m = k.midi(root + 2 * step);
    while (m < centre - 6) m += 12;
    while (m >= centre + 6) m -= 12;
    notes.push_back(m);
  }
  // Folding can break the order, and accompany needs the lowest note first. In major on tonic 60
  // with centre 58, root 0 gives 60, 52, 55 before sorting.
  std::sort(notes.begin(), notes.end());
  return notes;
}

// Folds every degree into MIDI 36..47, so a fifth can lie below its root: in major on tonic 60,
// degree 4 gives 43 but degree 8 gives 38.
int bassNote(const Key& k, int degree) {
  int m = k.midi(degree);
  while (m >= 48) m -= 12;
  while (m < 36) m += 12;
  return m;
}

// One bar's rhythm (eighth-note slots, lengths in slots) and melodic contour.
struct Motif {
  // Onset and length of each note. Onsets rise from 0, and each length reaches the next onset or
  // the bar's end. steps matches it index for index.
  std::vector<std::pair<int, int>> rhythm;
  std::vector<int> steps;
};

Motif makeMotif(Rng& rng, int slots, double density) {
  Motif m;
  std::vector<int> onsets{0};
  for (int s = 1; s < slots; ++s) {
    // Even slots fall on a beat and are likelier to sound: density 0.5 gives 0.7 there and 0.4
    // between beats.
    const bool strong = s % 2 == 0;
    if (rng.chance(strong ? density + 0.2 : density - 0.1)) onsets.push_back(s);
  }
  // Ensures a second note even at very low density, at slot 4 of 8 or slot 3 of 6.
  if (onsets.size() < 2) onsets.push_back(slots / 2);
  for (size_t i = 0; i < onsets.size(); ++i) {
    const int end = i + 1 < onsets.size() ? onsets[i + 1] : slots;
    m.rhythm.push_back({onsets[i], end - onsets[i]});
    const int r = rng.below(10);
    m.steps.push_back(r < 3 ? 1 : r < 6 ? -1 : r < 7 ? 2 : r < 8 ? -2 : r < 9 ? 0 : 3);
  }
  return m;
}

struct MelodyNote {
  double beat, beats;
  int degree;
};

// The bars of a phrase: a statement heard twice, an answer, and a closing bar.
struct PhraseMotifs {
  Motif main, answer, tail;
};

PhraseMotifs makeMotifs(const Style& s, Rng& rng) {
  const int slots = 2 * s.beatsPerBar;
  // Both motifs are made before the return, which fixes the order of draws from rng; another order
  // would change the song for a given seed.
  Motif main = makeMotif(rng, slots, s.density);
  Motif answer = makeMotif(rng, slots, s.density);
  return {std::move(main), std::move(answer), makeMotif(rng, slots, s.density * 0.7)};
}

// Writes one phrase of melody over its chords; the last bar of every four holds a long chord
// tone. Downbeats and every note of a beat or longer sit on chord tones; short notes between
// them walk freely through the scale.
std::vector<MelodyNote> writePhrase(const Style& s, const std::vector<int>& chords,
                                    const PhraseMotifs& motifs, int degree) {
  const int slots = 2 * s.beatsPerBar;
  const Motif& main = motifs.main;
  const Motif& answer = motifs.answer;
  const Motif& tail = motifs.tail;
  std::vector<MelodyNote> out;
  const int bars = int(chords.size());
  for (int bar = 0; bar < bars; ++bar) {
    const int root = chords[size_t(bar)];
    const int inPhrase = bar % 4;
    const bool cadence = inPhrase == 3;
    const Motif& m = cadence ? tail : inPhrase == 2 ? answer : main;
    for (size_t i = 0; i < m.rhythm.size(); ++i) {
      auto [slot, len] = m.rhythm[i];
      // A closing bar keeps only the onsets of its first half and stretches the last of them. At
      // slot 2 of 8 that note gets 8 - 2 - 1 = 5 slots and ends at slot 7.
      if (cadence && slot >= slots / 2) break;
      if (cadence && (i + 1 == m.rhythm.size() || m.rhythm[i + 1].first >= slots / 2))
        len = slots - slot - 1;  // hold to near the bar's end, leaving a breath
      int next = degree + m.steps[i];
      // Turns the step round at the edge of the range -2..11: from 10, a step of 3 would reach 13,
      // so the melody goes to 7 instead.
      if (next > 11 || next < -2) next = degree - m.steps[i];
      const bool strong = slot == 0 || len >= 2 || cadence;
      if (strong) {
        // Settle on the nearest chord tone, preferring to keep the direction of motion.
        for (int d = 0; d < 4; ++d) {
          // At equal distance the upper tone wins: over root 0, a next of 3 becomes 4, not 2.
          // Chord tones lie at most three degrees apart, so the search finds one even at the edges
          // of the range.
          if (isChordTone(next + d, root, s.sevenths) && next + d <= 11) { next += d; break; }
          if (isChordTone(next - d, root, s.sevenths) && next - d >= -2) { next -= d; break; }
        }
      }
      // Carries over to the next note and across bar lines, so changing one note can shift the
      // rest of the phrase.
      degree = next;
      out.push_back({bar * s.beatsPerBar + slot * 0.5, len * 0.5, degree});
    }
  }
  return out;
}

// closing: the loop's last bar, whose held chords let go early so the seam falls in a breath.
void accompany(Sequencer& seq, const Style& s, const Key& k, double bar0, int root, bool closing) {
  const int beats = s.beatsPerBar;
  const double held = closing ? beats - 1 : beats;
  const auto chord = voicing(k, root, s.sevenths, k.tonic - 2);
  const double v = 0.45;  // under the melody
  switch (s.compStyle) {
    case Comp::Arpeggio: {
      std::vector<int> up = chord;
      up.push_back(chord.front() + 12);
      for (int e = 0; e < 2 * beats; ++e) {
        // The cycle does not repeat its end notes. A triad makes four entries and a cycle of 6,
        // played 0 1 2 3 2 1; a seventh chord makes five and a cycle of 8.
        const size_t i = size_t(e % int(up.size() * 2 - 2));
        const size_t idx = i < up.size() ? i : up.size() * 2 - 2 - i;  // up and back down
        seq.note(s.comp, bar0 + e * 0.5, 0.5, up[idx], v * (e % 2 ? 0.8 : 1));
      }
      break;
    }
    case Comp::Alberti: {
      // Low, high, middle, high. The indexes stop at 2 to suit triads, so the top note of a
      // seventh chord is not played.
      const int order[4] = {0, 2, 1, 2};
      for (int e = 0; e < 2 * beats; ++e)
        seq.note(s.comp, bar0 + e * 0.5, 0.5, chord[size_t(order[e % 4])], v * 0.9);
      break;
    }
    case Comp::Strum: {
      const double hits[3] = {0, 1.5, beats == 4 ? 2.5 : 2};
      for (double h : hits)
        for (size_t n = 0; n < chord.size(); ++n)
          seq.note(s.comp, bar0 + h + 0.03 * double(n), 0.8, chord[n], v * 0.75);
      break;
    }
    case Comp::Offbeat:
      for (int b = 0; b < beats; ++b)
        for (int m : chord) seq.note(s.comp, bar0 + b + 0.5, 0.3, m, v * 0.7);
      break;
    case Comp::Waltz:
      for (int b = 1; b < beats; ++b)
        for (int m : chord) seq.note(s.comp, bar0 + b, 0.5, m + 12, v * 0.6);
      break;
    case Comp::Stabs:
      for (double h : {0.0, 1.5, 3.0})
        if (h < beats)
          for (int m : chord) seq.note(s.comp, bar0 + h, 0.6, m, v * 0.7);
      break;
    case Comp::Sustain:
      for (int m : chord) seq.note(s.comp, bar0, held - 0.1, m, v * 0.8);
      break;
  }
  // Centred three semitones below the comp chord and, like Sustain, shortened by a beat in the
  // closing bar.
  if (s.pad)
    for (int m : voicing(k, root, s.sevenths, k.tonic - 5)) seq.note(s.pad, bar0, held, m, 0.5);
}

void bassBar(Sequencer& seq, const Style& s, const Key& k, double bar0, int root, int nextRoot,
             bool closing) {
  const int r = bassNote(k, root), fifth = bassNote(k, root + 4);
  const int beats = s.beatsPerBar;
  const double v = 0.8;
  switch (s.bassLine) {
    case BassLine::Roots:
      seq.note(s.bass, bar0, closing ? beats - 1 : beats - 0.2, r, v);
      break;
    case BassLine::RootFifth:
      seq.note(s.bass, bar0, beats == 4 ? 1.8 : 0.9, r, v);
      seq.note(s.bass, bar0 + (beats == 4 ? 2 : 1), 0.9, beats == 4 ? fifth : r + 12, v * 0.8);
      if (beats == 3) seq.note(s.bass, bar0 + 2, 0.9, fifth, v * 0.8);
      break;
    case BassLine::Walking: {
      const int target = bassNote(k, nextRoot);
      // The fourth step lies a semitone from the next bar's root, below it when that root is above
      // the fifth, otherwise above it. In major on tonic 60, degree 0 to 5 walks 36, 40, 43, 44
      // into 45. Three-beat bars end on the fifth.
      const int walk[4] = {r, bassNote(k, root + 2), fifth, target + (target > fifth ? -1 : 1)};
      for (int b = 0; b < beats; ++b) seq.note(s.bass, bar0 + b, 0.9, walk[b], v * (b ? 0.75 : 1));
      break;
    }
    case BassLine::Syncopated:
      seq.note(s.bass, bar0, 1.4, r, v);
      seq.note(s.bass, bar0 + 1.5, 0.4, r, v * 0.7);
      seq.note(s.bass, bar0 + 2, 1.4, fifth, v * 0.85);
      if (beats == 4) seq.note(s.bass, bar0 + 3.5, 0.4, fifth, v * 0.7);
      break;
  }
}

void drumBar(Sequencer& seq, const Style& s, double bar0, bool fill) {
  const int beats = s.beatsPerBar;
  const double L = s.drumLevel;
  // accent scales the eighths on the beat and leaves the others at vel, so a value below 1 makes
  // the off-beats louder.
  auto eighths = [&](Drum d, double vel, double accent) {
    for (int e = 0; e < 2 * beats; ++e) seq.hit(d, bar0 + e * 0.5, vel * L * (e % 2 ? 1 : accent));
  };
  switch (s.groove) {
    // Returns instead of breaking, so a track without a groove gets no fill either.
    case Groove::None: return;
    case Groove::Soft:
      seq.hit(drum::kick, bar0, 0.6 * L);
      // Integer division gives 2 for four beats and 1 + 1 for three, so the rim lands on beat 2 in
      // both metres.
      seq.hit(drum::rim, bar0 + beats / 2 + (beats == 3 ? 1 : 0), 0.5 * L);
      eighths(drum::shaker, 0.6, 1.3);
      break;
    case Groove::Pop:
      for (int b = 0; b < beats; ++b) seq.hit(b % 2 ? drum::snare : drum::kick, bar0 + b, 0.7 * L);
      seq.hit(drum::kick, bar0 + 2.5, 0.5 * L);
      eighths(drum::hat, 0.7, 1.2);
      break;
    case Groove::Waltz:
      seq.hit(drum::kick, bar0, 0.6 * L);
      seq.hit(drum::rim, bar0 + 1, 0.4 * L);
      seq.hit(drum::rim, bar0 + 2, 0.4 * L);
      eighths(drum::shaker, 0.5, 1.2);
      break;
    case Groove::Bossa:
      for (int slot : {0, 3, 6, 10, 12}) seq.hit(drum::rim, bar0 + slot * 0.25, 0.6 * L);
      seq.hit(drum::kick, bar0, 0.6 * L);
      seq.hit(drum::kick, bar0 + 1.5, 0.4 * L);
      seq.hit(drum::kick, bar0 + 2, 0.6 * L);
      seq.hit(drum::kick, bar0 + 3.5, 0.4 * L);
      eighths(drum::shaker, 0.6, 1.2);
      break;
    case Groove::Swing:
      for (int b = 0; b < beats; ++b) {
        seq.hit(drum::hat, bar0 + b, 0.8 * L);
        if (b % 2) seq.hit(drum::hat, bar0 + b + 0.5, 0.6 * L);
        if (b % 2) seq.hit(drum::brush, bar0 + b, 0.8 * L);
      }
      seq.hit(drum::kick, bar0, 0.45 * L);
      break;
    case Groove::March:
      for (int b = 0; b < beats; ++b) seq.hit(drum::kick, bar0 + b, (b % 2 ? 0.4 : 0.7) * L);
      for (int e = 0; e < 2 * beats; ++e)
        seq.hit(drum::snare, bar0 + e * 0.5, (e % 2 ? 0.25 : e % 4 == 2 ? 0.6 : 0.35) * L);
      break;
    case Groove::Sleigh:
      seq.hit(drum::kick, bar0, 0.55 * L);
      if (beats == 4) seq.hit(drum::kick, bar0 + 2, 0.45 * L);
      for (int b = 1; b < beats; b += 2) seq.hit(drum::clap, bar0 + b, 0.4 * L);
      eighths(drum::sleighBells, 0.8, 1.3);
      break;
    case Groove::Island:
      seq.hit(drum::kick, bar0, 0.6 * L);
      seq.hit(drum::kick, bar0 + 2, 0.6 * L);
      for (double c : {0.5, 1.5, 1.75, 3.0, 3.5}) seq.hit(drum::conga, bar0 + c, 0.6 * L);
      eighths(drum::hat, 0.5, 0.8);
      break;
    case Groove::Spooky:
      seq.hit(drum::tom, bar0, 0.6 * L);
      for (int b = 1; b < beats; ++b) seq.hit(drum::woodblock, bar0 + b, 0.5 * L);
      break;
    case Groove::Folk:
      seq.hit(drum::kick, bar0, 0.6 * L);
      if (beats == 4) seq.hit(drum::kick, bar0 + 2, 0.55 * L);
      for (int b = 1; b < beats; b += 2) seq.hit(drum::clap, bar0 + b, 0.5 * L);
      eighths(drum::tambourine, 0.7, 1.3);
      break;
    case Groove::Hand:
      seq.hit(drum::kick, bar0, 0.5 * L);
      for (double c : {0.0, 0.75, 1.5, 2.0, 2.5, 3.25})
        if (c < beats) seq.hit(drum::conga, bar0 + c, (c == 0 ? 0.7 : 0.45) * L);
      eighths(drum::shaker, 0.5, 1.2);
      break;
  }
  if (fill) {
    // A short run into the next phrase.
    Drum d = drum::snare;
    switch (s.groove) {
      case Groove::Spooky: case Groove::Hand: case Groove::Island: d = drum::conga; break;
      case Groove::Soft: case Groove::Waltz: case Groove::Bossa: case Groove::Swing: d = drum::brush; break;
      default: break;
    }
    // Four sixteenths on the last beat, on top of the groove, rising from 0.25 to 0.55 of the drum
    // level.
    for (int q = 0; q < 4; ++q) seq.hit(d, bar0 + beats - 1 + q * 0.25, (0.25 + 0.1 * q) * L);
  }
}

}  // namespace

Buffer composeTrack(const Style& s) {
  const double barSeconds = s.beatsPerBar * 60.0 / s.bpm;
  // Four phrases (AABA) of four bars, or of eight when four would be too short a loop.
  const int phraseBars = 16 * barSeconds >= 30 ? 4 : 8;
  const int bars = 4 * phraseBars;
  Buffer b(kMusicRate, bars * barSeconds, true);
  Sequencer seq(b, s.bpm, s.swing);
  const Key k{s.tonic, s.scale};
  Rng rng(s.seed);

  auto chordsOf = [&](const std::array<int, 4>& part) {
    std::vector<int> c;
    for (int i = 0; i < phraseBars; ++i) c.push_back(part[size_t(i % 4)]);
    return c;
  };
  const std::vector<int> chordsA = chordsOf(s.partA), chordsB = chordsOf(s.partB);
  // Separate from rng, which sets only the melody's velocities, so extra draws there leave the
  // motifs unchanged.
  Rng rngA(s.seed * 31 + 1), rngB(s.seed * 31 + 2);
  const PhraseMotifs motifsA = makeMotifs(s, rngA);
  PhraseMotifs motifsA2 = motifsA;  // the second A closes differently
  // Drawn after the A motifs, which therefore stay the same. With four-bar phrases only the last
  // bar differs; with eight, bars after the first cadence can differ too, since the melody goes on
  // from another degree.
  motifsA2.tail = makeMotif(rngA, 2 * s.beatsPerBar, s.density * 0.5);
  const auto melodyA = writePhrase(s, chordsA, motifsA, 4);
  const auto melodyA2 = writePhrase(s, chordsA, motifsA2, 4);
  const auto melodyB = writePhrase(s, chordsB, makeMotifs(s, rngB), 2);

  const char form[4] = {'A', 'A', 'B', 'A'};
  // The 12 added here is subtracted again at both uses, so leadOctave 0 keeps the pitch Key gives.
  // Change all three places together.
  const int leadShift = 12 + 12 * s.leadOctave;
  for (int p = 0; p < 4; ++p) {
    const double phrase0 = p * phraseBars * s.beatsPerBar;
    const bool isB = form[p] == 'B';
    const auto& chords = isB ? chordsB : chordsA;
    const auto& melody = isB ? melodyB : p == 1 ? melodyA2 : melodyA;
    for (const auto& n : melody) {
      const double vel = 1.1 + 0.15 * rng.uniform();  // the melody sits on top of the mix
      const int midi = k.midi(n.degree) + leadShift - 12;
      seq.note(isB ? s.lead2 : s.lead, phrase0 + n.beat, n.beats * 0.95, midi, vel);
      // The second A is answered by the second voice a third below.
      if (p == 1 && n.beats >= 1)
        seq.note(s.lead2, phrase0 + n.beat, n.beats * 0.95, k.midi(n.degree - 2) + leadShift - 12,
                 0.45);
    }
    for (int bar = 0; bar < phraseBars; ++bar) {
      const double bar0 = phrase0 + bar * s.beatsPerBar;
      const int root = chords[size_t(bar)];
      // The last bar looks into the next phrase, and % 4 leads the last phrase back to the first,
      // so a walking bass also crosses the loop's seam. With four-bar phrases, p 1 and bar 3 give
      // the first chord of B.
      const auto& nextChords = form[(p + (bar + 1) / phraseBars) % 4] == 'B' ? chordsB : chordsA;
      const int nextRoot = nextChords[size_t((bar + 1) % phraseBars)];
      const bool closing = p == 3 && bar == phraseBars - 1;
      accompany(seq, s, k, bar0, root, closing);
      bassBar(seq, s, k, bar0, root, nextRoot, closing);
      drumBar(seq, s, bar0, bar == phraseBars - 1);
    }
  }
  // Levelling has to come last: the reverb adds to the peaks and the fades alter the loudness, so
  // an earlier ceiling could be exceeded.
  reverb(b, s.room, 0.6);
  removeDc(b);
  // The loop's ends meet at silence, so it also starts and stops cleanly when not looped.
  fadeEdges(b, 0.01, 0.08);
  levelLoudness(b, -17, -3);
  return b;
}

}  // namespace soundgen
