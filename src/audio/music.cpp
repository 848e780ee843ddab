#include <array>
#include <vector>

#include "audio/pieces.hpp"
#include "audio/voices.hpp"

namespace liege::audio {
namespace {

// A dance in the Dorian mode on D, in three time: four phrases of four bars,
// each bar six eighth notes. Notes are keyboard numbers; lengths in eighths.
struct Note {
  int pitch;
  int eighths;
};
using Phrase = std::vector<Note>;

const Phrase kOpening{{62, 2}, {65, 1}, {67, 1}, {69, 2}, {72, 2}, {69, 1}, {67, 1}, {69, 2},
                      {67, 2}, {65, 1}, {64, 1}, {62, 2}, {64, 4}, {60, 2}};
const Phrase kOpeningClosed{{62, 2}, {65, 1}, {67, 1}, {69, 2}, {72, 2}, {74, 1}, {72, 1}, {69, 2},
                            {67, 2}, {64, 1}, {65, 1}, {67, 1}, {64, 1}, {62, 6}};
const Phrase kRising{{69, 2}, {72, 1}, {74, 1}, {76, 2}, {74, 2}, {72, 1}, {69, 1}, {72, 2},
                     {74, 2}, {69, 1}, {67, 1}, {65, 2}, {64, 4}, {69, 2}};
const Phrase kRisingClosed{{69, 2}, {72, 1}, {74, 1}, {76, 2}, {77, 2}, {76, 1}, {74, 1}, {72, 2},
                           {69, 2}, {67, 1}, {69, 1}, {72, 1}, {71, 1}, {69, 6}};
// The lute's bass under each bar of a phrase.
using Roots = std::array<int, 4>;
constexpr Roots kOpeningRoots{50, 48, 43, 48}, kOpeningClosedRoots{50, 48, 43, 50};
constexpr Roots kRisingRoots{45, 50, 50, 45}, kRisingClosedRoots{45, 41, 43, 45};

constexpr double kEighth = 60.0 / 96 / 2;  // a quarter note at 96 a minute
constexpr double kBar = 6 * kEighth, kPhrase = 4 * kBar;

struct Part {
  const Phrase* tune;
  Roots roots;
  bool lute, recorder, drum;
};

void PlayTune(Sound& out, const Phrase& tune, double start, bool lute, bool recorder, Dice& dice) {
  double at = start;
  for (const Note& n : tune) {
    const double length = n.eighths * kEighth;
    if (lute) Add(out, Pluck(NoteHz(n.pitch), length + 1.2, 0.4, dice), at, 0.9);
    if (recorder) Add(out, Recorder(NoteHz(n.pitch + 12), length * 0.95, dice), at, 0.15);
    at += length;
  }
}

}  // namespace

Sound CountyAir() {
  Dice dice(0x1e9e);
  // The lute alone, then the recorder over the lute and the drum, then both on
  // the tune; the last bars fold back into the first.
  const std::array<Part, 6> parts{{{&kOpening, kOpeningRoots, true, false, false},
                                   {&kOpeningClosed, kOpeningClosedRoots, true, false, false},
                                   {&kRising, kRisingRoots, false, true, true},
                                   {&kRisingClosed, kRisingClosedRoots, false, true, true},
                                   {&kOpening, kOpeningRoots, true, true, true},
                                   {&kOpeningClosed, kOpeningClosedRoots, true, true, true}}};
  constexpr double kFold = 2.5;  // the drone's crossfade onto itself
  const double length = kPhrase * static_cast<double>(parts.size());
  Sound out = Blank(length);
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const Part& part = parts[p];
    const double start = kPhrase * static_cast<double>(p);
    PlayTune(out, *part.tune, start, part.lute, part.recorder, dice);
    for (int bar = 0; bar < 4; ++bar) {
      const double at = start + bar * kBar;
      const int root = part.roots[static_cast<std::size_t>(bar)];
      // Root, fifth and octave, softly under the tune.
      Add(out, Pluck(NoteHz(root), 2.2, 0.25, dice), at, 0.4);
      Add(out, Pluck(NoteHz(root + 7), 1.6, 0.25, dice), at + 2 * kEighth, 0.22);
      Add(out, Pluck(NoteHz(root + 12), 1.4, 0.25, dice), at + 4 * kEighth, 0.22);
      if (part.drum) {
        Add(out, Drum(85, 0.5, 0.15, dice), at, 0.35);
        Add(out, Drum(110, 0.3, 0.25, dice), at + 4 * kEighth, 0.15);
      }
    }
  }
  // A soft top, as in a room hung with cloth.
  Biquad soft = Biquad::LowPass(5500);
  for (double& x : out) x = soft(x);
  // The last notes ring on into the first as the piece comes round again.
  Sound air = Wrapped(Hall(out, 0.55, 0.45, 0.22), length);
  // The drone on the keynote and its fifth, all through.
  Add(air, Looped(Drone(NoteHz(50), length + kFold), kFold), 0, 0.1);
  Add(air, Looped(Drone(NoteHz(57), length + kFold), kFold), 0, 0.07);
  air.resize(Frames(length));
  return air;
}

}  // namespace liege::audio
