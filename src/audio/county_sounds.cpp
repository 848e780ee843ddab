/*
 * Builds each sound of the county game from shared synthesis pieces and lists them all in one
 * table, giving each a file name, a kind and a target loudness. Each sound function seeds its own
 * Dice from a fixed name through DiceFor, then layers tones, noise and hits, and often passes the
 * mix through Hall. CountySounds holds the table, built once on its first call. Render takes one
 * entry, runs its maker and levels the result to the entry's loudness under kPeakDb. For effects
 * only, it also trims the quiet tail and softens both edges. Within a maker the dice is drawn from
 * in call order, so adding, removing or reordering a draw changes that sound but no other.
 */
#include "audio/county_sounds.hpp"

#include <algorithm>
#include <cmath>

#include "audio/foley.hpp"
#include "audio/pieces.hpp"
#include "audio/voices.hpp"

namespace liege::audio {
namespace {

// Each sound throws its own dice, so that changing one leaves the others as they were.
Dice DiceFor(const char* name) {
  // The seed starts from a fixed value, and each byte of the name is XORed in and then multiplied.
  // The result therefore depends on every character and on their order, and the same name always
  // yields the same seed.
  std::uint64_t seed = 1469598103934665603ULL;
  for (const char* c = name; *c; ++c) seed = (seed ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
  return Dice(seed);
}

// ---------------------------------------------------------------------------
// The buttons

Sound Click() {
  // A fresh Dice is made on every call, so Click sounds the same each time it is rendered.
  Dice dice = DiceFor("click01");
  Sound out = Ring({{1700, 0.012, 1}, {2900, 0.008, 0.6}, {4300, 0.005, 0.3}}, 0.08);
  Add(out, Burst(0.02, 2000, 8000, 0.0003, 0.0015, dice), 0, 0.3);
  return out;
}

Sound ClickLow() {
  Dice dice = DiceFor("click02");
  Sound out = Ring({{1100, 0.015, 1}, {2100, 0.01, 0.5}, {3300, 0.006, 0.25}}, 0.09);
  Add(out, Burst(0.02, 1500, 7000, 0.0003, 0.0015, dice), 0, 0.3);
  return out;
}

Sound Rollover() {
  Dice dice = DiceFor("rollover01");
  // The noise is scaled down before the ring is added, so the ring at 0.02 s keeps its own level.
  Sound out = Burst(0.07, 3000, 7000, 0.025, 0.012, dice);
  Scale(out, 0.3);
  Add(out, Ring({{2600, 0.006, 1}, {4100, 0.004, 0.5}}, 0.05), 0.02);
  return out;
}

// ---------------------------------------------------------------------------
// The turn, the messages and the events

Sound TurnBell() { return Hall(Bell(NoteHz(57), 2.6, 0.6), 0.5, 0.4, 0.25); }

Sound MessageBells() {
  Sound out = Bell(NoteHz(79), 1.4, 0.5);
  Add(out, Bell(NoteHz(86), 1.6, 0.5), 0.18, 0.8);
  return Hall(out, 0.3, 0.5, 0.2);
}

Sound EventSting() {
  Dice dice = DiceFor("event01");
  Sound out;
  // A roll on the drum swelling to a blow, and the horns answering.
  for (int i = 0; i < 10; ++i) Add(out, Drum(110, 0.2, 0.5, dice), i * 0.055, 0.25 + 0.07 * i);
  Add(out, Drum(70, 0.8, 0.6, dice), 0.55, 1.3);
  Add(out, Horn(NoteHz(62), 1.1, 0.8, dice), 0.55, 0.8);
  Add(out, Horn(NoteHz(69), 1.1, 0.8, dice), 0.55, 0.6);
  return Hall(out, 0.4, 0.5, 0.2);
}

Sound Mob() {
  Dice dice = DiceFor("mob01");
  Sound out = Babble(2.8, 14, 110, 200, 0.9, dice);
  // The crowd shouts together and stamps on each shout.
  for (const double at : {0.3, 1.0, 1.7}) {
    Add(out, Babble(0.45, 8, 140, 240, 1.0, dice), at, 1.4);
    Add(out, Drum(60, 0.3, 0.3, dice), at, 0.6);
  }
  return out;
}

Sound People() {
  Dice dice = DiceFor("people01");
  return Babble(2.2, 10, 100, 230, 0.15, dice);
}

// ---------------------------------------------------------------------------
// Money

Sound Taxes() {
  Dice dice = DiceFor("tax01");
  // A purse set down, then its coins spilled onto the table.
  Sound out = Drum(120, 0.2, 0.4, dice);
  Scale(out, 0.4);
  Add(out, CoinFall(11, 0.9, dice), 0.08);
  return out;
}

Sound Treasure() {
  Dice dice = DiceFor("treasure01");
  // The creak is shaped by Swell sample by sample before it is copied and scaled. The coins are
  // then added at 0.7 s, as the lid finishes opening.
  Sound lid = Creak(0.7, 35, 90, 420, dice);
  for (std::size_t i = 0; i < lid.size(); ++i) lid[i] *= Swell(Seconds(i), 0.1, 0.45, 0.15);
  Sound out = lid;
  Scale(out, 0.6);
  Add(out, CoinFall(26, 1.1, dice), 0.7);
  return out;
}

Sound Trade() {
  Dice dice = DiceFor("trade01");
  Sound out;
  // Coins counted out one by one on the trader's board, then the purse.
  for (int i = 0; i < 5; ++i) {
    Add(out, Coin(dice), i * 0.22, 0.8);
    Add(out, Knock(330, dice), i * 0.22, 0.15);
  }
  Add(out, Mail(0.4, dice), 1.2, 0.8);
  return out;
}

// ---------------------------------------------------------------------------
// Fields and beasts

Sound Scythe(Dice& dice) {
  // The band-pass centre sweeps from 1500 Hz up to 5000 Hz across the 0.4 s. For example, at t =
  // 0.2 it sits at 1500 + 3500 × 0.5 = 3250 Hz. It is retuned only every 32 samples, while the
  // filter still runs on every sample.
  Sound out = Blank(0.4);
  Biquad band = Biquad::BandPass(1500, 1.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    if (i % 32 == 0) band.Tune(1500 + 3500 * t / 0.4, 1.5);
    out[i] = Swell(t, 0.12, 0.1, 0.18) * band(dice.White());
  }
  return out;
}

Sound Crops() {
  Dice dice = DiceFor("crops01");
  Sound out;
  // Scythe takes the dice by reference, so the second call draws different noise and the two
  // strokes differ.
  Add(out, Scythe(dice), 0);
  Add(out, Scythe(dice), 0.6);
  // The cut stalks falling.
  for (int i = 0; i < 40; ++i) Add(out, Burst(0.02, 2000, 7000, 0.002, 0.005, dice), dice.Between(0.2, 1.3), 0.12);
  return out;
}

Sound Cattle() {
  Dice dice = DiceFor("cattle01");
  // Both strikes share the same partials, and the second is quieter at 0.7.
  const std::vector<Mode> cowbell{{560, 0.12, 0.8}, {1340, 0.09, 0.6}, {2220, 0.06, 0.4}};
  Sound out = Ring(cowbell, 0.4);
  Add(out, Ring(cowbell, 0.4), 0.28, 0.7);
  Add(out, Moo(dice), 0.55, 1.5);
  return out;
}

Sound Plain() {
  Dice dice = DiceFor("plain01");
  Sound out = Wind(2.2, 300, 1200, 0.1, dice);
  // The grass hissing under the wind.
  PinkNoise pink;
  // The noise is high-passed at 2500 Hz, then low-passed at 6000 Hz, leaving a hiss band. The
  // whole mix of wind and hiss then shares one Swell envelope.
  Biquad grass = Biquad::HighPass(2500), soft = Biquad::LowPass(6000);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = (out[i] + 0.25 * soft(grass(pink(dice)))) * Swell(Seconds(i), 0.5, 1.0, 0.7);
  return out;
}

// ---------------------------------------------------------------------------
// Crafts

Sound Fire() {
  Dice dice = DiceFor("fire01");
  return Crackle(2.0, 30, dice);
}

Sound Blacksmith() {
  Dice dice = DiceFor("blacksmith01");
  Sound out;
  Add(out, Anvil(1.0, dice), 0);
  // The middle blow is set lighter, at 0.5, so the three strokes 0.42 s apart do not sound alike.
  Add(out, Anvil(0.5, dice), 0.42);
  Add(out, Anvil(0.9, dice), 0.84);
  return Hall(out, 0.2, 0.5, 0.15);
}

Sound Armoury() {
  Dice dice = DiceFor("armoury01");
  Sound out = Mail(0.7, dice);
  Add(out, Draw(dice), 0.45, 0.9);
  // A helmet set down on the rack.
  Add(out, Ring({{380, 0.25, 0.6}, {910, 0.2, 0.5}, {1650, 0.15, 0.4}, {2900, 0.1, 0.25}}, 0.8), 1.2, 0.8);
  Add(out, Knock(200, dice), 1.2, 0.5);
  return Hall(out, 0.25, 0.5, 0.15);
}

Sound Woodcutter() {
  Dice dice = DiceFor("woodcutter01");
  Sound out;
  for (const double at : {0.0, 0.55, 1.1}) Add(out, Chop(dice), at, dice.Between(0.8, 1.0));
  return Hall(out, 0.3, 0.3, 0.12);
}

Sound Stonecutter() {
  Dice dice = DiceFor("stonecutter01");
  Sound out;
  for (int i = 0; i < 6; ++i) {
    // Six strikes come 0.22 s apart, each up to 0.03 s late. Each strike also throws three small
    // chips between 0.03 and 0.15 s after it.
    const double at = i * 0.22 + dice.Between(0, 0.03);
    Add(out, Ring({{3200, 0.03, 1}, {5100, 0.02, 0.6}, {7400, 0.015, 0.4}}, 0.1), at, 0.6);
    Add(out, Burst(0.06, 1500, 7000, 0.0005, 0.012, dice), at, 0.8);
    for (int chip = 0; chip < 3; ++chip) Add(out, Burst(0.015, 3000, 8000, 0.0005, 0.003, dice), at + dice.Between(0.03, 0.15), 0.25);
  }
  return Hall(out, 0.2, 0.4, 0.1);
}

Sound Orecutter() {
  Dice dice = DiceFor("orecutter01");
  Sound out;
  for (const double at : {0.0, 0.6, 1.2}) {
    // Each of the three blows draws its own pitch between 1800 and 2000 Hz. Its upper partials
    // stay at 1.95 and 2.8 times that pitch, so the chord keeps its shape as the pitch moves.
    const double f = dice.Between(1800, 2000);
    Add(out, Ring({{f, 0.12, 1}, {f * 1.95, 0.08, 0.6}, {f * 2.8, 0.05, 0.4}}, 0.4), at, 0.6);
    Add(out, Burst(0.08, 800, 6000, 0.0005, 0.015, dice), at, 0.9);
    for (int stone = 0; stone < 4; ++stone) Add(out, Knock(dice.Between(900, 1600), dice), at + dice.Between(0.1, 0.4), 0.2);
  }
  // Down in the mine.
  return Hall(out, 0.75, 0.4, 0.35);
}

Sound Windmill() {
  Dice dice = DiceFor("windmill01");
  Sound out = Wind(2.6, 200, 700, 0.2, dice);
  Level(out, -18, -1);
  Sound creak = Creak(2.6, 15, 45, 520, dice);
  // The factor 0.5 + 0.5 sin runs between 0 and 1 with a 1.1 s period, so the creak comes and goes
  // as the sails turn.
  for (std::size_t i = 0; i < creak.size(); ++i) creak[i] *= 0.5 + 0.5 * std::sin(2 * kPi * Seconds(i) / 1.1);
  Add(out, creak, 0, 0.3);
  // The sails sweeping past.
  for (const double at : {0.2, 1.3}) {
    Sound sweep = Wind(0.8, 350, 900, 0.0, dice);
    Level(sweep, -18, -1);
    // Each sweep is levelled and shaped before it is added. This keeps both passes at 0.2 s and
    // 1.3 s alike, whatever the bed's level.
    for (std::size_t i = 0; i < sweep.size(); ++i) sweep[i] *= Swell(Seconds(i), 0.4, 0, 0.4);
    Add(out, sweep, at, 0.8);
  }
  FadeEdges(out, 0.3, 0.5);
  return out;
}

Sound Tavern() {
  Dice dice = DiceFor("tavern01");
  Sound out = Babble(2.6, 12, 100, 220, 0.35, dice);
  const std::vector<Mode> mug{{1250, 0.12, 0.8}, {3100, 0.08, 0.5}, {4700, 0.05, 0.3}};
  // The first two mugs, at 0.35 and 0.45 s, ring close together as a toast.
  for (const double at : {0.35, 0.45, 1.4, 2.0}) Add(out, Ring(mug, 0.3), at, 0.5);
  Add(out, Laugh(210, dice), 0.9, 0.6);
  return Hall(out, 0.25, 0.6, 0.12);
}

Sound Science() {
  Dice dice = DiceFor("science01");
  Sound out = Blank(1.8);
  // The alembic bubbling, then a phial set down.
  for (int i = 0; i < 25; ++i) {
    Sound bubble = Blank(0.05);
    const double f = dice.Between(300, 900);
    double phase = 0;
    for (std::size_t k = 0; k < bubble.size(); ++k) {
      const double t = Seconds(k);
      // Phase is accumulated sample by sample instead of computed from t. This keeps the wave
      // continuous while the pitch rises by 60% across the 0.05 s. For example, f = 500 Hz ends
      // near 800 Hz.
      phase += 2 * kPi * f * (1 + 0.6 * t / 0.05) / kRate;
      bubble[k] = Strike(t, 0.003, 0.012) * std::sin(phase);
    }
    // The 25 bubbles start at random between 0 and 1.2 s, before the phial rings at 1.15 s.
    Add(out, bubble, dice.Between(0, 1.2), dice.Between(0.3, 1.0));
  }
  Add(out, Ring({{2900, 0.4, 0.5}, {6100, 0.25, 0.35}, {8200, 0.15, 0.2}}, 0.8), 1.15, 0.8);
  return Hall(out, 0.3, 0.5, 0.15);
}

// ---------------------------------------------------------------------------
// War

Sound Army() {
  Dice dice = DiceFor("army01");
  Sound out;
  Add(out, Clash(dice), 0.02);
  Add(out, Clash(dice), 0.45, 0.8);
  Add(out, Drum(90, 0.4, 0.4, dice), 0.85, 0.9);
  Add(out, Knock(180, dice), 0.85, 0.6);
  return Hall(out, 0.3, 0.5, 0.12);
}

Sound Battlefield() {
  Dice dice = DiceFor("battlefield01");
  Sound out = Babble(3.0, 16, 100, 180, 0.8, dice);
  // Only the crowd passes through the smoothing, at 0.6 gain. The clashes are added afterwards, so
  // they keep their edge over the distant host.
  Smooth far(1200);
  for (double& x : out) x = 0.6 * far(x);
  for (int i = 0; i < 7; ++i) Add(out, Clash(dice), dice.Between(0.1, 2.3), dice.Between(0.3, 0.9));
  Add(out, Hall(Horn(NoteHz(57), 1.0, 0.7, dice), 0.8, 0.6, 0.6), 1.5, 0.35);
  return out;
}

Sound Siege() {
  Dice dice = DiceFor("siege01");
  // The engine wound, loosed, and the stone striking the wall.
  Sound out = Creak(0.6, 10, 40, 300, dice);
  Add(out, Burst(0.4, 200, 1500, 0.05, 0.12, dice), 0.6, 1.5);
  Add(out, Drum(55, 0.4, 0.5, dice), 0.65, 0.8);
  Sound impact = Drum(42, 1.2, 0.8, dice);
  // Twenty debris knocks are scattered up to 1 s into the impact. Hall is applied to the impact
  // alone before it is placed at 1.5 s.
  for (int i = 0; i < 20; ++i) Add(impact, Knock(dice.Between(300, 1200), dice), dice.Between(0.05, 1.0), dice.Between(0.1, 0.4));
  Add(impact, Burst(1.0, 100, 2000, 0.01, 0.3, dice), 0, 0.5);
  Add(out, Hall(impact, 0.6, 0.6, 0.3), 1.5, 0.9);
  return out;
}

Sound Alarm() {
  Dice dice = DiceFor("alarm01");
  Sound out;
  Add(out, Horn(NoteHz(57), 0.8, 0.85, dice), 0);
  Add(out, Horn(NoteHz(57), 0.8, 0.85, dice), 0.95);
  Add(out, Horn(NoteHz(62), 0.6, 0.9, dice), 1.9);
  // The watch bell clanging under the horn.
  for (int i = 0; i < 10; ++i) Add(out, Bell(NoteHz(81), 0.6, 0.4), 0.1 + i * 0.24, 0.2);
  return Hall(out, 0.6, 0.5, 0.25);
}

Sound ArmyWalk() {
  Dice dice = DiceFor("armymapwalk01");
  Sound out;
  // A column on the march: each step is many feet, a little apart.
  for (int step = 0; step < 4; ++step)
    for (int foot = 0; foot < 4; ++foot)
      Add(out, Step(dice.Between(0.5, 1.0), dice), step * 0.34 + dice.Between(0, 0.05), 0.7);
  Add(out, Mail(1.4, dice), 0.02, 0.4);
  return out;
}

Sound SpecialUnits() {
  Dice dice = DiceFor("specialunits01");
  Sound out = Step(0.5, dice);
  Add(out, Draw(dice), 0.25);
  return out;
}

Sound Manor() {
  Dice dice = DiceFor("manor01");
  Sound out;
  // The herald's call at the gate.
  Add(out, Horn(NoteHz(62), 0.18, 0.95, dice), 0.0);
  Add(out, Horn(NoteHz(62), 0.18, 0.95, dice), 0.2);
  Add(out, Horn(NoteHz(69), 0.75, 0.95, dice), 0.4);
  return Hall(out, 0.4, 0.5, 0.2);
}

Sound Victory() {
  Dice dice = DiceFor("victory");
  struct Call {
    double at, note, length;
  };
  // Two trumpets, the second a third or a sixth below, and the drum.
  static constexpr Call kTune[] = {{0.0, 69, 0.15},  {0.17, 69, 0.15}, {0.34, 69, 0.15}, {0.51, 74, 0.5},
                                   {1.05, 73, 0.2},  {1.28, 74, 0.2},  {1.5, 76, 0.2},   {1.72, 78, 1.4}};
  // kBelow is indexed together with kTune, so the two arrays must keep the same length and order.
  // Entry i is the lower trumpet's note for call i.
  static constexpr double kBelow[] = {66, 66, 66, 69, 69, 69, 73, 74};
  Sound out;
  for (std::size_t i = 0; i < std::size(kTune); ++i) {
    const Call& c = kTune[i];
    Add(out, Horn(NoteHz(c.note), c.length, 0.95, dice), c.at, 0.8);
    Add(out, Horn(NoteHz(kBelow[i]), c.length, 0.9, dice), c.at, 0.55);
  }
  Add(out, Horn(NoteHz(62), 1.4, 0.85, dice), 1.72, 0.5);
  for (const double at : {0.0, 0.51, 1.05, 1.72}) Add(out, Drum(80, 0.5, 0.5, dice), at, 0.9);
  // The closing roll has 12 hits every 0.05 s from 2.3 s, the last at 2.85 s. Their gains grow
  // from 0.2 to 0.64, just before the final drum at 2.9 s.
  for (int i = 0; i < 12; ++i) Add(out, Drum(110, 0.15, 0.6, dice), 2.3 + i * 0.05, 0.2 + 0.04 * i);
  Add(out, Drum(75, 0.9, 0.6, dice), 2.9, 1.0);
  return Hall(out, 0.55, 0.5, 0.22);
}

Sound Defeat() {
  Dice dice = DiceFor("defeat");
  struct Call {
    double at, note, length;
  };
  // A dirge: a low horn falling back to the keynote over a muffled drum.
  static constexpr Call kTune[] = {{0.0, 57, 0.95}, {1.0, 60, 0.6}, {1.65, 59, 0.6}, {2.3, 57, 1.9}};
  Sound out;
  for (const Call& c : kTune) Add(out, Horn(NoteHz(c.note), c.length, 0.7, dice), c.at, 0.8);
  Add(out, Horn(NoteHz(45), 4.1, 0.6, dice), 0.1, 0.45);
  for (const double at : {0.0, 1.0, 2.3, 3.3}) {
    Sound beat = Drum(55, 0.9, 0.05, dice);
    // A new Smooth is made for each beat, so no filter state from one beat carries into the next.
    Smooth muffle(400);
    for (double& x : beat) x = muffle(x);
    Add(out, beat, at, 1.2);
  }
  return Hall(out, 0.65, 0.6, 0.3);
}

// ---------------------------------------------------------------------------
// The weather

Sound Thunder() {
  Dice dice = DiceFor("thunder02");
  Sound out = Burst(0.5, 600, 7000, 0.004, 0.07, dice);
  Scale(out, 0.7);
  Sound rumble = Blank(4.0);
  BrownNoise brown;
  Biquad low = Biquad::LowPass(220);
  const Drift rolls(dice, 4.0, 0.18);
  for (std::size_t i = 0; i < rumble.size(); ++i) {
    const double t = Seconds(i);
    const double roll = rolls(t);
    // Squaring the roll makes its sign irrelevant and makes the strong rolls stand out. The gain
    // is 0.3 when roll is 0 and 1.7 when roll is 1.
    rumble[i] = Strike(t, 0.25, 1.2) * (0.3 + roll * roll * 1.4) * low(brown(dice));
  }
  Add(out, rumble, 0.05, 4.0);
  FadeEdges(out, 0, 0.6);
  return out;
}

Sound Rain() {
  Dice dice = DiceFor("rain01");
  Sound out = Blank(3.5);
  PinkNoise pink;
  Biquad hp = Biquad::HighPass(700), lp = Biquad::LowPass(6500);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5 * lp(hp(pink(dice)));
  // The 900 drops start no later than 3.48 s of the 3.5 s bed. The Swell afterwards fades the
  // drops together with the bed.
  for (int i = 0; i < 900; ++i) Add(out, Burst(0.012, 2000, 9000, 0.0003, 0.002, dice), dice.Between(0, 3.48), dice.Between(0.02, 0.12));
  for (int i = 0; i < 30; ++i) Add(out, Drip(dice), dice.Between(0, 3.3), 0.08);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= Swell(Seconds(i), 0.5, 2.2, 0.8);
  return out;
}

// ---------------------------------------------------------------------------
// The places of the county

Sound Dolmen() {
  Dice dice = DiceFor("dolmen01");
  // The old stones hum in the wind.
  Sound out = Blank(2.8);
  for (const double note : {38.0, 45.0, 50.0}) {
    const double hz = NoteHz(note);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Seconds(i);
      // Each note is two sines 0.7 Hz apart, so the hum beats 0.7 times a second.
      out[i] += 0.3 * (std::sin(2 * kPi * hz * t) + std::sin(2 * kPi * (hz + 0.7) * t));
    }
  }
  Add(out, Wind(2.8, 1500, 4000, 0.6, dice), 0, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= Swell(Seconds(i), 0.6, 1.2, 1.0);
  Add(out, Ring({{1318, 1.2, 0.15}, {2640, 0.8, 0.06}}, 2.2, 0.01), 0.4);
  return Hall(out, 0.6, 0.5, 0.3);
}

Sound Cave() {
  Dice dice = DiceFor("cave01");
  Sound out = Wind(3.0, 150, 400, 0.7, dice);
  Scale(out, 0.6);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= Swell(Seconds(i), 0.5, 1.8, 0.7);
  for (const double at : {0.2, 0.9, 1.5, 2.3}) Add(out, Drip(dice), at, 0.7);
  return Hall(out, 0.9, 0.4, 0.45);
}

Sound Cross() {
  Dice dice = DiceFor("cross01");
  Sound out = Choir({50, 57, 62}, 2.4, dice);
  Scale(out, 0.15);
  Add(out, Bell(NoteHz(64), 2.4, 0.5), 0.1, 0.6);
  return Hall(out, 0.6, 0.5, 0.3);
}

Sound Chapel() {
  Sound out;
  for (const double at : {0.0, 0.8, 1.6}) Add(out, Bell(NoteHz(76), 1.6, 0.55), at);
  return Hall(out, 0.4, 0.5, 0.25);
}

Sound GreatChapel() {
  Dice dice = DiceFor("gchapel01");
  // The great chapel's peal rung down, over its singers.
  Sound out = Choir({48, 55, 60}, 3.6, dice);
  Scale(out, 0.1);
  const double peal[] = {67, 64, 60, 67, 64, 60};
  for (int i = 0; i < 6; ++i) Add(out, Bell(NoteHz(peal[i]), 2.2, 0.6), i * 0.5, 0.6);
  return Hall(out, 0.85, 0.5, 0.35);
}

Sound Obelisk() {
  Dice dice = DiceFor("obelisk01");
  Sound out = Blank(2.4);
  for (const double note : {84.0, 88.0, 91.0, 96.0}) {
    const double hz = NoteHz(note), rate = dice.Between(5.5, 8.5), offset = dice.Between(0, 2 * kPi);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Seconds(i);
      // The level wobbles between 0.5 and 1.0 of 0.2 at 5.5 to 8.5 Hz. Each tone draws its own
      // rate and starting phase, so the four do not pulse together.
      out[i] += 0.2 * (0.75 + 0.25 * std::sin(2 * kPi * rate * t + offset)) * std::sin(2 * kPi * hz * t);
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= Swell(Seconds(i), 0.4, 0.4, 1.6);
  return Hall(out, 0.5, 0.4, 0.3);
}

Sound Statue() {
  Dice dice = DiceFor("statue01");
  // Stone grinding on stone, then settling.
  Sound out = Blank(1.3);
  BrownNoise brown;
  Biquad band = Biquad::BandPass(300, 1.5);
  Smooth judder(30);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The grip factor runs from 0.5 upward and follows the smoothed noise, so the grinding surges
    // and catches.
    const double grip = 0.5 + 3 * std::abs(judder(dice.White()));
    out[i] = Swell(Seconds(i), 0.25, 0.7, 0.35) * grip * band(brown(dice) * 8 + 0.3 * dice.White());
  }
  Add(out, Drum(60, 0.5, 0.3, dice), 1.2, 0.8);
  for (int i = 0; i < 6; ++i) Add(out, Burst(0.02, 2000, 7000, 0.0005, 0.004, dice), 1.2 + dice.Between(0, 0.3), 0.2);
  return out;
}

Sound Ruins() {
  Dice dice = DiceFor("ruins01");
  Sound out = Wind(2.8, 300, 900, 0.8, dice);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= Swell(Seconds(i), 0.6, 1.3, 0.9);
  // A few stones loosened from the old wall.
  for (int i = 0; i < 7; ++i) {
    const double at = 1.1 + 0.12 * i + dice.Between(0, 0.05);
    // Seven stones fall from 1.1 s, 0.12 s apart. Their gain drops from 0.25 to 0.25 × 0.4 = 0.1
    // for the last.
    Add(out, Knock(dice.Between(700, 1800), dice), at, 0.25 * (1 - 0.1 * i));
  }
  return Hall(out, 0.4, 0.5, 0.2);
}

Sound Hut() {
  Dice dice = DiceFor("hut01");
  Sound out;
  Add(out, Knock(240, dice), 0);
  Add(out, Knock(235, dice), 0.22);
  Sound door = Creak(1.0, 20, 70, 650, dice);
  for (std::size_t i = 0; i < door.size(); ++i) door[i] *= Swell(Seconds(i), 0.15, 0.6, 0.25);
  // The knocks' loudness is measured before the door is added. This levels the creak 2 dB below
  // them, so the door stays under the knocking.
  Level(door, LoudnessDb(out) - 2, 0);
  Add(out, door, 0.6);
  return Hall(out, 0.15, 0.5, 0.1);
}

}  // namespace

// The table is built once, on the first call, and the same vector is returned afterwards. Each
// entry gives the file name, kind, target loudness in dB and the function that makes the sound.
const std::vector<CountySound>& CountySounds() {
  // Effects sit well below full scale, and the beds under the game below them.
  // A click is measured over 0.4 s like the rest, so its figure reads low.
  static const std::vector<CountySound> kSounds{
      {"click01.wav", SoundKind::Effect, -26, Click},
      {"click02.wav", SoundKind::Effect, -26, ClickLow},
      {"rollover01.wav", SoundKind::Effect, -30, Rollover},
      {"turn01.wav", SoundKind::Effect, -17, TurnBell},
      {"message.wav", SoundKind::Effect, -18, MessageBells},
      {"event01.wav", SoundKind::Effect, -15, EventSting},
      {"mob01.wav", SoundKind::Effect, -15, Mob},
      {"people01.wav", SoundKind::Effect, -18, People},
      {"tax01.wav", SoundKind::Effect, -16, Taxes},
      {"treasure01.wav", SoundKind::Effect, -16, Treasure},
      {"trade01.wav", SoundKind::Effect, -16, Trade},
      {"crops01.wav", SoundKind::Effect, -18, Crops},
      {"cattle01.wav", SoundKind::Effect, -16, Cattle},
      {"plain01.wav", SoundKind::Effect, -20, Plain},
      {"fire01.wav", SoundKind::Effect, -19, Fire},
      {"blacksmith01.wav", SoundKind::Effect, -16, Blacksmith},
      {"armoury01.wav", SoundKind::Effect, -16, Armoury},
      {"woodcutter01.wav", SoundKind::Effect, -16, Woodcutter},
      {"stonecutter01.wav", SoundKind::Effect, -17, Stonecutter},
      {"orecutter01.wav", SoundKind::Effect, -16, Orecutter},
      {"windmill01.wav", SoundKind::Effect, -18, Windmill},
      {"tavern01.wav", SoundKind::Effect, -17, Tavern},
      {"science01.wav", SoundKind::Effect, -18, Science},
      {"army01.wav", SoundKind::Effect, -16, Army},
      {"battlefield01.wav", SoundKind::Effect, -15, Battlefield},
      {"siege01.wav", SoundKind::Effect, -15, Siege},
      {"alarm01.wav", SoundKind::Effect, -14, Alarm},
      {"armymapwalk01.wav", SoundKind::Effect, -18, ArmyWalk},
      {"specialunits01.wav", SoundKind::Effect, -17, SpecialUnits},
      {"manor01.wav", SoundKind::Effect, -16, Manor},
      {"victory.wav", SoundKind::Effect, -14, Victory},
      {"defeat.wav", SoundKind::Effect, -16, Defeat},
      {"thunder02.wav", SoundKind::Effect, -14, Thunder},
      {"rain01.wav", SoundKind::Effect, -18, Rain},
      {"dolmen01.wav", SoundKind::Effect, -19, Dolmen},
      {"cave01.wav", SoundKind::Effect, -19, Cave},
      {"cross01.wav", SoundKind::Effect, -19, Cross},
      {"chapel01.wav", SoundKind::Effect, -17, Chapel},
      {"gchapel01.wav", SoundKind::Effect, -17, GreatChapel},
      {"obelisk01.wav", SoundKind::Effect, -20, Obelisk},
      {"statue01.wav", SoundKind::Effect, -17, Statue},
      {"ruins01.wav", SoundKind::Effect, -19, Ruins},
      {"hut01.wav", SoundKind::Effect, -17, Hut},
      // The seasons by their number in the game: autumn, winter, spring, summer.
      {"fauna01.wav", SoundKind::Ambience, -26, Autumn},
      {"fauna02.wav", SoundKind::Ambience, -26, Winter},
      {"fauna03.wav", SoundKind::Ambience, -26, Spring},
      {"fauna04.wav", SoundKind::Ambience, -26, Summer},
      {"music01.wav", SoundKind::Music, -22, CountyAir},
  };
  return kSounds;
}

Sound Render(const CountySound& sound) {
  // The level is set before trimming, so the −60 dB cut-off is measured against the finished level
  // of the sound.
  Sound out = sound.make();
  Level(out, sound.loudnessDb, kPeakDb);
  // Ambience and music return here without trimming or fades.
  if (sound.kind != SoundKind::Effect) return out;  // the loops are seamless by their making
  // An effect ends where its echo has died away, and starts and ends softly.
  const double quiet = DbToGain(-60);
  while (out.size() > Frames(0.05) && std::abs(out.back()) < quiet) out.pop_back();
  // The trim stops at the first sample from the end at or above −60 dB. It always leaves at least
  // 0.05 s. For example, a 2 s effect whose last 0.5 s stays below −60 dB is cut to 1.5 s, and the
  // 0.03 s end fade then falls on that new end.
  FadeEdges(out, 0.001, 0.03);
  return out;
}

}  // namespace liege::audio
