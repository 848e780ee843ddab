/*
 * Builds and drives the objectives screen. The constructor lays out six objective lines, the
 * introduction pair and four buttons with their captions. Load evaluates the objectives again on
 * each opening and picks which buttons show from LevelWon and LordAlive. The click handlers
 * continue the campaign, replay the level, leave for the menu or just close. The Game keeps the
 * form between openings, so Load resets every visibility and position that an earlier opening or
 * the introduction may have changed.
 */
#include "screens/levelflow/objectives_screen.hpp"

#include <memory>

#include "levelflow/objectives.hpp"
#include "screens/county/main_screen.hpp"
#include "screens/rivals/message_screens.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

constexpr int kTitle = 84;          // 3:84
constexpr int kContinueCaption = 85;
constexpr int kCloseCaption = 86;
constexpr int kReplayCaption = 87;
constexpr int kMenuCaption = 88;
constexpr int kIntroductionLink = 89;
constexpr int kLordFallen = 137;    // 4:137
// Same number as kLordFallen, but it is read from table 1 rather than table 4.
constexpr int kRival2Took = 137;    // 1:137, the title of a county taken by the second rival
constexpr int kOtherLevelsSave = 131;  // 1:131

// An entry of 0 means the level has no text there, and the control is then left as it was.
void Show(Game& game, ui::Control& control, TextRef text) {
  if (text.entry != 0) ShowText(game, control, text.table, text.entry);
}

}  // namespace

TipsFrm::TipsFrm(Game& game) : ui::Form("TipsFrm", 640, 480), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {40, 20, 560, 36});
  // The lines are 44 px apart: the sixth starts at y 290 and ends at 330, just above Label1 at
  // 340.
  for (int k = 1; k <= 6; ++k) Add("TipLbl" + std::to_string(k), Kind::Label, {60, 70 + 44 * (k - 1), 520, 40});
  Add("Label1", Kind::Label, {60, 340, 240, 26});
  Add("ChapterLbl", Kind::Label, {40, 24, 560, 36}).visible = false;
  Add("IntroTextLbl", Kind::Label, {60, 72, 520, 290}).visible = false;
  // The buttons and their captions: continue, close; replay and menu when lost.
  const auto button = [this](const char* name, const char* caption, ui::Rect place, const char* picture) {
    ui::Control& b = Add(name, Kind::Button, place);
    b.art = picture;
    // The caption sits 8 px right of its button and 8 px down: NextLbl at x 60 with width 48 puts
    // ContinueLbl at 116, the same pair of values Load restores.
    Add(caption, Kind::Label, {place.x + place.w + 8, place.y + 8, 170, 28});
  };
  // NextLbl and ReplayBtn share one place; when both must show, Load moves NextLbl aside.
  button("NextLbl", "ContinueLbl", {60, 396, 48, 48}, "button.NextBtn");
  button("CloseBtn", "CloseLbl", {400, 396, 48, 48}, "button.cancel");
  button("ReplayBtn", "ReplayLbl", {60, 396, 48, 48}, "button.replay");
  button("MenuBtn", "MenuLbl", {250, 396, 48, 48}, "button.MenuBtn");

  On("Label1", EventKind::Click, [this](const ui::Event&) { ShowIntroduction(); });
  On("NextLbl", EventKind::Click, [this](const ui::Event&) { NextLbl_Click(); });
  On("ReplayBtn", EventKind::Click, [this](const ui::Event&) { ReplayBtn_Click(); });
  On("MenuBtn", EventKind::Click, [this](const ui::Event&) { MenuBtn_Click(); });
  On("CloseBtn", EventKind::Click, [this](const ui::Event&) { CloseBtn_Click(); });
  // Won, Enter goes on; lost, the choice of replay or menu is the player's to click.
  KeyButtons({"CloseBtn", "NextLbl"}, {"CloseBtn"});
  PressCaption("NextLbl", "ContinueLbl");
  PressCaption("CloseBtn", "CloseLbl");
  PressCaption("ReplayBtn", "ReplayLbl");
  PressCaption("MenuBtn", "MenuLbl");
}

void TipsFrm::PressCaption(const std::string& button, const std::string& caption) {
  // Press and Release must come in pairs, or the caption is left one pixel off its place.
  On(button, EventKind::Press, [this, caption](const ui::Event&) {
    (*this)[caption].rect.x += 1;
    (*this)[caption].rect.y += 1;
  });
  On(button, EventKind::Release, [this, caption](const ui::Event&) {
    (*this)[caption].rect.x -= 1;
    (*this)[caption].rect.y -= 1;
  });
}

void TipsFrm::Load() {
  const Byte level = game_.state.Level;
  // Evaluated before Progress is read, so the ticks and LevelWon reflect the county as it stands
  // now.
  EvaluateObjectives(game_);
  const LevelObjectives& progress = game_.session.Progress;

  ShowText(game_, (*this)["TitleLbl"], 3, kTitle);
  ShowText(game_, (*this)["ContinueLbl"], 3, kContinueCaption);
  ShowText(game_, (*this)["CloseLbl"], 3, kCloseCaption);
  ShowText(game_, (*this)["ReplayLbl"], 3, kReplayCaption);
  ShowText(game_, (*this)["MenuLbl"], 3, kMenuCaption);
  ShowText(game_, (*this)["Label1"], 3, kIntroductionLink);
  const std::array<TextRef, 6> lines = ObjectiveLines(level);
  const int objectives = ObjectiveCount(level);
  for (int k = 0; k < 6; ++k) {
    ui::Control& line = (*this)["TipLbl" + std::to_string(k + 1)];
    Show(game_, line, lines[static_cast<std::size_t>(k)]);
    // Lines beyond the level's objective count never show as done, whatever ObjectiveDone holds
    // for them.
    line.tone = k < objectives && progress.ObjectiveDone[static_cast<std::size_t>(k)] == 1 ? ui::Tone::Done
                                                                                           : ui::Tone::Normal;
    // ShowIntroduction hides these lines, so each opening makes them visible again.
    line.visible = true;
  }
  (*this)["TitleLbl"].visible = true;
  (*this)["Label1"].visible = true;
  (*this)["ChapterLbl"].visible = false;
  (*this)["IntroTextLbl"].visible = false;

  // Playing on: close. Won: continue instead. Lost: play again or leave,
  // whether or not the objectives were met.
  const bool won = progress.LevelWon;
  const bool lost = !game_.state.LordAlive;
  for (const char* name : {"CloseBtn", "CloseLbl"}) (*this)[name].visible = !won && !lost;
  for (const char* name : {"NextLbl", "ContinueLbl"}) (*this)[name].visible = won;
  if (won) (*this)["Label1"].visible = false;
  for (const char* name : {"ReplayBtn", "ReplayLbl", "MenuBtn", "MenuLbl"}) (*this)[name].visible = lost;
  // When lost, NextLbl moves to 440, which puts its caption at 440 + 48 + 8 = 496, clear of
  // MenuBtn at 250; otherwise it goes back to 60, undoing a move left from an earlier lost
  // opening.
  if (lost) {
    // Continue keeps its place beside replay and menu when both show.
    (*this)["NextLbl"].rect.x = 440;
    (*this)["ContinueLbl"].rect.x = 496;
    ui::Control& first = (*this)["TipLbl1"];
    // lostText_ holds what the last opening passed: 0 shows the fallen-lord text under the usual
    // title, and any other value shows that table-1 text under the second rival's title.
    if (lostText_ != 0) {
      ShowText(game_, (*this)["TitleLbl"], 1, kRival2Took);
      ShowText(game_, first, 1, lostText_);
    } else {
      ShowText(game_, first, 4, kLordFallen);
    }
    // Only the first line carries the warning tone; the other five are emptied and set back to
    // Normal, so no done mark from the objectives pass remains.
    first.tone = ui::Tone::Warning;
    for (int k = 2; k <= 6; ++k) {
      (*this)["TipLbl" + std::to_string(k)].ClearText();
      (*this)["TipLbl" + std::to_string(k)].tone = ui::Tone::Normal;
    }
  } else {
    (*this)["NextLbl"].rect.x = 60;
    (*this)["ContinueLbl"].rect.x = 116;
  }
}

void TipsFrm::ShowIntroduction() {
  const Byte level = game_.state.Level;
  PlaySound(game_, "click01.wav", SoundChannel::Click1);
  (*this)["TitleLbl"].visible = false;
  (*this)["Label1"].visible = false;
  // The introduction replaces the objective list in place; nothing here switches back, and Load
  // does that on the next opening.
  for (int k = 1; k <= 6; ++k) (*this)["TipLbl" + std::to_string(k)].visible = false;
  ui::Control& chapter = (*this)["ChapterLbl"];
  ui::Control& intro = (*this)["IntroTextLbl"];
  chapter.visible = intro.visible = true;
  Show(game_, chapter, ChapterTitle(level));
  Show(game_, intro, LevelIntroduction(level));
}

void TipsFrm::NextLbl_Click() {
  // Only a won level continues, whatever delivered the click.
  if (!game_.session.Progress.LevelWon) return;
  PlaySound(game_, "click01.wav", SoundChannel::Click1);
  ContinueCampaign(game_);
  Close();
}

void TipsFrm::ReplayBtn_Click() {
  // Not while an army is on the road: the walk would go on in the old county.
  if (ArmyWalking(game_)) return;
  PlaySound(game_, "click01.wav", SoundChannel::Click1);
  switch (ReplayLevel(game_)) {
    case ReplayOutcome::Replayed:
      // The reloaded county is announced through the event sink, so the main screen redraws its
      // read-outs and map.
      game_.events().CountyChanged();
      game_.events().MapChanged();
      break;
    // Another level's first save, or none that can be read: the county stays
    // as it is, and the box says the level's start could not be loaded.
    case ReplayOutcome::OtherLevel:
    case ReplayOutcome::Failed:
      ShowMessageBox(game_, kMsgNotice, kOtherLevelsSave, MsgButtons::NoOnly);
      break;
  }
  // The screen closes whatever the outcome.
  Close();
}

void TipsFrm::MenuBtn_Click() {
  PlaySound(game_, "click01.wav", SoundChannel::Click1);
  LeaveToMenu(game_);
  Close();
}

void TipsFrm::CloseBtn_Click() {
  PlaySound(game_, "click01.wav", SoundChannel::Click1);
  Close();
}

// The form is made on first use and kept, which is why lostText_ and the moved buttons carry over
// between openings.
void RegisterObjectivesScreen(Game& game) {
  game.RegisterScreen(ScreenId::Objectives, [](Game& g) { return std::make_unique<TipsFrm>(g); });
}

}  // namespace liege
