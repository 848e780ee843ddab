// What the rules of the game act on: the state, the session, the random
// generator, the game directory, the machine's services and the event sink
// through which a rule tells the player something or asks him. The rules take a
// World and never see a screen; the screens' Game is a World with screens and
// timers added. A test builds one in two lines, and two can run side by side.
#pragma once

#include <cstdint>
#include <optional>

#include "core/events.hpp"
#include "core/game_dir.hpp"
#include "core/game_state.hpp"
#include "core/rng.hpp"
#include "core/services.hpp"
#include "core/session.hpp"

namespace liege {

struct World {
  World(GameDir directory, Services& platform, std::optional<std::uint64_t> seed = std::nullopt)
      : rng(seed), dir(std::move(directory)), services(platform) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  virtual ~World() = default;

  GameState state;
  Session session;
  Rng rng;
  GameDir dir;
  Services& services;

  // Where the rules' events go: the screens when there are screens, a list
  // otherwise.
  EventSink& events() { return *events_; }
  void SetEvents(EventSink& sink) { events_ = &sink; }
  // The events posted while no screen layer listens.
  const EventList& postedEvents() const { return list_; }

 private:
  EventList list_;
  EventSink* events_ = &list_;
};

}  // namespace liege

namespace liege {

// What rules post most, in the game's own words.
inline void PlaySound(World& world, std::string_view file, SoundChannel channel = SoundChannel::Effect1) {
  world.events().Sound(file, channel);
}
inline void ShowHint(World& world, int table, int entry) { world.events().Hint(table, entry); }
inline void ClearHint(World& world) { world.events().ClearHint(); }
// The message box (`MsgFrm`): text 1:entry with the buttons of `mode` (0 a
// plain notice with OK); returns when the player has answered.
inline void ShowMessageBox(World& world, int mode, int entry) { world.events().Ask(Wrap8(mode), Wrap16(entry)); }

}  // namespace liege
