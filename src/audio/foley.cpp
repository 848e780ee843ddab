/*
 * The county's everyday noises, each built by mixing short voices (Ring, Burst, Drum, Pluck-like
 * sine and saw oscillators, band-pass formants) with Add, Scale and envelopes from signal.hpp.
 * Every random choice comes from the caller's Dice, so a given seed and call order always rebuild
 * the same sound, and each call advances the dice. Most builders start from Blank at a fixed
 * length and let Add grow the sound when a late part runs past its end. Whistle is a private
 * helper that only Birdsong uses.
 */
#include "audio/foley.hpp"

#include <algorithm>
#include <cmath>

#include "audio/voices.hpp"

namespace liege::audio {

Sound Coin(Dice& dice) {
  // A small disc of silver: a bright strike note and two inharmonic rings above.
  const double f = dice.Between(2700, 3900);
  Sound coin = Ring({{f, dice.Between(0.08, 0.25), 1.0},
                     {f * dice.Between(2.2, 2.4), dice.Between(0.05, 0.12), 0.6},
                     {f * dice.Between(2.8, 3.0), dice.Between(0.03, 0.08), 0.35}},
                    0.35);
  Add(coin, Burst(0.015, 3000, 9000, 0.0004, 0.002, dice), 0, 0.4);
  return coin;
}

Sound CoinFall(int count, double seconds, Dice& dice) {
  Sound out;
  for (int i = 0; i < count; ++i) {
    // u runs from 0 up to (count - 1) / count, and squaring it bunches the early coins: with 4
    // coins over 1 s they land near 0, 0.06, 0.25 and 0.56 s, before the ±15% jitter, and their
    // gain falls from 1 towards 0.5. A count of zero or less leaves the sound empty.
    const double u = static_cast<double>(i) / count;
    const double at = seconds * u * u * dice.Between(0.85, 1.15);
    // The max keeps the start at or after zero, because Add takes its start position from Frames,
    // which turns negative times into 0.
    Add(out, Coin(dice), std::max(0.0, at), dice.Between(0.4, 1.0) * (1 - 0.5 * u));
  }
  return out;
}

Sound Anvil(double force, Dice& dice) {
  // Each partial is pulled up to 1.5% either way, so no two blows ring quite alike.
  const auto near = [&dice](double hz) { return hz * dice.Between(0.985, 1.015); };
  Sound out = Ring({{near(1180), 0.9, 0.45},
                    {near(2750), 0.7, 0.7},
                    {near(3410), 0.5, 0.5},
                    {near(4620), 0.35, 0.4},
                    {near(5830), 0.25, 0.3},
                    {near(7100), 0.18, 0.2},
                    {near(8800), 0.12, 0.15}},
                   1.6, 0.0004);
  Add(out, Burst(0.04, 1200, 9000, 0.0003, 0.005, dice), 0, 1.2);
  Add(out, Drum(140, 0.25, 0.2, dice), 0, 0.5);
  // Scaling comes after every part has been mixed, so `force` sets the level of the ring, the
  // burst and the drum together.
  Scale(out, force);
  return out;
}

Sound Clash(Dice& dice) {
  // A blade rings as a bar: its modes stand at these ratios of the first.
  const double f = dice.Between(650, 900);
  std::vector<Mode> modes{{f, 0.45, 0.4}, {f * 2.76, 0.35, 0.6}, {f * 5.40, 0.25, 0.5}, {f * 8.93, 0.15, 0.35}};
  // Four more modes at random high pitches are added after the bar modes, so each clash rings a
  // little differently.
  for (int i = 0; i < 4; ++i) modes.push_back({dice.Between(3000, 9000), dice.Between(0.05, 0.2), dice.Between(0.1, 0.3)});
  Sound out = Ring(modes, 1.0, 0.0003);
  Add(out, Burst(0.05, 1500, 9500, 0.0003, 0.008, dice), 0, 1.5);
  // The edges grate along each other after the blow.
  Add(out, Burst(0.18, 2500, 7000, 0.03, 0.05, dice), 0.01, 0.25);
  return out;
}

Sound Draw(Dice& dice) {
  Sound out = Blank(0.3);
  Biquad band = Biquad::BandPass(2500, 4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    // The band's centre climbs from 2500 Hz at the start to 6500 Hz at 0.3 s, and Tune keeps the
    // filter's state, so the sweep runs without a break.
    band.Tune(2500 + 4000 * t / 0.3, 4);
    // The swell lasts 0.08 + 0.15 + 0.07 = 0.3 s, exactly the length of the blank.
    out[i] = Swell(t, 0.08, 0.15, 0.07) * band(dice.White());
  }
  // This ring starts at 0.26 s and runs past the 0.3 s blank; Add lengthens the sound to hold it.
  Add(out, Ring({{2150, 0.4, 0.5}, {5230, 0.3, 0.4}, {7900, 0.2, 0.25}}, 1.0), 0.26, 0.6);
  return out;
}

Sound Mail(double seconds, Dice& dice) {
  Sound out = Blank(seconds);
  // Sixty clinks a second, so 0.5 s of shaking gives 30 of them.
  const int rings = static_cast<int>(seconds * 60);
  for (int i = 0; i < rings; ++i) {
    const double at = dice.Between(0, seconds - 0.05);
    const double shake = std::sin(kPi * at / seconds);  // most in the middle of the shake
    const double f = dice.Between(4500, 8500);
    Add(out, Ring({{f, dice.Between(0.01, 0.04), 1}, {f * 1.4, 0.01, 0.5}}, 0.06), at, 0.3 * shake * dice.Uniform());
  }
  return out;
}

Sound Step(double weight, Dice& dice) {
  // A heel on a dirt road: a dull thud and the crunch of grit under it.
  Sound out = Drum(dice.Between(55, 75), 0.2, 0.15, dice);
  // Only the thud is scaled by `weight`; the grit added afterwards keeps the same level for every
  // step.
  Scale(out, 0.7 * weight);
  for (int grain = 0; grain < 6; ++grain)
    Add(out, Burst(0.03, 700, 4000, 0.0005, 0.006, dice), dice.Between(0.0, 0.07), 0.25 * dice.Uniform());
  return out;
}

Sound Chop(Dice& dice) {
  // The bite of the edge, the log's woody knock and the thud of the blow.
  Sound out = Burst(0.05, 900, 8000, 0.0004, 0.005, dice);
  const double f = dice.Between(150, 180);
  // The ring goes in at its own level (Add's default gain of 1), on top of the bite.
  Add(out, Ring({{f, 0.06, 0.8}, {f * 2.45, 0.045, 0.6}, {f * 5.1, 0.03, 0.35}, {f * 9.3, 0.02, 0.2}}, 0.35), 0);
  Add(out, Drum(85, 0.25, 0.3, dice), 0, 0.6);
  return out;
}

Sound Knock(double hz, Dice& dice) {
  // All three partials are multiples of `hz`, so raising it raises the whole knock.
  Sound out = Ring({{hz, 0.03, 1}, {hz * 2.37, 0.025, 0.6}, {hz * 4.7, 0.015, 0.3}}, 0.2);
  Add(out, Burst(0.02, 500, 5000, 0.0003, 0.003, dice), 0, 0.4);
  return out;
}

Sound Drip(Dice& dice) {
  // A drop into a pool: a bubble whose pitch rises as it closes.
  Sound out = Blank(0.12);
  const double f = dice.Between(900, 1700);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    // The pitch climbs linearly from f to 1.8 f over the first 30 ms and then holds. Because it is
    // summed into a running phase, the changing pitch causes no jump in the wave.
    phase += 2 * kPi * f * (1 + 0.8 * std::min(1.0, t / 0.03)) / kRate;
    out[i] = Strike(t, 0.002, 0.025) * std::sin(phase);
  }
  return out;
}

namespace {

// A whistled note gliding from one pitch to another.
Sound Whistle(double from, double to, double seconds, double warble) {
  Sound out = Blank(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // u runs from 0 to 1 over the note; it drives the linear glide and the sin(πu) envelope, which
    // is zero at both ends.
    const double u = Seconds(i) / seconds;
    const double hz = from + (to - from) * u;
    // A 38 Hz vibrato whose depth is `warble` times the pitch; Birdsong passes up to 0.02, that is
    // ±2%.
    phase += 2 * kPi * hz * (1 + warble * std::sin(2 * kPi * 38 * Seconds(i))) / kRate;
    // The second harmonic is added only below 5000 Hz: at 0.1 up to 4000 Hz, 0.05 at 4500 Hz and
    // none from 5000 Hz up.
    out[i] = std::sin(kPi * u) * (std::sin(phase) + 0.1 * std::clamp((5000 - hz) / 1000, 0.0, 1.0) * std::sin(2 * phase));
  }
  return out;
}

}  // namespace

Sound Birdsong(double hz, Dice& dice) {
  Sound out;
  double at = 0;
  // notes lies between 4 and 9, but it sets the phrase's minimum length rather than a count: with
  // 6, motifs are added until 0.3 s has passed.
  const int notes = 4 + static_cast<int>(dice.Next() % 6);
  // A phrase: a few motifs, each repeated once or twice.
  while (at < 0.05 * notes) {
    const double from = hz * dice.Between(0.8, 1.3), to = hz * dice.Between(0.7, 1.5);
    const double length = dice.Between(0.04, 0.1);
    const int repeats = 1 + static_cast<int>(dice.Next() % 3);
    // The repeats of a motif share its glide and length; each one gets a fresh warble and gain,
    // and its own gap of 25 to 60 ms afterwards.
    for (int r = 0; r < repeats; ++r) {
      Add(out, Whistle(from, to, length, dice.Between(0, 0.02)), at, dice.Between(0.6, 1.0));
      at += length + dice.Between(0.025, 0.06);
    }
  }
  return out;
}

// No dice are used, so every cuckoo is identical: 700 Hz at 0 s, then 560 Hz at 0.32 s.
Sound Cuckoo() {
  Sound out;
  for (const auto& [hz, at] : {std::pair{700.0, 0.0}, std::pair{560.0, 0.32}}) {
    Sound note = Blank(0.28);
    for (std::size_t i = 0; i < note.size(); ++i) {
      const double t = Seconds(i);
      // The phase is written in closed form; its rate is hz·(1 − 0.06t), so over the 0.28 s note
      // the pitch sinks by about 1.7%.
      const double phase = 2 * kPi * hz * (1 - 0.03 * t) * t;
      note[i] = Swell(t, 0.03, 0.15, 0.1) * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    }
    Add(out, note, at);
  }
  return out;
}

Sound Caw(Dice& dice) {
  Sound out = Blank(0.38);
  Biquad throat = Biquad::BandPass(1300, 2), beak = Biquad::BandPass(2400, 3);
  Smooth rough(80);
  double phase = 0;
  const double f = dice.Between(480, 560);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    // phase counts cycles rather than radians, so its fractional part makes the sawtooth on the
    // next line. The pitch sinks by 25% a second.
    phase += f * (1 - 0.25 * t) / kRate;
    const double saw = 2 * (phase - std::floor(phase)) - 1;
    // Smoothed noise varies the sawtooth's size to make the rasp.
    const double rasp = 1 + 2.5 * rough(dice.White());
    const double x = saw * rasp;
    out[i] = Swell(t, 0.03, 0.25, 0.1) * (throat(x) + 0.6 * beak(x));
  }
  return out;
}

Sound Cricket(double seconds, double hz, Dice& dice) {
  Sound out = Blank(seconds);
  // The first chirp starts at a random point in the first 0.4 s, so crickets laid over each other
  // fall out of step.
  double at = dice.Between(0, 0.4);
  while (at < seconds - 0.2) {
    // A chirp of three or four pulses.
    const int pulses = 3 + static_cast<int>(dice.Next() % 2);
    for (int p = 0; p < pulses; ++p) {
      const double start = at + p * 0.032;
      const std::size_t first = Frames(start), length = Frames(0.018);
      for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const double t = Seconds(i);
        // The sine uses the absolute time start + t, so the carrier runs on across the pulses and
        // gaps, while sin(πt/0.018) shapes each 18 ms pulse. The bound check on the loop above
        // keeps pulses near the end from running past the sound.
        out[first + i] += std::sin(kPi * t / 0.018) * std::sin(2 * kPi * hz * (start + t));
      }
    }
    at += dice.Between(0.42, 0.55);
  }
  return out;
}

Sound Moo(Dice& dice) {
  Sound out = Blank(1.5);
  Biquad f1 = Biquad::BandPass(300, 4), f2 = Biquad::BandPass(700, 5);
  Biquad throat = Biquad::LowPass(1100), breath = Biquad::BandPass(500, 1);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    // Closed lips at first ("mm"), then the mouth opens and the voice sinks.
    const double open = std::clamp((t - 0.15) / 0.4, 0.0, 1.0);
    // The pitch rises from 92 to 120 Hz over the first 0.25 s, then from 0.6 s falls 18 Hz a
    // second: about 104 Hz at 1.5 s.
    const double hz = 92 + 28 * std::min(1.0, t / 0.25) - 18 * std::max(0.0, t - 0.6);
    // The formants are retuned once every 32 frames and held between, their centres moving from
    // 280 to 660 Hz and from 650 to 1100 Hz as `open` goes from 0 to 1.
    if (i % 32 == 0) {
      f1.Tune(280 + 380 * open, 4);
      f2.Tune(650 + 450 * open, 5);
    }
    phase += hz / kRate;
    const double voice = throat(2 * (phase - std::floor(phase)) - 1);
    out[i] = Swell(t, 0.12, 0.95, 0.4) * (f1(voice) + 0.5 * f2(voice) + 0.4 * voice + 0.05 * breath(dice.White()));
  }
  return out;
}

Sound Crackle(double seconds, double density, Dice& dice) {
  Sound out = Blank(seconds);
  // The roar under the flames.
  BrownNoise brown;
  Biquad roar = Biquad::LowPass(350);
  const Drift flicker(dice, seconds, 0.2);
  // Drift gives values in [0, 1), so the roar's gain wanders between 0.5 and 1.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = (0.5 + 0.5 * flicker(Seconds(i))) * roar(brown(dice));
  const int pops = static_cast<int>(seconds * density);
  for (int i = 0; i < pops; ++i) {
    // Bigger pops raise Burst's second and fifth arguments and their gain, which goes with the
    // square of size and runs from 0.2 to 1.0.
    const double size = dice.Uniform();
    Add(out, Burst(0.02, 1000 + 3000 * size, 9000, 0.0002, 0.001 + 0.003 * size, dice), dice.Between(0, seconds - 0.02),
        0.2 + 0.8 * size * size);
  }
  FadeEdges(out, 0.05, 0.1);
  return out;
}

Sound Choir(const std::vector<double>& notes, double seconds, Dice& dice) {
  Sound out = Blank(seconds);
  for (const double note : notes) {
    for (int singer = 0; singer < 3; ++singer) {
      // Each note is sung by three voices, each detuned by up to 0.3%, with a vibrato of 0.5%
      // depth at its own rate and phase, so the voices beat gently against each other.
      const double hz = NoteHz(note) * dice.Between(0.997, 1.003);
      const double rate = dice.Between(4.8, 5.8), offset = dice.Between(0, 2 * kPi);
      // Each voice gets new filters, so no filter state carries over from one singer to the next.
      Biquad f1 = Biquad::BandPass(700, 5), f2 = Biquad::BandPass(1150, 7), f3 = Biquad::BandPass(2700, 8);
      double phase = 0;
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        phase += hz * (1 + 0.005 * std::sin(2 * kPi * rate * t + offset)) / kRate;
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        out[i] += f1(saw) + 0.5 * f2(saw) + 0.25 * f3(saw);
      }
    }
  }
  // attack + hold + release = 0.35 + (seconds − 0.95) + 0.6 = seconds, so the swell closes exactly
  // at the end. The sum is not normalised, so each added note makes the sound louder.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= Swell(Seconds(i), 0.35, seconds - 0.95, 0.6);
  return out;
}

Sound Laugh(double hz, Dice& dice) {
  Sound out;
  for (int i = 0; i < 5; ++i) {
    Sound ha = Blank(0.11);
    Biquad f1 = Biquad::BandPass(750, 5), f2 = Biquad::BandPass(1200, 6), hiss = Biquad::BandPass(1500, 1);
    double phase = 0;
    // Five "ha"s 0.16 s apart; each starts 4% lower and 12% softer than the one before, so the
    // fifth is at 0.84 of `hz` and 0.52 of the gain.
    const double pitch = hz * (1 - 0.04 * i);
    for (std::size_t k = 0; k < ha.size(); ++k) {
      const double t = Seconds(k);
      phase += pitch * (1 - 0.5 * t) / kRate;
      const double saw = 2 * (phase - std::floor(phase)) - 1;
      ha[k] = Swell(t, 0.02, 0.05, 0.04) * (f1(saw) + 0.6 * f2(saw)) + Strike(t, 0.005, 0.02) * 0.3 * hiss(dice.White());
    }
    Add(out, ha, i * 0.16, 1 - 0.12 * i);
  }
  return out;
}

}  // namespace liege::audio
