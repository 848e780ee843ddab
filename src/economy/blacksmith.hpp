// The blacksmith (`BlacksmithFrm`) and the armoury (`ArmouryFrm`).
//
// The lord picks one of eleven items and places a standing order for it: from
// then on the blacksmith makes a batch at every end of turn, paid in wood and ore
// as it is made, until the materials run short or the lord cancels. Placing and
// cancelling an order costs nothing. The finished items lie in the armoury.
#pragma once

#include <array>

#include "core/world.hpp"

namespace liege {

constexpr int kSmithItems = 11;  // bow, club, sword, halberd, two-handed sword, mace,
                                 // pike, cross, chain mail, plate armour, shield

// The blacksmith table of `WeaponInfo` that item 1..11 uses: the bow the first,
// the club to the shield the last ten.
int WeaponTableOf(int item);

// Items a batch makes, and the wood and ore it takes, by the balance tables.
struct Batch {
  Long items = 0, wood = 0, ore = 0;
};
Batch BatchOf(const Session& session, int item);
// Whether the stores hold enough for one batch; a material the item does not
// need is not looked at.
bool EnoughForBatch(const GameState& state, const Batch& batch);

// Places the standing order for item 1..11. Nothing is paid now: each batch
// takes its wood and ore as it is made. False when the stores do not hold one
// batch: the order is then given up.
bool PlaceOrder(GameState& state, const Session& session, int item);
// Cancels the standing order; nothing was paid, so nothing is given back.
void CancelOrder(GameState& state);

}  // namespace liege
