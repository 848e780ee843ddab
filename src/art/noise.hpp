// Deterministic noise for the painters: hashes, smooth value noise and its
// layered (fractal) sum, and a small random generator. Everything depends only on
// its inputs and a seed, so a picture comes out the same on every run.
#pragma once

#include <cmath>
#include <cstdint>

namespace liege::art {

// A well-mixed 32-bit hash of a lattice point and a seed.
inline std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// A hash as a number in [0, 1).
inline float HashUnit(int x, int y, std::uint32_t seed) {
  return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

inline float SmoothStep(float edge0, float edge1, float x) {
  float t = (x - edge0) / (edge1 - edge0);
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return t * t * (3 - 2 * t);
}

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Smooth value noise in [0, 1) with features one unit apart. With a period above
// 0 the noise repeats every `period` units in both directions (for tiles).
inline float ValueNoise(float x, float y, std::uint32_t seed, int period = 0) {
  const float fx = std::floor(x), fy = std::floor(y);
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  int x1 = x0 + 1, y1 = y0 + 1;
  if (period > 0) {
    const auto wrap = [period](int v) { return ((v % period) + period) % period; };
    x0 = wrap(x0), x1 = wrap(x1), y0 = wrap(y0), y1 = wrap(y1);
  }
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
  ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
  const float a = HashUnit(x0, y0, seed), b = HashUnit(x1, y0, seed);
  const float c = HashUnit(x0, y1, seed), d = HashUnit(x1, y1, seed);
  return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

// Octaves of value noise, each twice as fine and half as strong; in [0, 1).
inline float Fractal(float x, float y, int octaves, std::uint32_t seed, int period = 0) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u, period) * weight;
    total += weight;
    x *= 2, y *= 2, weight *= 0.5f;
    if (period > 0) period *= 2;
  }
  return sum / total;
}

// A small generator for placing things (trees, stones); never used by the rules.
class Scatter {
 public:
  explicit Scatter(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // A number in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

 private:
  std::uint64_t state_;
};

}  // namespace liege::art
