/*
 * Carries out the diplomacy screen's acts on the game state and reads that state back for display.
 * Each act checks the act's price against the gold, then the target's stage: a county's relation
 * byte or a rival's known byte. Only then does it move that byte, raise the diplomacy rating and
 * pay, so every refusal returns before any gold is taken. The two standing functions read the same
 * bytes to pick the status texts, the bar width and the acts still offered.
 */
#include "rivals/diplomacy.hpp"

#include <cstdint>

#include "core/msg_modes.hpp"

namespace liege {
namespace {

// Texts of table 4 the screen shows for a standing, and 1:116, the question of war.
constexpr int kAmbassadorLine = 119;  // 4:119
constexpr int kEnvoyLine = 120;       // 4:120
constexpr int kSpyLine = 121;         // 4:121
constexpr int kNoContactStatus = 124;
constexpr int kInContactStatus = 125;
constexpr int kAlliedStatus = 126;
constexpr int kRivalStatus = 127;
constexpr int kOwnCountyStatus = 128;
constexpr int kFallenStatus = 129;
constexpr int kWarQuestion = 116;  // 1:116

// The status bar grows with the county's favour.
constexpr int kBarNoContact = 30, kBarInContact = 60, kBarAllied = 120;

// A declaration waits in the attack timer at 1 until the lord confirms it.
constexpr Byte kDeclared = 1;

// Entries 1..10 are the neighbours; entry 0, the lord's own county, and any number outside that
// range are turned away or shown as his own.
constexpr int kNeighbours = 10;

void RaiseDiplo(GameState& s, int points) { s.Diplo = Wrap16(s.Diplo + points); }

// Pays for the act; the caller has checked the treasury.
void Pay(GameState& s, DiploAct act) { AddToStore(s.Gold, -static_cast<std::int64_t>(DiploPrice(act))); }

bool Affords(const GameState& s, DiploAct act) { return s.Gold >= DiploPrice(act); }

// Any rival number other than 2 selects rival 1, so callers check for 1 or 2 first.
Byte& Known(GameState& s, int rival) { return rival == 2 ? s.Rival2Known : s.Rival1Known; }
bool Alive(const GameState& s, int rival) { return rival == 2 ? s.Rival2.Alive : s.Rival1.Alive; }

}  // namespace

Long DiploPrice(DiploAct act) {
  switch (act) {
    case DiploAct::Ambassador: return 3300;
    case DiploAct::Envoy: return 5000;
    case DiploAct::Spy: return 3450;
    case DiploAct::Gift: return 4700;
    case DiploAct::None: break;
  }
  // DiploAct::None, and any value outside the enum, costs nothing.
  return 0;
}

DiploOutcome SendToCounty(GameState& s, int entry, DiploAct act) {
  // The lord's own county receives nobody.
  if (entry < 1 || entry > kNeighbours) return DiploOutcome::Nothing;
  // Entry 3, for example, is CountyRelation[2].
  Byte& relation = s.CountyRelation[static_cast<std::size_t>(entry - 1)];
  switch (act) {
    case DiploAct::Ambassador:
      if (!Affords(s, act)) return DiploOutcome::ShortOfGold;
      // One ambassador is enough: a court that has one takes no second.
      if (relation != kNoContact) return DiploOutcome::Nothing;
      relation = kAmbassadorAtCourt;
      RaiseDiplo(s, 1);
      break;
    case DiploAct::Envoy:
      if (!Affords(s, act)) return DiploOutcome::ShortOfGold;
      // The ambassador sets the relation to 1 and each gift adds one, so the envoy is heard after
      // two gifts (3). He then lifts the relation straight to 100.
      if (relation < kEnvoyNeeds) return DiploOutcome::NotYet;
      relation = kAllied;
      RaiseDiplo(s, 2);
      break;
    case DiploAct::Gift:
      if (!Affords(s, act)) return DiploOutcome::ShortOfGold;
      if (relation == kNoContact) return DiploOutcome::NotYet;
      // A county's favour stops at the most a relation holds.
      if (relation < 255) ++relation;
      RaiseDiplo(s, 1);
      break;
    case DiploAct::Spy:
    case DiploAct::None: return DiploOutcome::Nothing;
  }
  // Reached only by an accepted act: the state has already moved, and the treasury was checked
  // above.
  Pay(s, act);
  return DiploOutcome::Done;
}

DiploOutcome SendToLord(GameState& s, int rival, DiploAct act) {
  if ((rival != 1 && rival != 2) || !Alive(s, rival)) return DiploOutcome::Nothing;
  Byte& known = Known(s, rival);
  switch (act) {
    case DiploAct::Ambassador:
      if (!Affords(s, act)) return DiploOutcome::ShortOfGold;
      // Any contact at all, an ambassador or a spy, refuses a second ambassador.
      if (known != 0) return DiploOutcome::Nothing;
      known = kAmbassadorAtCourt;
      RaiseDiplo(s, 1);
      break;
    case DiploAct::Spy:
      if (!Affords(s, act)) return DiploOutcome::ShortOfGold;
      // The spy comes in the ambassador's train, and there is room for one.
      if (known != kAmbassadorAtCourt) return DiploOutcome::NotYet;
      // The informant takes the ambassador's place in the same byte, and unlike the other acts it
      // earns no diplomacy.
      known = kInformant;
      break;
    case DiploAct::Envoy:
    case DiploAct::Gift:
    case DiploAct::None: return DiploOutcome::Nothing;
  }
  Pay(s, act);
  return DiploOutcome::Done;
}

DiploOutcome DeclareWar(World& world, int rival) {
  GameState& s = world.state;
  // A running attack is reported before the target is checked, so even an unknown rival gets
  // WarUnderWay then.
  if (s.Rival1AttackTimer > 0 || s.Rival2AttackTimer > 0) return DiploOutcome::WarUnderWay;
  if ((rival != 1 && rival != 2) || !Alive(s, rival)) return DiploOutcome::Nothing;
  (rival == 2 ? s.Rival2AttackTimer : s.Rival1AttackTimer) = kDeclared;
  ShowMessageBox(world, rival == 2 ? kMsgWarOnRival2 : kMsgWarOnRival1, kWarQuestion);
  return DiploOutcome::Done;
}

void StepTradeShare(Byte& share, bool up) {
  // A share at 100 does not rise and one at 0 does not fall; from 0, ten presses reach 100.
  if (up && share < 100) share = Wrap8(share + 10);
  if (!up && share > 0) share = Wrap8(share - 10);
}

DiploStanding CountyStanding(const GameState& s, int entry) {
  DiploStanding shown;
  // The three county acts start offered and are withdrawn as the relation advances.
  shown.ambassador = shown.envoy = shown.gift = true;
  if (entry < 1 || entry > kNeighbours) {
    shown.status = kOwnCountyStatus;
    return shown;
  }
  const Byte relation = s.CountyRelation[static_cast<std::size_t>(entry - 1)];
  if (relation == kNoContact) {
    shown.status = kNoContactStatus;
    shown.bar = kBarNoContact;
  } else if (relation < kAllied) {
    shown.status = kInContactStatus;
    shown.detail = kAmbassadorLine;
    shown.bar = kBarInContact;
    shown.ambassador = false;
  } else {
    shown.status = kAlliedStatus;
    shown.detail = kEnvoyLine;
    shown.bar = kBarAllied;
    shown.ambassador = shown.envoy = false;
  }
  // Trade depends only on the lord's rating, not on this county's relation.
  shown.trade = s.Diplo >= kTradeOpensAtDiplo;
  return shown;
}

DiploStanding RivalStanding(const GameState& s, int rival) {
  DiploStanding shown;
  // A fallen rival shows only status 129; every act stays off.
  if (!Alive(s, rival)) {
    shown.status = kFallenStatus;
    return shown;
  }
  shown.ambassador = shown.spy = shown.war = true;
  shown.status = kRivalStatus;
  const Byte known = rival == 2 ? s.Rival2Known : s.Rival1Known;
  // With an informant, war remains the only act offered.
  if (known >= kInformant) {
    shown.detail = kSpyLine;
    shown.ambassador = shown.spy = false;
  } else if (known > 0) {
    shown.detail = kAmbassadorLine;
    shown.ambassador = false;
  }
  return shown;
}

}  // namespace liege
