// The county's ten small fields: each is plain, sown with crops, grazed by
// cattle, ruined or leased out. Crop and cattle fields bind workers from the
// free people and fill the stores once a year; leased fields pay every season.
#pragma once

#include "core/world.hpp"

namespace liege {

// What a field is used for (FieldState).
enum FieldUse : Byte { kFieldPlain = 0, kFieldCrops = 1, kFieldCattle = 2, kFieldRuined = 3, kFieldLeased = 4 };

// The field procedures. The class keeps nothing the game must remember: the
// field it acts on is the one the player chose on the map (or the one a rule
// names).
class ClsFields {
 public:
  explicit ClsFields(World& game, int selectedField = 0);

  // The field the next procedure acts on, 1..10; 0 none.
  int SelectedField = 0;

  // Sets the chosen field's use (0..4), and the map shows it.
  // Call SetWorkers first: it reads the use the field has now.
  void SetField(Byte use);
  // The yields of a field this year, the birds' and wolves' losses, and the
  // harvest when the season has turned to autumn (crops) or winter (meat).
  void CalcFood();
  // Moves the workers of the chosen field from its present use to `use`.
  void SetWorkers(Byte use);

 private:
  World& game_;
};

// What a worked field brings in a year before the birds or wolves take their
// share: more with every level of science.
Long GrossCropYield(const GameState& state, const BalanceTables& tables);
Long GrossCattleYield(const GameState& state, const BalanceTables& tables);
// The fields worked with crops or cattle, counted by the crews they bind.
Long WorkedCropFields(const GameState& state, const BalanceTables& tables);
Long WorkedCattleFields(const GameState& state, const BalanceTables& tables);

// Autumn: every ruined field can be worked again.
void ClearRuinedFields(World& game);

// Spring on the harder difficulties: a blight may ruin some of the fields.
// Returns whether it struck.
bool BlightStrike(World& game);

}  // namespace liege
