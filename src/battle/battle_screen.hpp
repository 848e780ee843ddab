// The battle screen, `BattleFrm`: the field the map names, the armies drawn up
// as formations of small soldiers in their colours, the fight played back round
// by round with the losses counting, a speed control and "Resolve now", then an
// outcome card with both sides' dead and a Continue button.
//
// The screen is a form like every screen of the game, so the window draws it
// and a test clicks it without one. It plays back a fight already fought: what
// the player sees is exactly what the result file says.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/fight.hpp"
#include "core/battle_files.hpp"
#include "core/texts.hpp"
#include "ui/form.hpp"
#include "ui/timers.hpp"

namespace liege::battle {

// The art key of the field: "battle.ground.castle.3.r.w" (ground, castle stage,
// which side holds the walls: l, r or n for none, season: a or w).
std::string GroundArt(const Battlefield& field, bool playerHoldsWalls);
// The art key of a block of `figures` soldiers of a kind: "battle.troop.5.ff2010.12.r"
// (kind, colour as rrggbb, figures, facing r or l).
std::string TroopArt(int kind, Long colour, int figures, bool facingRight);
// The art key of an army's banner: "battle.banner.ff2010".
std::string BannerArt(Long colour);

class BattleFrm final : public ui::Form {
 public:
  static constexpr int kWidth = 1024, kHeight = 768;
  // The round's pace at each speed, in milliseconds.
  static constexpr int kSpeeds[] = {1500, 900, 500, 200};

  // With `resolveAtOnce` (the set-up's auto-calculation) only the outcome is shown.
  // Every word comes from `texts` (table 4); a table without them leaves the captions
  // empty, and the battle plays on.
  BattleFrm(const BattleSetup& setup, const Fight& fight, const TextTables& texts, ui::Timers& timers,
            bool resolveAtOnce);
  ~BattleFrm() override;

  // Told when the player has read the outcome and continues.
  std::function<void()> onContinue;

  int ShownRound() const { return shown_; }
  bool OutcomeShown() const;
  int Speed() const { return speed_; }

 private:
  struct Block {
    std::size_t army;
    int kind;
    ui::Rect home;  // where it stands when drawn up
  };
  void DrawUp();
  void ShowRound(int round);
  void NextRound();
  void ResolveNow();
  void ShowOutcome();
  void SetSpeed(int speed);
  bool OnPlayerSide(std::size_t army) const;

  const BattleSetup& setup_;
  const Fight& fight_;
  const TextTables& texts_;
  ui::Timers& timers_;
  std::vector<Block> blocks_;
  double perFigure_ = 1;
  int shown_ = 0;
  int speed_ = 1;
};

}  // namespace liege::battle
