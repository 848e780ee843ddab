#include "rivals/lords.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/messages.hpp"
#include "core/msg_modes.hpp"
#include "war/battle_handoff.hpp"
#include "war/waypoint_events.hpp"

namespace liege {
namespace {

// Texts of table 1.
constexpr int kArmyRaisedNews = 88;
constexpr int kWarNews = 89;
constexpr int kSiegeNews = 91;
constexpr int kFreshTroopsNews = 92;
constexpr int kAssassinKilledLord = 93;
constexpr int kCastleFell = 94;
constexpr int kRaidNews = 101;
constexpr int kLevyNews = 102;
constexpr int kSabotageNews = 103;
constexpr int kFeudNews = 104;
constexpr int kAgentCaught = 105;
constexpr Byte kMsgSiegeBegins = 23;

// The end-of-turn movies of the rivals' agents.
constexpr Byte kMovieSabotage = 1;
constexpr Byte kMovieAgentCaught = 2;

constexpr Byte kLordInCastle = 1;  // an own army inside the castle walls (waypoint 1)
constexpr Byte kBuildIdle = kNone;

// An army raised on a fixed turn or sent as fresh troops: what it costs the
// lord and what it holds. Counts not listed are 0.
struct ArmyRaise {
  Byte turn;  // the fixed turn; 0 for fresh troops
  Long gold;
  Long people;
  Byte kind;
  std::array<Integer, 11> counts;
  Byte strength;
};

// A stage of his seat the lord buys on a fixed turn.
struct SeatPurchase {
  Byte turn;
  std::size_t stage;  // 0 keep .. 4 castle
  Long gold;
  bool clearsLower;   // the new stage replaces the ones below it
};

// A site the lord buys every `period` turns, unless an army of the lord of the
// county stands on it.
struct SiteTake {
  int period;
  Site site;
};

// What sets one rival's script apart from the other's.
struct LordScript {
  Byte owner;                  // his value in SiteOwner
  int praiseText;              // 1:107, 1:108
  int cheerPeriod;             // his people's feast (+15 happiness)
  int raidPeriod;
  Long raidGold;
  int raidList;                // the message list his raids are told in
  int levyPeriod;
  int levyList;
  std::span<const SeatPurchase> seats;
  std::array<SiteTake, 3> sites;
  int sabotagePeriod;
  bool sabotageMovie;
  int feudPeriod;
  int assassinPeriod;
  std::span<const ArmyRaise> armyA;  // whole records, in turn order
  Byte armyANewsTurn;          // the army-A raising a spy reports
  ArmyRaise armyB;             // only its kind, first three counts and strength are written
  Byte announceTurn;
  Byte attackingArmy;          // `AttackingEnemyArmy` of his village attack
  bool hasArmyC;
  Byte siegeStrength;          // army B's strength at the siege; 0 keeps it (a fifth of the turn when none)
  Byte reinforceAt;            // the attack timer at which fresh troops come
  std::array<ArmyRaise, 3> reinforcements;  // from 4000, 8000 and 12000 gold
  ArmyRaise poorReinforcement;  // army B, raised when he has less gold and no army
  bool reinforcementsWhole;    // fresh troops get a whole record (and go to army C)
  bool poorRaiseHoldsAssault;
  Byte revoltGuardWaypoint;    // an own army here keeps his revolt down
  bool lethalOpensObjectives;  // the lord's death shows the objectives screen, not the message box
};

constexpr std::array<SeatPurchase, 2> kRival1Seats{{{35, 3, 12000, false}, {80, 4, 20000, false}}};
constexpr std::array<SeatPurchase, 5> kRival2Seats{
    {{9, 0, 5000, true}, {16, 1, 7000, true}, {40, 2, 10000, true}, {72, 3, 12000, true}, {95, 4, 20000, true}}};

constexpr std::array<ArmyRaise, 5> kRival1ArmyA{{
    {12, 2000, 200, 1, {100, 0, 59}, 0},
    {22, 2000, 200, 3, {300, 100, 97}, 0},
    {55, 2000, 200, 3, {400, 100, 97, 50, 0, 50}, 3},
    {95, 7000, 700, 5, {700, 200, 195, 100, 0, 100, 150, 50}, 10},
    // A second rule of the same turn: the army ends with these counts, and
    // both raisings are paid.
    {95, 5000, 500, 5, {500, 200, 195, 100, 0, 100, 100, 50}, 10},
}};
constexpr std::array<ArmyRaise, 5> kRival2ArmyA{{
    {15, 4000, 400, 2, {200, 100, 58}, 0},
    {25, 2000, 200, 2, {300, 100, 58, 100}, 0},
    {50, 1000, 100, 2, {300, 100, 58, 100, 0, 0, 100}, 5},
    {89, 8000, 800, 4, {500, 100, 246, 200, 50, 100, 200, 100, 50, 50, 100}, 10},
    {130, 1000, 100, 4, {400, 50, 196, 150, 50, 100, 100, 100, 50, 0, 100}, 10},
}};

constexpr LordScript kRival1Script{
    .owner = kOwnerRival1,
    .praiseText = 107,
    .cheerPeriod = 8,
    .raidPeriod = 3,
    .raidGold = 500,
    .raidList = kRealmNews,
    .levyPeriod = 6,
    .levyList = kRealmNews,
    .seats = kRival1Seats,
    .sites = {{{4, kHBattlefield}, {6, kCross}, {8, kGChapel}}},
    .sabotagePeriod = 20,
    .sabotageMovie = true,
    .feudPeriod = 18,
    .assassinPeriod = 24,
    .armyA = kRival1ArmyA,
    .armyANewsTurn = 12,
    .armyB = {28, 4000, 400, 3, {200, 100, 97}, 5},
    .announceTurn = 33,
    .attackingArmy = kEnemyRival1ArmyB,
    .hasArmyC = true,
    .siegeStrength = 20,
    .reinforceAt = 2,
    .reinforcements = {{
        {0, 4530, 453, 2, {160, 238, 53, 156, 120, 230, 120, 100}, 5},
        {0, 7850, 785, 4, {400, 320, 360, 130, 120, 312, 200, 200, 130}, 10},
        {0, 9370, 937, 4, {600, 200, 302, 246, 200, 200, 260, 130, 47}, 15},
    }},
    .poorReinforcement = {0, 3160, 316, 1, {160, 120, 35, 50, 0, 100, 100, 23, 12}, 5},
    .reinforcementsWhole = true,
    .poorRaiseHoldsAssault = false,
    .revoltGuardWaypoint = kVillage2Waypoint,
    .lethalOpensObjectives = false,
};

constexpr LordScript kRival2Script{
    .owner = kOwnerRival2,
    .praiseText = 108,
    .cheerPeriod = 6,
    .raidPeriod = 5,
    .raidGold = 300,
    .raidList = kCountyAffairs,
    .levyPeriod = 8,
    .levyList = kCountyAffairs,
    .seats = kRival2Seats,
    .sites = {{{8, kDolmen}, {6, kObelisk}, {4, kGChapel}}},
    .sabotagePeriod = 27,
    .sabotageMovie = false,
    .feudPeriod = 33,
    .assassinPeriod = 45,
    .armyA = kRival2ArmyA,
    .armyANewsTurn = 15,
    .armyB = {46, 9600, 960, 10, {400, 350, 200}, 10},
    .announceTurn = 78,
    .attackingArmy = kEnemyRival2ArmyB,
    .hasArmyC = false,
    .siegeStrength = 0,
    .reinforceAt = 3,
    .reinforcements = {{
        {0, 4750, 475, 5, {220, 150, 100}, 5},
        {0, 7050, 705, 5, {300, 320, 80}, 10},
        {0, 11080, 1108, 8, {600, 200, 300}, 15},
    }},
    .poorReinforcement = {0, 3160, 316, 1, {160, 120, 35}, 5},
    .reinforcementsWhole = false,
    .poorRaiseHoldsAssault = true,
    .revoltGuardWaypoint = kRival2MarchWaypoint,
    .lethalOpensObjectives = true,
};

const LordScript& ScriptOf(int rival) { return rival == 2 ? kRival2Script : kRival1Script; }

// The waypoint an army stands on to hold a site; 0 for the sites off the roads.
int SiteWaypoint(Site site) {
  switch (site) {
    case kHBattlefield: return kHillBattlefieldWaypoint;
    case kGChapel: return kGreatChapelWaypoint;
    case kCross: return kCrossWaypoint;
    default: return 0;
  }
}

bool OwnArmyAt(const GameState& s, int waypoint) {
  for (std::size_t a = 0; a < kArmies; ++a)
    if (s.ArmyExists[a] && s.ArmyState[a] == waypoint) return true;
  return false;
}

// The first own army inside the castle walls, 0 for none.
Byte ArmyInsideWalls(const GameState& s) {
  for (std::size_t a = 0; a < kArmies; ++a)
    if (s.ArmyExists[a] && s.ArmyState[a] == kLordInCastle) return static_cast<Byte>(a + 1);
  return 0;
}

bool Every(Byte turn, int period) { return turn % period == 0; }

// x% of a figure, truncated.
Long Percent(double value, int percent) { return Fix(value * percent / 100); }

void AddRating(Integer& rating, int change) { rating = Wrap16(rating + change); }
void AddMorale(Single& moral, double change) { moral = static_cast<Single>(moral + change); }

// Writes a raising into an army record: the whole record (the counts not
// listed and the warlords become 0), or only its kind, first three counts and
// strength.
void WriteArmy(EnemyArmy& army, const ArmyRaise& raise, bool whole) {
  army.Kind = raise.kind;
  if (whole) {
    army.Soldiers = raise.counts;
    army.Warlords = 0;
  } else {
    std::copy_n(raise.counts.begin(), 3, army.Soldiers.begin());
  }
  army.Strength = raise.strength;
}

void Pay(LordRecord& lord, const ArmyRaise& raise) {
  AddToStore(lord.Gold, -raise.gold);
  AddToStore(lord.People, -raise.people);
}

// The lord of the county dies, or his castle falls: the level is lost and the
// rest of the pass does not run.
void LordKilled(World& world, const LordScript& script, int text) {
  world.state.LordAlive = false;
  if (script.lethalOpensObjectives) {
    world.events().Open(ScreenId::Objectives, text);
    return;
  }
  world.session.MsgMode = kMsgGameLost;
  ShowMessageBox(world, kMsgGameLost, text);
}

// His people pay their tax, come and go, and feel his rule.
void RunLordsLand(World& world, RivalView& r, const LordScript& script) {
  GameState& s = world.state;
  LordRecord& lord = r.lord;
  Rng& rng = world.rng;
  const Byte turn = s.Turn;

  // Tax from happiness.
  const Long h = lord.Happiness;
  lord.Tax = h < 11 ? 0 : h <= 30 ? 10 : h <= 60 ? 50 : h <= 75 ? 60 : 80;
  AddToStore(lord.Gold, Int(static_cast<double>(lord.People) * lord.Tax / 100));
  AddToStore(lord.Happiness, -Int(lord.Tax / 4.0));

  // People come and go, and stay or leave by their mood.
  AddToStore(lord.People, Int(rng.Next() * 30 + 230));
  AddToStore(lord.People, -Int(rng.Next() * 30 + 230));
  const double draw = rng.Next();
  if (lord.Happiness < 25) AddToStore(lord.People, -Int(draw * 30 + 60));
  else if (lord.Happiness < 50) AddToStore(lord.People, -Int(draw * 20 + 50));
  else if (lord.Happiness < 75) AddToStore(lord.People, Int(draw * 20 + 50));
  else AddToStore(lord.People, Int(draw * 30 + 60));

  // The sites he holds.
  const auto holds = [&](Site site) { return s.SiteOwner[static_cast<std::size_t>(site)] == script.owner; };
  if (holds(kADolmen)) AddMorale(lord.Moral, 1);
  if (holds(kChapel)) AddToStore(lord.Happiness, 2);
  if (holds(kGChapel)) AddToStore(lord.Happiness, 3);
  if (holds(kTavern)) AddMorale(lord.Moral, 2), AddToStore(lord.Happiness, 2);
  if (holds(kDolmen)) AddMorale(lord.Moral, 0.5);
  if (holds(kHBattlefield)) AddToStore(lord.Gold, 500);

  // His ratings.
  const auto rating = [&](Integer value, int threshold) {
    if (value >= threshold) {
      AddMorale(lord.Moral, value / 50.0);
      AddToStore(lord.Happiness, Percent(lord.Happiness, 5));
    } else {
      AddMorale(lord.Moral, -(value / 5.0));
      AddToStore(lord.Happiness, -Percent(lord.Happiness, 10));
    }
  };
  rating(lord.Leadership, 20);
  rating(lord.Nobility, 10);
  if (lord.Religion >= 40) {
    AddToStore(lord.Happiness, Percent(lord.Happiness, 5));
    AddRating(lord.Diplo, 1);
  } else {
    AddToStore(lord.Happiness, -Percent(lord.Happiness, 10));
    AddRating(lord.Diplo, -3);
  }

  // His people praise him, told once in each streak.
  bool& praised = world.session.turn.RivalPraiseShown[static_cast<std::size_t>(r.number - 1)];
  if (Fix((lord.Leadership + lord.Nobility + lord.Diplo + lord.Religion) / 4.0) >= 50) {
    AddToStore(lord.Happiness, 2);
    AddMorale(lord.Moral, 1);
    AddRating(lord.Nobility, 1);
    AddRating(lord.Diplo, 1);
    if (!praised) {
      praised = true;
      ShowMessageBox(world, kMsgPraise, script.praiseText);
    }
  } else {
    praised = false;
  }

  // The upkeep of his people, every four turns; the church sites ease it, the tavern adds to it.
  if (Every(turn, 4)) {
    Long cost = Fix(static_cast<double>(lord.People) * 20 / 100);
    if (holds(kCross)) cost -= Percent(cost, 20);
    if (holds(kChapel)) cost -= Percent(cost, 10);
    if (holds(kGChapel)) cost -= Percent(cost, 35);
    if (holds(kTavern)) cost += Percent(cost, 20);
    if (lord.Gold < cost) {
      AddToStore(lord.Happiness, -10);
      AddRating(lord.Religion, -4);
      AddRating(lord.Nobility, -1);
    } else {
      AddToStore(lord.Gold, -cost);
      AddRating(lord.Religion, 2);
      AddRating(lord.Nobility, 1);
    }
  }
  if (Every(turn, 7)) {
    if (lord.Happiness >= 40) {
      AddToStore(lord.Happiness, -22);
      AddRating(lord.Religion, 2);
      AddRating(lord.Nobility, 1);
    } else {
      AddToStore(lord.Happiness, 8);
      AddRating(lord.Religion, -3);
      AddRating(lord.Nobility, -1);
    }
  }
  if (Every(turn, script.cheerPeriod)) AddToStore(lord.Happiness, 15);

  // He builds his castle a step at a time.
  if (lord.Gold >= 2000 + 700 * lord.CastleStage && lord.BuildTimer == kBuildIdle) {
    lord.BuildTimer = Wrap8(Int(lord.CastleStage / 3.0));
    AddToStore(lord.Gold, -700 * lord.CastleStage);
  }
  if (lord.BuildTimer > 0 && lord.BuildTimer < kBuildIdle) {
    --lord.BuildTimer;
  } else if (lord.BuildTimer == 0) {
    lord.BuildTimer = kBuildIdle;
    lord.CastleStage = Wrap8(lord.CastleStage + 1);
    AddRating(lord.Nobility, 2);
  }

  // His tournament, when the county holds none.
  if (Every(turn, 12) && !s.TournamentOn && lord.Gold >= 3500) {
    AddToStore(lord.Gold, -3500);
    AddToStore(lord.Happiness, 20);
    AddMorale(lord.Moral, 5);
  }
}

// What he does to the county, and the seat and sites he buys.
void RunLordsDeeds(World& world, RivalView& r, const LordScript& script) {
  GameState& s = world.state;
  LordRecord& lord = r.lord;
  Rng& rng = world.rng;
  const Byte turn = s.Turn;

  // His raiders plunder every store that holds anything.
  if (Every(turn, script.raidPeriod)) {
    if (s.Gold > 0) AddToStore(s.Gold, -Int(100 * rng.Next() + 100));
    for (Long* store : {&s.Wood, &s.Stone, &s.Ore})
      if (*store > 0) AddToStore(*store, -Int(50 * rng.Next() + 50));
    AddToStore(lord.Gold, script.raidGold);
    PostMessage(world, script.raidList, kRaidNews);
  }
  if (Every(turn, script.levyPeriod)) {
    AddToStore(lord.Gold, -5000);
    PostMessage(world, script.levyList, kLevyNews);
  }

  // The stages of his seat he buys on fixed turns.
  for (const SeatPurchase& purchase : script.seats) {
    if (turn != purchase.turn || lord.Seat[purchase.stage]) continue;
    if (purchase.clearsLower) std::fill_n(lord.Seat.begin(), purchase.stage, false);
    lord.Seat[purchase.stage] = true;
    AddToStore(lord.Gold, -purchase.gold);
    world.events().MapChanged();
  }

  // What his seat brings in, or costs.
  const auto share = [&](int percent) { return Int(static_cast<double>(lord.People) * percent / 100); };
  if (lord.Seat[0]) AddToStore(lord.Gold, share(2));
  if (lord.Seat[1]) AddToStore(lord.Gold, share(5));
  if (lord.Seat[2]) AddToStore(lord.Gold, share(6)), AddRating(lord.Nobility, 1);
  if (lord.Seat[3]) AddToStore(lord.Gold, -share(10));
  if (lord.Seat[4]) AddToStore(lord.Gold, share(8)), AddRating(lord.Nobility, 2);

  // The county's health spreads to his land, for better or worse.
  const Integer health = s.Health;
  if (health > 50) {
    AddToStore(lord.Happiness, 5);
    AddToStore(lord.People, Percent(lord.People, 5));
  } else if (health >= 31) {
    AddToStore(lord.Happiness, -3);
    AddToStore(lord.People, -Percent(lord.People, 10));
  } else if (health >= 21) {
    AddToStore(lord.People, -Percent(lord.People, 25));
  } else {
    AddToStore(lord.People, -Percent(lord.People, 35));
    AddToStore(lord.Happiness, -12);
  }

  // He buys the sites no army of the county stands on.
  for (const SiteTake& take : script.sites) {
    if (!Every(turn, take.period) || lord.Gold < 3500) continue;
    Byte& owner = s.SiteOwner[static_cast<std::size_t>(take.site)];
    const int waypoint = SiteWaypoint(take.site);
    if (owner == script.owner || (waypoint != 0 && OwnArmyAt(s, waypoint))) continue;
    AddToStore(lord.Gold, -3000);
    owner = script.owner;
    world.events().MapChanged();
  }
}

// His agents: saboteurs against the county's armies, a feud with the other
// lord, an assassin against the lord of the county. False when the assassin
// has killed him.
bool RunLordsAgents(World& world, RivalView& r, const LordScript& script) {
  GameState& s = world.state;
  LordRecord& lord = r.lord;
  const Byte turn = s.Turn;
  Byte& movie = world.session.turn.Movies[kRivalMovie];

  if (Every(turn, 8)) lord.Assassins = Wrap8(lord.Assassins + 1);
  if (Every(turn, script.sabotagePeriod) && std::find(s.ArmyExists.begin(), s.ArmyExists.end(), true) != s.ArmyExists.end()) {
    const Long d = Int(100 * world.rng.Next() + 100);
    AddToStore(lord.Gold, -3150);
    if (d < 150) {
      PostMessage(world, kRealmNews, kAgentCaught);
      if (script.sabotageMovie) movie = kMovieAgentCaught;
    } else {
      AddMorale(s.Moral, -25);
      PostMessage(world, kRealmNews, kSabotageNews);
      if (script.sabotageMovie) movie = kMovieSabotage;
    }
  }
  if (Every(turn, script.feudPeriod)) {
    AddToStore(lord.Gold, -3150);
    AddMorale(RivalOf(s, r.number == 1 ? 2 : 1).lord.Moral, -25);
    PostMessage(world, kRealmNews, kFeudNews);
  }
  if (Every(turn, script.assassinPeriod)) {
    AddToStore(lord.Gold, -3150);
    if (s.Guards >= lord.Assassins) {
      PostMessage(world, kRealmNews, kAgentCaught);
      movie = kMovieAgentCaught;
    } else {
      LordKilled(world, script, kAssassinKilledLord);
      return false;
    }
  }
  return true;
}

// The fixed-turn armies.
void RaiseFixedArmies(World& world, RivalView& r, const LordScript& script) {
  LordRecord& lord = r.lord;
  const Byte turn = world.state.Turn;
  for (const ArmyRaise& raise : script.armyA) {
    if (turn != raise.turn) continue;
    lord.ArmyAOn = true;
    lord.ArmyAState = kLordArmyRaised;
    Pay(lord, raise);
    WriteArmy(lord.ArmyA, raise, true);
    world.events().MapChanged();
  }
  if (turn == script.armyANewsTurn && r.known == kInformant) PostMessage(world, kRealmNews, kArmyRaisedNews);
  if (turn == script.armyB.turn) {
    Pay(lord, script.armyB);
    lord.ArmyBOn = true;
    lord.ArmyBState = kLordArmyIdle;
    WriteArmy(lord.ArmyB, script.armyB, false);
    if (r.known == kInformant) PostMessage(world, kRealmNews, kArmyRaisedNews);
    world.events().MapChanged();
  }
}

// The war on the county: announced on a fixed turn, the village attacked when
// the countdown runs out, the castle besieged three turns later, fresh troops
// sent while he marches.
void RunLordsWar(World& world, RivalView& r, const LordScript& script) {
  GameState& s = world.state;
  LordRecord& lord = r.lord;
  const Byte turn = s.Turn;

  if (turn == script.announceTurn && s.Rival1AttackTimer == 0 && s.Rival2AttackTimer == 0) {
    r.attackTimer = kWarAnnouncedTimer;
    PlaySound(world, "alarm01.wav");
    lord.ArmyBState = kLordArmyMarching;
    PostMessage(world, kRealmNews, kWarNews);
    world.events().MapChanged();
  }

  if (r.attackTimer == 1) {
    // His army falls on the village; its people take up arms.
    r.attackTimer = kVillageAttackDone;
    r.siegeTurn = Wrap8(turn + 3);
    lord.ArmyBState = kLordArmyIdle;
    lord.ArmyCState = kLordArmyIdle;
    world.events().MapChanged();
    // Army B leads the attack. In a war the county declared before he had
    // raised it, the fresh troops of army C come instead; with no army at
    // all nobody comes, and no siege follows.
    Byte attacker = script.attackingArmy;
    if (!lord.ArmyBOn) attacker = script.hasArmyC && lord.ArmyCOn ? kEnemyRival1ArmyC : 0;
    if (attacker != 0) {
      world.session.AttackingEnemyArmy = attacker;
      s.SelectedArmy = kGarrison;
      SelectBattleArmy(s, 0);
      // The season's deaths are counted into bounds only after the lords'
      // turn: a county left with no people musters nobody.
      const double people = std::max<Long>(s.People, 0);
      s.OutlawArmies.Soldiers[8][0] = Wrap16(Int(people * 7 / 100));
      s.OutlawArmies.Soldiers[9][0] = Wrap16(Int(people * 15 / 100));
      BattleCall call;
      call.baseMap = "village1";
      call.ownArmy = kGarrison;
      call.enemy = attacker;
      // The village's people fight as a levy, not as the lord's trained knights.
      call.armyStyle = kMilitiaDefends;
      call.enemyMorale = static_cast<Single>(Int(lord.Moral));
      PrepareBattle(world, call);
    }
  }

  if (r.siegeTurn != 0 && turn == r.siegeTurn) {
    r.attackTimer = 0;
    r.siegeTurn = 0;
    const bool b = lord.ArmyBOn;
    const bool c = script.hasArmyC && lord.ArmyCOn;
    // An army beaten on the road lays no siege.
    if (b || c) {
      Long strength = 0;
      if (b && c) {
        // Army C joins army B before the walls.
        lord.ArmyBState = kLordArmyBesieging;
        lord.ArmyCState = kLordArmyIdle;
        lord.ArmyCOn = false;
        lord.ArmyB.Strength = script.siegeStrength;
        for (std::size_t k = 0; k < lord.ArmyB.Soldiers.size(); ++k)
          lord.ArmyB.Soldiers[k] = Wrap16(lord.ArmyB.Soldiers[k] + lord.ArmyC.Soldiers[k]);
        lord.ArmyB.Warlords = Wrap8(lord.ArmyB.Warlords + lord.ArmyC.Warlords);
        lord.ArmyB.Strength = Wrap8(lord.ArmyB.Strength + lord.ArmyC.Strength);
        strength = lord.ArmyB.Strength;
      } else {
        EnemyArmy& army = b ? lord.ArmyB : lord.ArmyC;
        (b ? lord.ArmyBState : lord.ArmyCState) = kLordArmyBesieging;
        if (script.siegeStrength != 0) army.Strength = script.siegeStrength;
        else if (army.Strength == 0) army.Strength = Wrap8(CLng(turn / 5.0));
        strength = army.Strength;
      }
      r.assaultTimer = strength <= 10 ? 6 : strength <= 20 ? 4 : strength <= 30 ? 3 : 2;
      world.events().MapChanged();
      ShowMessageBox(world, kMsgSiegeBegins, kSiegeNews);
      PostMessage(world, kRealmNews, kSiegeNews);
    }
  }

  // Fresh troops, once the marching army is off the roads: beaten in the field,
  // or never sent (a war the county declared).
  if (r.attackTimer == script.reinforceAt && !MarchingArmyOnMap(s, r.number)) {
    const Long gold = lord.Gold;
    if (gold >= 4000) {
      const ArmyRaise& raise = script.reinforcements[gold >= 12000 ? 2 : gold >= 8000 ? 1 : 0];
      Pay(lord, raise);
      const bool toC = script.reinforcementsWhole;
      (toC ? lord.ArmyCOn : lord.ArmyBOn) = true;
      (toC ? lord.ArmyCState : lord.ArmyBState) = kLordArmyMarching;
      WriteArmy(toC ? lord.ArmyC : lord.ArmyB, raise, script.reinforcementsWhole);
    } else {
      const bool b = lord.ArmyBOn;
      const bool c = script.hasArmyC && lord.ArmyCOn;
      if (b && !c) {
        r.assaultTimer = kAssaultHeld;
        lord.ArmyBState = kLordArmyMarching;
      } else if (c && !b) {
        r.assaultTimer = kAssaultHeld;
        lord.ArmyCState = kLordArmyMarching;
      } else if (!b && !c) {
        Pay(lord, script.poorReinforcement);
        lord.ArmyBOn = true;
        lord.ArmyBState = kLordArmyMarching;
        WriteArmy(lord.ArmyB, script.poorReinforcement, script.reinforcementsWhole);
        if (script.poorRaiseHoldsAssault) r.assaultTimer = kAssaultHeld;
      }
    }
    PostMessage(world, kRealmNews, kFreshTroopsNews);
    world.events().MapChanged();
  }
}

// A revolt in his land costs him its strength each season.
void RunLordsRevolt(World& world, RivalView& r, const LordScript& script) {
  LordRecord& lord = r.lord;
  if (r.revolt) {
    AddToStore(lord.Gold, -3000);
    AddToStore(lord.People, -300);
    r.revolt = false;
    r.revoltStrength = 0;
  }
  if (lord.Happiness < 20) {
    if (OwnArmyAt(world.state, script.revoltGuardWaypoint)) {
      AddToStore(lord.Happiness, -5);
    } else if (!r.revolt) {
      r.revolt = true;
      r.revoltStrength = CInt(r.revoltStrength + Int(world.rng.Next() * 50 + 20));
    }
  }
  if (r.revolt) AddToStore(lord.Gold, -r.revoltStrength);
  world.events().MapChanged();
}

// One lord's turn. False when the lord of the county has died of it.
bool RunLord(World& world, int rival) {
  RivalView r = RivalOf(world.state, rival);
  if (!r.lord.Alive) return true;
  const LordScript& script = ScriptOf(rival);
  RunLordsLand(world, r, script);
  RunLordsDeeds(world, r, script);
  if (!RunLordsAgents(world, r, script)) return false;
  RaiseFixedArmies(world, r, script);
  RunLordsWar(world, r, script);
  RunLordsRevolt(world, r, script);
  return true;
}

void ClampLord(LordRecord& lord) {
  for (Integer* rating : {&lord.Leadership, &lord.Nobility, &lord.Diplo, &lord.Religion})
    *rating = std::clamp<Integer>(*rating, 0, 100);
  lord.Moral = std::clamp<Single>(lord.Moral, -100.0f, 100.0f);
  lord.Happiness = std::clamp<Long>(lord.Happiness, 0, 100);
  lord.People = std::clamp<Long>(lord.People, 0, 5000);
}

// The storm of the county's castle, when the besiegers' countdown has run
// out. False when the castle falls with no army inside.
bool StormCastle(World& world, int rival) {
  GameState& s = world.state;
  RivalView r = RivalOf(s, rival);
  if (!r.lord.Alive) return true;
  if (r.assaultTimer >= 1 && r.assaultTimer < kAssaultHeld) {
    --r.assaultTimer;
    return true;
  }
  if (r.assaultTimer != 0) return true;
  const LordScript& script = ScriptOf(rival);
  r.assaultTimer = kAssaultDone;
  Byte& enemy = world.session.AttackingEnemyArmy;
  if (rival == 2) enemy = kEnemyRival2ArmyB;
  else if (r.lord.ArmyBState == kLordArmyBesieging) enemy = kEnemyRival1ArmyB;
  else if (r.lord.ArmyCState == kLordArmyBesieging) enemy = kEnemyRival1ArmyC;
  world.events().MapChanged();
  const Byte defender = ArmyInsideWalls(s);
  if (defender == 0) {
    LordKilled(world, script, kCastleFell);
    return false;
  }
  s.SelectedArmy = defender;
  constexpr std::array<const char*, 5> kSeatMaps{"keep1", "bailey1", "fort1", "stronghold1", "castle1"};
  const std::array<bool, 5> seat{s.HasKeep, s.HasBailey, s.HasFort, s.HasStronghold, s.HasCastle};
  const auto stage = std::find(seat.begin(), seat.end(), true);
  if (stage == seat.end()) return true;
  BattleCall call;
  call.baseMap = kSeatMaps[static_cast<std::size_t>(stage - seat.begin())];
  call.variant = 1;
  call.ownArmy = defender;
  call.enemy = enemy;
  call.enemyMorale = r.lord.Moral;
  PrepareBattle(world, call);
  return true;
}

}  // namespace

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

void RunComputerLords(World& world) {
  GameState& s = world.state;
  Rng& rng = world.rng;
  // New prices for the trade offer.
  s.TradePrice1 = Int(rng.Next() * 500 + 6000);
  s.TradePrice2 = Int(rng.Next() * 500 + 4000);
  s.TradePrice3 = Int(rng.Next() * 500 + 2000);

  for (int rival : {1, 2})
    if (!RunLord(world, rival)) return;

  // The war's countdowns.
  for (Byte* timer : {&s.Rival1AttackTimer, &s.Rival2AttackTimer})
    if (*timer > 0) --*timer;

  for (LordRecord* lord : {&s.Rival1, &s.Rival2})
    if (lord->Alive) ClampLord(*lord);

  for (int rival : {1, 2})
    if (!StormCastle(world, rival)) return;
}

}  // namespace liege
