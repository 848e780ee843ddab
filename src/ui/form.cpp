/*
 * Holds a screen's controls in the order they were added and sends events to handlers keyed by
 * control name and event kind. Dispatch checks the form and then the control, stores a tick, a
 * choice or typed text on the control for Check, Select and Type, and only then runs the handler
 * and afterHandler. DispatchKey sits in front of Dispatch: the screen's key handler comes first,
 * then stepping through KeyList, then the key's bound buttons, each turned into a Select or Click
 * event for Dispatch. keyList_ is the state they share: Dispatch records each list chosen in, and
 * KeyList prefers that list.
 */
#include "ui/form.hpp"

#include "ui/text_codes.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace liege::ui {

void Control::SetPlain(std::string_view ascii) {
  text.clear();
  // Each byte becomes the code of the same value, so a UTF-8 character of several bytes would
  // become several codes; the old caption is replaced, not added to.
  for (char c : ascii) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

std::string Control::Utf8() const { return CodesToUtf8(text); }

const char* RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::None: return "";
    case Refusal::NoSuchControl: return "no such control";
    case Refusal::Hidden: return "the control is hidden";
    case Refusal::Disabled: return "the control is disabled";
    case Refusal::NoHandler: return "the control does not answer that";
    case Refusal::FormDisabled: return "the screen takes no input now";
  }
  // Reached only for a value outside the named ones, such as one cast from an integer.
  return "";
}

// The form owns the control through unique_ptr, so the returned reference stays valid as more
// controls are added; names are not checked for duplicates, and Find returns the first one added.
Control& Form::Add(std::string name, Kind kind, Rect rect) {
  controls_.push_back(std::make_unique<Control>(std::move(name), kind, rect));
  return *controls_.back();
}

Control* Form::Find(std::string_view name) {
  for (auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

const Control* Form::Find(std::string_view name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

Control& Form::operator[](std::string_view name) {
  if (Control* control = Find(name)) return *control;
  // A screen asking for a control it never made is a fault of the program.
  std::fprintf(stderr, "screen %s has no control %.*s\n", name_.c_str(), static_cast<int>(name.size()), name.data());
  std::abort();
}

void Form::On(std::string_view control, EventKind kind, Handler handler) {
  // A second binding for the same control and event replaces the first.
  handlers_[{std::string(control), kind}] = std::move(handler);
}

bool Form::Handles(std::string_view control, EventKind kind) const {
  return handlers_.find(std::pair{std::string(control), kind}) != handlers_.end();
}

Refusal Form::Dispatch(const Event& event) {
  // The checks run in this order, so a disabled form answers FormDisabled even for a name it does
  // not have.
  if (!enabled) return Refusal::FormDisabled;
  Control* control = Find(event.control);
  if (!control) return Refusal::NoSuchControl;
  if (!control->visible) return Refusal::Hidden;
  if (!control->enabled) return Refusal::Disabled;
  // Any nonzero index ticks the box: an index of 5 stores 1.
  if (event.kind == EventKind::Check) control->value = event.index != 0 ? 1 : 0;
  if (event.kind == EventKind::Select) {
    control->value = event.index;
    // Remembering the list lets the arrows and Tab go on moving in it; see KeyList.
    if (control->GetKind() == Kind::ListBox) keyList_ = control->Name();
  }
  if (event.kind == EventKind::Type) {
    // The typed text arrives as UTF-8; the control keeps 16-bit codes.
    control->text = Utf8ToCodes(event.text);
  }
  const auto handler = handlers_.find(std::pair{event.control, event.kind});
  if (handler == handlers_.end()) {
    // Ticking a box or typing into a box changes it even without a handler.
    return event.kind == EventKind::Check || event.kind == EventKind::Type || event.kind == EventKind::Select
               ? Refusal::None
               : Refusal::NoHandler;
  }
  handler->second(event);
  // afterHandler runs only when a handler ran, not for the value-only changes above.
  if (afterHandler) afterHandler();
  return Refusal::None;
}

void Form::KeyPresses(KeyPress key, std::vector<std::string> buttons) {
  for (auto& [bound, names] : keyButtons_) {
    if (bound == key) {
      // Each key keeps a single entry, so binding it again replaces its whole button list.
      names = std::move(buttons);
      return;
    }
  }
  keyButtons_.emplace_back(key, std::move(buttons));
}

void Form::KeyButtons(std::vector<std::string> enter, std::vector<std::string> esc) {
  KeyPresses({Key::Enter}, std::move(enter));
  KeyPresses({Key::Esc}, std::move(esc));
}

std::string Form::ButtonForKey(KeyPress key) const {
  for (const auto& [bound, names] : keyButtons_) {
    if (bound != key) continue;
    for (const std::string& name : names) {
      const Control* button = Find(name);
      // Names are tried in the order given: the second is pressed only while the first is missing,
      // hidden or disabled.
      if (button && button->visible && button->enabled) return name;
    }
  }
  return {};
}

Control* Form::KeyList() {
  const auto usable = [](const Control* c) {
    return c && c->GetKind() == Kind::ListBox && c->visible && c->enabled && !c->items.empty();
  };
  // A remembered list that has since been hidden, disabled or emptied is passed over for the first
  // usable one in order of addition.
  if (Control* chosen = Find(keyList_); usable(chosen)) return chosen;
  for (auto& control : controls_)
    if (usable(control.get())) return control.get();
  return nullptr;
}

namespace {

// The step a key takes in a list: -1 the entry before, +1 the one after, 0 none.
int ListStep(KeyPress press) {
  // Ctrl with an arrow or Tab never moves in a list, which leaves such keys to the key buttons.
  if (press.ctrl) return 0;
  switch (press.key) {
    // Shift+Up and Shift+Down do nothing here, while Shift+Tab steps back.
    case Key::Up: return press.shift ? 0 : -1;
    case Key::Down: return press.shift ? 0 : 1;
    case Key::Tab: return press.shift ? -1 : 1;
    default: return 0;
  }
}

}  // namespace

Refusal Form::DispatchKey(KeyPress key, bool down) {
  if (!enabled) return Refusal::FormDisabled;
  // A key the screen's handler took, whether down or up, goes no further.
  if (keyHandler_ && keyHandler_(key, down)) return Refusal::None;
  const int step = ListStep(key);
  if (Control* list = step != 0 ? KeyList() : nullptr) {
    // While there is a list to move in, the key's release is swallowed, so it cannot also press a
    // button.
    if (!down) return Refusal::None;
    // From no entry the first key chooses the first; the ends stay put.
    const int last = static_cast<int>(list->items.size()) - 1;
    const int now = list->value;
    // With three entries: value 1 and Down gives 2; value 2 and Down clamps to 2, and nothing is
    // dispatched; value -1 gives 0 whatever the step.
    const int next = now < 0 || now > last ? 0 : std::clamp(now + step, 0, last);
    if (next == now) return Refusal::None;
    // Going through Dispatch sets the value, remembers the list and runs its Select handler, as a
    // click would.
    return Dispatch({EventKind::Select, list->Name(), next, {}});
  }
  const std::string button = ButtonForKey(key);
  if (button.empty()) return Refusal::NoHandler;
  // Buttons act when the key comes up, so that its release never reaches the
  // screen below once this one has closed.
  if (down) return Refusal::None;
  // The click carries no place, since x and y keep their default of -1.
  return Dispatch({EventKind::Click, button, 0, {}});
}

}  // namespace liege::ui
