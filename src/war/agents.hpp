// The lord's agents (`GuardFrm`): guards that shield the lord from the rival
// lords' assassins, a scout sent to win a map site without an army, and an
// assassin sent against a rival lord at whose court the lord keeps a spy.
//
// Each agent runs one mission at a time. It is paid for when it starts, counts
// down its seasons at the end of turn and is resolved there; calling it off
// before then returns its price in full. A countdown of 200 means the agent is
// at home.
#pragma once

#include "core/world.hpp"
#include "economy/upkeep.hpp"

namespace liege {

enum class Agent : Byte { Scout = 1, Guard = 2, Assassin = 3 };

// Where a scout may be sent (`ScoutTarget`); 0 is no site chosen.
inline constexpr Byte kScoutToBattlefield = 1, kScoutToGreatChapel = 2, kScoutToCross = 3;
// What an assassin is sent to do (`AssassinMission`); 0 is nothing chosen.
inline constexpr Byte kAssassinKill = 1, kAssassinDiscredit = 2;

// Why a mission did not start. The screen turns each into its hint.
enum class MissionRefusal { None, Busy, NothingChosen, ShortOfGold };

// What a mission costs, as the screen shows it and as it is paid and refunded.
// The guard costs more with every guard the lord already has.
Long MissionPrice(const GameState& state, const BalanceTables& tables, Agent agent);
// The agent is out on a mission (or a guard in training).
bool MissionRunning(const GameState& state, Agent agent);

// The map site a scout target stands for; false for no target.
bool ScoutTargetSite(Byte target, Site& site);
// Chooses the site the scout will be sent to; refused while he is out (his
// road is set) or for no such site.
bool ChooseScoutTarget(GameState& state, Byte target);

// The assassin can be sent against rival 1 or 2 only while that lord lives
// and the lord has an informant at his court.
bool AssassinCanTarget(const GameState& state, Byte rival);
// Chooses the rival and the mission; refused while the assassin is out, or
// for a lord he cannot be sent against, or no such mission.
bool ChooseAssassinTarget(GameState& state, Byte rival, Byte mission);

// Pays for the agent and sends him off: the guard trains for Int(guards / 3)
// seasons, the scout is 1, 2 or 4 seasons on the road to the battlefield, the
// great chapel or the cross, the assassin 4 seasons to kill, 2 to discredit.
MissionRefusal StartMission(GameState& state, const BalanceTables& tables, Agent agent);
// Calls the running mission off and refunds its full price; false when the
// agent is at home.
bool CallOffMission(GameState& state, const BalanceTables& tables, Agent agent);

// An own army has claimed `site` itself: a scout on his way there turns back.
void SiteClaimedByArmy(GameState& state, Site site);

// The end-of-turn steps. The guard's training counts down like research; the
// scout arrives on his last season on the road; the assassin grows more
// skilled every eighth turn and strikes when his countdown has run out.
void GuardTrainingStep(World& game);
void ScoutStep(World& game);
void AssassinStep(World& game);

}  // namespace liege
