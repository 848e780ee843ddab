#include "screens/war/battle_watch.hpp"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/battle_files.hpp"
#include "core/program_files.hpp"
#include "screens/war/results_screens.hpp"
#include "war/battle_results.hpp"

namespace liege {
namespace {

std::optional<int> ReadStatus(const Game& game) {
  std::vector<std::uint8_t> bytes;
  // A missing or half-written status only means that the battle is not over yet.
  if (!game.dir.ReadFile(kBattleStatusFile, bytes, 16).empty()) return std::nullopt;
  return ParseStatus(std::string(bytes.begin(), bytes.end()));
}

void WriteStatus(Game& game, int status) {
  const std::string text = StatusText(status);
  game.dir.WriteFile(kBattleStatusFile, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The county comes back into sight and hearing.
void BringCountyBack(Game& game) {
  game.timers.Enable(kBattleTimer, false);
  game.session.BattleProgram = 0;
  game.services.ShowGameWindow(true);
  if (game.session.SoundsOn && game.session.Options.Music)
    PlaySound(game, "music01.wav", SoundChannel::Music);
}

// The battle could not be fought: nothing is applied and its files go.
void BattleNotFought(Game& game, const std::string& why) {
  BringCountyBack(game);
  RemoveBattleFiles(game);
  game.dir.RemoveFile(kBattleStatusFile);
  if (!why.empty()) std::fprintf(stderr, "liege: %s\n", why.c_str());
  ShowHint(game, 4, kBattleNotFoughtText);
  if (ui::Form* main = game.MainScreen()) main->Activate();
}

void BattleOver(Game& game) {
  WriteStatus(game, kBattleStatusSeen);
  BringCountyBack(game);
  const BattleResultRead read = ReadBattleResult(game);
  if (!read.ok) {
    BattleNotFought(game, read.error);
    return;
  }
  if (ui::Form* main = game.MainScreen()) main->Activate();
  ShowBattleResults(game, read.report);
}

// The battle program is started; the county waits out of sight and silent.
void StartBattleProgram(Game& game) {
  game.services.ShowGameWindow(false);
  game.services.StopSound(SoundChannel::Music);
  game.services.StopSound(SoundChannel::Ambient);
  for (SoundChannel channel : {SoundChannel::Effect1, SoundChannel::Effect2, SoundChannel::Effect3, SoundChannel::Effect4})
    game.services.SetVolume(channel, -10000);
  std::vector<std::string> arguments{"--game-dir", game.dir.Root().string()};
  // A level without a window asks the battle to be fought without one too.
  if (game.services.Headless()) arguments.push_back("--headless");
  game.session.BattleProgram =
      game.services.StartProgram(game.dir.Locate(kBattleProgram).string(), arguments);
  game.timers.Enable(kBattleTimer, true);
}

}  // namespace

void WatchBattle(Game& game) {
  const bool headless = game.services.Headless();
  const ProgramId program = game.session.BattleProgram;
  // Without a window nothing else happens meanwhile: wait for the program to end.
  const bool running =
      program != 0 && game.services.ProgramRunning(program, std::chrono::milliseconds(headless ? kHeadlessBattleWaitMs : 0));
  if (ReadStatus(game) == kBattleStatusDone) {
    BattleOver(game);
    return;
  }
  if (!running) BattleNotFought(game, "the battle program ended without a result");
}

void RegisterBattleWatch(Game& game) {
  game.timers.Add(kBattleTimer, kBattleTimerMs, [&game] { WatchBattle(game); });
  game.battleStarts = [&game] { StartBattleProgram(game); };
}

}  // namespace liege
