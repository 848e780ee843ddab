// The lord's dealings with his neighbours: the ten counties around his own and
// the two rival lords. He sends an ambassador, an envoy, a gift or a spy, each
// for gold from the treasury, and most of them raise his diplomacy rating. A
// county goes from no contact to an ambassador at its court, warms with each
// gift, and is allied by an envoy; a rival lord takes an ambassador, then a spy
// in his place. Declaring war on a rival asks the lord to confirm first.
#pragma once

#include "core/world.hpp"

namespace liege {

// The four acts of the diplomacy screen.
enum class DiploAct : Byte { None = 0, Ambassador, Envoy, Spy, Gift };

// Gold the act costs.
Long DiploPrice(DiploAct act);

// The counties of the list: entry 0 is the lord's own county, 1..10 his
// neighbours (`CountyRelation` 0..9).
inline constexpr int kOwnCounty = 0;
// A county's relation: 0 no contact, 1..99 an ambassador at its court (each
// gift adds one), 100 and above allied.
inline constexpr Byte kNoContact = 0;
inline constexpr Byte kAmbassadorAtCourt = 1;
inline constexpr Byte kAllied = 100;
// An envoy is heard once the ambassador and at least two gifts have prepared him.
inline constexpr Byte kEnvoyNeeds = 3;
// The neighbours open their markets to a lord of this much diplomacy.
inline constexpr Integer kTradeOpensAtDiplo = 80;

// What came of an act or of a declaration of war. A refused one costs nothing.
enum class DiploOutcome {
  Done,
  ShortOfGold,   // text 4:17
  NotYet,        // text 4:24: the court is not ready for it
  WarUnderWay,   // text 4:32: a rival's attack is already running
  Nothing,       // nothing to do: already there, not sent to such a target, or no one to receive it
};

// Sends the act to county `entry` (0..10).
DiploOutcome SendToCounty(GameState& state, int entry, DiploAct act);
// Sends the act to rival lord 1 or 2. Only the ambassador and the spy go to a
// lord's court, and nobody to a lord who has fallen.
DiploOutcome SendToLord(GameState& state, int rival, DiploAct act);

// Declares war on rival lord 1 or 2: his attack waits at 1 while the message
// box of mode 9 or 10 asks the lord to confirm (the answer is the message
// box's, rivals/message_answers). Refused while either rival's attack runs.
DiploOutcome DeclareWar(World& world, int rival);

// The trade order's shares (`SellShare`, `BuyShare`) move ten at a time
// between 0 and 100 percent.
void StepTradeShare(Byte& share, bool up);

// What the screen shows of a county or a lord: the status lines (entries of
// table 4, 0 an empty line), the width of the status bar, and the acts offered.
struct DiploStanding {
  int status = 0;
  int detail = 0;
  int bar = 0;
  bool ambassador = false, envoy = false, gift = false, spy = false, war = false, trade = false;
};
DiploStanding CountyStanding(const GameState& state, int entry);
DiploStanding RivalStanding(const GameState& state, int rival);

}  // namespace liege
