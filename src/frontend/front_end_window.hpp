// What a front-end program asks of the window module: show its screen, or
// take a screenshot of it. The module lies beside the program (the game's own
// window module); the program looks the entry up by name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/front_end_files.hpp"
#include "frontend/front_end_screens.hpp"

namespace liege::frontend {

struct WindowRequest {
  Role role = Role::Menu;
  std::filesystem::path gameDir;
  std::vector<std::filesystem::path> installed;  // an installed game's read-only folders
  std::string then;            // the splash's next program
  std::string screenshotFile;  // non-empty: a hidden window, the script, then the last frame as a PNG
  std::string scriptFile;      // the choices of the headless mode, one a line, played before the screenshot
  Next outcome;                // what the player chose, once the window is closed
};

// The window returns 0 once the screen has decided or the window was closed,
// kWindowUnavailable when no window can be opened (the program then runs
// without one), anything else on a failure it has told of on the standard error.
inline constexpr int kWindowUnavailable = 75;

using FrontEndWindowEntry = int (*)(WindowRequest* request);
inline constexpr const char* kFrontEndWindowModule = "liege-window.so";
inline constexpr const char* kFrontEndWindowEntry = "LiegeRunFrontEndWindow";

}  // namespace liege::frontend
