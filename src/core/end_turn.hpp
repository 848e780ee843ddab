// The end of a turn: one season passes over the county.
//
// The end-turn button (or Ctrl+Enter) saves "AutoSave", lets the screen fade
// for a moment, and then settles the season in a fixed order: income and
// materials, the people's births, deaths and mood, the turn upkeep, the
// blacksmith, construction, the season's own effect, the computer lords and
// the county checks. The main screen takes no input until the season has
// passed and the turning icon has gone round once.
#pragma once

#include <array>

#include "core/game.hpp"
#include "ui/form.hpp"

namespace liege {

inline constexpr const char* kEndTurnScreen = "EndTurnFrm";
inline constexpr const char* kEndTurnIconTimer = "EndTurnTimer";
inline constexpr const char* kEndTurnFadeTimer = "EndTurnFadeTimer";

// Which event movie the end of turn shows in each of its three places.
enum MovieSlot : int { kRivalMovie = 0, kScoutMovie = 1, kAssassinMovie = 2 };

// What the end of turn remembers from one season to the next without saving
// it: the questions already asked during a streak, and the end-turn screen's
// own bookkeeping.
struct TurnMemory {
  bool PraiseShown = false;  // the people's praise was shown during this streak of good ratings
  bool PlagueShown = false;  // the plague scene was shown during this epidemic
  bool TradeWarned = false;  // the stop of trade was announced during this shortfall
  Byte TournamentRoll = 0;   // the tournament's draw, 100..199; 0 between tournaments
  // The event movies due at the end of this turn, 0 none: the rivals' agents
  // (1 sabotage, 2 the agent caught), the scout and the assassin (1 success,
  // 2 failure each); and the plague scene.
  std::array<Byte, 3> Movies{};
  bool PlagueScene = false;
  Byte EndTurnPending = 0;  // 1 while the end-turn fade plays
  bool TurnRunning = false; // from the command until the season has passed
  bool IconTurning = false; // the turning icon has not yet gone round
  Byte IconFrame = 0;       // the icon's next frame, 0..3
  Byte FadeStep = 0;        // the fade's next step
};

// The game's end-turn memory. It is kept by the end-turn screen, which lives
// for the whole game; the screen is registered here if no one has yet.
TurnMemory& EndTurnMemory(Game& game);

// The end-turn button and Ctrl+Enter on the main screen.
void EndTurnCommand(Game& game);

// One season: steps 1 to 13 of the end of turn, without the save, the fade
// and the turning icon.
void DoEndTurn(Game& game);

// Steps of the season, for the end of turn and for tests: the previous
// figures, the income, the materials and the tax's toll (4 to 7); births and
// deaths (8); the people's mood (9).
void SettleIncome(Game& game);
void BirthsAndDeaths(Game& game);
void PeopleMood(Game& game);

// Opens the objectives screen once the level's main goal is reached: both
// allied armies reached and the first rival lord beaten.
void CheckLevelGoal(Game& game);

// The computer lords' turn. They come with their own rules; until then their
// place in the end of turn is kept by an empty step.
void RunComputerLords(Game& game);

// The end-turn screen: a short fade over the county before the season passes.
// It closes on its own timer.
class EndTurnFrm final : public ui::Form {
 public:
  explicit EndTurnFrm(Game& game);
  void Activate() override;
  void Unload() override;

  TurnMemory memory;

 private:
  void FadeTick();
  void IconTick();
  Game& game_;
};

void RegisterEndTurnScreen(Game& game);

}  // namespace liege
