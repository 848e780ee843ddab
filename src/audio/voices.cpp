/*
 * Builds each sound as a buffer of samples at kRate: a voice takes a buffer from Blank and fills
 * it or adds to it in one loop per sample, or per mode or string. Pitched voices keep their own
 * oscillator state. This is a corrected sawtooth, a rotating phasor, a running phase for each
 * harmonic, or a delay line. Noisy voices draw from the caller's Dice and shape what they draw
 * with Biquad filters. Hall works on a finished Sound and lengthens it by its tail. Many voices
 * end by passing their buffer to FadeEdges.
 */
#include "audio/voices.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace liege::audio {
namespace {

// Ring drops any mode at or above this, and Horn uses it to decide how many harmonics it adds.
constexpr double kTop = 0.45 * kRate;  // no partial above this: it would fold back

// A sawtooth without the harshness of its corners (polyBLEP).
class Saw {
 public:
  // Advances the phase by hz/kRate on each call and starts from a plain ramp from -1 to 1. It then
  // subtracts a polynomial correction within one step of the wrap. Example: with dt 0.01 and phase
  // 0.005, x is 0.5, the correction is 0.5+0.5-0.25-1 = -0.25, and y rises from -0.99 to -0.74.
  // The phase carries over between calls, so each voice needs its own Saw. One subtraction only
  // wraps the phase if hz stays below kRate.
  double operator()(double hz) {
    const double dt = hz / kRate;
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    double y = 2 * phase_ - 1;
    if (phase_ < dt) {
      const double x = phase_ / dt;
      y -= x + x - x * x - 1;
    } else if (phase_ > 1 - dt) {
      // x runs from -1 up to 0, and the correction is (x+1) squared: at half a step before the
      // wrap it is 0.25.
      const double x = (phase_ - 1) / dt;
      y -= x * x + x + x + 1;
    }
    return y;
  }

 private:
  double phase_ = 0;
};

}  // namespace

// Twelve notes double the pitch: note 81 gives 880 Hz and note 57 gives 220 Hz. Fractional notes
// land in between.
double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// Sums one decaying sine for each mode, each starting at phase zero. It then shapes the first
// `attack` seconds with a quarter-sine rise and fades the edges. An empty mode list leaves Blank's
// buffer untouched apart from the fades.
Sound Ring(const std::vector<Mode>& modes, double seconds, double attack) {
  Sound out = Blank(seconds);
  for (const Mode& m : modes) {
    if (m.hz >= kTop) continue;
    const double w = 2 * kPi * m.hz / kRate;
    // A damped sine by rotation: one multiply a sample instead of a sine.
    const double fall = std::exp(-1.0 / (m.decay * kRate));
    // (re, im) starts at angle 0 and is turned by w each sample, so im follows sin(i*w).
    double c = std::cos(w), s = std::sin(w), re = 1, im = 0, amp = m.amp;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += amp * im;
      // The new real part is held in r because im is overwritten before re.
      const double r = re * c - im * s;
      im = re * s + im * c;
      re = r;
      amp *= fall;
    }
  }
  // The rise is capped at the sound's length. An attack of zero gives rise 0, so the loop never
  // divides by it.
  const std::size_t rise = std::min(out.size(), Frames(attack));
  for (std::size_t i = 0; i < rise; ++i) out[i] *= std::sin(0.5 * kPi * static_cast<double>(i) / static_cast<double>(rise));
  FadeEdges(out, 0, std::min(0.05, seconds / 4));
  return out;
}

// Turns each table partial into two modes `beat` Hz apart around hz*ratio, each at half the
// amplitude, so the pair starts at the table's level and beats at `beat` Hz. Decays are scaled so
// that 2.5 seconds uses the table's times as they are. Brightness scales partial i by
// brightness^(i/3): at 0.5, the tenth partial keeps 0.5^3 = 1/8 of its table amplitude.
Sound Bell(double hz, double seconds, double brightness) {
  // The partials of a tuned bell against its strike note.
  struct Partial {
    double ratio, amp, decay;
  };
  static constexpr std::array<Partial, 10> kPartials{{{0.5, 0.40, 1.00},
                                                      {1.0, 0.55, 0.75},
                                                      {1.19, 0.45, 0.55},
                                                      {1.506, 0.22, 0.45},
                                                      {2.0, 0.50, 0.45},
                                                      {2.514, 0.22, 0.28},
                                                      {2.662, 0.18, 0.25},
                                                      {3.011, 0.18, 0.2},
                                                      {4.166, 0.10, 0.12},
                                                      {5.433, 0.07, 0.08}}};
  std::vector<Mode> modes;
  for (std::size_t i = 0; i < kPartials.size(); ++i) {
    const Partial& p = kPartials[i];
    const double amp = p.amp * std::pow(brightness, static_cast<double>(i) / 3);
    // Each partial is a pair a little apart: the bell's slow beat.
    const double beat = 0.4 + 0.15 * static_cast<double>(i);
    modes.push_back({hz * p.ratio - beat / 2, p.decay * seconds / 2.5, amp / 2});
    modes.push_back({hz * p.ratio + beat / 2, p.decay * seconds / 2.5, amp / 2});
  }
  return Ring(modes, seconds, 0.002);
}

// Runs two slightly detuned delay-line strings. Each is excited for one period, and each adds half
// its output. The sum is then fed through two band-pass filters that are added back onto it.
Sound Pluck(double hz, double seconds, double brightness, Dice& dice) {
  Sound out = Blank(seconds);
  // Two strings of a course, a shade apart.
  for (const double detune : {-0.0012, 0.0012}) {
    const double period = kRate / (hz * (1 + detune));
    // Four spare slots keep both fractional reads, 3 to 5 slots past `write`, off the slot about
    // to be written.
    const std::size_t size = static_cast<std::size_t>(period) + 4;
    std::vector<double> line(size, 0.0);
    // The string's pitch falls away this fast, and its tone darkens as it rings.
    const double loss = std::exp(-period / kRate / (0.35 + 120.0 / hz));
    Smooth pick(600 + 5000 * brightness);
    const std::size_t excite = static_cast<std::size_t>(period);
    std::size_t write = 0;
    double previous = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      // Read a period back, between two samples, and average with the last.
      const double back = period - 0.5;
      const double pos = static_cast<double>(write) + static_cast<double>(size) - back;
      const auto k = static_cast<std::size_t>(pos);
      const double f = pos - static_cast<double>(k);
      const double delayed = line[k % size] * (1 - f) + line[(k + 1) % size] * f;
      // This two-point average is a gentle low-pass applied on every pass, so high partials die
      // first.
      const double y = loss * 0.5 * (delayed + previous);
      previous = delayed;
      // The string is drawn aside by the finger a fifth of its length from
      // the bridge, with a little grit of the nail.
      double input = 0;
      if (i < excite) {
        const double x = static_cast<double>(i) / period;
        // A triangle that peaks at a fifth of the period: x 0.1 and x 0.6 both give 0.5.
        // Subtracting 0.5 centres it on zero.
        const double shape = x < 0.2 ? x / 0.2 : (1 - x) / 0.8;
        input = 1.2 * (shape - 0.5) + 0.5 * pick(dice.White());
      }
      // The loop closes here: the filtered output plus any excitation goes back into the line.
      line[write] = y + input;
      write = (write + 1) % size;
      out[i] += 0.5 * y;
    }
  }
  // The lute's body: a little warmth around its two resonances.
  Biquad low = Biquad::BandPass(190, 1.5), high = Biquad::BandPass(520, 2);
  for (double& x : out) x += 0.6 * low(x) + 0.3 * high(x);
  FadeEdges(out, 0.001, std::min(0.08, seconds / 4));
  return out;
}

// Additive synthesis with up to 24 harmonics. Each harmonic has its own running phase, so the
// sliding pitch stays continuous. Weights fall by b after the fundamental and by 0.8*b after that:
// with b 0.5, they run 1, 0.5, 0.2, 0.08. The envelope raises b, so louder means brighter.
Sound Horn(double hz, double seconds, double brightness, Dice& dice) {
  Sound out = Blank(seconds);
  // A short call is tongued crisply; a long one swells in.
  const double attack = std::min(0.07, seconds / 4), release = std::min(0.16, seconds / 3);
  // Keeps every harmonic below kTop. A pitch at or above kTop gives zero harmonics and a silent
  // buffer. The phase vector is one longer so that it can be indexed from 1.
  const std::size_t harmonics = std::min<std::size_t>(24, static_cast<std::size_t>(kTop / hz));
  std::vector<double> phase(harmonics + 1, 0.0);
  const double wobble = dice.Between(0, 2 * kPi);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    // The hold is whatever the attack and release leave over, and never less than zero.
    const double env = Swell(t, attack, std::max(0.0, seconds - attack - release), release);
    // The lip finds the note from a little below, then holds it with a slow vibrato.
    const double scoop = -0.02 * std::exp(-t / 0.03);
    // Depth grows over the first half second, and the Dice supplies a starting phase so that
    // repeated notes differ.
    const double vibrato = 0.003 * std::min(1.0, t / 0.5) * std::sin(2 * kPi * 5.2 * t + wobble);
    const double f = hz * (1 + scoop + vibrato);
    const double b = brightness * (0.35 + 0.65 * env);
    double y = 0, a = 1;
    for (std::size_t n = 1; n <= harmonics; ++n) {
      phase[n] += 2 * kPi * f * static_cast<double>(n) / kRate;
      if (phase[n] > 2 * kPi) phase[n] -= 2 * kPi;
      y += a * std::sin(phase[n]);
      a *= b * (n == 1 ? 1.0 : 0.8);
    }
    out[i] = 0.3 * env * y;
  }
  return out;
}

// A sine with weak second and third harmonics, plus breath noise band-passed at twice the pitch,
// both under the envelope. A chiff band-passed at four times the pitch is added outside the
// envelope, under its own Strike. Both filters share each noise sample.
Sound Recorder(double hz, double seconds, Dice& dice) {
  Sound out = Blank(seconds);
  const double attack = 0.04, release = 0.08;
  Biquad breath = Biquad::BandPass(hz * 2, 3);
  Biquad chiff = Biquad::BandPass(hz * 4, 2);
  double phase = 0;
  const double wobble = dice.Between(0, 2 * kPi);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    const double env = Swell(t, attack, std::max(0.0, seconds - attack - release), release);
    // Vibrato begins at 0.25 s and reaches full depth by 0.55 s: at 0.4 s its depth is 0.2%.
    const double vibrato = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0) * std::sin(2 * kPi * 5.5 * t + wobble);
    phase += 2 * kPi * hz * (1 + vibrato) / kRate;
    const double tone = std::sin(phase) + 0.08 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
    const double noise = dice.White();
    out[i] = env * (0.5 * tone + 0.08 * breath(noise)) + 0.5 * Strike(t, 0.004, 0.02) * chiff(noise);
  }
  return out;
}

Sound Drone(double hz, double seconds) {
  Sound out = Blank(seconds);
  Saw a, b;
  Smooth tone(hz * 4);
  Biquad body = Biquad::BandPass(hz * 3, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    const double x = 0.5 * a(hz * 0.999) + 0.5 * b(hz * 1.0013);
    const double y = tone(tone(x));
    out[i] = 0.4 * (y + 0.5 * body(x)) * (0.9 + 0.1 * std::sin(2 * kPi * 0.23 * t));
  }
  return out;
}

// The thump starts 60% sharp and falls back with a 25 ms time constant, so it is about 1.22 times
// hz at 25 ms. Hand noise band-passed at 900 Hz is added, scaled by `slap`.
Sound Drum(double hz, double seconds, double slap, Dice& dice) {
  Sound out = Blank(seconds);
  Biquad hand = Biquad::BandPass(900, 0.8);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    phase += 2 * kPi * hz * (1 + 0.6 * std::exp(-t / 0.025)) / kRate;
    out[i] = 0.8 * Strike(t, 0.002, 0.18) * std::sin(phase) + slap * Strike(t, 0.001, 0.02) * hand(dice.White());
  }
  FadeEdges(out, 0, std::min(0.05, seconds / 4));
  return out;
}

Sound Burst(double seconds, double lowHz, double highHz, double attack, double decay, Dice& dice) {
  Sound out = Blank(seconds);
  Biquad hp = Biquad::HighPass(lowHz), lp = Biquad::LowPass(highHz);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = Strike(Seconds(i), attack, decay) * lp(hp(dice.White()));
  FadeEdges(out, 0, std::min(0.02, seconds / 4));
  return out;
}

// Each voice runs a sawtooth at a random pitch through two band-passes. These glide from one
// vowel's pair of resonances to the next within each syllable, and a hiss marks the start of each
// syllable. A syllable's target vowel becomes the next one's starting vowel. Heat raises pitch by
// up to 40%, lengthens syllables up to twofold and makes pauses rarer. Zero or fewer voices leave
// only the final filtering.
Sound Babble(double seconds, int voices, double lowHz, double highHz, double heat, Dice& dice) {
  // The first two resonances of the mouth for a, e, i, o, u.
  static constexpr std::array<std::array<double, 2>, 5> kVowels{
      {{750, 1200}, {480, 1900}, {320, 2300}, {500, 900}, {340, 750}}};
  Sound out = Blank(seconds);
  for (int v = 0; v < voices; ++v) {
    Saw saw;
    Biquad f1 = Biquad::BandPass(500, 5), f2 = Biquad::BandPass(1500, 7);
    Biquad hiss = Biquad::HighPass(2800);
    const double pitch = dice.Between(lowHz, highHz) * (1 + 0.4 * heat);
    const double near = dice.Between(0.35, 1.0);
    // A negative start puts each voice partway into its first syllable, so the voices do not all
    // start together.
    double t0 = -dice.Between(0, 0.6);  // start of the current syllable
    double length = dice.Between(0.1, 0.26);
    std::array<double, 2> from = kVowels[dice.Next() % 5], to = kVowels[dice.Next() % 5];
    double tone = dice.Between(-0.1, 0.1);
    bool silent = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Seconds(i);
      if (t - t0 >= length) {
        t0 = t;
        from = to;
        to = kVowels[dice.Next() % 5];
        // A pause between phrases; an excited crowd pauses less.
        silent = dice.Chance(0.22 * (1 - 0.6 * heat));
        length = silent ? dice.Between(0.15, 0.6) : dice.Between(0.09, 0.24) * (1 + heat);
        tone = dice.Between(-0.12, 0.12) + (silent ? 0 : 0.15 * heat);
      }
      const double u = (t - t0) / length;
      // Both filters are retuned only every 32 samples. The glide reaches the target vowel halfway
      // through the syllable: u 0.25 gives blend 0.5.
      if (i % 32 == 0) {
        const double blend = std::min(1.0, u * 2);
        f1.Tune(from[0] + (to[0] - from[0]) * blend, 5);
        f2.Tune(from[1] + (to[1] - from[1]) * blend, 7);
      }
      const double env = silent ? 0 : Swell(t - t0, 0.03, std::max(0.0, length - 0.07), 0.04);
      // Within a syllable the pitch sinks by 8%, on top of that syllable's random offset.
      const double f0 = pitch * (1 + tone - 0.08 * u);
      const double source = saw(f0);
      const double consonant = u < 0.12 && !silent ? 0.1 * hiss(dice.White()) : 0;
      out[i] += near * (env * (f1(source) + 0.6 * f2(source)) + consonant);
    }
  }
  // Voices carry little above the consonants.
  Biquad distance = Biquad::LowPass(2500 + 2000 * heat);
  for (double& x : out) x = distance(x);
  FadeEdges(out, 0.08, 0.15);
  return out;
}

Sound Creak(double seconds, double lowRate, double highRate, double bodyHz, Dice& dice) {
  Sound out = Blank(seconds);
  Biquad r1 = Biquad::BandPass(bodyHz, 14), r2 = Biquad::BandPass(bodyHz * 2.3, 10), r3 = Biquad::BandPass(bodyHz * 3.7, 8);
  const Drift speed(dice, seconds, 0.25);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double rate = lowRate + (highRate - lowRate) * speed(Seconds(i));
    phase += rate / kRate;
    double kick = 0;
    if (phase >= 1) {
      phase -= dice.Between(0.85, 1.0);
      kick = dice.Between(0.6, 1.0);
    }
    out[i] = 3 * r1(kick) + 2 * r2(kick) + 1.2 * r3(kick);
  }
  FadeEdges(out, 0.03, 0.05);
  // However fast it slips, a creak comes out at one strength.
  Level(out, -12, -1);
  return out;
}

// The band's centre moves geometrically between lowHz and highHz: a Drift value of 0.5 between 200
// and 800 Hz puts it at 400 Hz. Howl narrows the band, raising q from 0.6 up to 10.6.
Sound Wind(double seconds, double lowHz, double highHz, double howl, Dice& dice) {
  Sound out = Blank(seconds);
  PinkNoise pink;
  const Drift centre(dice, seconds, 1.3), gust(dice, seconds, 0.9);
  const double q = 0.6 + 10 * howl;
  Biquad band = Biquad::BandPass(lowHz, q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    if (i % 32 == 0) band.Tune(lowHz * std::pow(highHz / lowHz, centre(t)), q);
    out[i] = (0.35 + 0.65 * gust(t)) * band(pink(dice));
  }
  return out;
}

// Pads the dry sound with `tail` seconds of zeros and runs the padded sound through eight parallel
// feedback combs. Each comb has a one-pole low-pass in its loop, set by `damp`. The combs are
// averaged, then passed through four all-pass diffusers in series, and finally mixed with the dry
// sound. Size sets the delay lengths, the feedback (0.7 to 0.96) and the tail (0.3 to 2.8 s).
Sound Hall(const Sound& dry, double size, double damp, double wet) {
  // Eight damped echoes of different lengths in parallel, then four diffusers.
  static constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr std::array<int, 4> kDiffusers{556, 441, 341, 225};
  // The table's lengths are scaled by kRate/44100, so they keep their length in seconds at any
  // rate. At size 0.5 and a rate of 44100 they are used as written.
  const double scale = (0.5 + size) * kRate / 44100.0;
  const double feedback = 0.7 + 0.26 * size;
  const double tail = 0.3 + 2.5 * size;
  Sound in = dry;
  in.resize(dry.size() + Frames(tail), 0.0);
  Sound echo(in.size(), 0.0);
  for (const int length : kCombs) {
    std::vector<double> line(static_cast<std::size_t>(length * scale) + 1, 0.0);
    double low = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
      const double y = line[at];
      // A damp of 0 passes the echo unchanged. Values nearer 1 lean on the previous output, so the
      // echo darkens faster.
      low = y * (1 - damp) + low * damp;
      line[at] = in[i] + low * feedback;
      at = (at + 1) % line.size();
      echo[i] += y / 8;
    }
  }
  for (const int length : kDiffusers) {
    std::vector<double> line(static_cast<std::size_t>(length * scale) + 1, 0.0);
    std::size_t at = 0;
    for (double& x : echo) {
      const double delayed = line[at];
      // An all-pass: it stores the input plus half the delayed sample and outputs the delayed
      // sample minus the input, which smears the echoes without colouring their level.
      line[at] = x + 0.5 * delayed;
      x = delayed - x;
      at = (at + 1) % line.size();
    }
  }
  // The factor 3 makes up for averaging the eight combs. A wet of 0 returns only the padded dry
  // sound.
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = (1 - wet) * in[i] + wet * 3 * echo[i];
  FadeEdges(in, 0, std::min(tail, 0.5));
  return in;
}

}  // namespace liege::audio
