#include "rivals/lords.hpp"

namespace liege {

RivalView RivalOf(GameState& s, int rival) {
  if (rival == 2)
    return {2, s.Rival2, s.Rival2AttackTimer, s.Rival2SiegeTurn, s.Rival2AssaultTimer, s.Rival2Known, s.Rival2Revolt,
            s.Rival2RevoltStrength};
  return {1, s.Rival1, s.Rival1AttackTimer, s.Rival1SiegeTurn, s.Rival1AssaultTimer, s.Rival1Known, s.Rival1Revolt,
          s.Rival1RevoltStrength};
}

bool MarchingArmyOnMap(const GameState& s, int rival) {
  const LordRecord& lord = rival == 2 ? s.Rival2 : s.Rival1;
  return lord.Alive && ((lord.ArmyBOn && lord.ArmyBState == kLordArmyMarching) ||
                        (lord.ArmyCOn && lord.ArmyCState == kLordArmyMarching));
}

bool BesiegingCastle(const GameState& s, int rival) {
  const LordRecord& lord = rival == 2 ? s.Rival2 : s.Rival1;
  const Byte assault = rival == 2 ? s.Rival2AssaultTimer : s.Rival1AssaultTimer;
  return lord.Alive && assault < kAssaultHeld &&
         ((lord.ArmyBOn && lord.ArmyBState == kLordArmyBesieging) || (lord.ArmyCOn && lord.ArmyCState == kLordArmyBesieging));
}

int SeasonsToVillageAttack(const GameState& s, int rival) {
  const Byte timer = rival == 2 ? s.Rival2AttackTimer : s.Rival1AttackTimer;
  // The countdown ends with the village attack in the end of turn where it stands at 1.
  return timer >= 1 && timer <= kWarAnnouncedTimer ? timer : 0;
}

void RunComputerLords(World&) {}

}  // namespace liege
