#include "screens/county/end_turn_screen.hpp"

#include <algorithm>
#include <array>

#include "screens/county/main_screen.hpp"

namespace liege {
namespace {

// The fade takes a moment; the fast fade of the start-up settings halves it.
constexpr int kFadeStepMs = 40;
constexpr Byte kFadeSteps = 6;
constexpr Byte kFastFadeSteps = 3;
// The turning icon shows four frames, then clears.
constexpr int kIconFrameMs = 150;
constexpr std::array<const char*, 4> kIconFrames{"icon.turn0", "icon.turn1", "icon.turn2", "icon.turn3"};
constexpr std::array<const char*, 7> kFadeFrames{"fade.0", "fade.1", "fade.2", "fade.3", "fade.4", "fade.5", "fade.6"};

Byte FadeSteps(const Game& game) { return game.session.Startup.FastFade() != 0 ? kFastFadeSteps : kFadeSteps; }

}  // namespace

EndTurnFrm::EndTurnFrm(Game& game)
    : Form(std::string(ScreenName(ScreenId::EndTurn)), kMainWidth, kMainHeight), game_(game) {
  art = "fade";
  Add("FadeImg", ui::Kind::Image, {0, 0, kMainWidth, kMainHeight}).art = kFadeFrames[0];
  game.timers.Add(kEndTurnFadeTimer, kFadeStepMs, [this] { FadeTick(); });
  game.timers.Add(kEndTurnIconTimer, kIconFrameMs, [this] { IconTick(); });
}

void EndTurnFrm::TurnStarts() {
  if (ui::Form* main = game_.MainScreen()) {
    main->enabled = false;
    iconFrame_ = 0;
    iconTurning_ = true;
    game_.timers.Enable(kEndTurnIconTimer, true);
  }
  ClearHint(game_);
  if (!game_.session.Startup.NoScreenEffects()) {
    fadePending_ = true;
    game_.ShowModal(ScreenId::EndTurn);
    fadePending_ = false;
  }
}

void EndTurnFrm::TurnEnds() {
  if (ui::Form* main = game_.MainScreen(); main && !iconTurning_) main->enabled = true;
}

void EndTurnFrm::Activate() {
  // Shown for the fade, the screen plays it; coming to the top again
  // afterwards, it has nothing more to do.
  if (!fadePending_) {
    Close();
    return;
  }
  fadeStep_ = 0;
  (*this)["FadeImg"].art = kFadeFrames[0];
  (*this)["FadeImg"].value = 0;
  game_.timers.Enable(kEndTurnFadeTimer, true);
}

void EndTurnFrm::Unload() { game_.timers.Enable(kEndTurnFadeTimer, false); }

void EndTurnFrm::FadeTick() {
  const Byte steps = FadeSteps(game_);
  fadeStep_ = static_cast<Byte>(std::min<int>(fadeStep_ + 1, steps));
  Control& veil = (*this)["FadeImg"];
  veil.value = fadeStep_;
  veil.art = kFadeFrames[fadeStep_];
  if (fadeStep_ < steps) return;
  fadePending_ = false;
  game_.timers.Enable(kEndTurnFadeTimer, false);
  Close();
}

void EndTurnFrm::IconTick() {
  ui::Form* main = game_.MainScreen();
  ui::Control* icon = main ? main->Find("EndTurnIcon") : nullptr;
  if (iconFrame_ < kIconFrames.size()) {
    if (icon) {
      icon->visible = true;
      icon->art = kIconFrames[iconFrame_];
    }
    ++iconFrame_;
    return;
  }
  // The icon has gone round: it clears, and the county takes orders again
  // once the season has passed.
  iconFrame_ = 0;
  iconTurning_ = false;
  game_.timers.Enable(kEndTurnIconTimer, false);
  if (icon) icon->visible = false;
  if (main && !game_.session.turn.TurnRunning) main->enabled = true;
}

void RegisterEndTurnScreen(Game& game) {
  game.RegisterScreen(ScreenId::EndTurn, [](Game& g) { return std::make_unique<EndTurnFrm>(g); });
}

}  // namespace liege
