// The main screen, `Camp1Frm`: the county map with its buildings, fields,
// villages, sites and armies, the status read-outs of the top bar, the command
// buttons and the hint line of the bottom bar, and the keys of the county view.
// It is shown for the whole game; every other screen opens over it.
//
// One class in six files: the shell (main_screen.cpp: building the screen,
// its refresh and the end of turn's presentation), the map view (map_view.cpp),
// the rivals' war on the map and its panel (rival_war.cpp), the bars (bars.cpp),
// the read-outs' forecasts and the county's warnings (forecasts.cpp) and the
// keys (keys.cpp).
#pragma once

#include <string>

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// The logical size of the main screen and its two menu bars.
inline constexpr int kMainWidth = 1024;
inline constexpr int kMainHeight = 768;
inline constexpr int kTopBarHeight = 64;
inline constexpr int kBottomBarTop = 656;

class Camp1Frm final : public ui::Form, public CountyView {
 public:
  explicit Camp1Frm(Game& game);

  void Load() override;
  // The activation refresh: read-outs, clamps of the stores, building labels.
  void Activate() override;

  // Refreshes what the map shows: fields, villages, the seat, sites, armies.
  void RefreshMap() override;
  // Hides the use buttons of the fields and the attack and plunder buttons.
  void CloseSmallMenus() override;
  // The end of turn: the county takes no orders, the icon turns and the screen fades.
  void TurnStarts() override;
  void TurnEnds() override;
  void ShowStores() override;
  // Scrolls the map back to where it stood when the game began (F3).
  void ScrollHome();
  // Scrolls the map so that `place` (in map units) stands as near the middle
  // of the view as the edges allow.
  void CenterOn(const ui::Rect& place);
  // The part of the map in view between the bars, in map units.
  ui::Rect MapInView() const;
  // Clears the highlight of a command button and the hint line.
  void ResetMouseOver();

  // One tick of the map timer: moves the map in `ScrollDirection`, stopping at
  // the edges.
  void MapTimerTick();

  // The quick save and quick load of F6 and F7.
  void QuickSave();
  void QuickLoad();

 private:
  void AddTopBar();
  void AddForecasts();
  // The forecast of read-out 0..8 of the top bar, 9 the tax rate, under the bar.
  void ShowForecast(std::size_t readout);
  void HideForecast();
  void MarkCountyWarnings();
  void ShowCountyWarnings();
  void AddBottomBar();
  void AddMap();
  void AddMapMargins();
  void WireCountyWorks();
  void AddInformationPanel();
  void AddWarPanel();
  // The war panel, the marching and besieging armies and the rivals' seats.
  void RefreshRivalWar();
  void BindKeys();
  void OnKey(ui::KeyPress key, bool down);
  bool CloseOpenMenus();

  void RunCommand(std::string_view button);
  void OpenScreen(ScreenId screen);
  void StartScrolling(Byte direction);
  bool AtEdge(Byte direction) const;
  void ChangeScrollSpeed(Single speed);
  void ShowObjectInformation(std::string_view image);
  void OpenLeader(Byte lord);
  void DeveloperButton(int number);
  void HoverArmy(int army);
  void ShowCalendar();
  void ShowSeasonHint();
  void FindArmy(int army);

  Game& game_;
  int homeX_ = 0, homeY_ = 0;
};

// What read-out 0..8 of the top bar (gold .. health; 9 the tax rate) did at
// the last end of turn and what the next one will do to it, line by line.
std::u16string ReadoutForecast(const Game& game, std::size_t readout);
// The warning the main screen's hint line gives: a food no longer eaten, or
// no income (a text of table 4); 0 none.
int CountyWarning(const GameState& state);

// Registers the main screen and the small screens it opens itself: the map
// preview, the map description, the about screen and the state viewer.
void RegisterMainScreens(Game& game);

// True while an army walks on the map (quick save, quick load and replay wait).
bool ArmyWalking(const Game& game);

}  // namespace liege
