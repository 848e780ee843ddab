#include "war/agents.hpp"

#include <array>

#include "core/messages.hpp"
#include "core/msg_modes.hpp"

namespace liege {
namespace {

// Messages of the missions (table 1).
constexpr int kGuardTrained = 70;
constexpr int kAssassinDone = 83, kAssassinFailed = 84;
constexpr int kScoutDone = 85, kScoutFailed = 86;

// The rival lord an informant reports on: 100 is a spy placed at his court.

// Seasons on the road, by target: the battlefield is near, the cross far.
constexpr std::array<Byte, 3> kScoutSeasons{1, 2, 4};
constexpr std::array<Site, 3> kScoutSites{kHBattlefield, kGChapel, kCross};

template <typename State>
auto& Countdown(State& s, Agent unit) {
  switch (unit) {
    case Agent::Scout: return s.ScoutTurnsLeft;
    case Agent::Guard: return s.GuardTurnsLeft;
    case Agent::Assassin: break;
  }
  return s.AssassinTurnsLeft;
}

LordRecord* Rival(GameState& s, Byte rival) { return rival == 1 ? &s.Rival1 : rival == 2 ? &s.Rival2 : nullptr; }

bool MissionChosen(const GameState& s, Agent unit) {
  switch (unit) {
    case Agent::Scout: return s.ScoutTarget >= kScoutToBattlefield && s.ScoutTarget <= kScoutToCross;
    case Agent::Guard: return true;
    case Agent::Assassin: break;
  }
  return (s.AssassinMission == kAssassinKill || s.AssassinMission == kAssassinDiscredit) &&
         AssassinCanTarget(s, s.AssassinTarget);
}

}  // namespace

Long MissionPrice(const GameState& s, const BalanceTables& tables, Agent unit) {
  switch (unit) {
    case Agent::Scout: return tables.ScoutCost;
    // Counted in full width: a lord with many guards pays for every one of them.
    case Agent::Guard: return static_cast<Long>(s.Guards) * tables.GuardCost;
    case Agent::Assassin: break;
  }
  return tables.AssassinCost;
}

bool MissionRunning(const GameState& s, Agent unit) {
  return Countdown(s, unit) != kNone;
}

bool ScoutTargetSite(Byte target, Site& site) {
  if (target < kScoutToBattlefield || target > kScoutToCross) return false;
  site = kScoutSites[static_cast<std::size_t>(target - 1)];
  return true;
}

bool ChooseScoutTarget(GameState& s, Byte target) {
  Site site{};
  if (MissionRunning(s, Agent::Scout) || !ScoutTargetSite(target, site)) return false;
  s.ScoutTarget = target;
  return true;
}

bool AssassinCanTarget(const GameState& s, Byte rival) {
  if (rival == 1) return s.Rival1.Alive && s.Rival1Known == kInformant;
  if (rival == 2) return s.Rival2.Alive && s.Rival2Known == kInformant;
  return false;
}

bool ChooseAssassinTarget(GameState& s, Byte rival, Byte mission) {
  if (MissionRunning(s, Agent::Assassin) || !AssassinCanTarget(s, rival)) return false;
  if (mission != kAssassinKill && mission != kAssassinDiscredit) return false;
  s.AssassinTarget = rival;
  s.AssassinMission = mission;
  return true;
}

MissionRefusal StartMission(GameState& s, const BalanceTables& tables, Agent unit) {
  if (MissionRunning(s, unit)) return MissionRefusal::Busy;
  if (!MissionChosen(s, unit)) return MissionRefusal::NothingChosen;
  const Long price = MissionPrice(s, tables, unit);
  if (s.Gold < price) return MissionRefusal::ShortOfGold;
  switch (unit) {
    case Agent::Scout:
      s.ScoutTurnsLeft = kScoutSeasons[static_cast<std::size_t>(s.ScoutTarget - 1)];
      break;
    case Agent::Guard:
      // Each new guard takes longer to train: a season more for every three.
      s.GuardTurnsLeft = Wrap8(Int(s.Guards / 3.0));
      break;
    case Agent::Assassin:
      s.AssassinTurnsLeft = s.AssassinMission == kAssassinKill ? 4 : 2;
      break;
  }
  AddToStore(s.Gold, -static_cast<std::int64_t>(price));
  return MissionRefusal::None;
}

bool CallOffMission(GameState& s, const BalanceTables& tables, Agent unit) {
  if (!MissionRunning(s, unit)) return false;
  Countdown(s, unit) = kNone;
  if (unit == Agent::Scout) s.ScoutTarget = 0;
  if (unit == Agent::Assassin) s.AssassinMission = 0;
  AddToStore(s.Gold, MissionPrice(s, tables, unit));
  return true;
}

void SiteClaimedByArmy(GameState& s, Site site) {
  Site target{};
  if (!MissionRunning(s, Agent::Scout) || !ScoutTargetSite(s.ScoutTarget, target) || target != site) return;
  s.ScoutTurnsLeft = kNone;
  s.ScoutTarget = 0;
}

void GuardTrainingStep(World& game) {
  GameState& s = game.state;
  if (!CountdownDone(s.GuardTurnsLeft)) return;
  s.GuardTurnsLeft = kNone;
  s.Guards = Wrap8(s.Guards + 1);
  s.Nobility = Wrap16(s.Nobility + 2);
  PostMessage(game, kRealmNews, kGuardTrained);
}

void ScoutStep(World& game) {
  GameState& s = game.state;
  // The scout's days on the road count down, and on the last one he arrives:
  // the hill battlefield is a season away, the cross four.
  if (s.ScoutTurnsLeft >= 1 && s.ScoutTurnsLeft < kNone) --s.ScoutTurnsLeft;
  if (s.ScoutTurnsLeft != 0) return;
  game.rng.ReseedFromClock();
  const Long draw = Int(game.rng.Next() * 100 + 100);
  // Three scouts in ten are caught or turned away.
  const bool success = draw >= 130;
  Site site{};
  if (success && ScoutTargetSite(s.ScoutTarget, site)) s.SiteOwner[static_cast<std::size_t>(site)] = kOwnerPlayer;
  PostMessage(game, kCountyAffairs, success ? kScoutDone : kScoutFailed);
  game.session.turn.Movies[kScoutMovie] = success ? 1 : 2;
  s.ScoutTurnsLeft = kNone;
  s.ScoutTarget = 0;
}

void AssassinStep(World& game) {
  GameState& s = game.state;
  if (s.Turn % 8 == 0) s.AssassinSkill = Wrap8(s.AssassinSkill + 1);
  if (!CountdownDone(s.AssassinTurnsLeft)) return;
  LordRecord* rival = Rival(s, s.AssassinTarget);
  // A success is marked in the message mode: a kill or a discredit.
  Byte successMode = 0;
  if (rival && s.AssassinMission == kAssassinKill) {
    // The kill succeeds past a rival's guards that are fewer than the assassin's skill.
    if (rival->Assassins < s.AssassinSkill) {
      rival->Alive = false;
      successMode = kMsgCostlyPledge;  // the mode a kill is marked with
    }
  } else if (rival && s.AssassinMission == kAssassinDiscredit) {
    game.rng.ReseedFromClock();
    if (Int(game.rng.Next() * 100 + 100) >= 150) {
      rival->Moral = static_cast<Single>(static_cast<double>(rival->Moral) - 25);
      successMode = kMsgPraise;  // the mode a discredit is marked with
    }
  }
  const bool success = successMode != 0;
  PostMessage(game, kRealmNews, success ? kAssassinDone : kAssassinFailed);
  // The mode only records the outcome, for the season's movie: no question is
  // asked (mode 4 asked in the box would be the costly pledge).
  if (success) game.session.MsgMode = successMode;
  game.session.turn.Movies[kAssassinMovie] = success ? 1 : 2;
  s.AssassinTurnsLeft = kNone;
  s.AssassinMission = 0;
}

}  // namespace liege
