#include "ui/form.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace liege::ui {

void Control::SetPlain(std::string_view ascii) {
  text.clear();
  for (char c : ascii) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

std::string Control::Utf8() const {
  std::string out;
  for (char16_t code : text) {
    const auto cp = static_cast<std::uint32_t>(code);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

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
    control->text.clear();
    // The typed text arrives as UTF-8; the control keeps 16-bit codes.
    const std::string& s = event.text;
    for (std::size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      std::uint32_t cp = c;
      std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
      if (extra > 0) cp = c & (0x3F >> extra);
      for (std::size_t k = 1; k <= extra && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      i += extra + 1;
      control->text.push_back(cp > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(cp));
    }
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
