#include "platform/console/console_driver.hpp"

#include <istream>
#include <ostream>

#include "core/save_games.hpp"

namespace liege {
namespace {

// Texts the save and load screens show for their refusals.
constexpr int kSavedText = 126;          // 1:126 the game has been saved
constexpr int kLoadedText = 130;         // 1:130 the game has been loaded
constexpr int kProtectedSaveText = 132;  // 1:132 that save belongs to the game
constexpr int kBadSaveNameText = 133;    // 1:133 how a save may be named

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

bool ConsoleDriver::Execute(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return !quit_;
  const std::size_t space = line.find_first_of(" \t");
  const std::string_view command = line.substr(0, space);
  const std::string_view argument = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
  Json answer{{"cmd", std::string(line)}};
  answer.update(Answer(command, argument));
  out_ << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out_.flush();
  return !quit_;
}

void ConsoleDriver::Run(std::istream& in) {
  std::string line;
  while (!quit_ && std::getline(in, line)) Execute(line);
}

void ConsoleDriver::Event(const Json& event) {
  out_ << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out_.flush();
}

Json ConsoleDriver::Answer(std::string_view command, std::string_view argument) {
  if (command == "state") {
    if (!argument.empty()) return {{"error", "state takes no argument"}};
    return {{"state", StateJson(game_.state)}, {"session", SessionJson(game_.session)}};
  }
  if (command == "save") return Save(argument);
  if (command == "load") return Load(argument);
  if (command == "quit") {
    quit_ = true;
    return {{"ok", true}};
  }
  return {{"error", "unknown command \"" + std::string(command) + "\""}};
}

// As the save screen's OK with the name typed in its name box.
Json ConsoleDriver::Save(std::string_view argument) {
  const SaveScreenResult result = SaveScreenOk(game_, argument);
  const TextTables& texts = game_.session.Texts;
  switch (result.answer) {
    case SaveScreenAnswer::Saved: return {{"ok", true}, {"text", texts.Utf8(1, kSavedText)}};
    case SaveScreenAnswer::Protected: return {{"error", texts.Utf8(1, kProtectedSaveText)}};
    case SaveScreenAnswer::Nothing: return {{"error", "save needs a name"}};
    case SaveScreenAnswer::BadName: return {{"error", texts.Utf8(1, kBadSaveNameText)}};
    case SaveScreenAnswer::Failed: return {{"error", result.message}};
  }
  return {{"error", "save failed"}};
}

// As the load screen's OK with the name in its name box.
Json ConsoleDriver::Load(std::string_view argument) {
  const std::string name = TrimSaveName(argument);
  if (name.empty()) return {{"error", "load needs a name"}};
  const LoadOutcome outcome = ReadSave(game_, name);
  switch (outcome.kind) {
    case LoadOutcome::Kind::Loaded: return {{"ok", true}, {"text", game_.session.Texts.Utf8(1, kLoadedText)}};
    case LoadOutcome::Kind::BadName: return {{"error", game_.session.Texts.Utf8(1, kBadSaveNameText)}};
    default: return {{"error", outcome.message}};
  }
}

}  // namespace liege
