// The console driver: the game played from text commands.
//
// One command a line; blank lines and lines starting with # are skipped. Every
// command is answered with exactly one line of JSON that echoes it:
//   {"cmd":"state","state":{...},"session":{...}}
//   {"cmd":"save Before the battle","ok":true}
//   {"cmd":"load Nowhere","error":"..."}
// Things that happen on their own are reported as {"event":...} lines. The
// driver is for tests and scripts, and for players without a screen.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "core/game.hpp"
#include "platform/console/state_json.hpp"

namespace liege {

class ConsoleDriver {
 public:
  ConsoleDriver(Game& game, std::ostream& out) : game_(game), out_(out) {}

  // Answers one line. Returns false once the player has quit.
  bool Execute(std::string_view line);
  // Reads and answers lines until `quit` or the end of the input.
  void Run(std::istream& in);
  // Prints an event line.
  void Event(const Json& event);

 private:
  Json Answer(std::string_view command, std::string_view argument);
  Json Save(std::string_view argument);
  Json Load(std::string_view argument);

  Game& game_;
  std::ostream& out_;
  bool quit_ = false;
};

}  // namespace liege
