// One running game with its screens: the rules' World, the open screens, the
// timers, and the makers of every screen the game has. The Game is also the
// rules' event sink: what a rule posts becomes a sound, the hint line, the
// message box or a screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <optional>
#include <string_view>

#include "core/world.hpp"
#include "ui/screens.hpp"
#include "ui/timers.hpp"

namespace liege {

struct Game;

// Makes a screen of the game; each area registers the screens it owns.
using ScreenFactory = std::function<std::unique_ptr<ui::Form>(Game&)>;

// What the main screen does for the rules' events about the county.
class CountyView {
 public:
  virtual ~CountyView() = default;
  virtual void RefreshMap() = 0;
  virtual void CloseSmallMenus() = 0;
  virtual void TurnStarts() = 0;
  virtual void TurnEnds() = 0;
  // The read-outs of the stores, the people and their mood, from the state.
  virtual void ShowStores() = 0;
};

struct Game final : World, EventSink {
  Game(GameDir directory, Services& platform, std::optional<std::uint64_t> seed = std::nullopt);

  ui::Screens screens;
  ui::Timers timers;  // the timer screen, `TimerFrm`

  // A screen is made on first use and kept for the rest of the game, so what
  // it remembers survives its closing.
  void RegisterScreen(ScreenId id, ScreenFactory factory);
  bool HasScreen(ScreenId id) const;
  // The screen; null when no area has built it.
  ui::Form* Screen(ScreenId id);
  // The screen of that name (the console's and the tests' way in); null when
  // the game has no such screen.
  ui::Form* Screen(std::string_view name);
  // A screen outside the game's own list (the window's test kit), known by its name only.
  void RegisterNamedScreen(std::string name, ScreenFactory factory);
  // Shows the screen modally; false when there is no such screen.
  bool ShowModal(ScreenId id);

  // The main screen, once it is made.
  void SetCountyView(CountyView* view) { county_ = view; }
  CountyView* County() const { return county_; }
  ui::Form* MainScreen();

  // The rules' events.
  void Sound(std::string_view file, SoundChannel channel) override;
  void Hint(int table, int entry) override;
  void ClearHint() override;
  void Ask(Byte mode, Integer entry) override;
  bool Open(ScreenId screen, int argument) override;
  void MapChanged() override;
  void CountyChanged() override;
  void CloseSmallMenus() override;
  void TurnStarts() override;
  void TurnEnds() override;
  void BattleStarts() override;
  // What the battle screens do when a battle is handed over: start the battle
  // program and wait for it.
  std::function<void()> battleStarts;

 private:
  std::array<ScreenFactory, kScreenCount> factories_;
  std::array<std::unique_ptr<ui::Form>, kScreenCount> made_;
  std::map<std::string, ScreenFactory, std::less<>> namedFactories_;
  std::map<std::string, std::unique_ptr<ui::Form>, std::less<>> namedMade_;
  CountyView* county_ = nullptr;
};

}  // namespace liege
