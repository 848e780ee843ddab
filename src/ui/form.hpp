// The screen model: a form with named controls, events and handlers.
//
// Every screen of the game is a Form. Its controls carry the game's names
// (`GoldLbl`, `EndTurnBtn`) and hold what is shown: the caption as 16-bit text
// codes, whether the control is visible and enabled, a value (a tick, a chosen
// list entry), and its place in the screen's fixed layout. Handlers are bound to
// a control and an event; the window front end and the console driver both
// dispatch the same events to them, so a test can click any screen without a
// window. No drawing happens here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/keys.hpp"
#include "ui/text_sink.hpp"

namespace liege::ui {

enum class Kind { Label, Button, Image, CheckBox, TextBox, ListBox, Frame };

// Map controls stand on the county map and move with it when it scrolls.
enum class Layer { Screen, Map };

// How a read-out is coloured: plain, a warning (red) or done (green).
enum class Tone { Normal, Warning, Done };

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool operator==(const Rect&) const = default;
};

class Control final : public TextSink {
 public:
  Control(std::string name, Kind kind, Rect place) : rect(place), name_(std::move(name)), kind_(kind) {}

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }

  Rect rect;
  Layer layer = Layer::Screen;
  std::u16string text;                 // the caption, or a text box's content
  std::vector<std::u16string> items;   // the entries of a list
  bool visible = true;
  bool enabled = true;
  int value = 0;                       // a check box's tick (0/1), a list's chosen entry (-1 none)
  Tone tone = Tone::Normal;
  bool highlighted = false;            // a button under the mouse
  bool centred = false;                // a label's writing stands in the middle of its box
  std::string art;                     // what the view draws for an image, e.g. "field.crops.autumn"

  void ClearText() override { text.clear(); }
  void AddCode(char16_t code) override { text.push_back(code); }
  void SetText(std::u16string_view codes) { text.assign(codes); }
  // A number or a short fixed string (units such as " %"), shown as it is.
  void SetPlain(std::string_view ascii);
  void SetNumber(long long number) { SetPlain(std::to_string(number)); }
  std::string Utf8() const;

 private:
  std::string name_;
  Kind kind_;
};

enum class EventKind { Click, RightDown, MouseOver, Press, Release, Select, Check, Type };

struct Event {
  EventKind kind = EventKind::Click;
  std::string control;
  int index = 0;     // the entry chosen in a list, the tick of a check box
  std::string text;  // the text typed into a text box (UTF-8)
  // Where a click fell, from the control's top-left corner in the form's units;
  // -1 when the one clicking gave no place (a key, a console click without one).
  int x = -1, y = -1;
};

// Why an event found nothing to do.
enum class Refusal { None, NoSuchControl, Hidden, Disabled, NoHandler, FormDisabled };
const char* RefusalText(Refusal refusal);

class Form {
 public:
  using Control = ::liege::ui::Control;

  Form(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  Control& Add(std::string name, Kind kind, Rect rect);
  Control* Find(std::string_view name);
  const Control* Find(std::string_view name) const;
  // The named control, which the form's own code knows to exist.
  Control& operator[](std::string_view name);
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Load runs once each time the form is shown, Activate every time it comes
  // to the top again (after a modal screen over it closes), Unload when it closes.
  virtual void Load() {}
  virtual void Activate() {}
  virtual void Unload() {}
  // Told, before it is shown, what the screen is opened for (a question it
  // asks); most screens are opened for one thing only.
  virtual void OpenedFor(int /*argument*/) {}

  using Handler = std::function<void(const Event&)>;
  void On(std::string_view control, EventKind kind, Handler handler);
  bool Handles(std::string_view control, EventKind kind) const;
  // Key handlers get the key and whether it went down (true) or up (false),
  // and say whether they took it; a key left alone goes to the screen's key
  // buttons and lists below.
  using KeyHandler = std::function<bool(KeyPress, bool down)>;
  void OnKey(KeyHandler handler) { keyHandler_ = std::move(handler); }

  // Told after each of the form's handlers has run, whatever it did: the game
  // keeps the county's read-outs, which stay in sight under a screen, up to date.
  std::function<void()> afterHandler;

  // The buttons a key presses when it comes up: the first of them that is shown
  // and enabled. Every screen gives Enter its default button (OK, Build, Yes)
  // and Esc its No, cancel or close button.
  void KeyPresses(KeyPress key, std::vector<std::string> buttons);
  void KeyButtons(std::vector<std::string> enter, std::vector<std::string> esc);
  // The button the key would press now; empty for none.
  std::string ButtonForKey(KeyPress key) const;
  // The list the arrows and Tab move in: the one last chosen in, else the first
  // shown, enabled list with entries; none for a screen without one.
  Control* KeyList();

  // Runs the handler of a visible, enabled control. A check box takes its new
  // tick and a text box its text before the handler runs.
  Refusal Dispatch(const Event& event);
  // A key goes to the screen's own key handler first. Otherwise Up and Down
  // (Shift+Tab and Tab too) choose the entry before or after in the key list
  // when the key goes down, and a key with buttons presses one when it comes up.
  Refusal DispatchKey(KeyPress key, bool down);

  // A form that is not enabled takes no input (the main screen during the end of turn).
  bool enabled = true;
  // The top-left corner of the county map on the screen, for map-layer controls.
  int mapX = 0, mapY = 0;
  int mapWidth = 0, mapHeight = 0;
  // The background the view draws for this form.
  std::string art;

  void Close() { closed_ = true; }
  bool Closed() const { return closed_; }
  void Reopen() { closed_ = false; }

 private:
  std::string name_;
  int width_, height_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::pair<std::string, EventKind>, Handler, std::less<>> handlers_;
  KeyHandler keyHandler_;
  std::vector<std::pair<KeyPress, std::vector<std::string>>> keyButtons_;
  std::string keyList_;
  bool closed_ = false;
};

}  // namespace liege::ui
