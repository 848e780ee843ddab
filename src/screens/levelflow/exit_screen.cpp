#include "screens/levelflow/exit_screen.hpp"

#include <memory>

#include "levelflow/objectives.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

constexpr int kAskLeaveToTitle = 8;  // 1:8
constexpr int kAskLeaveGame = 9;     // 1:9
// The exit asks a question, answered Yes or No.
constexpr int kYesCaption = 138;     // 4:138
constexpr int kNoCaption = 14;       // 3:14


}  // namespace

MainScreenExit::MainScreenExit(Game& game) : ui::Form("MainScreenExit", 420, 220), game_(game) {
  art = "parchment";
  Add("ExitLbl", ui::Kind::Label, {24, 24, 372, 110});
  Add("OkAniBtn", ui::Kind::Button, {200, 160, 90, 40});
  Add("CancelAniBtn", ui::Kind::Button, {306, 160, 90, 40});
  On("OkAniBtn", ui::EventKind::Click, [this](const ui::Event&) { OkAniBtn_Click(); });
  On("CancelAniBtn", ui::EventKind::Click, [this](const ui::Event&) { CancelAniBtn_Click(); });
  KeyButtons({"OkAniBtn"}, {"CancelAniBtn"});
}

void MainScreenExit::Load() {
  ShowText(game_, (*this)["ExitLbl"], 1, game_.session.MsgMode == kMsgLeaveToTitle ? kAskLeaveToTitle : kAskLeaveGame);
  ShowText(game_, (*this)["OkAniBtn"], 4, kYesCaption);
  ShowText(game_, (*this)["CancelAniBtn"], 3, kNoCaption);
}

// Leaving to the title starts the splash and the menu program, which do not
// wait for the level; in every case the level program ends.
void MainScreenExit::OkAniBtn_Click() {
  PlaySound(game_, "click01.wav", SoundChannel::Click1);
  if (game_.session.MsgMode == kMsgLeaveToTitle) {
    StartGameProgram(game_, kSplashProgram);
    StartGameProgram(game_, kMenuProgram);
  }
  game_.session.MsgMode = 0;
  game_.session.EndProgram = true;
  Close();
}

void MainScreenExit::CancelAniBtn_Click() {
  PlaySound(game_, "click01.wav", SoundChannel::Click1);
  game_.session.MsgMode = 0;
  Close();
}

void RegisterLevelFlowScreens(Game& game) {
  game.RegisterScreen(ScreenId::LeaveGame, [](Game& g) { return std::make_unique<MainScreenExit>(g); });
}

}  // namespace liege
