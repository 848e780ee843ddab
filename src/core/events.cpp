/*
 * Appends one PostedEvent per sink call, in call order, for tests to compare. Hint and question
 * numbers go to first and second, a screen keeps its name and argument, and the sound's channel is
 * dropped.
 */
#include "core/events.hpp"

namespace liege {

using Kind = PostedEvent::Kind;

void EventList::Sound(std::string_view file, SoundChannel) { posted_.push_back({Kind::Sound, std::string(file)}); }
void EventList::Hint(int table, int entry) { posted_.push_back({Kind::Hint, {}, table, entry}); }
void EventList::ClearHint() { posted_.push_back({Kind::ClearHint, {}}); }
void EventList::Ask(Byte mode, Integer entry) { posted_.push_back({Kind::Ask, {}, mode, entry}); }
bool EventList::Open(ScreenId screen, int argument) {
  posted_.push_back({Kind::Open, std::string(ScreenName(screen)), argument});
  // Returns false because the list opens no screen, so a rule sees the screen as absent.
  return false;
}
void EventList::MapChanged() { posted_.push_back({Kind::MapChanged, {}}); }
void EventList::CountyChanged() { posted_.push_back({Kind::CountyChanged, {}}); }
void EventList::CloseSmallMenus() { posted_.push_back({Kind::CloseSmallMenus, {}}); }

void EventList::TurnStarts() { posted_.push_back({Kind::TurnStarts, {}}); }
void EventList::TurnEnds() { posted_.push_back({Kind::TurnEnds, {}}); }
void EventList::BattleStarts() { posted_.push_back({Kind::BattleStarts, {}}); }

}  // namespace liege
