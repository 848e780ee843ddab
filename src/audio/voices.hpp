// The synthesizer's voices: struck metal and wood, bells, a lute, a horn, a
// recorder, a drone, drums, bursts of noise, a murmuring crowd, creaking wood,
// and a hall to play them in.
#pragma once

#include <vector>

#include "audio/signal.hpp"

namespace liege::audio {

// The pitch of a note numbered as on a keyboard: 69 is the A of 440 Hz.
double NoteHz(double note);

// One resonance of a struck body: its pitch, how long it rings (time
// constant) and how loud it starts.
struct Mode {
  double hz;
  double decay;
  double amp;
};
// A struck body ringing in its modes (anvil, coin, blade, wood).
Sound Ring(const std::vector<Mode>& modes, double seconds, double attack = 0.0008);
// A cast bronze bell: the hum below, the strike note, the minor third, the
// fifth and the nominal above, each slowly beating.
Sound Bell(double hz, double seconds, double brightness);
// A plucked string on a lute's double course.
Sound Pluck(double hz, double seconds, double brightness, Dice& dice);
// A horn or a trumpet: brighter the louder it blows.
Sound Horn(double hz, double seconds, double brightness, Dice& dice);
// A recorder: a round tone, a breath and a chiff at the start.
Sound Recorder(double hz, double seconds, Dice& dice);
// A bowed drone (the hurdy-gurdy's), already sounding at its start: loop or fade it.
Sound Drone(double hz, double seconds);
// A skin drum: a thump that drops in pitch, and the slap of the hand.
Sound Drum(double hz, double seconds, double slap, Dice& dice);
// White noise through a band, struck: a chop, a step, a crackle, a splash.
Sound Burst(double seconds, double lowHz, double highHz, double attack, double decay, Dice& dice);
// `voices` people talking at once; `heat` 0 murmurs, 1 shouts.
Sound Babble(double seconds, int voices, double lowHz, double highHz, double heat, Dice& dice);
// Wood rubbing on wood: slips at `rate` a second, through the body's resonances.
Sound Creak(double seconds, double lowRate, double highRate, double bodyHz, Dice& dice);
// Wind: pink noise through a band that wanders and gusts.
Sound Wind(double seconds, double lowHz, double highHz, double howl, Dice& dice);
// The sound in a room: `size` 0..1 from a hut to a cathedral, `wet` the share
// of echo. The tail is added to the end.
Sound Hall(const Sound& dry, double size, double damp, double wet);

}  // namespace liege::audio
