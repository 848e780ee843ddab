/*
 * Builds the four front-end screens on a common base form. `FrontEndFrm` decides the next program
 * only once, shows problems in a hint label, looks up captions, and turns text commands into the
 * same clicks and ticks a player makes. Each screen adds its own words through `ChooseWord` and
 * reports itself as JSON through `Describe`. The title menu creates the controls of all three of
 * its pages at once and switches between them by visibility. Its file work goes through the
 * front-end file functions. `MakeScreen` picks the screen for a role and reads the level for the
 * introduction and the closing screens.
 */
#include "frontend/front_end_screens.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace liege::frontend {
namespace {

using ui::EventKind;
using ui::Kind;

// Captions of table 3.
constexpr int kLoadCaption = 6;          // 3:6 "Load game"
constexpr int kOkCaption = 13;           // 3:13
constexpr int kCancelCaption = 15;       // 3:15
constexpr int kMusicVolumeCaption = 54;  // 3:54
constexpr int kSoundVolumeCaption = 55;  // 3:55
constexpr int kMainMenuCaption = 88;     // 3:88
constexpr int kNewGameCaption = 160;
constexpr int kOptionsCaption = 161;
constexpr int kQuitCaption = 162;
constexpr int kBeginCaption = 163;
constexpr int kFirstDifficultyCaption = 164;  // 3:164..3:166 for difficulties 1..3
constexpr int kDifficultyHeading = 167;
constexpr int kSubtitleCaption = 168;
constexpr int kBackCaption = 169;

// The game's name is its mark, painted on the card in every language.
constexpr const char* kGameName = "Liege";

// The volumes run from silence (-10000) to full (0) in hundredths of a
// decibel, in steps of 500 as in the in-game menu, shown as 0..100.
constexpr Integer kSilent = -10000, kFull = 0, kVolumeStep = 500;
// The volume is clamped, shifted to 0..10000 and divided by 100. So -10000 shows 0, -5000 shows 50
// and 0 shows 100, and each step of 500 moves the figure by 5.
int VolumeFigure(Integer volume) { return (std::clamp<int>(volume, kSilent, kFull) - kSilent) / 100; }

// Splits the line on whitespace. A blank line gives an empty vector, which `Choose` treats as no
// command.
std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word must be a number. "2a" is refused because the parse must end at the word's end,
// and an empty word is refused by `from_chars` itself.
bool Number(const std::string& word, int& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && end == word.data() + word.size();
}

// The screens' panels and their buttons.
constexpr ui::Rect kMenuPanel{96, 250, 320, 318};
// The four main buttons sit 66 apart, starting 30 below the panel's top at 250, so their tops are
// at 280, 346, 412 and 478.
constexpr int kButtonX = 136, kButtonW = 240, kButtonH = 48, kButtonGap = 66;
constexpr ui::Rect kOptionsPanel{192, 236, 640, 486};

}  // namespace


// ---------------------------------------------------------------------------
// What every screen shares

FrontEndFrm::FrontEndFrm(std::string name, const TextTables& texts)
    : ui::Form(std::move(name), kScreenWidth, kScreenHeight), texts_(texts) {}

// Only the first decision counts, so a later click, key or timer cannot change it. The form closes
// before `onDecided` runs. Quit decides the empty program.
void FrontEndFrm::Decide(std::string program) {
  if (next_.decided) return;
  next_ = {true, std::move(program)};
  Close();
  if (onDecided) onDecided();
}

// Only the title menu adds a `HintLbl`; on the other screens the problem is only stored. An empty
// problem clears the label and returns its tone to normal.
void FrontEndFrm::Tell(std::string problem) {
  problem_ = std::move(problem);
  if (ui::Control* hint = Find("HintLbl")) {
    hint->SetPlain(problem_);
    hint->tone = problem_.empty() ? ui::Tone::Normal : ui::Tone::Warning;
  }
}

// Gives an empty string when no control has that name.
std::string FrontEndFrm::Shown(std::string_view control) const {
  const Control* shown = Find(control);
  return shown ? shown->Utf8() : std::string();
}

void FrontEndFrm::ShowCaption(std::string_view control, int table, int entry) {
  ShowText((*this)[control], entry, table, texts_);
}

// Sends the same event a player's click would. The result is empty on success, otherwise "control:
// reason".
std::string FrontEndFrm::Click(std::string_view control) {
  const ui::Refusal refusal = Dispatch({EventKind::Click, std::string(control), 0, {}});
  return refusal == ui::Refusal::None ? std::string() : std::string(control) + ": " + ui::RefusalText(refusal);
}

// The shared words come first: "click X", and "tick X 0|1" as a check event. Any other line,
// including "click" with the wrong word count, goes to the screen's `ChooseWord`. That returns
// true when it handled the words, even if its refusal is empty; otherwise the line is rejected as
// a whole.
std::string FrontEndFrm::Choose(std::string_view line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return {};
  std::string refusal;
  if (words[0] == "click" && words.size() == 2) return Click(words[1]);
  if (words[0] == "tick" && words.size() == 3) {
    int tick = 0;
    if (!Number(words[2], tick) || (tick != 0 && tick != 1)) return "tick CONTROL takes 0 or 1";
    const ui::Refusal r = Dispatch({EventKind::Check, words[1], tick, {}});
    return r == ui::Refusal::None ? std::string() : words[1] + ": " + ui::RefusalText(r);
  }
  if (ChooseWord(words, refusal)) return refusal;
  return "\"" + std::string(line) + "\" is not a choice of this screen";
}

// ---------------------------------------------------------------------------
// The splash

SplashFrm::SplashFrm(const TextTables& texts, ui::Timers& timers, std::string then)
    : FrontEndFrm("SplashFrm", texts), then_(std::move(then)) {
  art = "frontend.scene.dusk";
  Add("LetteringImg", Kind::Image, {212, 44, 600, 172}).art = "frontend.lettering";
  Control& subtitle = Add("SubtitleLbl", Kind::Label, {212, 222, 600, 34});
  subtitle.centred = true;
  ShowCaption("SubtitleLbl", 3, kSubtitleCaption);
  // A click anywhere on the card: an unseen spot over the whole of it, on top.
  Add("CardImg", Kind::Image, {0, 0, kScreenWidth, kScreenHeight});
  On("CardImg", EventKind::Click, [this](const ui::Event&) { Finish(); });
  // Any key pressed down ends the card, and every key is consumed.
  OnKey([this](ui::KeyPress, bool down) {
    if (down) Finish();
    return true;
  });
  // Counted in short ticks: the window advances its timers by a quarter of a
  // second at most between two frames, so one long interval would run late.
  timers.Keep("SplashTimer", kTickMs, [this] {
    // Counts ticks instead of waiting once, so the card ends after the first tick at which the
    // elapsed `kTickMs` multiples reach `kShowMs`.
    if (++ticks_ * kTickMs >= kShowMs) Finish();
  });
  timers.Enable("SplashTimer", true);
}

nlohmann::json SplashFrm::Describe() const {
  return {{"screen", "splash"}, {"title", kGameName}, {"subtitle", Shown("SubtitleLbl")}};
}

// Only the first word is checked, so "continue" followed by other words is also accepted.
bool SplashFrm::ChooseWord(const std::vector<std::string>& words, std::string&) {
  if (words[0] != "continue") return false;
  Finish();
  return true;
}

// ---------------------------------------------------------------------------
// The title menu

TitleFrm::TitleFrm(const GameDir& dir, const TextTables& texts) : FrontEndFrm("TitleFrm", texts), dir_(dir) {
  art = "frontend.scene.dusk";
  Add("LetteringImg", Kind::Image, {292, 40, 440, 124}).art = "frontend.lettering";
  Control& subtitle = Add("SubtitleLbl", Kind::Label, {212, 170, 600, 32});
  subtitle.centred = true;
  ShowCaption("SubtitleLbl", 3, kSubtitleCaption);
  Add("MenuPanel", Kind::Frame, kMenuPanel).art = "parchment";

  // The main page.
  struct Entry {
    const char* button;
    int caption;
  };
  // The main buttons, each with its caption from table 3 and stacked at `kButtonGap` spacing.
  int y = kMenuPanel.y + 30;
  for (const Entry e : {Entry{"NewBtn", kNewGameCaption}, Entry{"LoadBtn", kLoadCaption},
                        Entry{"OptionsBtn", kOptionsCaption}, Entry{"QuitBtn", kQuitCaption}}) {
    Add(e.button, Kind::Button, {kButtonX, y, kButtonW, kButtonH});
    ShowCaption(e.button, 3, e.caption);
    y += kButtonGap;
  }
  On("NewBtn", EventKind::Click, [this](const ui::Event&) { ShowPage(Page::Difficulty); });
  On("LoadBtn", EventKind::Click, [this](const ui::Event&) { LoadGame(); });
  On("OptionsBtn", EventKind::Click, [this](const ui::Event&) { OpenOptions(); });
  // The empty program means quitting.
  On("QuitBtn", EventKind::Click, [this](const ui::Event&) { Decide(""); });

  // The difficulty of the new game.
  y = kMenuPanel.y + 56;
  // The difficulty buttons start 56 below the panel's top, lower than the main buttons, so the
  // heading fits above them. They sit at 306, 366 and 426, and Back sits at 494.
  for (int d = 1; d <= 3; ++d) {
    const std::string button = "Difficulty" + std::to_string(d) + "Btn";
    Add(button, Kind::Button, {kButtonX, y, kButtonW, kButtonH});
    ShowCaption(button, 3, kFirstDifficultyCaption + d - 1);
    On(button, EventKind::Click, [this, d](const ui::Event&) { NewGame(d); });
    y += 60;
  }
  Add("BackBtn", Kind::Button, {kButtonX, y + 8, kButtonW, kButtonH});
  ShowCaption("BackBtn", 3, kBackCaption);
  On("BackBtn", EventKind::Click, [this](const ui::Event&) { ShowPage(Page::Main); });

  // The options: the same as the in-game menu's, stored in "\Advanced.qz".
  Add("OptionsPanel", Kind::Frame, kOptionsPanel).art = "parchment";
  ShowCaption("OptionsPanel", 3, kOptionsCaption);
  y = kOptionsPanel.y + 52;
  for (const OptionBox& box : kOptionBoxes) {
    Add(box.control, Kind::CheckBox, {kOptionsPanel.x + 28, y, 360, 28});
    ShowCaption(box.control, 3, box.caption);
    On(box.control, EventKind::Check, [this, &box](const ui::Event& e) {
      // Stores the tick XOR `tickedWhenOff`. For a box with `tickedWhenOff` set, ticking it (index
      // 1) stores false, so a box can show the opposite sense of its option.
      options_.*box.option = (e.index != 0) != box.tickedWhenOff;
    });
    y += 34;
  }
  // A pointer to the member lets the same two buttons and `StepVolume` serve both music and sound.
  struct VolumeRow {
    const char* name;
    Integer InGameOptions::*volume;
    int caption;
  };
  // Music's row starts at 296 and sound's at 392, to the right of the check boxes.
  y = kOptionsPanel.y + 60;
  for (const VolumeRow row : {VolumeRow{"Music", &InGameOptions::MusicVolume, kMusicVolumeCaption},
                              VolumeRow{"Sound", &InGameOptions::SoundVolume, kSoundVolumeCaption}}) {
    const std::string name = row.name;
    const int x = kOptionsPanel.x + 420;
    Add(name + "VolumeCaptionLbl", Kind::Label, {x, y, 190, 26});
    ShowCaption(name + "VolumeCaptionLbl", 3, row.caption);
    Add(name + "DownBtn", Kind::Button, {x, y + 30, 40, 34}).art = "arrow.down";
    Add(name + "VolumeLbl", Kind::Label, {x + 50, y + 30, 70, 34}).centred = true;
    Add(name + "UpBtn", Kind::Button, {x + 130, y + 30, 40, 34}).art = "arrow.up";
    const auto volume = row.volume;
    On(name + "DownBtn", EventKind::Click, [this, volume](const ui::Event&) { StepVolume(volume, -1); });
    On(name + "UpBtn", EventKind::Click, [this, volume](const ui::Event&) { StepVolume(volume, +1); });
    y += 96;
  }
  // Places the two buttons near the panel's foot: bottom is 236 + 486 - 64 = 658, so OK is at 598
  // and Cancel at 658.
  const int bottom = kOptionsPanel.y + kOptionsPanel.h - 64;
  Add("OkBtn", Kind::Button, {kOptionsPanel.x + 420, bottom - 60, 170, 44});
  ShowCaption("OkBtn", 3, kOkCaption);
  Add("CancelBtn", Kind::Button, {kOptionsPanel.x + 420, bottom, 170, 44});
  ShowCaption("CancelBtn", 3, kCancelCaption);
  On("OkBtn", EventKind::Click, [this](const ui::Event&) { StoreOptions(); });
  // Cancel returns to the main page without writing. The edits stay in `options_` until
  // `OpenOptions` reads the file again.
  On("CancelBtn", EventKind::Click, [this](const ui::Event&) { ShowPage(Page::Main); });

  Add("HintLbl", Kind::Label, {112, 728, 800, 30}).centred = true;
  // Only Esc is handled here; other keys return false and pass on. Both press and release are
  // consumed, but only the press acts: it quits from the main page and returns to the main page
  // from the others, discarding option edits.
  OnKey([this](ui::KeyPress key, bool down) {
    if (key.key != ui::Key::Esc) return false;
    if (!down) return true;
    if (page_ == Page::Main) Decide("");
    else ShowPage(Page::Main);
    return true;
  });
  // Enter stores the options while they are shown.
  KeyButtons({"OkBtn"}, {});
  // `ShowPage` sets the visibility of every page's controls, so this call leaves only the main
  // page shown.
  ShowPage(Page::Main);
}

void TitleFrm::ShowPage(Page page) {
  page_ = page;
  for (const char* c : {"MenuPanel", "NewBtn", "LoadBtn", "OptionsBtn", "QuitBtn"})
    (*this)[c].visible = page == Page::Main || (page == Page::Difficulty && std::string_view(c) == "MenuPanel");
  for (const char* c : {"Difficulty1Btn", "Difficulty2Btn", "Difficulty3Btn", "BackBtn"})
    (*this)[c].visible = page == Page::Difficulty;
  // The panel is titled with the question of the difficulty while it is asked.
  if (page == Page::Difficulty) ShowCaption("MenuPanel", 3, kDifficultyHeading);
  else (*this)["MenuPanel"].ClearText();
  const bool options = page == Page::Options;
  for (const char* c : {"OptionsPanel", "OkBtn", "CancelBtn", "MusicVolumeCaptionLbl", "MusicDownBtn",
                        "MusicVolumeLbl", "MusicUpBtn", "SoundVolumeCaptionLbl", "SoundDownBtn", "SoundVolumeLbl",
                        "SoundUpBtn"})
    (*this)[c].visible = options;
  // The check boxes come from `kOptionBoxes` and are not in the list above, so they are switched
  // separately.
  for (const OptionBox& box : kOptionBoxes) (*this)[box.control].visible = options;
  // The options page is tall: the subtitle makes way for it.
  (*this)["SubtitleLbl"].visible = !options;
  // Changing the page clears any problem shown from the page before.
  Tell("");
}

void TitleFrm::NewGame(int difficulty) {
  // On failure the screen stays on the difficulty page with the problem shown. On success the
  // introduction program follows.
  if (const std::string problem = StartNewGame(dir_, difficulty, warnings); !problem.empty()) return Tell(problem);
  Decide(kIntroProgram);
}

void TitleFrm::LoadGame() {
  // Loading skips the introduction and goes straight to the level program.
  if (const std::string problem = AskForLoadScreen(dir_); !problem.empty()) return Tell(problem);
  Decide(kLevelProgram);
}

void TitleFrm::OpenOptions() {
  // The file is read again each time the page opens, so edits cancelled before are dropped. Read
  // problems go to the public `warnings` list instead of the hint.
  options_ = ReadOptions(dir_, warnings);
  ShowPage(Page::Options);
  ShowOptions();
}

void TitleFrm::ShowOptions() {
  // The same XOR as the check handler, applied in reverse, so a box shows ticked exactly when a
  // tick would store the current value.
  for (const OptionBox& box : kOptionBoxes) (*this)[box.control].value = (options_.*box.option) != box.tickedWhenOff;
  (*this)["MusicVolumeLbl"].SetNumber(VolumeFigure(options_.MusicVolume));
  (*this)["SoundVolumeLbl"].SetNumber(VolumeFigure(options_.SoundVolume));
}

void TitleFrm::StepVolume(Integer InGameOptions::*volume, int direction) {
  // The step is added first and the result clamped, so values are not snapped to the 500 grid.
  // Full volume (0) stepped up stays 0, and -9800 stepped up becomes -9300.
  const int stepped = std::clamp<int>(options_.*volume + direction * kVolumeStep, kSilent, kFull);
  options_.*volume = static_cast<Integer>(stepped);
  ShowOptions();
}

void TitleFrm::StoreOptions() {
  // The screen leaves the options page only after the write succeeds; otherwise the page stays
  // open with the problem shown.
  if (const std::string problem = WriteOptions(dir_, options_); !problem.empty()) return Tell(problem);
  ShowPage(Page::Main);
}

nlohmann::json TitleFrm::Describe() const {
  nlohmann::json shown;
  switch (page_) {
    case Page::Main:
      // The main page also lists "new 1..3", since `ChooseWord` clicks through the New button by
      // itself.
      shown = {{"screen", "menu"}, {"items", {"new 1", "new 2", "new 3", "load", "options", "quit"}}};
      break;
    case Page::Difficulty:
      shown = {{"screen", "difficulty"}, {"items", {"new 1", "new 2", "new 3", "back"}}};
      break;
    case Page::Options: {
      nlohmann::json ticks = nlohmann::json::object();
      // The ticks are read from the controls, not from `options_`, so the output shows what the
      // boxes show.
      for (const OptionBox& box : kOptionBoxes) ticks[box.control] = Find(box.control)->value;
      shown = {{"screen", "options"},
               {"ticks", ticks},
               {"volumes", {{"music", VolumeFigure(options_.MusicVolume)}, {"sound", VolumeFigure(options_.SoundVolume)}}},
               {"items", {"tick CONTROL 0|1", "click MusicDownBtn", "click MusicUpBtn", "click SoundDownBtn",
                          "click SoundUpBtn", "ok", "cancel"}}};
      break;
    }
  }
  // Any problem from the last action is reported alongside the page.
  if (!Problem().empty()) shown["problem"] = Problem();
  return shown;
}

// "new N" is checked for a difficulty of 1..3 before anything is clicked. From the main page it
// clicks New first, and stops there if that click is refused.
bool TitleFrm::ChooseWord(const std::vector<std::string>& words, std::string& refusal) {
  const std::string& word = words[0];
  if (word == "new") {
    int difficulty = 0;
    if (words.size() != 2 || !Number(words[1], difficulty) || difficulty < 1 || difficulty > 3) {
      refusal = "new takes a difficulty: new 1, new 2 or new 3";
      return true;
    }
    if (page_ == Page::Main) refusal = Click("NewBtn");
    // On the options page New is not clicked first; the difficulty click goes to `Dispatch`, and
    // its refusal is returned.
    if (refusal.empty()) refusal = Click("Difficulty" + std::to_string(difficulty) + "Btn");
    return true;
  }
  // Any other word with extra words after it is not handled, so `Choose` rejects the line.
  if (words.size() != 1) return false;
  // Each word only clicks its button. `Dispatch` decides whether a button that is not shown on the
  // current page accepts the click.
  const char* button = word == "load"      ? "LoadBtn"
                       : word == "options" ? "OptionsBtn"
                       : word == "quit"    ? "QuitBtn"
                       : word == "back"    ? "BackBtn"
                       : word == "ok"      ? "OkBtn"
                       : word == "cancel"  ? "CancelBtn"
                                           : nullptr;
  if (!button) return false;
  refusal = Click(button);
  return true;
}

// ---------------------------------------------------------------------------
// The introduction of a level

IntroFrm::IntroFrm(const TextTables& texts, Long level) : FrontEndFrm("IntroFrm", texts), level_(level) {
  art = "parchment";
  // The tutorial gets chapter 0, so the title and the introduction below are skipped and their
  // controls stay empty.
  const int chapter = ChapterOf(level);
  Add("SceneImg", Kind::Image, {40, 32, 944, 436}).art = "frontend.scene.dawn";
  Add("ChapterFrm", Kind::Frame, {40, 482, 944, 180}).art = "parchment";
  Add("IntroTextLbl", Kind::Label, {88, 522, 848, 124});
  // The tutorial has neither chapter nor introduction.
  if (const int title = ChapterTitleText(chapter)) ShowCaption("ChapterFrm", 2, title);
  if (const int intro = IntroductionText(level)) ShowCaption("IntroTextLbl", 2, intro);
  Add("BeginBtn", Kind::Button, {412, 686, 200, 50});
  ShowCaption("BeginBtn", 3, kBeginCaption);
  On("BeginBtn", EventKind::Click, [this](const ui::Event&) { Decide(kLevelProgram); });
  // Enter begins the level. Every key is consumed, so Esc does nothing on this screen.
  OnKey([this](ui::KeyPress key, bool down) {
    if (down && key.key == ui::Key::Enter) Decide(kLevelProgram);
    return true;
  });
}

nlohmann::json IntroFrm::Describe() const {
  return {{"screen", "introduction"},
          {"level", level_},
          {"chapter", Shown("ChapterFrm")},
          {"text", Shown("IntroTextLbl")},
          {"items", {"begin"}}};
}

bool IntroFrm::ChooseWord(const std::vector<std::string>& words, std::string& refusal) {
  // Only the lone word "begin" is handled; anything else falls back to `Choose`'s rejection.
  if (words[0] != "begin" || words.size() != 1) return false;
  refusal = Click("BeginBtn");
  return true;
}

// ---------------------------------------------------------------------------
// The closing sequence of a chapter

OutroFrm::OutroFrm(const TextTables& texts, Long level)
    : FrontEndFrm("OutroFrm", texts), chapter_(ChapterWonBefore(level)) {
  art = "frontend.scene.night";
  Add("ClosingFrm", Kind::Frame, {64, 200, 520, 336}).art = "parchment";
  ShowCaption("ClosingFrm", 2, ChapterTitleText(chapter_));
  Add("ClosingTextLbl", Kind::Label, {100, 244, 448, 180});
  ShowCaption("ClosingTextLbl", 2, ClosingText(chapter_));
  Add("ContinueBtn", Kind::Button, {214, 462, 220, 50});
  ShowCaption("ContinueBtn", 3, kMainMenuCaption);
  On("ContinueBtn", EventKind::Click, [this](const ui::Event&) { Decide(kMenuProgram); });
  // Enter and Esc both lead to the title menu, and every key is consumed.
  OnKey([this](ui::KeyPress key, bool down) {
    if (down && (key.key == ui::Key::Enter || key.key == ui::Key::Esc)) Decide(kMenuProgram);
    return true;
  });
}

nlohmann::json OutroFrm::Describe() const {
  return {{"screen", "closing"},
          {"chapter", Shown("ClosingFrm")},
          {"text", Shown("ClosingTextLbl")},
          {"items", {"continue"}}};
}

bool OutroFrm::ChooseWord(const std::vector<std::string>& words, std::string& refusal) {
  if (words[0] != "continue" || words.size() != 1) return false;
  refusal = Click("ContinueBtn");
  return true;
}

}  // namespace liege::frontend

namespace liege::frontend {

// Only the splash uses `then`, and only the title menu keeps `dir`. The introduction and closing
// screens read the level as they are built, and any note from that read goes to `warnings`.
std::unique_ptr<FrontEndFrm> MakeScreen(Role role, const GameDir& dir, const TextTables& texts, ui::Timers& timers,
                                        const std::string& then, std::vector<std::string>& warnings) {
  switch (role) {
    case Role::Splash: return std::make_unique<SplashFrm>(texts, timers, then);
    case Role::Menu: return std::make_unique<TitleFrm>(dir, texts);
    case Role::Introduction: return std::make_unique<IntroFrm>(texts, ReadLevel(dir, warnings));
    case Role::Closing: return std::make_unique<OutroFrm>(texts, ReadLevel(dir, warnings));
  }
  // Reached only for a role value outside the four cases, and gives no screen.
  return nullptr;
}

}  // namespace liege::frontend
