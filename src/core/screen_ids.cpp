/*
 * Maps each ScreenId to its form name and back through one name table indexed by the enum's value,
 * so the table's order must match the enum's.
 */
#include "core/screen_ids.hpp"

namespace liege {
namespace {

// In the order of the enum.
constexpr std::array<std::string_view, kScreenCount> kNames{
    "LoadingFrm", "Camp1Frm",      "EndTurnFrm", "MenuFrm",   "SaveGameFrm", "LoadGameFrm",  "MainScreenExit",
    "MessagesFrm", "MsgFrm",       "MapPreviewFrm", "AboutMapFrm", "AboutFrm", "StateViewFrm",
    "TaxFrm",     "PeopleFrm",     "ReligionFrm", "ScienceFrm", "TournamentFrm", "WeatherFrm", "CheatFrm",
    "CheatListFrm", "BlacksmithFrm", "ArmouryFrm", "CropsFrm", "CattleFrm",   "WoodFrm",      "Stonefrm",
    "OreFrm",     "BuildFrm",      "CastleFrm",  "BuildingFrm",
    "RealmFrm",   "DiploFrm",      "ArmyFrm",    "GuardFrm",  "ArmyCampFrm", "GarryFrm",     "LeaderFrm",
    "TipsFrm",    "MovieFrm",      "ArmySplitFrm", "ArmyCombineFrm",
    "ResultsFrm", "SiegeFrm", "SeasonReportFrm",
};

}  // namespace

// No bounds check: the screen must be a value of the enum, below kScreenCount.
std::string_view ScreenName(ScreenId screen) { return kNames[static_cast<std::size_t>(screen)]; }

// Linear search with exact, case-sensitive comparison: "Stonefrm" finds Stone, and "StoneFrm"
// finds nothing.
std::optional<ScreenId> ScreenByName(std::string_view name) {
  for (std::size_t k = 0; k < kNames.size(); ++k)
    if (kNames[k] == name) return static_cast<ScreenId>(k);
  return std::nullopt;
}

}  // namespace liege
