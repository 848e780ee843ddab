// How a rule tells the player something or asks him: the event sink.
//
// A rule never draws, plays or opens anything. It posts to the sink: a sound,
// the hint line, a question of the message box, a screen to open, a change of
// the map or of the read-outs. A question in the middle of the end of turn is
// synchronous: the sink runs the message box (or the screen) and returns once
// the player has answered, and the rule carries on with the answer in the
// state. The screens implement the sink; without screens the events go to a
// list, which tests read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.hpp"
#include "core/screen_ids.hpp"
#include "core/services.hpp"

namespace liege {

class EventSink {
 public:
  virtual ~EventSink() = default;
  // A wave file of the "\sounds\" folder.
  virtual void Sound(std::string_view file, SoundChannel channel) = 0;
  // The main screen's hint line: text T:N, or empty.
  virtual void Hint(int table, int entry) = 0;
  virtual void ClearHint() = 0;
  // The message box: text 1:entry with the buttons of `mode`; returns when the
  // player has answered.
  virtual void Ask(Byte mode, Integer entry) = 0;
  // Shows a screen and returns when it closes. `argument` tells the screen
  // what it is opened for (the church's question). False when the game has no
  // such screen yet.
  virtual bool Open(ScreenId screen, int argument = 0) = 0;
  // The county on the map has changed (a building, a field, a village).
  virtual void MapChanged() = 0;
  // The season has passed: every read-out and the map show the new figures.
  virtual void CountyChanged() = 0;
  // The small menus beside a field or a village close.
  virtual void CloseSmallMenus() = 0;
  // The end of turn is shown: the county stops taking orders until the turning
  // icon has gone round, the hint line is cleared, and the screen fades when
  // the screen effects are on. Then the end of turn is over.
  virtual void TurnStarts() = 0;
  virtual void TurnEnds() = 0;
  // The battle is set up: the battle program is to be started and awaited.
  virtual void BattleStarts() = 0;
};

// One event as a list keeps it.
struct PostedEvent {
  enum class Kind {
    Sound, Hint, ClearHint, Ask, Open, MapChanged, CountyChanged, CloseSmallMenus, TurnStarts, TurnEnds, BattleStarts
  };
  Kind kind;
  std::string name;  // the sound's file, the screen's name
  int first = 0;     // the hint's table, the question's mode, the screen's argument
  int second = 0;    // the hint's entry, the question's text

  bool operator==(const PostedEvent&) const = default;
};

// The sink of a game without screens: it keeps what was posted, answers
// nothing and opens nothing.
class EventList final : public EventSink {
 public:
  void Sound(std::string_view file, SoundChannel) override;
  void Hint(int table, int entry) override;
  void ClearHint() override;
  void Ask(Byte mode, Integer entry) override;
  bool Open(ScreenId screen, int argument) override;
  void MapChanged() override;
  void CountyChanged() override;
  void CloseSmallMenus() override;
  void TurnStarts() override;
  void TurnEnds() override;
  void BattleStarts() override;

  const std::vector<PostedEvent>& Posted() const { return posted_; }
  void Clear() { posted_.clear(); }

 private:
  std::vector<PostedEvent> posted_;
};

}  // namespace liege
