// The fields on the main screen's map: their pictures, and beside the field the
// player chose with the right button, the four buttons that change its use.
#pragma once

#include "economy/fields.hpp"
#include "screens/game.hpp"

namespace liege {

// The picture of a field of this use in this season.
const char* FieldPicture(Byte use, Byte season);

// Places the four use buttons beside field 1..10 and shows those the season
// allows: crops are sown in autumn, cattle put out in winter; a field can
// always be cleared or leased. Field 0 hides them.
void ShowSmallFieldsBtns(Game& game, int field);
void HideSmallFieldsBtns(Game& game);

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
int ChosenField(const Game& game);

}  // namespace liege
