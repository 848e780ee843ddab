// The two rival lords and their scripted turn.
//
// Neither lord plans: each end of turn both follow one script of taxes, people,
// sites, fixed-turn armies and agents, and at fixed points march on the lord's
// village and castle. The script is written once; what sets the two lords
// apart (their periods, their armies, their seats) is a table per lord.
#pragma once

#include "core/world.hpp"

namespace liege {

// The war states of a rival's armies B and C (`ArmyBState`, `ArmyCState`).
inline constexpr Byte kLordArmyIdle = 0;
inline constexpr Byte kLordArmyRaised = 1;      // army A, once raised
inline constexpr Byte kLordArmyMarching = 2;    // on the road to the lord's village
inline constexpr Byte kLordArmyBesieging = 3;   // camped before the lord's castle

// The attack timer (`Rival1AttackTimer`, `Rival2AttackTimer`).
inline constexpr Byte kWarDeclaredPending = 1;  // declared, waiting for the lord's word; also the attack's own pass
inline constexpr Byte kWarAnnouncedTimer = 5;   // seasons from the announcement to the village attack
inline constexpr Byte kVillageAttackDone = 200;

// The assault timer (`Rival1AssaultTimer`, `Rival2AssaultTimer`): 1..199 count
// down to the storm at 0; 200 holds it; 201 once the storm has come.
inline constexpr Byte kAssaultHeld = 200;
inline constexpr Byte kAssaultDone = 201;

// One rival as the rules see him: his record and the county's fields that
// belong to him. Both lords go through the same rules by this view.
struct RivalView {
  int number;  // 1 or 2
  LordRecord& lord;
  Byte& attackTimer;
  Byte& siegeTurn;
  Byte& assaultTimer;
  Byte& known;  // kInformant when a spy reports from his court
  bool& revolt;
  Integer& revoltStrength;
};
RivalView RivalOf(GameState& state, int rival);

// The rival's war has begun and his army walks the roads to the lord's village
// (its picture is on the map): from the announcement to the village attack.
bool MarchingArmyOnMap(const GameState& state, int rival);
// The rival's army camps before the lord's castle, the storm counting down.
bool BesiegingCastle(const GameState& state, int rival);
// The seasons left before the rival's army reaches the village, for the main
// screen's war panel: the ends of turn until it strikes; 0 when no war is announced.
int SeasonsToVillageAttack(const GameState& state, int rival);

// The computer lords' turn, once per end of turn between the season's effect
// and the county checks: new trade prices, then rival 1's and rival 2's
// script, the war's countdowns, the bounds of their figures and their storms.
// The lord's death (an assassin, a castle stormed with no army inside) ends
// the pass at once.
void RunComputerLords(World& world);

}  // namespace liege
