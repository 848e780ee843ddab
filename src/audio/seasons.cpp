#include <cmath>

#include "audio/foley.hpp"
#include "audio/pieces.hpp"
#include "audio/voices.hpp"

namespace liege::audio {
namespace {

// Each bed is made this much longer and folded onto itself to loop.
constexpr double kLength = 12, kFold = 2;

// Leaves hissing under the gusts: high pink noise that follows a gust's strength.
Sound Leaves(double seconds, Dice& dice) {
  Sound out = Blank(seconds);
  PinkNoise pink;
  Biquad hp = Biquad::HighPass(2500), lp = Biquad::LowPass(7000);
  const Drift gust(dice, seconds, 0.8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double g = gust(Seconds(i));
    out[i] = g * g * lp(hp(pink(dice)));
  }
  return out;
}

// A sound heard from afar: duller and softer.
Sound Far(Sound sound, double hz) {
  Smooth dull(hz);
  for (double& x : sound) x = dull(x);
  return sound;
}

}  // namespace

Sound Autumn() {
  Dice dice(0xa17u);
  Sound out = Wind(kLength + kFold, 250, 900, 0.15, dice);
  Add(out, Leaves(kLength + kFold, dice), 0, 0.8);
  // Crows calling over the stubble.
  for (const double at : {2.5, 3.0, 8.6}) Add(out, Far(Caw(dice), 3000), at, 0.12);
  return Looped(out, kFold);
}

Sound Winter() {
  Dice dice(0x3b1u);
  Sound out = Wind(kLength + kFold, 300, 1000, 0.75, dice);
  Add(out, Wind(kLength + kFold, 500, 1600, 0.85, dice), 0, 0.5);
  Add(out, Wind(kLength + kFold, 80, 300, 0.2, dice), 0, 0.6);
  Level(out, -18, -1);
  // A bough creaking in the cold.
  Sound bough = Creak(1.2, 6, 18, 380, dice);
  for (std::size_t i = 0; i < bough.size(); ++i) bough[i] *= Swell(Seconds(i), 0.4, 0.3, 0.5);
  Add(out, bough, 6.0, 0.08);
  return Looped(out, kFold);
}

Sound Spring() {
  Dice dice(0x5e7u);
  Sound out = Wind(kLength + kFold, 400, 1500, 0.1, dice);
  Scale(out, 0.35);
  // Three birds answering each other, and a cuckoo in the wood.
  const double birds[] = {3200, 4200, 2600};
  for (int phrase = 0; phrase < 9; ++phrase)
    Add(out, Birdsong(birds[phrase % 3], dice), 0.4 + phrase * 1.3 + dice.Between(0, 0.5), dice.Between(0.15, 0.35));
  Add(out, Far(Cuckoo(), 2500), 4.8, 0.15);
  Add(out, Far(Cuckoo(), 2500), 5.6, 0.12);
  return Looped(out, kFold);
}

Sound Summer() {
  Dice dice(0x50au);
  Sound out = Wind(kLength + kFold, 200, 600, 0.05, dice);
  Scale(out, 0.4);
  // Crickets in the warm grass, near and far.
  for (const auto& [hz, gain] : {std::pair{4300.0, 0.06}, std::pair{4650.0, 0.04}, std::pair{3900.0, 0.03}})
    Add(out, Cricket(kLength + kFold, hz, dice), 0, gain);
  Add(out, Birdsong(3600, dice), 7.0, 0.1);
  return Looped(out, kFold);
}

}  // namespace liege::audio
