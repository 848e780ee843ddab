#include "screens/menus/loading_screen.hpp"

#include "core/save_games.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

constexpr int kLoadingTitle = 41;  // 3:41
constexpr int kLoadingText = 42;   // 3:42
// The level is set up once the loading screen has been shown: the window's
// first frame takes longer than this, so the player sees the screen at once and
// the county's pictures are read back while the level is made, but nobody waits
// for a bar to fill.
constexpr int kLoadingTimerMs = 30;

}  // namespace

LoadingFrm::LoadingFrm(Game& game) : Form("LoadingFrm", 640, 360), game_(game) {
  art = "parchment";
  Add("TitleLbl", ui::Kind::Label, {40, 60, 560, 40});
  Add("TextLbl", ui::Kind::Label, {40, 120, 560, 60});
  Add("BarFrame", ui::Kind::Frame, {80, 240, 480, 28});
  Add("LoadingBar", ui::Kind::Image, {84, 244, 0, 20}).art = "bar";
  game.timers.Add("LoadingTimer", kLoadingTimerMs, [this] { LoadingTimerTick(); });
}

void LoadingFrm::Widen(int percent) {
  Control& bar = (*this)["LoadingBar"];
  bar.value = percent;
  bar.rect.w = 472 * percent / 100;
}

void LoadingFrm::Load() {
  report_ = LoadingScreenLoad(game_);
  if (report_.ended) {
    Close();
    return;
  }
  ShowText(game_, (*this)["TitleLbl"], 3, kLoadingTitle);
  ShowText(game_, (*this)["TextLbl"], 3, kLoadingText);
  Widen(10);
  game_.timers.Enable("LoadingTimer", true);
}

void LoadingFrm::LoadingTimerTick() {
  game_.timers.Enable("LoadingTimer", false);
  Widen(60);
  const StartupReport setup = NewLevelSetup(game_, [this] { game_.ShowModal(ScreenId::LoadGame); });
  report_.warnings.insert(report_.warnings.end(), setup.warnings.begin(), setup.warnings.end());
  if (setup.ended) {
    report_.ended = true;
    report_.endMessage = setup.endMessage;
  } else {
    const StartupReport options = ReadInGameOptionsFile(game_);
    report_.warnings.insert(report_.warnings.end(), options.warnings.begin(), options.warnings.end());
    Widen(100);
  }
  Close();
}

void RegisterLoadingScreen(Game& game) {
  game.RegisterScreen(ScreenId::Loading, [](Game& g) { return std::make_unique<LoadingFrm>(g); });
}

StartupReport StartWithLoadingScreen(Game& game) {
  auto* loading = dynamic_cast<LoadingFrm*>(game.Screen(ScreenId::Loading));
  if (!loading) return StartLevel(game, [&game] { game.ShowModal(ScreenId::LoadGame); });
  game.screens.ShowModal(*loading);
  return loading->Report();
}

}  // namespace liege
