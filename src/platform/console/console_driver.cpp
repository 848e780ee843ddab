#include "platform/console/console_driver.hpp"

#include <charconv>
#include <istream>
#include <ostream>

#include "core/save_games.hpp"
#include "core/save_layout.hpp"

namespace liege {
namespace {

// Texts the save and load screens show for their answers.
constexpr int kSavedText = 126;          // 1:126 the game has been saved
constexpr int kLoadedText = 130;         // 1:130 the game has been loaded
constexpr int kProtectedSaveText = 132;  // 1:132 that save belongs to the game
constexpr int kBadSaveNameText = 133;    // 1:133 how a save may be named

// `wait` stops after this many timer ticks, so a timer that never stops cannot
// hang a script.
constexpr int kWaitLimit = 100000;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Splits "word rest" at the first blank.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
  s = Trim(s);
  const std::size_t space = s.find_first_of(" \t");
  if (space == std::string_view::npos) return {s, {}};
  return {s.substr(0, space), Trim(s.substr(space))};
}

// How many words each command takes at most, and how to say so. Commands not
// listed take the rest of the line as it is: a save's name, a typed text.
struct ArgumentRule {
  std::string_view command;
  std::size_t words;
  const char* takes;
};
constexpr ArgumentRule kArgumentRules[] = {
    {"state", 0, "no argument"},
    {"forms", 0, "no argument"},
    {"wait", 0, "no argument"},
    {"quit", 0, "no argument"},
    {"form", 1, "at most FORM or FORM.CONTROL"},
    {"get", 1, "only a field"},
    {"set", 2, "only a field and a number"},
    {"key", 1, "only a key"},
    {"tick", 2, "only a timer and a count"},
    {"click", 3, "only FORM.CONTROL and a place X Y in it"},
    {"rclick", 1, "only FORM.CONTROL"},
    {"hover", 1, "only FORM.CONTROL"},
    {"press", 1, "only FORM.CONTROL"},
    {"release", 1, "only FORM.CONTROL"},
    {"select", 2, "only FORM.CONTROL and an entry number"},
    {"check", 2, "only FORM.CONTROL and 0 or 1"},
    {"ask", 2, "only a mode and a text number"},
};

// What follows the first `words` words of the argument; empty when nothing does.
std::string_view BeyondWords(std::string_view argument, std::size_t words) {
  std::string_view rest = Trim(argument);
  for (std::size_t k = 0; k < words && !rest.empty(); ++k) rest = SplitWord(rest).second;
  return rest;
}

// The one refusal of a command given more than it takes, or nothing.
std::optional<Json> ExtraArguments(std::string_view command, std::string_view argument) {
  for (const ArgumentRule& rule : kArgumentRules) {
    if (rule.command != command) continue;
    const std::string_view extra = BeyondWords(argument, rule.words);
    if (extra.empty()) return std::nullopt;
    return Json{{"error", std::string(command) + " takes " + rule.takes + "; remove \"" + std::string(extra) + "\""}};
  }
  return std::nullopt;
}

// The answer to a line too long to read: the command is named by its start.
Json LineTooLong(std::string_view start) {
  return Json{{"cmd", std::string(start) + "..."},
              {"error", "the line is longer than " + std::to_string(kMaxConsoleLine) + " bytes and was skipped"}};
}

// How much of a line too long is kept to name it in the answer.
constexpr std::size_t kLongLineEcho = 40;

enum class LineRead { Line, TooLong, End };

// Reads a line of at most `kMaxConsoleLine` bytes. A longer one is not kept:
// its start stays in `line`, the rest is read and dropped up to its line end.
LineRead ReadBoundedLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  if (!in.good() || !buffer) return LineRead::End;
  bool tooLong = false;
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      if (!any) return LineRead::End;
      return tooLong ? LineRead::TooLong : LineRead::Line;
    }
    any = true;
    if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
    if (tooLong) continue;
    if (line.size() == kMaxConsoleLine) {
      tooLong = true;
      line.resize(kLongLineEcho);
      line.shrink_to_fit();
      continue;
    }
    line.push_back(static_cast<char>(c));
  }
}

std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

Json ControlJson(const ui::Control& c) {
  Json j{{"name", c.Name()}, {"text", c.Utf8()}, {"visible", c.visible}, {"enabled", c.enabled}, {"value", c.value}};
  if (c.tone == ui::Tone::Warning) j["tone"] = "warning";
  if (c.tone == ui::Tone::Done) j["tone"] = "done";
  if (!c.items.empty()) {
    Json items = Json::array();
    for (const auto& item : c.items) {
      ui::Control scratch("", ui::Kind::Label, {});
      scratch.SetText(item);
      items.push_back(scratch.Utf8());
    }
    j["items"] = items;
  }
  return j;
}

// Sets the saved field named like "Gold", "Rival1.Gold" or "ArmyState[1]".
class FieldSetter : public FieldPath {
 public:
  FieldSetter(std::string_view target, double value) : target_(target), value_(value) {}
  bool found = false;

  template <class T>
  void Field(const char* name, T& field, int i = -1, int j = -1) {
    std::string path = prefix_ + name;
    if (i >= 0) path.append("[").append(std::to_string(i)).append("]");
    if (j >= 0) path.append("[").append(std::to_string(j)).append("]");
    if (path != target_) return;
    found = true;
    Assign(field);
  }
  void Low16(const char* name, Long& field) {
    if (prefix_ + name == target_) {
      found = true;
      field = CLng(value_);
    }
  }
  void Reserved() {}
 private:
  void Assign(bool& field) { field = value_ != 0; }
  void Assign(Byte& field) { field = Wrap8(CLng(value_)); }
  void Assign(Integer& field) { field = Wrap16(CLng(value_)); }
  void Assign(Long& field) { field = CLng(value_); }
  void Assign(Single& field) { field = static_cast<Single>(value_); }

  std::string target_;
  double value_;
};

}  // namespace

ConsoleDriver::ConsoleDriver(Game& game, std::ostream& out, std::istream& in) : game_(game), out_(out), in_(in) {
  game_.screens.SetLoop(this);
  game_.screens.onModal = [this](ui::Form& form) { Event({{"event", "modal"}, {"form", form.Name()}}); };
}

ConsoleDriver::~ConsoleDriver() {
  game_.screens.SetLoop(nullptr);
  game_.screens.onModal = nullptr;
}

bool ConsoleDriver::Stopped() const { return quit_ || inputEnded_ || game_.session.EndProgram; }

bool ConsoleDriver::Execute(std::string_view line) {
  if (line.size() > kMaxConsoleLine) {
    Event(LineTooLong(line.substr(0, kLongLineEcho)));
    return !Stopped();
  }
  line = Trim(line);
  if (line.empty() || line.front() == '#') return !Stopped();
  const auto [command, argument] = SplitWord(line);
  Json answer{{"cmd", std::string(line)}};
  answer.update(Answer(command, argument));
  out_ << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out_.flush();
  return !Stopped();
}

void ConsoleDriver::InputEnded() {
  if (inputEnded_) return;
  inputEnded_ = true;
  if (onInputEnd) onInputEnd();
}

bool ConsoleDriver::NextLine(std::string& line) {
  for (;;) {
    switch (ReadBoundedLine(in_, line)) {
      case LineRead::Line: return true;
      case LineRead::End: return false;
      case LineRead::TooLong: Event(LineTooLong(line)); break;
    }
  }
}

void ConsoleDriver::Run() {
  std::string line;
  while (!Stopped()) {
    if (!NextLine(line)) {
      InputEnded();
      break;
    }
    Execute(line);
  }
}

void ConsoleDriver::RunUntilClosed(ui::Form& form) {
  std::string line;
  while (!form.Closed()) {
    if (Stopped()) {
      // The game is over or the input has ended: the open screens close unanswered.
      form.Close();
      break;
    }
    if (!NextLine(line)) {
      InputEnded();
      continue;
    }
    Execute(line);
  }
}

void ConsoleDriver::Event(const Json& event) {
  out_ << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out_.flush();
}

Json ConsoleDriver::Answer(std::string_view command, std::string_view argument) {
  if (std::optional<Json> refusal = ExtraArguments(command, argument)) return std::move(*refusal);
  if (command == "state") return {{"state", StateJson(game_.state)}, {"session", SessionJson(game_.session)}};
  if (command == "save") return Save(argument);
  if (command == "load") return Load(argument);
  if (command == "form") return FormJson(argument);
  if (command == "get") return Get(argument);
  if (command == "set") return Set(argument);
  if (command == "forms") {
    Json stack = Json::array();
    for (const ui::Form* form : game_.screens.Stack()) stack.push_back(form->Name());
    return {{"forms", stack}};
  }
  if (command == "click" || command == "rclick" || command == "hover" || command == "press" ||
      command == "release" || command == "select" || command == "check" || command == "type")
    return ControlEvent(command, argument);
  if (command == "key") return Key(argument);
  if (command == "tick") return Tick(argument);
  if (command == "wait") return Wait();
  if (command == "ask") return Ask(argument);
  if (command == "quit") {
    quit_ = true;
    return {{"ok", true}};
  }
  return {{"error", "unknown command \"" + std::string(command) + "\""}};
}

// The game's own save and load are reached from the main screen only; with a
// question or any other screen open over it, the rule that opened the screen
// is still under way and would carry on over the loaded game.
std::optional<std::string> ConsoleDriver::ScreenInTheWay(std::string_view command) const {
  for (const ui::Form* form : game_.screens.Stack())
    if (form->Name() != ScreenName(ScreenId::Main))
      return std::string(command) + " is refused while " + game_.screens.Top()->Name() +
             " is open: close it and return to the main screen first";
  return std::nullopt;
}

// As the save screen's OK with the name typed in its name box.
Json ConsoleDriver::Save(std::string_view argument) {
  if (const auto refusal = ScreenInTheWay("save")) return {{"error", *refusal}};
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
  if (const auto refusal = ScreenInTheWay("load")) return {{"error", *refusal}};
  const LoadOutcome outcome = ReadSave(game_, name);
  switch (outcome.kind) {
    case LoadOutcome::Kind::Loaded:
      // The main screen comes back over the loaded county as after the load
      // screen: its read-outs, the stores raised to zero, the map.
      game_.CountyChanged();
      return {{"ok", true}, {"text", game_.session.Texts.Utf8(1, kLoadedText)}};
    case LoadOutcome::Kind::BadName: return {{"error", game_.session.Texts.Utf8(1, kBadSaveNameText)}};
    default: return {{"error", outcome.message}};
  }
}

Json ConsoleDriver::Get(std::string_view argument) {
  Json root{{"state", StateJson(game_.state)}, {"session", SessionJson(game_.session)}};
  std::string path(argument);
  if (!path.starts_with("session.")) path = "state." + path;
  const Json* node = &root;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('.', start), path.size());
    const std::string key = path.substr(start, end - start);
    start = end + 1;
    if (!node->is_object() || !node->contains(key)) return {{"error", "no field " + std::string(argument)}};
    node = &(*node)[key];
  }
  return {{std::string(argument), *node}};
}

Json ConsoleDriver::Set(std::string_view argument) {
  const auto [name, text] = SplitWord(argument);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
    return {{"error", "set needs a field and a number"}};
  FieldSetter setter(name, value);
  VisitSaveRecord(setter, game_.state);
  if (!setter.found) return {{"error", "no saved field " + std::string(name)}};
  return {{"ok", true}};
}

Json ConsoleDriver::FormJson(std::string_view argument) {
  if (const std::size_t dot = argument.find('.'); dot != std::string_view::npos) {
    const ui::Form* owner = game_.screens.Find(argument.substr(0, dot));
    if (!owner) return {{"error", "no open screen " + std::string(argument.substr(0, dot))}};
    const ui::Control* control = owner->Find(argument.substr(dot + 1));
    if (!control) return {{"error", "no control " + std::string(argument)}};
    return {{"control", ControlJson(*control)}};
  }
  const ui::Form* form = argument.empty() ? game_.screens.Top() : game_.screens.Find(argument);
  if (!form) return {{"error", argument.empty() ? "no screen is open" : "no open screen " + std::string(argument)}};
  Json controls = Json::array();
  for (const auto& control : form->Controls()) controls.push_back(ControlJson(*control));
  Json answer{{"form", form->Name()}, {"enabled", form->enabled}};
  if (form->mapWidth > 0) answer.update({{"mapX", form->mapX}, {"mapY", form->mapY}});
  answer["controls"] = controls;
  return answer;
}

// click FORM.CONTROL [X Y]; rclick, hover, press, release FORM.CONTROL; select FORM.CONTROL N;
// check FORM.CONTROL 0|1; type FORM.CONTROL TEXT.
Json ConsoleDriver::ControlEvent(std::string_view command, std::string_view argument) {
  const auto [target, rest] = SplitWord(argument);
  const std::size_t dot = target.find('.');
  if (dot == std::string_view::npos) return {{"error", "name the control as FORM.CONTROL"}};
  const std::string_view formName = target.substr(0, dot);
  ui::Event event;
  event.control = std::string(target.substr(dot + 1));
  if (command == "click") {
    event.kind = ui::EventKind::Click;
    // The place within the control, for the ones where it matters (the county in miniature).
    if (!rest.empty()) {
      const auto [xText, yText] = SplitWord(rest);
      const std::optional<int> x = ParseInt(xText), y = ParseInt(yText);
      if (!x || !y || *x < 0 || *y < 0) return {{"error", "click takes a place as two whole numbers X Y from 0"}};
      event.x = *x;
      event.y = *y;
    }
  } else if (command == "rclick") event.kind = ui::EventKind::RightDown;
  else if (command == "hover") event.kind = ui::EventKind::MouseOver;
  else if (command == "press") event.kind = ui::EventKind::Press;
  else if (command == "release") event.kind = ui::EventKind::Release;
  else if (command == "type") {
    event.kind = ui::EventKind::Type;
    event.text = std::string(rest);
  } else {
    const std::optional<int> n = ParseInt(rest);
    if (!n || (command == "check" && *n != 0 && *n != 1))
      return {{"error", command == "check" ? "check needs 0 or 1" : "select needs an entry number"}};
    event.kind = command == "check" ? ui::EventKind::Check : ui::EventKind::Select;
    event.index = *n;
  }

  ui::Form* form = game_.screens.Find(formName);
  if (!form) return {{"error", "no open screen " + std::string(formName)}};
  if (form != game_.screens.Top())
    return {{"error", std::string(formName) + " is behind " + game_.screens.Top()->Name()}};
  const ui::Refusal refusal = form->Dispatch(event);
  if (refusal != ui::Refusal::None) return {{"error", std::string(target) + ": " + ui::RefusalText(refusal)}};
  return {{"ok", true}};
}

Json ConsoleDriver::Key(std::string_view argument) {
  const std::optional<ui::KeyPress> key = ui::ParseKey(argument);
  if (!key) return {{"error", "unknown key \"" + std::string(argument) + "\""}};
  ui::Form* form = game_.screens.Top();
  if (!form) return {{"error", "no screen is open"}};
  // A key is pressed and let go; the game listens to both.
  ui::Refusal refusal = form->DispatchKey(*key, true);
  if ((refusal == ui::Refusal::None || refusal == ui::Refusal::NoHandler) && !form->Closed() &&
      form == game_.screens.Top())
    refusal = form->DispatchKey(*key, false);
  if (refusal != ui::Refusal::None && refusal != ui::Refusal::NoHandler)
    return {{"error", ui::RefusalText(refusal)}};
  return {{"ok", true}};
}

Json ConsoleDriver::Tick(std::string_view argument) {
  const auto [name, count] = SplitWord(argument);
  const std::optional<int> n = count.empty() ? std::optional<int>(1) : ParseInt(count);
  if (!n || *n < 1) return {{"error", "tick needs a timer and a positive count"}};
  if (!game_.timers.Find(name)) return {{"error", "no timer " + std::string(name)}};
  int fired = 0;
  while (fired < *n && game_.timers.Fire(name)) ++fired;
  if (fired == 0) return {{"error", std::string(name) + " is not running"}};
  return {{"ok", true}, {"ticks", fired}};
}

// ask MODE N: the message box of MODE with text 1:N, as the rules ask it. Its
// buttons act by the mode; the command is answered once the box has closed.
Json ConsoleDriver::Ask(std::string_view argument) {
  const auto [modeText, entryText] = SplitWord(argument);
  const std::optional<int> mode = ParseInt(modeText);
  const std::optional<int> entry = ParseInt(entryText);
  if (!mode || !entry || *mode < 0 || *mode > 255 || *entry < 0) return {{"error", "ask needs a mode 0..255 and a text number"}};
  if (game_.screens.Find(ScreenName(ScreenId::MessageBox))) return {{"error", "the message box is open already"}};
  ShowMessageBox(game_, *mode, *entry);
  return {{"ok", true}};
}

Json ConsoleDriver::Wait() {
  const int ticks = game_.timers.RunUntilIdle(kWaitLimit);
  Json answer{{"ok", true}, {"ticks", ticks}};
  if (game_.timers.AnyEnabled()) answer["running"] = true;
  return answer;
}

}  // namespace liege
