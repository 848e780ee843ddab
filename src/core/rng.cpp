/*
 * Draws come from a four-word xoshiro256** state filled by splitmix from a 64-bit seed. A seeded
 * generator takes every seed, the first included, from its own splitmix stream, so its reseeds
 * repeat from run to run; an unseeded one mixes the clock with the random device. A scripted
 * generator ignores that state and repeats its list.
 */
#include "core/rng.hpp"

#include <chrono>
#include <random>

namespace liege {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Rng::Rng(std::optional<std::uint64_t> seed) : seeded_(seed.has_value()), seedStream_(seed.value_or(0)) {
  Seed(NextSeed());
}

std::uint64_t Rng::NextSeed() {
  if (seeded_) return SplitMix(seedStream_);
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  std::random_device device;
  return static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(device()) << 32);
}

void Rng::Seed(std::uint64_t seed) {
  for (auto& word : state_) word = SplitMix(seed);
}

Rng Rng::Scripted(std::vector<double> draws) {
  Rng rng(0);
  rng.script_ = std::move(draws);
  return rng;
}

void Rng::ReseedFromClock() {
  if (script_.empty()) Seed(NextSeed());
}

double Rng::Next() {
  if (!script_.empty()) {
    // The index wraps: with three scripted draws, the fourth call returns the first again.
    const double draw = script_[nextDraw_ % script_.size()];
    ++nextDraw_;
    return draw;
  }
  // xoshiro256**: small, fast and the same on every platform, unlike the
  // standard library's distributions.
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  // The top 53 bits times 2 to the -53 give a value in [0, 1).
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

}  // namespace liege
