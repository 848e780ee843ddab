#include "economy/upkeep.hpp"

#include <algorithm>
#include <array>

#include "core/messages.hpp"
#include "core/msg_modes.hpp"
#include "core/new_level.hpp"
#include "economy/church.hpp"
#include "economy/construction.hpp"
#include "economy/cutters.hpp"
#include "economy/fields.hpp"
#include "economy/people.hpp"
#include "economy/weather.hpp"

namespace liege {
namespace {

// Messages and questions of the upkeep (table 1).
constexpr int kResearchDone = 69;
constexpr int kPlague = 73;
constexpr int kTournamentHeld = 74, kTournamentWon = 75, kTournamentLost = 76;
constexpr int kFoodLow = 77, kUnhappy = 78, kSickly = 79, kFewPeople = 80;
constexpr int kTradeStopped = 87;
constexpr int kBlacksmithIdle = 68;
constexpr int kPraise = 106;
constexpr int kRevolt = 110;
constexpr int kHardTimes = 98;

// The county's village stands at waypoint 4; an army there keeps the peace.
constexpr Byte kVillageWaypoint = 4;

Integer Plus(Integer value, Long change) { return Wrap16(value + change); }

void AddMoral(GameState& s, double change) { s.Moral = static_cast<Single>(static_cast<double>(s.Moral) + change); }

void AddMood(GameState& s, Long change) {
  s.Happiness = Plus(s.Happiness, change);
  s.Health = Plus(s.Health, change);
}

// The blacksmith's item 1..11 works from weapon table 0 (the bow) or 4..13.
std::size_t WeaponTable(int item) { return static_cast<std::size_t>(item == 1 ? 0 : item + 2); }

void AskTheChurch(World& game, Byte question) {
  game.events().Open(ScreenId::Religion, question);
}

}  // namespace

bool CountdownDone(Byte& turnsLeft) {
  if (turnsLeft >= 1 && turnsLeft < kNone) {
    --turnsLeft;
    return false;
  }
  return turnsLeft == 0;
}

void AdvanceCalendar(GameState& s) {
  s.Season = s.Season >= 4 ? 1 : static_cast<Byte>(s.Season + 1);
  // The turn counter runs to 200 and goes on at 2: turn 1 is the level's first only.
  s.Turn = s.Turn >= 200 ? 2 : static_cast<Byte>(s.Turn + 1);
}

void ApplySiteBonuses(GameState& s) {
  const auto held = [&s](Site site) { return s.SiteOwner[static_cast<std::size_t>(site)] == kOwnerPlayer; };
  if (held(kDolmen)) AddMoral(s, 1);
  if (held(kADolmen)) AddMoral(s, 3);
  if (held(kChapel)) s.Happiness = Plus(s.Happiness, 1);
  if (held(kGChapel)) s.Happiness = Plus(s.Happiness, 2);
  if (held(kObelisk)) s.Health = Plus(s.Health, 3);
  if (held(kTavern)) {
    // The tavern cheers the soldiers, and their ale is paid for every man.
    AddMoral(s, 4);
    s.Happiness = Plus(s.Happiness, 2);
    AddToStore(s.Gold, -Wrap16(s.ArmySize[0] + s.ArmySize[1] + s.ArmySize[2]));
  }
  if (held(kHBattlefield)) {
    AddToStore(s.Ore, 100);
    AddToStore(s.Wood, 200);
  }
}

void ApplyLordRatings(World& game) {
  GameState& s = game.state;
  // A share of the people's happiness, in percent.
  const auto share = [&s](int percent) { return Fix(Wrap16(s.Happiness * percent) / 100.0); };
  if (s.Leadership >= 20) {
    AddMoral(s, s.Leadership / 50.0);
    s.Happiness = Plus(s.Happiness, share(5));
  } else {
    AddMoral(s, -s.Leadership / 5.0);
    s.Happiness = Plus(s.Happiness, -share(10));
  }
  if (s.Nobility >= 10) {
    AddMoral(s, s.Nobility / 50.0);
    s.Happiness = Plus(s.Happiness, share(5));
    s.Leadership = Plus(s.Leadership, 1);
  } else {
    AddMoral(s, -s.Nobility / 5.0);
    s.Happiness = Plus(s.Happiness, -share(10));
  }
  if (s.Religion >= 40) {
    s.Happiness = Plus(s.Happiness, share(5));
    s.Diplo = Plus(s.Diplo, 1);
    s.Leadership = Plus(s.Leadership, 1);
  } else {
    s.Happiness = Plus(s.Happiness, -share(10));
    s.Diplo = Plus(s.Diplo, -3);
  }
  TurnMemory& memory = game.session.turn;
  const Long average = Fix((static_cast<Long>(s.Leadership) + s.Nobility + s.Diplo + s.Religion) / 4.0);
  if (average >= 50) {
    AddToStore(s.People, 15);
    s.Happiness = Plus(s.Happiness, 2);
    AddMoral(s, 1);
    s.Nobility = Plus(s.Nobility, 1);
    s.Diplo = Plus(s.Diplo, 1);
    // The people sing the lord's praise once for each streak of good standing.
    if (!memory.PraiseShown) {
      memory.PraiseShown = true;
      ShowMessageBox(game, kMsgPraise, kPraise);
    }
  } else {
    memory.PraiseShown = false;
  }
}

Long ChurchDemandFor(const GameState& s) {
  // The church counts its tithe on two fifths of the people; the shrines the
  // lord holds lighten it, the tavern makes it heavier. Each on the sum so far.
  const auto held = [&s](Site site) { return s.SiteOwner[static_cast<std::size_t>(site)] == kOwnerPlayer; };
  const auto part = [](Long demand, int percent) { return Fix(static_cast<double>(demand) * percent / 100); };
  Long demand = Fix(static_cast<double>(s.People) * 40 / 100);
  if (held(kCross)) demand = CLng(demand - part(demand, 20));
  if (held(kChapel)) demand = CLng(demand - part(demand, 10));
  if (held(kGChapel)) demand = CLng(demand - part(demand, 20));
  if (held(kTavern)) demand = CLng(demand + part(demand, 20));
  // Counted while deaths may have driven the people below nothing for the
  // moment: the church never asks a tithe that would pay the lord.
  return std::max<Long>(demand, 0);
}

void ChurchStep(World& game) {
  GameState& s = game.state;
  if (s.Turn % 6 == 0) {
    s.ChurchDemand = ChurchDemandFor(s);
    AskTheChurch(game, kTitheQuestion);
  }
  // On a turn of both, the tithe is answered before the stake is asked.
  if (s.Turn % 8 == 0) AskTheChurch(game, kStakeQuestion);
}

void ResearchStep(World& game) {
  GameState& s = game.state;
  if (!CountdownDone(s.ScienceTurnsLeft)) return;
  s.ScienceTurnsLeft = kNone;
  s.ScienceLevel = Wrap8(s.ScienceLevel + 1);
  // Each new level pays with its own number: people, food, cheer, health and engineers.
  const Long level = s.ScienceLevel;
  AddToStore(s.People, level * 75);
  // The crops' reward is reckoned as an Integer: from level 132 on it wraps below nothing.
  AddToStore(s.Crops, Wrap16(level * 250));
  AddToStore(s.Meat, level * 13);
  s.Happiness = Plus(s.Happiness, 12);
  s.Health = Plus(s.Health, 6);
  s.EngineersAvailable = Plus(s.EngineersAvailable, level);
  for (int table = 0; table < kWeaponTables; ++table) {
    Integer& batch = game.session.Tables.WeaponInfo[static_cast<std::size_t>(table)][0];
    batch = Plus(batch, ScienceBatchStep(table));
  }
  // Only a county of high learning can find a warlord.
  if (level >= 10) s.WarlordsAvailable = Wrap8(s.WarlordsAvailable + 1);
  PostMessage(game, kCountyAffairs, kResearchDone);
}

void TournamentResultStep(World& game) {
  GameState& s = game.state;
  if (!s.TournamentOn) return;
  TurnMemory& memory = game.session.turn;
  memory.TournamentRoll = Wrap8(Int(game.rng.Next() * 100 + 100));
  PostMessage(game, kCountyAffairs, kTournamentHeld);
  if (memory.TournamentRoll < 150) {
    PostMessage(game, kCountyAffairs, kTournamentLost);
    s.Nobility = Plus(s.Nobility, -2);
  } else {
    // The wager comes back threefold, counted in full width.
    PostMessage(game, kCountyAffairs, kTournamentWon);
    AddToStore(s.Gold, 3 * static_cast<Long>(s.TournamentBet));
    s.Nobility = Plus(s.Nobility, 2);
  }
  s.Happiness = Plus(s.Happiness, 20);
  AddMoral(s, 5);
  s.TournamentOn = false;
  s.TournamentBet = 0;
  memory.TournamentRoll = 0;
}

void TournamentOfferStep(World& game) {
  if (game.state.Turn % 11 == 0) game.events().Open(ScreenId::Tournament);
}

void DiseaseStep(World& game) {
  GameState& s = game.state;
  const auto lose = [&s](int percent) { AddToStore(s.People, -Fix(static_cast<double>(s.People) * percent / 100)); };
  // Epidemics come and go with the years.
  if (s.Turn % 45 == 0) s.Health = 25;
  if (s.Turn % 58 == 0) s.Health = Plus(s.Health, 55);
  TurnMemory& memory = game.session.turn;
  // Health shows on the people's mood.
  s.Happiness = Plus(s.Happiness, HealthChange(s));
  if (s.Health >= 31 && s.Health <= 50) {
    lose(10);
  } else if (s.Health < 21) {
    lose(25);
    if (!memory.PlagueShown) {
      memory.PlagueShown = true;
      memory.PlagueScene = true;
      PostMessage(game, kCountyAffairs, kPlague);
    }
  }
  if (s.Health < 11) {
    lose(35);
  } else if (s.Health > 50) {
    AddToStore(s.People, Fix(static_cast<double>(s.People) * 5 / 100));
    memory.PlagueShown = false;
  }
}

namespace {

// Gold per unit is 100 / divisor: wood sells cheapest, ore dearest.
struct TradeGoodTerms {
  double sellDivisor, buyDivisor;
};
constexpr std::array<TradeGoodTerms, 3> kTradeTerms{{{235, 120}, {185, 90}, {125, 70}}};

bool IsTradeGood(Byte good) { return good >= 1 && good <= 3; }

template <typename State>
auto* TradeStockOf(State& s, Byte good) {
  return !IsTradeGood(good) ? nullptr : good == 1 ? &s.Wood : good == 2 ? &s.Stone : &s.Ore;
}
Long* TradeStock(GameState& s, Byte good) { return TradeStockOf(s, good); }

Long TradeBuyPrice(const GameState& s, Byte good) {
  return good == 1 ? s.TradePrice1 : good == 2 ? s.TradePrice2 : s.TradePrice3;
}

}  // namespace

TradeSeason TradeSeasonOf(const GameState& s) {
  TradeSeason trade;
  if (const Long* stock = TradeStockOf(s, s.SellGood)) {
    const double amount = *stock;
    trade.sold = Int(amount * s.SellShare / 100);
    trade.earned = Int(amount * s.SellShare / kTradeTerms[static_cast<std::size_t>(s.SellGood - 1)].sellDivisor);
  }
  if (IsTradeGood(s.BuyGood)) {
    const double price = TradeBuyPrice(s, s.BuyGood);
    trade.bought = Int(price * s.BuyShare / 100);
    trade.paid = Int(price * s.BuyShare / kTradeTerms[static_cast<std::size_t>(s.BuyGood - 1)].buyDivisor);
  }
  return trade;
}

void TradeStep(World& game) {
  GameState& s = game.state;
  TurnMemory& memory = game.session.turn;
  if (s.Diplo < game.session.Tables.TradeMinDiplo) {
    // The neighbours stop trading; the order falls back to wood, announced once.
    if (!memory.TradeWarned) {
      memory.TradeWarned = true;
      s.SellGood = 1;
      s.BuyGood = 1;
      PostMessage(game, kCountyAffairs, kTradeStopped);
    }
    return;
  }
  memory.TradeWarned = false;
  const TradeSeason trade = TradeSeasonOf(s);
  if (Long* stock = TradeStock(s, s.SellGood)) {
    s.Gold = CLng(s.Gold + static_cast<double>(trade.earned));
    *stock = CLng(static_cast<double>(*stock) - trade.sold);
  }
  // Bought on credit if need be: the treasury may fall below nothing.
  if (Long* stock = TradeStock(s, s.BuyGood)) {
    s.Gold = CLng(s.Gold - static_cast<double>(trade.paid));
    *stock = CLng(*stock + static_cast<double>(trade.bought));
  }
}

void UnrestStep(World& game) {
  GameState& s = game.state;
  if (s.Happiness < 20) {
    const bool guarded = std::any_of(s.ArmyState.begin(), s.ArmyState.end(),
                                     [](Byte waypoint) { return waypoint == kVillageWaypoint; });
    if (guarded) {
      s.Happiness = Plus(s.Happiness, 5);
    } else {
      if (!s.Revolt) {
        s.Revolt = true;
        // The attack and plunder buttons now serve the county's own village.
        game.session.ChosenPlace = 1;
        PlaySound(game, "mob01.wav");
        ShowMessageBox(game, kMsgRevolt, kRevolt);
      }
      // The mob gathers its strength.
      while (s.RevoltStrength1 < 500) {
        s.RevoltStrength1 = Plus(s.RevoltStrength1, Int(game.rng.Next() * 50 + 10));
        s.RevoltStrength2 = Plus(s.RevoltStrength2, Int(game.rng.Next() * 30 + 10));
      }
    }
  }
  if (s.Revolt) {
    // The rebels plunder every store each season until they are beaten.
    const Long plunder = Int(Wrap16(s.RevoltStrength1 + s.RevoltStrength2) / 2.0);
    for (Long* store : {&s.Gold, &s.Crops, &s.Meat, &s.Wood, &s.Stone, &s.Ore}) AddToStore(*store, -plunder);
  }
}

void HardTimesStep(World& game) {
  if (game.state.Turn % 16 == 0) ShowMessageBox(game, kMsgPeopleAskForGifts, kHardTimes);
}

void BlacksmithWork(World& game) {
  GameState& s = game.state;
  const int item = s.ProducingItem;
  if (item == 0) return;
  if (item > 11) {
    s.ProducingItem = 0;  // no such item: the order cannot stand
    return;
  }
  const auto& info = game.session.Tables.WeaponInfo[WeaponTable(item)];
  // Only the materials an item uses are looked at.
  const bool enough = (info[1] == 0 || s.Wood >= info[1]) && (info[2] == 0 || s.Ore >= info[2]);
  if (!enough) {
    // Nothing half-made: the order ends and the blacksmith waits for a new one.
    s.ProducingItem = 0;
    PostMessage(game, kCountyAffairs, kBlacksmithIdle);
    return;
  }
  Integer& store = ItemStore(s, item);
  store = Plus(store, info[0]);
  AddToStore(s.Wood, -info[1]);
  AddToStore(s.Ore, -info[2]);
}

void SeasonStep(World& game) {
  GameState& s = game.state;
  // The weather of the season just ended shows on the people.
  if (s.Season >= 1 && s.Season <= 4) AddMood(s, SeasonChange(SeasonBefore(s.Season)));
  // Autumn clears the ruined fields; in spring a blight may strike.
  if (s.Season == 1) ClearRuinedFields(game);
  if (s.Season == 3) BlightStrike(game);
}

void RaiseStoresToZero(GameState& s) {
  for (Long* store : {&s.Wood, &s.Stone, &s.Ore, &s.People, &s.Crops, &s.Meat, &s.Gold})
    if (*store < 1) *store = 0;
  for (Integer* rating : {&s.Happiness, &s.Health}) *rating = std::clamp<Integer>(*rating, 0, 100);
}

void CountyChecks(World& game) {
  GameState& s = game.state;
  for (Integer* rating : {&s.Leadership, &s.Nobility, &s.Diplo, &s.Religion})
    *rating = std::clamp<Integer>(*rating, 0, 100);
  s.Moral = std::clamp<Single>(s.Moral, -100.0f, 100.0f);
  s.Happiness = std::clamp<Integer>(s.Happiness, 0, 100);
  s.Health = std::clamp<Integer>(s.Health, 0, 100);
  for (Long* store : {&s.Wood, &s.Stone, &s.Ore, &s.People, &s.Crops, &s.Meat, &s.Gold})
    *store = std::max<Long>(*store, 0);

  // The warnings, each turning its read-out on the main screen red.
  struct Warning {
    bool applies;
    int message;
  };
  const std::array<Warning, 5> warnings{{
      {s.Crops <= 1000, kFoodLow},
      {s.Meat <= 300, kFoodLow},
      {s.People <= 300, kFewPeople},
      {s.Happiness <= 30, kUnhappy},
      {s.Health <= 30, kSickly},
  }};
  for (std::size_t k = 0; k < warnings.size(); ++k) {
    game.session.Warnings[k] = warnings[k].applies;
    if (warnings[k].applies) PostMessage(game, kCountyAffairs, warnings[k].message);
  }

  // Too few people for the work: slots and fields are given up one at a time,
  // wood, stone and ore from the fifth slot down, then the fields in order.
  const auto short_of_people = [&s] {
    return Wrap16(s.OreWorkers + s.StoneWorkers + s.WoodWorkers + s.CattleWorkers + s.CropWorkers) > s.People;
  };
  const BalanceTables& t = game.session.Tables;
  for (Material material : kMaterials) {
    for (int slot = kCutterSlots; slot >= 1; --slot) {
      if (!short_of_people()) return;
      if (WorkplaceOf(s, t, material).slots[static_cast<std::size_t>(slot - 1)] != 0) ClickSlot(s, t, material, slot);
    }
  }
  ClsFields fields(game);
  for (int field = 1; field <= kFields; ++field) {
    if (!short_of_people()) return;
    const Byte use = s.FieldState[static_cast<std::size_t>(field - 1)];
    if (use != kFieldCrops && use != kFieldCattle && use != kFieldRuined) continue;
    fields.SelectedField = field;
    fields.SetWorkers(kFieldPlain);
    fields.SetField(kFieldPlain);
  }
}

}  // namespace liege
