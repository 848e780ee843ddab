// The in-game menu (`MenuFrm`: the options, saving, loading, leaving) and the
// save and load screens it opens (`SaveGameFrm`, `LoadGameFrm`). The file rules
// live in core/save_games; these screens only call them and tell the player the
// outcome: a notice in the message box, or a refusal in the screen's own hint.
#pragma once

#include <string>
#include <vector>

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// One step of the volume buttons, in hundredths of a decibel; the figure shown
// is 0 (silent, -10000) .. 100 (full, 0).
inline constexpr Integer kVolumeStep = 500;
int VolumeFigure(Integer hundredthsOfDecibel);

class MenuFrm final : public ui::Form {
 public:
  explicit MenuFrm(Game& game);

  void Load() override;
  // The ticks and the volumes as the options stand.
  void Activate() override;

 private:
  void OkAniBtn_Click();
  void SaveBtn_Click();
  void LoadBtn_Click();
  void SaveExitBtn_Click();
  void Leave(Byte mode);
  void StepVolume(Integer& volume, int direction);
  void ApplyMusic();

  Game& game_;
  bool musicWasOn_ = false;  // the music option as the menu opened
};

// The list of saves shared by the save and load screens.
class SaveListForm : public ui::Form {
 public:
  SaveListForm(Game& game, std::string name);

  void Load() override;

 protected:
  // Fills `FileLst` with the saves of the save folder; `choose` is marked chosen.
  void FillList(const std::string& choose = {});
  // The save chosen in the list, or "" when the entry is out of range.
  std::string ChosenSave(int entry) const;
  void SetBox(const char* box, const std::string& utf8);
  void Hint(int table, int entry);

  Game& game_;
  std::vector<std::string> names_;
};

// The save screen: OK saves under the name in `FileNameTxt`; the rename box
// `RenameTxt` renames the save chosen in the list when Enter is typed at its end
// (a Type event whose text ends in a line break) or `RenameBtn` is clicked.
class SaveGameFrm final : public SaveListForm {
 public:
  explicit SaveGameFrm(Game& game);

  void Load() override;

 private:
  void FileLst_Select(const ui::Event& event);
  void OkAniBtn_Click();
  void RenameBtn_Click();
  void RenameTxt_Type();

  std::string selected_;  // the save chosen in the list
};

// The load screen: OK loads the save named in `FileNameTxt`, Delete removes it.
// A loaded game closes the screen; the menu under it closes too.
class LoadGameFrm final : public SaveListForm {
 public:
  explicit LoadGameFrm(Game& game);

  void Load() override;
  // A game was loaded during the last showing.
  bool GameLoaded() const { return loaded_; }

 private:
  void FileLst_Select(const ui::Event& event);
  void OkAniBtn_Click();
  void DeleteBtn_Click();

  bool loaded_ = false;
};

// Registers `MenuFrm`, `SaveGameFrm` and `LoadGameFrm`.
void RegisterMenuScreens(Game& game);

}  // namespace liege
