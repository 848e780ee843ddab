/*
 * Keeps the open screens as a stack with the main screen at index 0, and runs each modal screen's
 * Load, Activate, modal loop and Unload around its time on top.
 */
#include "ui/screens.hpp"

#include <algorithm>

namespace liege::ui {

void Screens::ShowMain(Form& form) {
  form.Reopen();
  stack_.insert(stack_.begin(), &form);
  form.Load();
  form.Activate();
}

void Screens::ShowModal(Form& form) {
  // A screen already open is only brought to mind again, never stacked twice.
  if (std::find(stack_.begin(), stack_.end(), &form) != stack_.end()) return;
  form.Reopen();
  stack_.push_back(&form);
  if (onModal) onModal(form);
  form.Load();
  // Load may close the screen at once; it is then neither activated nor run, but it is still
  // unloaded and removed.
  if (!form.Closed()) form.Activate();
  if (!form.Closed()) {
    if (loop_) loop_->RunUntilClosed(form);
    else form.Close();
  }
  form.Unload();
  stack_.erase(std::find(stack_.begin(), stack_.end(), &form));
  if (Form* below = Top()) below->Activate();
}

Form* Screens::Find(std::string_view name) const {
  for (Form* form : stack_)
    if (form->Name() == name) return form;
  return nullptr;
}

}  // namespace liege::ui
