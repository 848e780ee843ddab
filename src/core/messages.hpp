// Posting to the two message lists.
#pragma once

#include "core/world.hpp"

namespace liege {

inline constexpr int kRealmNews = 1;     // the computer lords' news and the war
inline constexpr int kCountyAffairs = 2; // the county's own affairs

// Adds text 1:entry to list 1 or 2 when it has room (a full list drops the
// message; the event's own effects still happen), shows text 1:99 on the main
// screen's hint line and plays "message.wav" unless message sounds are off.
void PostMessage(World& game, int list, int entry);

// Empties both lists.
void ClearMessages(World& game);

}  // namespace liege
