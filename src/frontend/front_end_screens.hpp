// The four screens of the front end, forms like every screen of the game: the
// window draws them and the headless mode clicks the very same handlers.
//
//   SplashFrm  the title card: the painted county and "Liege"; two seconds, or
//              until a key or a click
//   TitleFrm   the title menu: New game (then the difficulty), Load game,
//              Options (the in-game options), Quit
//   IntroFrm   the chapter's title and the level's introduction; Begin
//   OutroFrm   the closing words of the chapter just won; back to the title menu
//
// A screen decides which program comes next (or none) and is done; the program
// around it starts that one and ends.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_dir.hpp"
#include "core/settings.hpp"
#include "core/texts.hpp"
#include "frontend/front_end_files.hpp"
#include "ui/form.hpp"
#include "ui/timers.hpp"

namespace liege::frontend {

// Every front-end screen is the game's stage size.
inline constexpr int kScreenWidth = 1024, kScreenHeight = 768;

// What comes after a screen: decided, and the program to start ("" none).
struct Next {
  bool decided = false;
  std::string program;
};

class FrontEndFrm : public ui::Form {
 public:
  FrontEndFrm(std::string name, const TextTables& texts);

  const Next& Outcome() const { return next_; }
  // Told once the screen has decided.
  std::function<void()> onDecided;

  // What the screen shows, for the headless output: {"screen": ..., "items": [...]}.
  virtual nlohmann::json Describe() const = 0;
  // A headless choice ("begin", "click CONTROL", "tick CONTROL 1"); returns ""
  // or why it was refused.
  std::string Choose(std::string_view line);
  // What went wrong with the last choice, as the player is told it; "" none.
  const std::string& Problem() const { return problem_; }

 protected:
  // The screen's own words ("new 2"); false when it does not know the word.
  virtual bool ChooseWord(const std::vector<std::string>& words, std::string& refusal) = 0;
  void Decide(std::string program);
  // Shows a problem in the screen's hint line.
  void Tell(std::string problem);
  std::string Click(std::string_view control);
  // What a control of the screen shows, as UTF-8.
  std::string Shown(std::string_view control) const;
  void ShowCaption(std::string_view control, int table, int entry);

  const TextTables& texts_;

 private:
  Next next_;
  std::string problem_;
};

class SplashFrm final : public FrontEndFrm {
 public:
  // How long the card stays when nobody presses anything.
  static constexpr int kShowMs = 2000;
  static constexpr int kTickMs = 100;
  // `then` is the program started after the card ("" none).
  SplashFrm(const TextTables& texts, ui::Timers& timers, std::string then);
  nlohmann::json Describe() const override;
  // Headless, the card is gone as soon as it is described.
  void Finish() { Decide(then_); }

 protected:
  bool ChooseWord(const std::vector<std::string>& words, std::string& refusal) override;

 private:
  std::string then_;
  int ticks_ = 0;
};

class TitleFrm final : public FrontEndFrm {
 public:
  TitleFrm(const GameDir& dir, const TextTables& texts);
  nlohmann::json Describe() const override;
  // Notes on files read or replaced, for the standard error.
  std::vector<std::string> warnings;

 protected:
  bool ChooseWord(const std::vector<std::string>& words, std::string& refusal) override;

 private:
  enum class Page { Main, Difficulty, Options };
  void ShowPage(Page page);
  void NewGame(int difficulty);
  void LoadGame();
  void OpenOptions();
  void ShowOptions();
  void StepVolume(Integer InGameOptions::*volume, int direction);
  void StoreOptions();

  const GameDir& dir_;
  Page page_ = Page::Main;
  InGameOptions options_;
};

class IntroFrm final : public FrontEndFrm {
 public:
  IntroFrm(const TextTables& texts, Long level);
  nlohmann::json Describe() const override;

 protected:
  bool ChooseWord(const std::vector<std::string>& words, std::string& refusal) override;

 private:
  Long level_;
};

class OutroFrm final : public FrontEndFrm {
 public:
  OutroFrm(const TextTables& texts, Long level);
  nlohmann::json Describe() const override;

 protected:
  bool ChooseWord(const std::vector<std::string>& words, std::string& refusal) override;

 private:
  int chapter_;
};


}  // namespace liege::frontend

namespace liege::frontend {

// The screen of a role on the game directory: the introduction and the closing
// sequence read the level from "\levelinfo.qz" (notes on a damaged file go to
// `warnings`); the splash starts `then` when it is done.
std::unique_ptr<FrontEndFrm> MakeScreen(Role role, const GameDir& dir, const TextTables& texts, ui::Timers& timers,
                                        const std::string& then, std::vector<std::string>& warnings);

}  // namespace liege::frontend
