// The game's one random generator.
//
// Every draw of the rules comes from here, uniform in [0, 1). Several rules
// "reseed from the clock"; the new seed is taken from the seed source, which is
// the real clock in a normal game and a fixed sequence when the game was started
// with a seed, so that a seeded game replays exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace liege {

class Rng {
 public:
  // A game seeded with `seed` is reproducible; without a seed it follows the clock.
  explicit Rng(std::optional<std::uint64_t> seed = std::nullopt);

  // Uniform in [0, 1), 53 bits of precision.
  double Next();

  // A fresh seed from the seed source (the clock, or the fixed sequence of a seeded game).
  void ReseedFromClock();

  bool Seeded() const { return seeded_; }

  // A generator that gives `draws` in order, over and over, and is not moved by
  // a reseed: a test sets up the draws a rule will meet instead of hunting for
  // a seed that happens to give them. Each draw must lie in [0, 1).
  static Rng Scripted(std::vector<double> draws);

 private:
  void Seed(std::uint64_t seed);
  std::uint64_t NextSeed();

  bool seeded_;
  std::uint64_t seedStream_;  // splitmix state of the seed source of a seeded game
  std::uint64_t state_[4]{};  // xoshiro256** state of the draws
  std::vector<double> script_;  // a scripted generator's draws
  std::size_t nextDraw_ = 0;
};

}  // namespace liege
