#include "ui/form.hpp"

#include "ui/text_codes.hpp"

#include <cstdio>
#include <cstdlib>

namespace liege::ui {

void Control::SetPlain(std::string_view ascii) {
  text.clear();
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
  return "";
}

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
  handlers_[{std::string(control), kind}] = std::move(handler);
}

bool Form::Handles(std::string_view control, EventKind kind) const {
  return handlers_.find(std::pair{std::string(control), kind}) != handlers_.end();
}

Refusal Form::Dispatch(const Event& event) {
  if (!enabled) return Refusal::FormDisabled;
  Control* control = Find(event.control);
  if (!control) return Refusal::NoSuchControl;
  if (!control->visible) return Refusal::Hidden;
  if (!control->enabled) return Refusal::Disabled;
  if (event.kind == EventKind::Check) control->value = event.index != 0 ? 1 : 0;
  if (event.kind == EventKind::Select) control->value = event.index;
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
  return Refusal::None;
}

Refusal Form::DispatchKey(KeyPress key, bool down) {
  if (!enabled) return Refusal::FormDisabled;
  if (!keyHandler_) return Refusal::NoHandler;
  keyHandler_(key, down);
  return Refusal::None;
}

}  // namespace liege::ui
