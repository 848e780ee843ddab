// The stack of open screens and modal display.
//
// The main screen stays at the bottom for the whole game; every other screen is
// shown modally over it. ShowModal returns when the screen closes, exactly as a
// rule that asks the player something expects: the window front end runs a
// nested frame loop, the console driver keeps reading commands, a unit test
// answers with a scripted responder.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/form.hpp"

namespace liege::ui {

// Runs a modal screen until it closes.
class ModalLoop {
 public:
  virtual ~ModalLoop() = default;
  virtual void RunUntilClosed(Form& form) = 0;
};

class Screens {
 public:
  void SetLoop(ModalLoop* loop) { loop_ = loop; }

  // The main screen: loaded, activated and kept at the bottom.
  void ShowMain(Form& form);
  // Shows `form` over the others and returns when it has closed. The screen
  // below is activated again afterwards. Without a loop the screen closes at once.
  void ShowModal(Form& form);

  const std::vector<Form*>& Stack() const { return stack_; }
  Form* Top() const { return stack_.empty() ? nullptr : stack_.back(); }
  Form* Find(std::string_view name) const;

  // Told of every screen that opens modally (the console reports it).
  std::function<void(Form&)> onModal;

 private:
  ModalLoop* loop_ = nullptr;
  std::vector<Form*> stack_;
};

}  // namespace liege::ui
