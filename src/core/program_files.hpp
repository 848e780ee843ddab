// The programs of the game, by their file names in the game directory: each is
// started by that name, and the front end knows its part by it.
#pragma once

#include <string_view>

namespace liege {

inline constexpr const char* kLevelProgram = "liege";
inline constexpr const char* kBattleProgram = "battledata.qz";
inline constexpr const char* kSplashProgram = "splash.qz";
inline constexpr const char* kMenuProgram = "menudata.qz";
inline constexpr const char* kIntroProgram = "introdata.qz";
inline constexpr const char* kClosingProgram = "outrodata.qz";

}  // namespace liege
