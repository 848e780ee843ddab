// The game's other programs as processes: started by their file, with their
// arguments and without a shell, and asked later whether they still run.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/services.hpp"

namespace liege {

// Whether a display is there to open windows on (X11 or Wayland). Without one
// the programs of the game play without a window, and the level says how.
bool DisplayPresent();

class Programs {
 public:
  Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  // Programs still running when the game ends are left to run on; the ones
  // that have ended are let go.
  ~Programs();

  // Starts `file` with `arguments`; 0 when it is missing or cannot be started
  // (the reason goes to the standard error).
  ProgramId Start(const std::string& file, const std::vector<std::string>& arguments);
  // Whether the program still runs, after waiting up to `wait` for it to end.
  bool Running(ProgramId id, std::chrono::milliseconds wait);

 private:
  std::vector<ProgramId> running_;
};

}  // namespace liege
