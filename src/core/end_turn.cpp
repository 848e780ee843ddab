#include "core/end_turn.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/main_screen.hpp"
#include "core/messages.hpp"
#include "core/save_games.hpp"
#include "core/screen_support.hpp"
#include "core/upkeep.hpp"
#include "economy/construction.hpp"
#include "economy/cutters.hpp"
#include "economy/fields.hpp"

namespace liege {
namespace {

constexpr int kAutoSaveFailed = 0;  // 1:0 the automatic save could not be written

// The fade takes a moment; the fast fade of the start-up settings halves it.
constexpr int kFadeStepMs = 40;
constexpr Byte kFadeSteps = 6;
constexpr Byte kFastFadeSteps = 3;
// The turning icon shows four frames, then clears.
constexpr int kIconFrameMs = 150;
constexpr std::array<const char*, 4> kIconFrames{"icon.turn0", "icon.turn1", "icon.turn2", "icon.turn3"};
constexpr std::array<const char*, 7> kFadeFrames{"fade.0", "fade.1", "fade.2", "fade.3", "fade.4", "fade.5", "fade.6"};

// Each season has its own sounds of the land.
constexpr std::array<const char*, 4> kSeasonSounds{"fauna01.wav", "fauna02.wav", "fauna03.wav", "fauna04.wav"};

Byte FadeSteps(const Game& game) { return game.session.Startup.FastFade() != 0 ? kFastFadeSteps : kFadeSteps; }

// Moves for the new season: 1 below a morale of 50, 2 from 50, 3 from 75.
Byte MovesFor(Single moral) { return moral < 50.0f ? 1 : moral < 75.0f ? 2 : 3; }

void HideSmallMenus(Game& game) {
  ClsFields(game).ShowSmallFieldsBtns(false);
  if (ui::Form* main = game.Screen(kMainScreen))
    for (const char* name : {"Village1Pic", "Village2Pic"})
      if (ui::Control* button = main->Find(name)) button->visible = false;
}

}  // namespace

// ---- The end-turn screen

EndTurnFrm::EndTurnFrm(Game& game) : Form(kEndTurnScreen, kMainWidth, kMainHeight), game_(game) {
  art = "fade";
  Add("FadeImg", ui::Kind::Image, {0, 0, kMainWidth, kMainHeight}).art = kFadeFrames[0];
  game.timers.Add(kEndTurnFadeTimer, kFadeStepMs, [this] { FadeTick(); });
  game.timers.Add(kEndTurnIconTimer, kIconFrameMs, [this] { IconTick(); });
}

void EndTurnFrm::Activate() {
  // Shown for the fade, the screen plays it; coming to the top again
  // afterwards, it has nothing more to do.
  if (memory.EndTurnPending != 1) {
    Close();
    return;
  }
  memory.FadeStep = 0;
  (*this)["FadeImg"].art = kFadeFrames[0];
  (*this)["FadeImg"].value = 0;
  game_.timers.Enable(kEndTurnFadeTimer, true);
}

void EndTurnFrm::Unload() { game_.timers.Enable(kEndTurnFadeTimer, false); }

void EndTurnFrm::FadeTick() {
  const Byte steps = FadeSteps(game_);
  memory.FadeStep = static_cast<Byte>(std::min<int>(memory.FadeStep + 1, steps));
  Control& veil = (*this)["FadeImg"];
  veil.value = memory.FadeStep;
  veil.art = kFadeFrames[memory.FadeStep];
  if (memory.FadeStep < steps) return;
  memory.EndTurnPending = 0;
  game_.timers.Enable(kEndTurnFadeTimer, false);
  Close();
}

void EndTurnFrm::IconTick() {
  ui::Form* main = game_.Screen(kMainScreen);
  ui::Control* icon = main ? main->Find("EndTurnIcon") : nullptr;
  if (memory.IconFrame < kIconFrames.size()) {
    if (icon) {
      icon->visible = true;
      icon->art = kIconFrames[memory.IconFrame];
    }
    ++memory.IconFrame;
    return;
  }
  // The icon has gone round: it clears, and the county takes orders again
  // once the season has passed.
  memory.IconFrame = 0;
  memory.IconTurning = false;
  game_.timers.Enable(kEndTurnIconTimer, false);
  if (icon) icon->visible = false;
  if (main && !memory.TurnRunning) main->enabled = true;
}

void RegisterEndTurnScreen(Game& game) {
  game.RegisterScreen(kEndTurnScreen, [](Game& g) { return std::make_unique<EndTurnFrm>(g); });
}

TurnMemory& EndTurnMemory(Game& game) {
  if (!game.HasScreen(kEndTurnScreen)) RegisterEndTurnScreen(game);
  auto* screen = dynamic_cast<EndTurnFrm*>(game.Screen(kEndTurnScreen));
  if (!screen) {
    // Another screen under this name is a fault of the program.
    std::fprintf(stderr, "the screen %s is not the end-turn screen\n", kEndTurnScreen);
    std::abort();
  }
  return screen->memory;
}

// ---- The command

void EndTurnCommand(Game& game) {
  TurnMemory& memory = EndTurnMemory(game);
  if (memory.TurnRunning) return;
  ui::Form* main = game.Screen(kMainScreen);
  PlaySound(game, "turn01.wav");
  // The automatic save holds the county as it was before the season.
  bool saveFailed = false;
  if (game.session.Options.AutoSave) {
    ClearHint(game);
    saveFailed = !WriteSave(game, kAutoSave).ok;
  }

  // The main screen takes no input until the season has passed and the icon
  // has turned; the icon turns while the screen fades.
  memory.TurnRunning = true;
  if (main) {
    main->enabled = false;
    memory.IconFrame = 0;
    memory.IconTurning = true;
    game.timers.Enable(kEndTurnIconTimer, true);
  }
  ClearHint(game);
  if (!game.session.Startup.NoScreenEffects()) {
    memory.EndTurnPending = 1;
    game.ShowModal(kEndTurnScreen);
    memory.EndTurnPending = 0;
  }

  DoEndTurn(game);
  // A save that could not be written is told among the county's affairs, so
  // that the player does not count on it.
  if (saveFailed) PostMessage(game, kCountyAffairs, kAutoSaveFailed);
  if (game.session.Options.ShowMessagesAfterTurn != 0) game.ShowModal("MessagesFrm");
  CheckLevelGoal(game);

  memory.TurnRunning = false;
  if (main && !memory.IconTurning) main->enabled = true;
}

// ---- The season

void SettleIncome(Game& game) {
  GameState& s = game.state;
  // The figures the realm overview compares with.
  RememberPrevious(s);
  // Taxes, the thieves' gold and the leases come in only while the people have food.
  if (s.Crops >= 1 && s.Meat >= 1)
    s.Gold = CLng(static_cast<double>(Int(s.TaxRate * static_cast<double>(s.People) / 200)) + s.Gold + s.GoldBonus +
                  s.LeasedFields * 30);
  // The raw materials come in always.
  AddMaterialIncome(s, game.session.Tables);
  // Every ten percent of tax costs two and a half points of happiness.
  s.Happiness = CInt(s.Happiness - static_cast<double>(Int(s.TaxRate / 4.0)));
}

void BirthsAndDeaths(Game& game) {
  GameState& s = game.state;
  game.rng.ReseedFromClock();
  // A small county about holds its own; a large one loses more than are born.
  if (s.People < 5000) {
    s.People += Int(game.rng.Next() * 30 + 230);
    s.People -= Int(game.rng.Next() * 30 + 230);
  } else {
    s.People += Int(game.rng.Next() * 5 + 20);
    s.People -= Int(game.rng.Next() * 150 + 300);
  }
}

void PeopleMood(Game& game) {
  GameState& s = game.state;
  // Content people stay and draw others; unhappy ones leave.
  if (s.Happiness < 25) s.People -= Int(game.rng.Next() * 30 + 60);
  else if (s.Happiness < 50) s.People -= Int(game.rng.Next() * 20 + 50);
  else if (s.Happiness < 75) s.People += Int(game.rng.Next() * 20 + 50);
  else s.People += Int(game.rng.Next() * 30 + 60);
}

void DoEndTurn(Game& game) {
  GameState& s = game.state;
  const Session& session = game.session;

  // 1. The hint and the small menus of the season that ends.
  ClearHint(game);
  HideSmallMenus(game);
  // 2.
  if (session.Options.DeleteMsg) ClearMessages(game);
  // 3. Every army's moves for the new season, from the army's morale.
  for (std::size_t a = 0; a < kArmies; ++a)
    if (s.ArmyExists[a]) s.ArmyMoves[a] = MovesFor(s.Moral);
  // 4 to 7. The previous figures, income, materials and the tax's toll.
  SettleIncome(game);
  // 8, 9.
  BirthsAndDeaths(game);
  PeopleMood(game);
  // 10. The upkeep, the blacksmith, the builders; the ruined villages and
  // windmills are rebuilt a season further.
  RunUpkeep(game);
  BlacksmithWork(game);
  AdvanceConstruction(game);
  RecoverVillages(s);
  // 11.
  s.FreePeople = s.People - Wrap16(s.OreWorkers + s.StoneWorkers + s.WoodWorkers + s.CattleWorkers + s.CropWorkers);
  // 12.
  SeasonStep(game);
  RunComputerLords(game);
  CountyChecks(game);
  // 13. The read-outs, the map, the sounds of the new season, and the movies
  // of the season's events.
  if (ui::Form* main = game.Screen(kMainScreen)) main->Activate();
  if (s.Season >= 1 && s.Season <= 4)
    PlaySound(game, kSeasonSounds[static_cast<std::size_t>(s.Season - 1)], SoundChannel::Ambient);
  TurnMemory& memory = EndTurnMemory(game);
  const bool movies = memory.PlagueScene || memory.Movies[0] != 0 || memory.Movies[1] != 0 || memory.Movies[2] != 0;
  if (movies) {
    game.ShowModal("MovieFrm");
    memory.Movies = {};
    memory.PlagueScene = false;
  }
}

void CheckLevelGoal(Game& game) {
  const GameState& s = game.state;
  if (!s.MissionTarget1Open && !s.MissionTarget2Open && !s.Rival1.Alive) game.ShowModal("TipsFrm");
}

void RunComputerLords(Game&) {
  // The two rival lords' scripted turn comes with their own rules; this is its
  // place in the season, between the season's effect and the county checks.
}

}  // namespace liege
