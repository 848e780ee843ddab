// The county's everyday noises, built from the voices: coins, hammer and
// anvil, blades, feet, axes, water, birds, beasts, fire and singers.
#pragma once

#include <vector>

#include "audio/signal.hpp"

namespace liege::audio {

Sound Coin(Dice& dice);
// `count` coins falling onto a pile over `seconds`, thick at first.
Sound CoinFall(int count, double seconds, Dice& dice);
Sound Anvil(double force, Dice& dice);
Sound Clash(Dice& dice);
// A blade drawn from its scabbard, ringing as it comes free.
Sound Draw(Dice& dice);
// Mail rings shaken: `seconds` of small bright clinks.
Sound Mail(double seconds, Dice& dice);
Sound Step(double weight, Dice& dice);
Sound Chop(Dice& dice);
Sound Knock(double hz, Dice& dice);
Sound Drip(Dice& dice);
// A songbird's phrase starting near `hz`.
Sound Birdsong(double hz, Dice& dice);
Sound Cuckoo();
Sound Caw(Dice& dice);
// A field cricket's chirping for `seconds`.
Sound Cricket(double seconds, double hz, Dice& dice);
Sound Moo(Dice& dice);
Sound Crackle(double seconds, double density, Dice& dice);
// Singers holding `notes` (keyboard numbers) on an open "ah".
Sound Choir(const std::vector<double>& notes, double seconds, Dice& dice);
Sound Laugh(double hz, Dice& dice);

}  // namespace liege::audio
