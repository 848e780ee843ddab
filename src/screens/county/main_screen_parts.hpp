// What the parts of the main screen share: the map's edges and the read-outs
// of the top bar. The screen itself is one class, `Camp1Frm`, written in five
// files: the shell (main_screen.cpp), the map view, the rivals' war, the bars
// and the keys.
#pragma once

#include <array>
#include <string_view>

#include "screens/county/main_screen.hpp"

namespace liege::county {

// The map scrolls between these edges: below the top bar, above the bottom bar.
inline constexpr int kMapTopEdge = kTopBarHeight;
inline constexpr int kMapBottomEdge = kBottomBarTop;
inline constexpr int kMarginWidth = 10;
inline constexpr int kMapTimerMs = 20;
// An army's picture, and where in it the men's feet stand; the selector is
// taller by its arrow.
inline constexpr int kCampWidth = 48, kCampHeight = 40;
inline constexpr int kCampFeet = 32;
inline constexpr int kSelectorRise = 8;

inline constexpr std::array<const char*, 9> kReadouts{"GoldLbl",   "WoodLbl",   "StoneLbl",     "OreLbl",   "CropsLbl",
                                               "CattleLbl", "PeopleLbl", "HappinessLbl", "HealthLbl"};
inline constexpr std::array<const char*, 9> kReadoutIcons{"icon.gold",   "icon.wood",   "icon.stone",
                                                   "icon.ore",    "icon.crops",  "icon.meat",
                                                   "icon.people", "icon.happiness", "icon.health"};

// The hint (table 4) of a map picture or a status mark; 0 none.
int HintOf(std::string_view image);

}  // namespace liege::county
