#include "turn/end_turn.hpp"

#include <array>

#include "core/messages.hpp"
#include "core/save_games.hpp"
#include "economy/blacksmith.hpp"
#include "economy/construction.hpp"
#include "economy/cutters.hpp"
#include "economy/fields.hpp"
#include "economy/people.hpp"
#include "economy/upkeep.hpp"
#include "levelflow/level_goal.hpp"
#include "rivals/lords.hpp"
#include "war/marching.hpp"
#include "war/agents.hpp"
#include "war/battle_results.hpp"

namespace liege {
namespace {

constexpr int kAutoSaveFailed = 0;  // 1:0 the automatic save could not be written

// Each season has its own sounds of the land.
constexpr std::array<const char*, 4> kSeasonSounds{"fauna01.wav", "fauna02.wav", "fauna03.wav", "fauna04.wav"};

// Runs one step of the season and writes what it did to the figures into the
// season report, under its cause.
template <class Step>
void Watch(World& world, Cause cause, Step&& step) {
  const WatchedFigures before = WatchedFiguresOf(world.state);
  step();
  SeasonReport& report = world.session.Report;
  if (report.recording) report.Add(cause, Difference(WatchedFiguresOf(world.state), before));
}

WatchedFigures Only(Watched figure, Long change) {
  WatchedFigures by{};
  by[static_cast<std::size_t>(figure)] = change;
  return by;
}

// The people's part of the season (SettleIncome and BirthsAndDeaths), with
// the income and the people's count split by the figures their rules counted.
void PeoplesSeason(World& world) {
  GameState& s = world.state;
  SeasonReport& report = world.session.Report;
  RememberPrevious(s);
  const SeasonIncome income = IncomeOf(s);
  const WatchedFigures before = WatchedFiguresOf(s);
  CollectIncome(s);
  if (report.recording) {
    // The taxes are what the step added beside the other two.
    const Long gold = Difference(WatchedFiguresOf(s), before)[static_cast<std::size_t>(Watched::Gold)];
    report.incomeStopped = !income.flows;
    report.Add(Cause::Taxes, Only(Watched::Gold, gold - income.thieves - income.leases));
    report.Add(Cause::ThievesShare, Only(Watched::Gold, income.thieves));
    report.Add(Cause::Leases, Only(Watched::Gold, income.leases));
  }
  Watch(world, Cause::Cutters, [&] { AddMaterialIncome(s, world.session.Tables); });
  Watch(world, Cause::TaxToll, [&] { TaxToll(s); });
  const BirthsDeaths people = BirthsAndDeaths(world);
  if (report.recording) {
    report.Add(Cause::Births, Only(Watched::People, people.born));
    report.Add(Cause::Deaths, Only(Watched::People, -people.died));
  }
}

}  // namespace

void RunUpkeep(World& world) {
  GameState& s = world.state;
  SeasonReport& report = world.session.Report;
  AdvanceCalendar(s);
  Watch(world, Cause::Sites, [&] { ApplySiteBonuses(s); });
  Watch(world, Cause::Standing, [&] { ApplyLordRatings(world); });
  Watch(world, Cause::Church, [&] { ChurchStep(world); });
  Watch(world, Cause::Research, [&] { ResearchStep(world); });
  Watch(world, Cause::GuardTraining, [&] { GuardTrainingStep(world); });
  Watch(world, Cause::Tournament, [&] {
    TournamentResultStep(world);
    TournamentOfferStep(world);
  });
  Watch(world, Cause::Thieves, [&] { ThievesStep(world); });
  Watch(world, Cause::Seat, [&] { SeatIncomes(s); });
  Watch(world, Cause::Harvest, [&] { ClsFields(world).CalcFood(); });
  const bool meat = s.EatMeat, crops = s.EatCrops;
  Watch(world, Cause::Food, [&] { FeedPeople(s); });
  if (report.recording) {
    report.meatStopped = meat && !s.EatMeat;
    report.cropsStopped = crops && !s.EatCrops;
  }
  Watch(world, Cause::Health, [&] { DiseaseStep(world); });
  Watch(world, Cause::Agents, [&] {
    ScoutStep(world);
    AssassinStep(world);
  });
  Watch(world, Cause::Trade, [&] { TradeStep(world); });
  Watch(world, Cause::Revolt, [&] { UnrestStep(world); });
  Watch(world, Cause::Gifts, [&] { HardTimesStep(world); });
}

void EndTurnCommand(World& world) {
  TurnMemory& memory = world.session.turn;
  if (memory.TurnRunning) return;
  PlaySound(world, "turn01.wav");
  // The automatic save holds the county as it was before the season.
  bool saveFailed = false;
  if (world.session.Options.AutoSave) {
    ClearHint(world);
    saveFailed = !WriteSave(world, kAutoSave).ok;
  }
  memory.TurnRunning = true;
  // With the screen effects on, the county stops taking orders and fades
  // before the season passes, and what the season brings stays on the hint
  // line. Without them the season passes at once and the county stops taking
  // orders afterwards, while the icon turns: the hint line is cleared then.
  const bool effects = !world.session.Startup.NoScreenEffects();
  if (effects) world.events().TurnStarts();

  DoEndTurn(world);
  // A save that could not be written is told among the county's affairs, so
  // that the player does not count on it.
  if (saveFailed) PostMessage(world, kCountyAffairs, kAutoSaveFailed);
  if (world.session.Options.ShowMessagesAfterTurn != 0) world.events().Open(ScreenId::Messages);
  if (world.session.Options.ShowReportAfterTurn != 0) world.events().Open(ScreenId::SeasonReport);
  CheckLevelGoal(world);
  if (!effects) world.events().TurnStarts();

  memory.TurnRunning = false;
  world.events().TurnEnds();
}

void DoEndTurn(World& world) {
  GameState& s = world.state;
  const Session& session = world.session;

  // The hint and the small menus of the season that ends.
  ClearHint(world);
  world.events().CloseSmallMenus();
  if (session.Options.DeleteMsg) ClearMessages(world);
  // The season report watches the figures from here on, and the messages
  // posted from now on are the season's news.
  SeasonReport& report = world.session.Report;
  report.Begin(s);
  const std::array<Byte, 2> oldNews = session.Messages.counts;
  // Every army's moves for the new season, from the army's morale.
  for (std::size_t a = 0; a < kArmies; ++a)
    if (s.ArmyExists[a]) s.ArmyMoves[a] = MovesFor(s.Moral);
  // The people's season: the previous figures, income, materials and the tax's
  // toll; births and deaths; their mood.
  PeoplesSeason(world);
  Watch(world, Cause::Mood, [&] { PeopleMood(world); });
  // The upkeep, the blacksmith, the builders; the ruined villages and
  // windmills are rebuilt a season further.
  RunUpkeep(world);
  Watch(world, Cause::Blacksmith, [&] { BlacksmithWork(world); });
  Watch(world, Cause::Building, [&] { AdvanceConstruction(world); });
  Watch(world, Cause::Villages, [&] { RecoverVillages(s); });
  CountFreePeople(s);
  Watch(world, Cause::Weather, [&] { SeasonStep(world); });
  Watch(world, Cause::Rivals, [&] { RunComputerLords(world); });
  // The lord's own sieges, unless the rivals have just ended his rule.
  Watch(world, Cause::Sieges, [&] {
    if (s.LordAlive) AdvanceSieges(world);
  });
  Watch(world, Cause::Bounds, [&] { CountyChecks(world); });
  report.after = WatchedFiguresOf(s);
  report.turn = s.Turn;
  report.season = s.Season;
  for (int list : {kRealmNews, kCountyAffairs}) {
    const auto index = static_cast<std::size_t>(list - 1);
    for (std::size_t k = oldNews[index]; k < session.Messages.counts[index]; ++k)
      report.news.emplace_back(list, session.Messages.entries[index][k]);
  }
  report.recording = false;
  // The read-outs, the map, the sounds of the new season, and the movies of
  // the season's events.
  world.events().CountyChanged();
  if (s.Season >= 1 && s.Season <= 4)
    PlaySound(world, kSeasonSounds[static_cast<std::size_t>(s.Season - 1)], SoundChannel::Ambient);
  TurnMemory& memory = world.session.turn;
  const bool movies = memory.PlagueScene || memory.Movies[0] != 0 || memory.Movies[1] != 0 || memory.Movies[2] != 0;
  if (movies) {
    world.events().Open(ScreenId::Movie);
    memory.Movies = {};
    memory.PlagueScene = false;
  }
}

}  // namespace liege
