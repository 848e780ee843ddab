#include "turn/end_turn.hpp"

#include <array>

#include "core/messages.hpp"
#include "core/save_games.hpp"
#include "economy/blacksmith.hpp"
#include "economy/construction.hpp"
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

}  // namespace

void RunUpkeep(World& world) {
  GameState& s = world.state;
  AdvanceCalendar(s);
  ApplySiteBonuses(s);
  ApplyLordRatings(world);
  ChurchStep(world);
  ResearchStep(world);
  GuardTrainingStep(world);
  TournamentResultStep(world);
  TournamentOfferStep(world);
  ThievesStep(world);
  SeatIncomes(s);
  ClsFields(world).CalcFood();
  FeedPeople(s);
  DiseaseStep(world);
  ScoutStep(world);
  AssassinStep(world);
  TradeStep(world);
  UnrestStep(world);
  HardTimesStep(world);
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
  // Every army's moves for the new season, from the army's morale.
  for (std::size_t a = 0; a < kArmies; ++a)
    if (s.ArmyExists[a]) s.ArmyMoves[a] = MovesFor(s.Moral);
  // The people's season: the previous figures, income, materials and the tax's
  // toll; births and deaths; their mood.
  SettleIncome(world);
  BirthsAndDeaths(world);
  PeopleMood(world);
  // The upkeep, the blacksmith, the builders; the ruined villages and
  // windmills are rebuilt a season further.
  RunUpkeep(world);
  BlacksmithWork(world);
  AdvanceConstruction(world);
  RecoverVillages(s);
  CountFreePeople(s);
  SeasonStep(world);
  RunComputerLords(world);
  // The lord's own sieges, unless the rivals have just ended his rule.
  if (s.LordAlive) AdvanceSieges(world);
  CountyChecks(world);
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
