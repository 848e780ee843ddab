// The sound synthesizer's building blocks: a mono sound, our own dice, filters,
// envelopes, mixing and the finishing touches (levels, fades, seamless loops).
//
// The game's sounds are rendered by the build from these; nothing here knows
// the game.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace liege::audio {

// Every sound is rendered at this rate: enough for footsteps, bells and lutes,
// and half the size of a full-rate file.
inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

// A mono sound at kRate, full scale at +-1.
using Sound = std::vector<double>;

inline std::size_t Frames(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kRate + 0.5);
}
inline double Seconds(std::size_t frame) { return static_cast<double>(frame) / kRate; }
inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Random numbers of our own (splitmix64): the same seed gives the same sound on
// every build.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform();  // [0, 1)
  double Between(double low, double high) { return low + (high - low) * Uniform(); }
  double White() { return 2 * Uniform() - 1; }  // [-1, 1)
  bool Chance(double p) { return Uniform() < p; }

 private:
  std::uint64_t state_;
};

// A second-order filter; its tuning can change while it runs (a sweeping wind).
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double hz, double q = 0.7071) : kind_(kind) { Tune(hz, q); }
  static Biquad LowPass(double hz, double q = 0.7071) { return {Kind::LowPass, hz, q}; }
  static Biquad HighPass(double hz, double q = 0.7071) { return {Kind::HighPass, hz, q}; }
  // Unity gain at the centre.
  static Biquad BandPass(double hz, double q) { return {Kind::BandPass, hz, q}; }
  void Tune(double hz, double q);
  double operator()(double x);

 private:
  Kind kind_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A gentle first-order low pass.
class Smooth {
 public:
  explicit Smooth(double hz);
  double operator()(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_;
  double y_ = 0;
};

// Noise of the deep kinds: pink (wind, rain) and brown (rumble).
class PinkNoise {
 public:
  double operator()(Dice& dice);

 private:
  double b_[7]{};
};
class BrownNoise {
 public:
  double operator()(Dice& dice);

 private:
  double y_ = 0;
};

// A value that wanders smoothly through [0, 1], through a new random point
// every `step` seconds: the strength of a gust, the pitch of a howl.
class Drift {
 public:
  Drift(Dice& dice, double seconds, double step);
  double operator()(double t) const;

 private:
  std::vector<double> knots_;
  double step_;
};

// Envelopes over time t in seconds (0 before the start).
// A struck sound: a short rise, then an exponential fall with time constant `decay`.
double Strike(double t, double attack, double decay);
// A held sound: raised-cosine rise and fall around a steady middle.
double Swell(double t, double attack, double hold, double release);

Sound Blank(double seconds);
// Adds `part` into `into` from `atSeconds`, growing `into` as needed.
void Add(Sound& into, const Sound& part, double atSeconds, double gain = 1);
void Scale(Sound& sound, double gain);
// Raised-cosine fades at both ends, so that nothing starts or stops with a click.
void FadeEdges(Sound& sound, double inSeconds, double outSeconds);
// Folds the last `overlapSeconds` into the start, so that the sound loops
// without a seam; the result is that much shorter.
Sound Looped(const Sound& sound, double overlapSeconds);
// Cuts the sound to `seconds` and adds what rang on past them onto its start,
// as a piece played round and round is heard.
Sound Wrapped(const Sound& sound, double seconds);

// The loudness of a sound: the RMS of its loudest 0.4 s, in dB below full scale.
double LoudnessDb(const Sound& sound);
double PeakDb(const Sound& sound);
// Brings the sound's loudness to `loudnessDb`, lowering it further if its peak
// would pass `peakDb`.
void Level(Sound& sound, double loudnessDb, double peakDb);

}  // namespace liege::audio
