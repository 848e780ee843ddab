// The county's ten small fields: each is plain, sown with crops, grazed by
// cattle, ruined or leased out. Crop and cattle fields bind workers from the
// free people and fill the stores once a year; leased fields pay every season.
// The main screen shows the fields on the map and, beside the field the player
// chose with the right button, the four buttons that change its use.
#pragma once

#include "core/game.hpp"

namespace liege {

// What a field is used for (FieldState).
enum FieldUse : Byte { kFieldPlain = 0, kFieldCrops = 1, kFieldCattle = 2, kFieldRuined = 3, kFieldLeased = 4 };

// The field procedures. The class keeps nothing the game must remember: the
// field it acts on is the one the player chose on the map (or the one a rule
// names), and the season's picture is chosen again by every food calculation.
class ClsFields {
 public:
  explicit ClsFields(Game& game, int selectedField = 0);

  // The field the next procedure acts on, 1..10; 0 none.
  int SelectedField = 0;

  // Sets the chosen field's use (0..4) and puts the matching picture on it.
  // Call SetWorkers first: it reads the use the field has now.
  void SetField(Byte use);
  // Hides the four use buttons, or places them beside the chosen field and
  // shows those the season allows: crops are sown in autumn, cattle put out in
  // winter; a field can always be cleared or leased.
  void ShowSmallFieldsBtns(bool show);
  // The yields of a field this year, the birds' and wolves' losses, and the
  // harvest when the season has turned to autumn (crops) or winter (meat).
  void CalcFood();
  // Moves the workers of the chosen field from its present use to `use`.
  void SetWorkers(Byte use);
  // Puts the season's picture on every crop field.
  void PaintCropFields();

  const char* SeasonPicture() const { return seasonPicture_; }

 private:
  Game& game_;
  const char* seasonPicture_;
};

// The picture of a field of this use in this season.
const char* FieldPicture(Byte use, Byte season);

// Main screen commands on the fields.
// Right button on field `field`: choose it and show its use buttons (a ruined
// field cannot be chosen).
void FieldRightDown(Game& game, int field);
// Left button on field `field`: the crops or cattle screen of a worked field.
void FieldClick(Game& game, int field);
// One of the four use buttons beside the chosen field: 1 plain, 2 crops,
// 3 cattle, 4 leased.
void FieldButtonClick(Game& game, int button);
// The field the use buttons were last placed beside; 0 none yet.
int ChosenField(Game& game);

// The people eat: meat and crops, as long as there is any; each store fed
// cheers and heals, each store missing costs happiness and health. The whole
// ration is taken even when the store holds less.
void FeedPeople(GameState& state);

// Autumn: every ruined field can be worked again.
void ClearRuinedFields(Game& game);

// Spring on the harder difficulties: a blight may ruin some of the fields.
// Returns whether it struck.
bool BlightStrike(Game& game);

}  // namespace liege
