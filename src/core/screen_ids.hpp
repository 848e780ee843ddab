// Every screen of the game, by a typed name. Rules ask for a screen through the
// event sink with one of these; the screens register a maker for each screen
// they have built, and a screen the game does not have yet opens nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace liege {

enum class ScreenId : std::uint8_t {
  Loading, Main, EndTurn, Menu, SaveGame, LoadGame, LeaveGame, Messages, MessageBox,
  MapPreview, AboutMap, About, StateView,
  Tax, People, Religion, Science, Tournament, Weather, Cheat, CheatList, Blacksmith, Armoury,
  Crops, Cattle, Wood, Stone, Ore, Build, Castle, Building,
  // Screens of the armies, the rival lords and the level's end.
  Realm, Diplo, Army, Guard, ArmyCamp, TradingPost, Leader, Objectives, Movie, ArmySplit, ArmyCombine,
  Results, Siege,
  // What the last end of turn did, and why.
  SeasonReport,
};
inline constexpr std::size_t kScreenCount = static_cast<std::size_t>(ScreenId::SeasonReport) + 1;

// The screen's own name, as its form carries it: "Camp1Frm".
std::string_view ScreenName(ScreenId screen);
// The screen of that name; nothing for a name the game does not know.
std::optional<ScreenId> ScreenByName(std::string_view name);

}  // namespace liege
