// The console driver: the game played from text commands.
//
// One command a line; blank lines and lines starting with # are skipped. Every
// command is answered with exactly one line of JSON that echoes it:
//   {"cmd":"state","state":{...},"session":{...}}
//   {"cmd":"click Camp1Frm.TaxBtn","ok":true}
//   {"cmd":"load Nowhere","error":"..."}
// Things that happen on their own are reported as event lines:
//   {"event":"modal","form":"MenuFrm"}  a screen opened over the others
//   {"event":"sound","file":"tax01.wav"} a sound played
//   {"event":"start","program":"..."}   another program of the game started
// `get NAME` answers one field of `state` (Gold, Rival1.Gold, ArmyState,
// session.ScrollSpeed); `set NAME VALUE` changes a saved field, for tests and
// scripted set-ups (ArmyState[1] is army 2). `save NAME` and `load NAME` are
// the save and load screens' OK; like the game's own keys they work from the
// main screen only and are refused while another screen is open.
// While a modal screen is open the driver goes on reading commands for it; the
// rule that opened it carries on once it closes. The driver serves tests,
// scripts, and players without a screen.
// It holds its own against what it is fed: a line longer than 64 KiB is never
// read whole but answered with an error and skipped, and a command given more
// arguments than it takes is refused the same way by every command:
//   {"cmd":"quit now","error":"quit takes no argument; remove \"now\""}
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "screens/game.hpp"
#include "platform/console/state_json.hpp"
#include "ui/screens.hpp"

namespace liege {

// The longest line the console reads, in bytes, without its line end.
inline constexpr std::size_t kMaxConsoleLine = 64 * 1024;

class ConsoleDriver final : public ui::ModalLoop {
 public:
  ConsoleDriver(Game& game, std::ostream& out, std::istream& in);
  ~ConsoleDriver() override;

  // Answers one line. Returns false once the player has quit or the game ended.
  bool Execute(std::string_view line);
  // Reads and answers lines until `quit`, the end of the game or of the input.
  void Run();
  // Prints an event line.
  void Event(const Json& event);

  // Keeps reading commands until the modal screen closes.
  void RunUntilClosed(ui::Form& form) override;

  // Called once when the input ends, at whatever depth of modal screens.
  std::function<void()> onInputEnd;

 private:
  // The next line of the input, answering and skipping those that are too
  // long; false at the end of the input.
  bool NextLine(std::string& line);
  Json Answer(std::string_view command, std::string_view argument);
  // Why `command` (save, load) cannot be done now, if it cannot.
  std::optional<std::string> ScreenInTheWay(std::string_view command) const;
  Json Save(std::string_view argument);
  Json Load(std::string_view argument);
  Json FormJson(std::string_view argument);
  Json Get(std::string_view argument);
  Json Set(std::string_view argument);
  Json ControlEvent(std::string_view command, std::string_view argument);
  Json Key(std::string_view argument);
  Json Tick(std::string_view argument);
  Json Wait();
  Json Ask(std::string_view argument);
  bool Stopped() const;
  void InputEnded();

  Game& game_;
  std::ostream& out_;
  std::istream& in_;
  bool quit_ = false;
  bool inputEnded_ = false;
};

}  // namespace liege
