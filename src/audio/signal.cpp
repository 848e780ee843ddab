/*
 * Implements the synthesizer's building blocks: the splitmix64 dice, biquad and one-pole filters,
 * pink and brown noise, the drifting control value, envelopes, and the mixing, looping and
 * levelling steps. Filters and noises keep their state between calls, so each instance must be fed
 * one stream, sample by sample, in order. All lengths are turned into frames by Frames, which
 * rounds to the nearest frame. Level builds on LoudnessDb and PeakDb, and Looped and Wrapped make
 * the seamless beds and pieces.
 */
#include "audio/signal.hpp"

#include <algorithm>
#include <cmath>

namespace liege::audio {

std::uint64_t Dice::Next() {
  // Each call moves the state on by a fixed odd step, and the shifts and multiplies below scramble
  // it into the output.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// The top 53 bits, scaled by 2^-53, fill a double's mantissa exactly, giving values in [0, 1) that
// never reach 1.
double Dice::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

void Biquad::Tune(double hz, double q) {
  // The filters of the audio cookbook, kept below the top of the band.
  const double f = std::clamp(hz, 10.0, 0.45 * kRate);
  const double w = 2 * kPi * f / kRate;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1 - cw) / 2;
      b1_ = 1 - cw;
      b2_ = (1 - cw) / 2;
      break;
    case Kind::HighPass:
      b0_ = (1 + cw) / 2;
      b1_ = -(1 + cw);
      b2_ = (1 + cw) / 2;
      break;
    case Kind::BandPass:
      b0_ = alpha;
      b1_ = 0;
      b2_ = -alpha;
      break;
  }
  // Dividing through by a0 lets the difference equation in operator() assume a leading coefficient
  // of 1.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2 * cw / a0;
  a2_ = (1 - alpha) / a0;
}

double Biquad::operator()(double x) {
  // Direct form I. Tune changes only the coefficients and leaves the four history values alone, so
  // a sweeping filter keeps running smoothly.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

// For example, at 3000 Hz the exponent is about −0.855, giving a_ ≈ 0.575 of the gap to the input
// closed on each sample.
Smooth::Smooth(double hz) : a_(1 - std::exp(-2 * kPi * hz / kRate)) {}

double PinkNoise::operator()(Dice& dice) {
  // Paul Kellet's economy of seven poles: a fall of 3 dB an octave.
  const double w = dice.White();
  b_[0] = 0.99886 * b_[0] + w * 0.0555179;
  b_[1] = 0.99332 * b_[1] + w * 0.0750759;
  b_[2] = 0.96900 * b_[2] + w * 0.1538520;
  b_[3] = 0.86650 * b_[3] + w * 0.3104856;
  b_[4] = 0.55000 * b_[4] + w * 0.5329522;
  b_[5] = -0.7616 * b_[5] - w * 0.0168980;
  const double out = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + w * 0.5362;
  // b_[6] is set after the sum, so this term reaches the output one sample late.
  b_[6] = w * 0.115926;
  return out * 0.11;
}

double BrownNoise::operator()(Dice& dice) {
  // Integrated white noise, leaking back to zero so that it never wanders off.
  y_ = 0.996 * y_ + 0.06 * dice.White();
  return y_;
}

Drift::Drift(Dice& dice, double seconds, double step) : step_(step) {
  // Two knots beyond seconds/step are enough for the interpolation to read i + 1 at t = seconds;
  // the third is a margin.
  const std::size_t count = static_cast<std::size_t>(seconds / step) + 3;
  for (std::size_t i = 0; i < count; ++i) knots_.push_back(dice.Uniform());
}

double Drift::operator()(double t) const {
  // Times past the knots are clamped to size − 2, so i + 1 is always a valid index.
  const double at = std::clamp(t / step_, 0.0, static_cast<double>(knots_.size() - 2));
  const auto i = static_cast<std::size_t>(at);
  // A raised-cosine ease has zero slope at each knot, so the value passes through its points
  // without corners.
  const double f = 0.5 - 0.5 * std::cos(kPi * (at - static_cast<double>(i)));
  return knots_[i] + (knots_[i + 1] - knots_[i]) * f;
}

double Strike(double t, double attack, double decay) {
  if (t < 0) return 0;
  // A quarter sine reaches exactly 1 at `attack`, where the exponential also starts from 1.
  if (t < attack) return std::sin(0.5 * kPi * t / attack);
  return std::exp(-(t - attack) / decay);
}

double Swell(double t, double attack, double hold, double release) {
  if (t < 0) return 0;
  if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
  t -= attack;
  if (t < hold) return 1;
  t -= hold;
  if (t < release) return 0.5 + 0.5 * std::cos(kPi * t / release);
  return 0;
}

Sound Blank(double seconds) { return Sound(Frames(seconds), 0.0); }

void Add(Sound& into, const Sound& part, double atSeconds, double gain) {
  // A part placed at a negative time starts at frame 0, because Frames returns 0 for it.
  const std::size_t start = Frames(atSeconds);
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

void Scale(Sound& sound, double gain) {
  for (double& x : sound) x *= gain;
}

void FadeEdges(Sound& sound, double inSeconds, double outSeconds) {
  const std::size_t n = sound.size();
  const std::size_t in = std::min(n, Frames(inSeconds));
  const std::size_t out = std::min(n, Frames(outSeconds));
  // The fade-in starts from a gain of 0 on the first frame, and the fade-out loop likewise zeroes
  // the very last frame.
  for (std::size_t i = 0; i < in; ++i) sound[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
  for (std::size_t i = 0; i < out; ++i)
    sound[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));
}

Sound Looped(const Sound& sound, double overlapSeconds) {
  // Capping the overlap at half the length keeps the tail it reads from inside the sound.
  const std::size_t overlap = std::min(Frames(overlapSeconds), sound.size() / 2);
  Sound out(sound.begin(), sound.end() - static_cast<std::ptrdiff_t>(overlap));
  // Equal-power crossfade: the tail fades out over the head fading in.
  for (std::size_t i = 0; i < overlap; ++i) {
    const double x = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(overlap);
    // sound[out.size() + i] is the tail being folded in. Since sin² + cos² = 1, the power stays
    // level across the join.
    out[i] = sound[i] * std::sin(x) + sound[out.size() + i] * std::cos(x);
  }
  return out;
}

Sound Wrapped(const Sound& sound, double seconds) {
  Sound out(Frames(seconds), 0.0);
  if (out.empty()) return out;
  // Anything past the cut wraps round as many times as it needs to; an empty target is returned
  // early so the modulo never divides by zero.
  for (std::size_t i = 0; i < sound.size(); ++i) out[i % out.size()] += sound[i];
  return out;
}

double LoudnessDb(const Sound& sound) {
  const std::size_t window = Frames(0.4), hop = Frames(0.05);
  double loudest = 0;
  // The start == 0 test measures at least one window even when the sound is shorter than 0.4 s;
  // the window is 8820 frames and the hop 1103.
  for (std::size_t start = 0; start == 0 || start + window <= sound.size(); start += hop) {
    const std::size_t end = std::min(sound.size(), start + window);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) sum += sound[i] * sound[i];
    // The sum is always divided by the full window length, including for a window cut short by the
    // end of the sound.
    loudest = std::max(loudest, sum / static_cast<double>(window));
    if (end == sound.size()) break;
  }
  // −200 dB stands for silence, which has no logarithm.
  return loudest > 0 ? 10 * std::log10(loudest) : -200;
}

double PeakDb(const Sound& sound) {
  double peak = 0;
  for (double x : sound) peak = std::max(peak, std::abs(x));
  return peak > 0 ? 20 * std::log10(peak) : -200;
}

void Level(Sound& sound, double loudnessDb, double peakDb) {
  const double now = LoudnessDb(sound);
  // Sounds quieter than −150 dB are left as they are rather than boosted.
  if (now < -150) return;
  // The smaller of the two gains wins. Loudness −30 dB aiming at −18 dB asks for +12 dB, but a
  // peak of −8 dB against a limit of −1 dB allows only +7 dB, so 7 dB is applied.
  const double gainDb = std::min(loudnessDb - now, peakDb - PeakDb(sound));
  Scale(sound, DbToGain(gainDb));
}

}  // namespace liege::audio
