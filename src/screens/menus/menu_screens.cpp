/*
 * Builds the in-game menu and the save and load screens. The menu edits the session's
 * InGameOptions directly through its check boxes and volume steps, and stores them to file on OK.
 * It opens the save, load and exit screens modally, then reads back what they did (a game loaded,
 * EndProgram set) to decide whether to close as well. SaveGameFrm and LoadGameFrm share
 * SaveListForm, which keeps the save names from the game directory in names_ alongside the list's
 * 16-bit items. The save-game functions do the file work, and these forms turn their answers into
 * hints and message boxes.
 */
#include "screens/menus/menu_screens.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "core/msg_modes.hpp"
#include "core/save_games.hpp"
#include "screens/screen_support.hpp"
#include "core/startup.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of table 1: notices and refusals.
constexpr int kOtherLevel = 5;          // 1:5 the save belongs to another level
constexpr int kFileNotChanged = 6;      // 1:6 a rename or a delete failed
constexpr int kOptionsNotStored = 7;    // 1:7 "\Advanced.qz" could not be written
constexpr int kSaved = 126;             // 1:126
constexpr int kNameTaken = 127;         // 1:127
constexpr int kLoadFailed = 129;        // 1:129 missing or damaged
constexpr int kLoaded = 130;            // 1:130
constexpr int kProtectedSave = 132;     // 1:132 QuickSave and FirstSave
constexpr int kBadSaveName = 133;       // 1:133

// Captions of table 3.
constexpr int kSaveCaption = 5;         // 3:5 the menu entry and the save screen's title
constexpr int kLoadCaption = 6;         // 3:6 the menu entry and the load screen's title
constexpr int kSaveExitCaption = 7;     // 3:7
constexpr int kLeaveGameCaption = 8;    // 3:8
constexpr int kNameCaption = 9;         // 3:9
constexpr int kNewNameCaption = 10;     // 3:10
constexpr int kRenameCaption = 11;      // 3:11
constexpr int kDeleteCaption = 12;      // 3:12
constexpr int kOkCaption = 13;          // 3:13
constexpr int kCancelCaption = 15;      // 3:15
constexpr int kMenuTitle = 43;          // 3:43
constexpr int kMusicVolumeCaption = 54; // 3:54
constexpr int kSoundVolumeCaption = 55; // 3:55
constexpr int kMainMenuCaption = 88;    // 3:88, as on the objectives screen

// 5:181, as for the quick save: the game could not be written.
constexpr int kSaveFailed = 181;


// Volumes are in hundredths of a decibel: -10000 is silence and 0 is full volume.
constexpr Integer kSilent = -10000;
constexpr Integer kFull = 0;


// The menu's ways to the save and load screens and out of the game.
struct MenuEntry {
  const char* button;
  int caption;  // 3:caption
};
// The buttons are stacked in this order, 44 px apart from y 240, so the fifth ends at 452, above
// HintLbl at 476.
constexpr std::array<MenuEntry, 5> kMenuEntries{{
    {"SaveBtn", kSaveCaption},
    {"LoadBtn", kLoadCaption},
    {"SaveExitBtn", kSaveExitCaption},
    {"MainMenuBtn", kMainMenuCaption},
    {"ExitBtn", kLeaveGameCaption},
}};

// Save names are UTF-8 on disk; the controls hold 16-bit codes.
std::u16string Codes(std::string_view utf8) {
  std::u16string codes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the number of continuation bytes: from 0xC0 one, from 0xE0 two, from
    // 0xF0 three, below 0xC0 none.
    const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The lead keeps only its payload bits; for é (C3 A9) the mask is 0x3F >> 1 = 0x1F, so C3
    // gives 3, and with A9's low six bits 0x29 the loop makes 3 << 6 | 0x29 = 0xE9.
    std::uint32_t cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
    // A sequence cut short by the end of the string stops at the last byte present.
    for (std::size_t k = 1; k <= extra && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    i += extra + 1;
    // A code above 0xFFFF does not fit in one 16-bit unit and becomes U+FFFD.
    codes.push_back(cp > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(cp));
  }
  return codes;
}

}  // namespace

int VolumeFigure(Integer hundredthsOfDecibel) {
  // Maps -10000..0 onto 0..100: -2500 gives (-2500 + 10000) / 100 = 75, and a value out of range
  // is clamped first, so -12000 shows 0.
  return (std::clamp<int>(hundredthsOfDecibel, kSilent, kFull) - kSilent) / 100;
}

// ---------------------------------------------------------------------------
// The in-game menu

MenuFrm::MenuFrm(Game& game) : ui::Form("MenuFrm", 560, 600), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {32, 16, 496, 32});
  int y = 64;
  for (const OptionBox& box : kOptionBoxes) {
    Add(box.control, Kind::CheckBox, {32, y, 300, 26});
    // The handler keeps a reference to the kOptionBoxes entry and its member pointer;
    // tickedWhenOff inverts the box, so for such an option a ticked box stores false.
    On(box.control, EventKind::Check, [this, &box](const ui::Event& e) {
      game_.session.Options.*box.option = (e.index != 0) != box.tickedWhenOff;
    });
    y += 32;
  }
  // The volumes: a caption, the 0..100 figure and the two steps.
  struct VolumeRow {
    const char* name;
    Integer InGameOptions::*volume;
  };
  // The volume rows start again at y 64, in the column at x 360, right of the check boxes that end
  // at 332.
  y = 64;
  for (const VolumeRow row : {VolumeRow{"Music", &InGameOptions::MusicVolume}, VolumeRow{"Sound", &InGameOptions::SoundVolume}}) {
    const std::string name = row.name;
    Add(name + "VolumeCaptionLbl", Kind::Label, {360, y, 168, 26});
    ui::Control& down = Add(name + "DownBtn", Kind::Button, {360, y + 30, 36, 32});
    down.art = "arrow.down";
    Add(name + "VolumeLbl", Kind::Label, {404, y + 30, 60, 32});
    ui::Control& up = Add(name + "UpBtn", Kind::Button, {472, y + 30, 36, 32});
    up.art = "arrow.up";
    // The member pointer is copied into each lambda, so the handlers do not depend on the loop's
    // row.
    const auto volume = row.volume;
    On(name + "DownBtn", EventKind::Click, [this, volume](const ui::Event&) { StepVolume(game_.session.Options.*volume, -1); });
    On(name + "UpBtn", EventKind::Click, [this, volume](const ui::Event&) { StepVolume(game_.session.Options.*volume, +1); });
    y += 80;
  }
  y = 240;
  for (const MenuEntry& entry : kMenuEntries) {
    Add(entry.button, Kind::Button, {360, y, 168, 36});
    y += 44;
  }
  Add("HintLbl", Kind::Label, {32, 476, 496, 48});
  Add("OkAniBtn", Kind::Button, {438, 540, 90, 40});

  On("SaveBtn", EventKind::Click, [this](const ui::Event&) { SaveBtn_Click(); });
  On("LoadBtn", EventKind::Click, [this](const ui::Event&) { LoadBtn_Click(); });
  On("SaveExitBtn", EventKind::Click, [this](const ui::Event&) { SaveExitBtn_Click(); });
  On("MainMenuBtn", EventKind::Click, [this](const ui::Event&) { Leave(kMsgLeaveToTitle); });
  On("ExitBtn", EventKind::Click, [this](const ui::Event&) { Leave(kMsgLeaveGame); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { OkAniBtn_Click(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void MenuFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kMenuTitle);
  for (const OptionBox& box : kOptionBoxes) ShowText(game_, (*this)[box.control], 3, box.caption);
  ShowText(game_, (*this)["MusicVolumeCaptionLbl"], 3, kMusicVolumeCaption);
  ShowText(game_, (*this)["SoundVolumeCaptionLbl"], 3, kSoundVolumeCaption);
  for (const MenuEntry& entry : kMenuEntries) ShowText(game_, (*this)[entry.button], 3, entry.caption);
  ShowText(game_, (*this)["OkAniBtn"], 3, kOkCaption);
  (*this)["HintLbl"].ClearText();
  // Recorded when the form loads, so ApplyMusic can tell music that was already playing from music
  // just switched on.
  musicWasOn_ = game_.session.Options.Music;
}

void MenuFrm::Activate() {
  const InGameOptions& options = game_.session.Options;
  // The reverse of the check-box handler: a box is ticked when its option differs from
  // tickedWhenOff.
  for (const OptionBox& box : kOptionBoxes) (*this)[box.control].value = (options.*box.option != box.tickedWhenOff) ? 1 : 0;
  (*this)["MusicVolumeLbl"].SetNumber(VolumeFigure(options.MusicVolume));
  (*this)["SoundVolumeLbl"].SetNumber(VolumeFigure(options.SoundVolume));
}

void MenuFrm::StepVolume(Integer& volume, int direction) {
  // The stored volume is clamped both before and after the step, so a value outside -10000..0
  // cannot push the result past either end.
  const int stepped = std::clamp<int>(volume, kSilent, kFull) + direction * kVolumeStep;
  volume = static_cast<Integer>(std::clamp<int>(stepped, kSilent, kFull));
  // Activate redraws both figures from the options after each step.
  Activate();
}

// OK stores the options for the next game and applies the music. A file that
// cannot be written is told in the message box: the options still hold for
// this game.
void MenuFrm::OkAniBtn_Click() {
  // The options file is written before the music is applied and the form is closed; the box comes
  // after Close, so it appears once the menu is gone.
  const std::string error = WriteInGameOptionsFile(game_);
  ApplyMusic();
  Close();
  if (!error.empty()) ShowMessageBox(game_, 0, kOptionsNotStored);
}

// The volumes take effect; music switched on starts, switched off stops, and
// music that was playing already plays on undisturbed.
void MenuFrm::ApplyMusic() {
  const Session& session = game_.session;
  // With sound off for the session, nothing is touched, not even the volumes.
  if (!session.SoundsOn) return;
  game_.services.SetVolume(SoundChannel::Music, session.Options.MusicVolume);
  // These seven channels share the sound volume; only Music has its own.
  for (SoundChannel channel : {SoundChannel::Ambient, SoundChannel::Click1, SoundChannel::Click2, SoundChannel::Effect1,
                               SoundChannel::Effect2, SoundChannel::Effect3, SoundChannel::Effect4})
    game_.services.SetVolume(channel, session.Options.SoundVolume);
  if (!session.Options.Music) game_.services.StopSound(SoundChannel::Music);
  else if (!musicWasOn_) PlaySound(game_, "music01.wav", SoundChannel::Music);
}

void MenuFrm::SaveBtn_Click() {
  (*this)["HintLbl"].ClearText();
  game_.ShowModal(ScreenId::SaveGame);
}

// A game loaded on the load screen closes the menu as well.
void MenuFrm::LoadBtn_Click() {
  (*this)["HintLbl"].ClearText();
  game_.ShowModal(ScreenId::LoadGame);
  // The menu closes only when the load screen reports a game loaded; a missing load screen, or one
  // of another type, leaves the menu open.
  if (const auto* load = dynamic_cast<const LoadGameFrm*>(game_.Screen(ScreenId::LoadGame)); load && load->GameLoaded())
    Close();
}

// The game is saved as "Save and Exit" and the program ends; a save that fails
// keeps the player in the game.
void MenuFrm::SaveExitBtn_Click() {
  if (!WriteSave(game_, kSaveAndExit).ok) {
    // The failure shows on the menu's hint line from table 5, and the menu stays open.
    ShowText(game_, (*this)["HintLbl"], 5, kSaveFailed);
    return;
  }
  // Setting EndProgram is what ends the program; the menu itself only closes.
  game_.session.EndProgram = true;
  Close();
}

void MenuFrm::Leave(Byte mode) {
  (*this)["HintLbl"].ClearText();
  // MsgMode tells the exit screen which question to ask; it goes back to 0 when that screen cannot
  // be shown, just as the exit screen resets it on either answer.
  game_.session.MsgMode = mode;
  if (!game_.ShowModal(ScreenId::LeaveGame)) game_.session.MsgMode = 0;
  // EndProgram set by the exit screen's Yes closes the menu as well; No leaves it open.
  if (game_.session.EndProgram) Close();
}

// ---------------------------------------------------------------------------
// The list of saves

SaveListForm::SaveListForm(Game& game, std::string name) : ui::Form(std::move(name), 520, 440), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 16, 472, 32});
  Add("FileLst", Kind::ListBox, {24, 56, 240, 300});
  Add("NameLbl", Kind::Label, {280, 56, 216, 24});
  Add("FileNameTxt", Kind::TextBox, {280, 84, 216, 28});
  Add("HintLbl", Kind::Label, {24, 364, 472, 24});
  Add("OkAniBtn", Kind::Button, {300, 392, 90, 40});
  Add("CancelAniBtn", Kind::Button, {406, 392, 90, 40});
  // Cancel only closes; each subclass wires its own OK.
  On("CancelAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"CancelAniBtn"});
}

void SaveListForm::Load() {
  ShowText(game_, (*this)["NameLbl"], 3, kNameCaption);
  ShowText(game_, (*this)["OkAniBtn"], 3, kOkCaption);
  ShowText(game_, (*this)["CancelAniBtn"], 3, kCancelCaption);
  (*this)["FileNameTxt"].ClearText();
  (*this)["HintLbl"].ClearText();
  FillList();
}

void SaveListForm::FillList(const std::string& choose) {
  ui::Control& list = (*this)["FileLst"];
  // names_ and the list's items are rebuilt together, so list entry k is names_[k]; a value of -1
  // means nothing is selected.
  names_.clear();
  list.items.clear();
  list.value = -1;
  for (const SaveFileEntry& save : ListSaves(game_.dir)) {
    // A save named choose is selected again after the refill.
    if (save.name == choose) list.value = static_cast<int>(names_.size());
    names_.push_back(save.name);
    list.items.push_back(Codes(save.name));
  }
}

std::string SaveListForm::ChosenSave(int entry) const {
  // Any index outside names_, including -1 for no selection, gives an empty name, which the
  // callers treat as nothing chosen.
  if (entry < 0 || static_cast<std::size_t>(entry) >= names_.size()) return {};
  return names_[static_cast<std::size_t>(entry)];
}

void SaveListForm::SetBox(const char* box, const std::string& utf8) { (*this)[box].text = Codes(utf8); }

void SaveListForm::Hint(int table, int entry) { ShowText(game_, (*this)["HintLbl"], table, entry); }

// ---------------------------------------------------------------------------
// The save screen

SaveGameFrm::SaveGameFrm(Game& game) : SaveListForm(game, "SaveGameFrm") {
  Add("RenameLbl", Kind::Label, {280, 140, 216, 24});
  Add("RenameTxt", Kind::TextBox, {280, 168, 216, 28});
  Add("RenameBtn", Kind::Button, {280, 204, 120, 32});
  On("FileLst", EventKind::Select, [this](const ui::Event& e) { FileLst_Select(e); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { OkAniBtn_Click(); });
  On("RenameBtn", EventKind::Click, [this](const ui::Event&) { RenameBtn_Click(); });
  On("RenameTxt", EventKind::Type, [this](const ui::Event&) { RenameTxt_Type(); });
  // Enter with a new name written renames, as the button does; without, it saves.
  OnKey([this](ui::KeyPress key, bool down) {
    // Only Enter with text in the rename box is taken; any other key, or Enter with the box empty,
    // goes on to the form's usual handling.
    if (key != ui::KeyPress{ui::Key::Enter} || (*this)["RenameTxt"].text.empty()) return false;
    // The click fires on key release, but the press is consumed too, so the same Enter cannot also
    // save.
    if (!down) Dispatch({EventKind::Click, "RenameBtn", 0, {}});
    return true;
  });
}

void SaveGameFrm::Load() {
  SaveListForm::Load();
  ShowText(game_, (*this)["TitleLbl"], 3, kSaveCaption);
  ShowText(game_, (*this)["RenameLbl"], 3, kNewNameCaption);
  ShowText(game_, (*this)["RenameBtn"], 3, kRenameCaption);
  (*this)["RenameTxt"].ClearText();
  // The form is kept between openings, so the selection from the last opening is dropped here.
  selected_.clear();
}

void SaveGameFrm::FileLst_Select(const ui::Event& event) {
  selected_ = ChosenSave(event.index);
  if (selected_.empty()) {
    (*this)["FileLst"].value = -1;
    return;
  }
  SetBox("FileNameTxt", selected_);
}

void SaveGameFrm::OkAniBtn_Click() {
  (*this)["HintLbl"].ClearText();
  // SaveScreenOk judges the typed name and does the saving; the form only turns its answer into a
  // hint or a box.
  const SaveScreenResult result = SaveScreenOk(game_, (*this)["FileNameTxt"].Utf8());
  switch (result.answer) {
    case SaveScreenAnswer::Saved:
      (*this)["FileNameTxt"].ClearText();
      (*this)["RenameTxt"].ClearText();
      // Close comes before the box, so the confirmation shows once the save screen is gone.
      Close();
      ShowMessageBox(game_, 0, kSaved);
      break;
    case SaveScreenAnswer::Protected: ShowMessageBox(game_, 0, kProtectedSave); break;
    case SaveScreenAnswer::Nothing: break;
    case SaveScreenAnswer::BadName: Hint(1, kBadSaveName); break;
    case SaveScreenAnswer::Failed: Hint(5, kSaveFailed); break;
  }
}

// Enter typed at the end of the rename box renames, as the button does.
void SaveGameFrm::RenameTxt_Type() {
  std::u16string& typed = (*this)["RenameTxt"].text;
  // Acts only when the last code is a line break; every trailing break is then removed, so abc
  // followed by CR LF is renamed to abc.
  if (typed.empty() || (typed.back() != u'\n' && typed.back() != u'\r')) return;
  while (!typed.empty() && (typed.back() == u'\n' || typed.back() == u'\r')) typed.pop_back();
  RenameBtn_Click();
}

void SaveGameFrm::RenameBtn_Click() {
  (*this)["HintLbl"].ClearText();
  const std::string typed = (*this)["RenameTxt"].Utf8();
  // The rename works on the save last picked in the list, whatever the name box now holds.
  const RenameResult result = SaveScreenRename(game_.dir, selected_, typed);
  switch (result.answer) {
    case RenameAnswer::Renamed:
      // The trimmed form of the typed name becomes the selection, fills the name box and is
      // selected again in the refilled list.
      selected_ = TrimSaveName(typed);
      SetBox("FileNameTxt", selected_);
      (*this)["RenameTxt"].ClearText();
      FillList(selected_);
      break;
    case RenameAnswer::Protected: ShowMessageBox(game_, 0, kProtectedSave); break;
    case RenameAnswer::Nothing: break;
    case RenameAnswer::BadName: Hint(1, kBadSaveName); break;
    case RenameAnswer::Exists: Hint(1, kNameTaken); break;
    case RenameAnswer::Failed:
      Hint(1, kFileNotChanged);
      // After a failed rename, the list is read again so that it matches the directory.
      FillList(selected_);
      break;
  }
}

// ---------------------------------------------------------------------------
// The load screen

LoadGameFrm::LoadGameFrm(Game& game) : SaveListForm(game, "LoadGameFrm") {
  Add("FileDateLbl", Kind::Label, {280, 120, 216, 24});
  Add("DeleteBtn", Kind::Button, {280, 204, 120, 32});
  On("FileLst", EventKind::Select, [this](const ui::Event& e) { FileLst_Select(e); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { OkAniBtn_Click(); });
  On("DeleteBtn", EventKind::Click, [this](const ui::Event&) { DeleteBtn_Click(); });
}

void LoadGameFrm::Load() {
  SaveListForm::Load();
  ShowText(game_, (*this)["TitleLbl"], 3, kLoadCaption);
  ShowText(game_, (*this)["DeleteBtn"], 3, kDeleteCaption);
  (*this)["FileDateLbl"].ClearText();
  // Cleared on each opening, so GameLoaded reports only a load made during this opening.
  loaded_ = false;
}

void LoadGameFrm::FileLst_Select(const ui::Event& event) {
  const std::string name = ChosenSave(event.index);
  if (name.empty()) {
    (*this)["FileLst"].value = -1;
    return;
  }
  SetBox("FileNameTxt", name);
  (*this)["FileDateLbl"].SetPlain(SaveFileDate(game_.dir, name));
}

// Anything but a whole save of this level leaves the game as it was; the
// screen says why and stays open.
void LoadGameFrm::OkAniBtn_Click() {
  (*this)["HintLbl"].ClearText();
  const std::string name = TrimSaveName((*this)["FileNameTxt"].Utf8());
  // A name that is empty after TrimSaveName returns at once, with no hint.
  if (name.empty()) return;
  const LoadOutcome outcome = ReadSave(game_, name);
  switch (outcome.kind) {
    case LoadOutcome::Kind::Loaded:
      (*this)["FileNameTxt"].ClearText();
      loaded_ = true;
      Close();
      ShowMessageBox(game_, 0, kLoaded);
      break;
    case LoadOutcome::Kind::OtherLevel: Hint(1, kOtherLevel); break;
    case LoadOutcome::Kind::BadName: Hint(1, kBadSaveName); break;
    case LoadOutcome::Kind::Missing:
    // A missing file and a damaged file get the same hint.
    case LoadOutcome::Kind::Damaged: Hint(1, kLoadFailed); break;
  }
}

void LoadGameFrm::DeleteBtn_Click() {
  (*this)["HintLbl"].ClearText();
  // Delete acts on the name box, not on the list's selection, so a name typed by hand can be
  // deleted too.
  switch (LoadScreenDelete(game_.dir, (*this)["FileNameTxt"].Utf8())) {
    case DeleteAnswer::Deleted:
      (*this)["FileNameTxt"].ClearText();
      (*this)["FileDateLbl"].ClearText();
      FillList();
      break;
    case DeleteAnswer::Protected: ShowMessageBox(game_, 0, kProtectedSave); break;
    case DeleteAnswer::Nothing: break;
    case DeleteAnswer::BadName: Hint(1, kBadSaveName); break;
    case DeleteAnswer::Failed:
      Hint(1, kFileNotChanged);
      // After a failed delete, the list is read again, as it is after a successful one.
      FillList();
      break;
  }
}

void RegisterMenuScreens(Game& game) {
  // All three are made on first use and kept; LoadBtn_Click relies on LoadGame being a LoadGameFrm
  // to learn whether a game was loaded.
  game.RegisterScreen(ScreenId::Menu, [](Game& g) { return std::make_unique<MenuFrm>(g); });
  game.RegisterScreen(ScreenId::SaveGame, [](Game& g) { return std::make_unique<SaveGameFrm>(g); });
  game.RegisterScreen(ScreenId::LoadGame, [](Game& g) { return std::make_unique<LoadGameFrm>(g); });
}

}  // namespace liege
