// The in-game menu, the save and load screens it opens, and the exit
// confirmation behind its two ways out.
#include "screens/menus/menu_screens.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

#include "core/new_level.hpp"
#include "core/save_games.hpp"
#include "core/save_record.hpp"
#include "core/startup.hpp"
#include "screens/levelflow/exit_screen.hpp"
#include "screens/rivals/message_screens.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;

using test::Ev;

// Answers modal screens the way a test script says: each time a screen opens,
// the next answer written for it runs. A message box without an answer of its
// own is read and acknowledged; any other screen its answer leaves open is
// closed unanswered.
class ScriptedLoop final : public ui::ModalLoop {
 public:
  void Then(const std::string& form, std::function<void(ui::Form&)> answer) {
    answers_[form].push_back(std::move(answer));
  }
  // Records every opening in `opened` before running its answer. An answer that opens another
  // screen re-enters this method, so nested screens are logged in the order they open, as in
  // MenuFrm, LoadGameFrm, MsgFrm.
  void RunUntilClosed(ui::Form& form) override {
    opened.push_back(form.Name());
    // `operator[]` makes an empty queue for a screen no script mentions, so that screen takes the
    // fallback below. The reference stays valid even if the answer queues more answers, because
    // `std::map` never moves its nodes on insert.
    auto& queue = answers_[form.Name()];
    if (!queue.empty()) {
      // The answer is taken off the queue before it runs. If it opens the same screen again, the
      // inner opening gets the next queued answer instead of running this one twice.
      const auto answer = std::move(queue.front());
      queue.pop_front();
      answer(form);
    } else if (form.Name() == "MsgFrm") {
      notices.push_back(form["MsgLbl"].Utf8());
      form.Dispatch(Ev(ui::EventKind::Click, "OkAniBtn"));
    }
    // Every screen the answer did not close itself is named in `leftOpen` and then closed, so
    // `ShowModal` always returns. Tests read an empty `leftOpen` as proof that the screen closed
    // on its own.
    if (!form.Closed()) {
      leftOpen.push_back(form.Name());
      form.Close();
    }
  }
  // The name of every screen opened, in the order it opened, across the whole test unless a test
  // clears it.
  std::vector<std::string> opened;
  std::vector<std::string> notices;  // the texts of the message boxes
  // Screens that were still open after their answer and had to be closed by the loop.
  std::vector<std::string> leftOpen;

 private:
  // The answers waiting for each screen name, first queued first run.
  std::map<std::string, std::deque<std::function<void(ui::Form&)>>> answers_;
};

// These helpers send one event straight to a form and return its `Refusal`, so a test can assert
// that the control accepted the event.
ui::Refusal Click(ui::Form& form, const std::string& control) { return form.Dispatch(Ev(ui::EventKind::Click, control)); }
ui::Refusal Type(ui::Form& form, const std::string& control, const std::string& text) {
  return form.Dispatch(Ev(ui::EventKind::Type, control, 0, text));
}
ui::Refusal Select(ui::Form& form, const std::string& control, int entry) {
  return form.Dispatch(Ev(ui::EventKind::Select, control, entry));
}

// Turns each stored list item into the UTF-8 string the tests compare against. It does this by
// passing the item through a scratch label's `SetText` and `Utf8`.
std::vector<std::string> Items(const ui::Control& list) {
  std::vector<std::string> items;
  for (const auto& item : list.items) {
    ui::Control scratch("", ui::Kind::Label, {});
    scratch.SetText(item);
    items.push_back(scratch.Utf8());
  }
  return items;
}

struct Menu : ::testing::Test {
  test::TestGame t;
  Game& game = t.game;
  ScriptedLoop loop;
  // Save files live in this folder under the test directory; `SaveFile` adds the `.s7_` extension
  // to a bare save name.
  fs::path saves = t.dir.Path() / "Save Game";

  Menu() {
    // Text table N is read from `kTextFiles[N-1]`. The screens' captions and every `Text()`
    // expectation depend on all five tables loading without error.
    for (int table = 1; table <= 5; ++table) {
      const std::string file = std::string(kLocalizationFolder) + kTextFiles[static_cast<std::size_t>(table - 1)];
      std::vector<std::uint8_t> bytes;
      EXPECT_EQ(game.dir.ReadFile(file, bytes, 1 << 22), "");
      EXPECT_EQ(game.session.Texts.Load(table, bytes, file), "");
    }
    // The level state and difficulty tables are set before the screens are registered. Message
    // boxes are registered so the loop's MsgFrm fallback has a screen to open, and level-flow
    // screens are registered for the exit confirmation.
    game.state = NewLevelState(2, game.rng);
    game.state.Level = 7;
    SetDifficultyTables(game.session.Tables, 2);
    RegisterMenuScreens(game);
    RegisterMessageScreens(game);
    RegisterLevelFlowScreens(game);
    // The destructor takes the loop out again. `loop` is destroyed before `t`, which owns the
    // game, so the game must not keep a pointer to it.
    game.screens.SetLoop(&loop);
  }
  ~Menu() override { game.screens.SetLoop(nullptr); }

  // An empty entry fails the test here, so a missing text can never make two empty strings compare
  // equal.
  std::string Text(int table, int entry) {
    std::string text = game.session.Texts.Utf8(table, entry);
    EXPECT_FALSE(text.empty()) << table << ":" << entry;
    return text;
  }
  // Opens a screen directly, without the modal loop, so the test can drive it one event at a time.
  // `Load` runs before `Activate`.
  ui::Form& Open(const char* name) {
    ui::Form& form = *game.Screen(name);
    form.Load();
    form.Activate();
    return form;
  }
  // Writes through `WriteSave` the way the game does and fails if the result is not ok.
  void Save(const std::string& name) { ASSERT_TRUE(WriteSave(game, name).ok) << name; }
  fs::path SaveFile(const std::string& name) const { return saves / (name + ".s7_"); }
};

// ---------------------------------------------------------------------------
// The options

TEST_F(Menu, EveryTickChangesItsOptionAtOnce) {
  struct Case {
    const char* box;
    // `tickedMeansOn` is false only for DisableMsgS, where a ticked box turns the option off.
    bool InGameOptions::*option;
    bool tickedMeansOn;
  };
  const Case cases[] = {
      {"MapAnimOption", &InGameOptions::MapAnim, true},     {"DeleteMsgOption", &InGameOptions::DeleteMsg, true},
      {"DisableMsgSOption", &InGameOptions::DisableMsgS, false},  // ticked: message sounds play
      {"TrooperOption", &InGameOptions::Trooper, true},     {"WalkOption", &InGameOptions::Walk, true},
      {"TooltipOption", &InGameOptions::Tooltip, true},     {"AutoCalcOption", &InGameOptions::AutoCalc, true},
      {"MusicOption", &InGameOptions::Music, true},         {"AutoSaveOption", &InGameOptions::AutoSave, true},
      {"AnimatedSOption", &InGameOptions::AnimatedS, true},
  };
  ui::Form& menu = Open("MenuFrm");
  for (const Case& c : cases) {
    // Ticking 1, 0, 1 shows that each box both sets and clears its option. For DisableMsgS, tick 1
    // gives false and tick 0 gives true.
    for (int tick : {1, 0, 1}) {
      ASSERT_EQ(menu.Dispatch(Ev(ui::EventKind::Check, c.box, tick)), ui::Refusal::None) << c.box;
      EXPECT_EQ(game.session.Options.*c.option, (tick == 1) == c.tickedMeansOn) << c.box << " " << tick;
    }
    // The box shows the option as it stands.
    game.session.Options.*c.option = !c.tickedMeansOn;
    menu.Activate();
    EXPECT_EQ(menu[c.box].value, 0) << c.box;
  }
  EXPECT_EQ(menu["DisableMsgSOption"].Utf8(), Text(3, 46));
}

TEST_F(Menu, VolumesStepBetweenSilentAndFull) {
  // The label reads 100 plus volume/100, held within 0..100. So -1500 shows 85, 1200 (which would
  // be 112) shows 100, -10000 shows 0, and -500 shows 95.
  game.session.Options.MusicVolume = -1500;
  game.session.Options.SoundVolume = 1200;  // beyond full in a damaged options file
  ui::Form& menu = Open("MenuFrm");
  EXPECT_EQ(menu["MusicVolumeLbl"].Utf8(), "85");
  EXPECT_EQ(menu["SoundVolumeLbl"].Utf8(), "100");
  struct Case {
    const char* button;
    int times;
    Integer music, sound;
  };
  // Each click moves a volume 500 units. -1500 goes up to -1000, and five more clicks stop at 0.
  // Sound at 1200 first falls back to full, so one Down gives -500. Thirty Downs from 0 stop at
  // -10000, which is reached after twenty.
  const Case cases[] = {
      {"MusicUpBtn", 1, -1000, 1200},
      {"MusicUpBtn", 5, 0, 1200},  // full stays full
      {"SoundDownBtn", 1, 0, -500},
      {"MusicDownBtn", 30, -10000, -500},  // silent stays silent
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.times; ++i) ASSERT_EQ(Click(menu, c.button), ui::Refusal::None);
    EXPECT_EQ(game.session.Options.MusicVolume, c.music) << c.button;
    EXPECT_EQ(game.session.Options.SoundVolume, c.sound) << c.button;
  }
  EXPECT_EQ(menu["MusicVolumeLbl"].Utf8(), "0");
  EXPECT_EQ(menu["SoundVolumeLbl"].Utf8(), "95");
}

TEST_F(Menu, OkStoresTheOptionsClosesAndAppliesTheMusic) {
  game.session.SoundsOn = true;
  game.session.Options.Music = false;
  struct Case {
    bool music;
    bool starts;  // music01.wav starts on the music channel
  };
  // Switched on it starts; left on it plays on without starting again.
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
    // Sounds are cleared for each case so that `started` only sees what this case's OK played.
    t.services.played.clear();
    loop.Then("MenuFrm", [&](ui::Form& menu) {
      EXPECT_EQ(menu.Dispatch(Ev(ui::EventKind::Check, "MusicOption", c.music ? 1 : 0)), ui::Refusal::None);
      EXPECT_EQ(menu.Dispatch(Ev(ui::EventKind::Check, "AutoCalcOption", 1)), ui::Refusal::None);
      EXPECT_EQ(Click(menu, "MusicDownBtn"), ui::Refusal::None);
      EXPECT_EQ(Click(menu, "OkAniBtn"), ui::Refusal::None);
    });
    ASSERT_TRUE(game.ShowModal(ScreenId::Menu));
    EXPECT_TRUE(loop.leftOpen.empty());
    // The stored file must match the packed options exactly, including the AutoCalc tick and the
    // extra volume step made before OK.
    EXPECT_EQ(test::ReadBytes(t.dir.Path() / "Advanced.qz"), PackInGameOptions(game.session.Options));
    InGameOptions stored;
    ASSERT_EQ(ReadInGameOptions(test::ReadBytes(t.dir.Path() / "Advanced.qz"), "Advanced.qz", stored), "");
    EXPECT_TRUE(stored.AutoCalc);
    EXPECT_EQ(stored.Music, c.music);
    const bool started = std::any_of(t.services.played.begin(), t.services.played.end(), [](const auto& p) {
      return p.first == SoundChannel::Music && fs::path(p.second).filename() == "music01.wav";
    });
    EXPECT_EQ(started, c.starts) << c.music;
  }
  EXPECT_TRUE(loop.notices.empty());
}

TEST_F(Menu, OptionsThatCannotBeStoredAreToldNotSwallowed) {
  // A folder where the options file belongs cannot be replaced by a file.
  fs::remove(t.dir.Path() / "Advanced.qz");
  fs::create_directories(t.dir.Path() / "Advanced.qz" / "in the way");
  loop.Then("MenuFrm", [&](ui::Form& menu) {
    EXPECT_EQ(menu.Dispatch(Ev(ui::EventKind::Check, "TooltipOption", 0)), ui::Refusal::None);
    EXPECT_EQ(Click(menu, "OkAniBtn"), ui::Refusal::None);
  });
  game.ShowModal(ScreenId::Menu);
  EXPECT_EQ(loop.notices, std::vector<std::string>{Text(1, 7)});
  EXPECT_FALSE(game.session.Options.Tooltip);  // it still holds for this game
}

// ---------------------------------------------------------------------------
// Leaving

TEST_F(Menu, SaveAndExitSavesThenEndsTheProgram) {
  // The gold is a marker. It is overwritten before loading, so reading back 4321 proves the save
  // held the state at the moment of exit.
  game.state.Gold = 4321;
  loop.Then("MenuFrm", [](ui::Form& menu) { EXPECT_EQ(Click(menu, "SaveExitBtn"), ui::Refusal::None); });
  game.ShowModal(ScreenId::Menu);
  EXPECT_TRUE(game.session.EndProgram);
  EXPECT_TRUE(loop.leftOpen.empty());
  // The file carries the fixed save name and is exactly one save record long.
  EXPECT_EQ(fs::file_size(SaveFile("Save and Exit")), kSaveRecordSize);
  game.state.Gold = 1;
  ASSERT_TRUE(ReadSave(game, "Save and Exit").Loaded());
  EXPECT_EQ(game.state.Gold, 4321);
}

TEST_F(Menu, SaveAndExitThatCannotSaveKeepsThePlayerInTheGame) {
  // A plain file replaces the saves folder, so no save can be written. The menu shows the hint,
  // does not end the program, and has to be closed by the loop.
  fs::remove_all(saves);
  test::WriteText(saves, "not a folder");
  loop.Then("MenuFrm", [&](ui::Form& menu) {
    EXPECT_EQ(Click(menu, "SaveExitBtn"), ui::Refusal::None);
    EXPECT_EQ(menu["HintLbl"].Utf8(), Text(5, 181));
  });
  game.ShowModal(ScreenId::Menu);
  EXPECT_FALSE(game.session.EndProgram);
  EXPECT_EQ(loop.leftOpen, std::vector<std::string>{"MenuFrm"});
}

TEST_F(Menu, LeavingIsConfirmedFirst) {
  struct Case {
    const char* entry;
    int question;  // 1:N
    const char* answer;
    bool ends;
    std::vector<std::string> started;
  };
  const Case cases[] = {
      {"MainMenuBtn", 8, "OkAniBtn", true, {"splash.qz", "menudata.qz"}},
      {"ExitBtn", 9, "OkAniBtn", true, {}},
      {"MainMenuBtn", 8, "CancelAniBtn", false, {}},
      {"ExitBtn", 9, "CancelAniBtn", false, {}},
  };
  // The programs are there; without a window the level starts them once it has ended.
  for (const char* program : {"splash.qz", "menudata.qz"}) test::WriteText(t.dir.Path() / program, "");
  for (const Case& c : cases) {
    // The fixture carries over between cases, so the end flag, the programs to start and
    // `leftOpen` are reset each time.
    game.session.EndProgram = false;
    game.session.ProgramsAtExit.clear();
    loop.leftOpen.clear();
    loop.Then("MenuFrm", [&](ui::Form& menu) { EXPECT_EQ(Click(menu, c.entry), ui::Refusal::None); });
    // The confirmation opens from inside the menu's answer, so both answers are queued before
    // `ShowModal`.
    loop.Then("MainScreenExit", [&](ui::Form& exit) {
      EXPECT_EQ(exit["ExitLbl"].Utf8(), Text(1, c.question));
      EXPECT_EQ(exit["OkAniBtn"].Utf8(), Text(4, 138));
      EXPECT_EQ(exit["CancelAniBtn"].Utf8(), Text(3, 14));
      EXPECT_EQ(Click(exit, c.answer), ui::Refusal::None);
    });
    game.ShowModal(ScreenId::Menu);
    EXPECT_EQ(game.session.EndProgram, c.ends) << c.entry << " " << c.answer;
    EXPECT_EQ(game.session.MsgMode, 0);
    std::vector<std::string> started;
    for (const auto& program : game.session.ProgramsAtExit) {
      // Each program to start must sit in the game directory itself, not in a subfolder.
      EXPECT_EQ(fs::path(program.file).parent_path(), t.dir.Path());
      started.push_back(fs::path(program.file).filename().string());
    }
    EXPECT_EQ(started, c.started);
    // The menu closes with the game; a cancelled exit leaves it open.
    EXPECT_EQ(loop.leftOpen.empty(), c.ends);
  }
}

// ---------------------------------------------------------------------------
// The save screen

TEST_F(Menu, TheSaveScreenListsTheSavesByName) {
  // Only `.s7_` files are listed, so notes.txt is left out. The list is sorted by name, which puts
  // AutoSave first even though Harvest was saved first.
  Save("Harvest");
  Save("AutoSave");
  test::WriteText(saves / "notes.txt", "not a save");
  ui::Form& screen = Open("SaveGameFrm");
  EXPECT_EQ(screen["TitleLbl"].Utf8(), Text(3, 5));
  EXPECT_EQ(Items(screen["FileLst"]), (std::vector<std::string>{"AutoSave", "Harvest"}));
  ASSERT_EQ(Select(screen, "FileLst", 1), ui::Refusal::None);
  EXPECT_EQ(screen["FileNameTxt"].Utf8(), "Harvest");
  // Row 7 does not exist. The list loses its mark (-1), but the name box keeps the last choice.
  ASSERT_EQ(Select(screen, "FileLst", 7), ui::Refusal::None);  // no such entry
  EXPECT_EQ(screen["FileNameTxt"].Utf8(), "Harvest");
  EXPECT_EQ(screen["FileLst"].value, -1);
}

TEST_F(Menu, OkSavesClosesTheScreenAndTellsThePlayer) {
  game.state.Gold = 777;
  loop.Then("SaveGameFrm", [](ui::Form& screen) {
    // The typed name has spaces on both sides. The save is read back below as "Before the war", so
    // the name is trimmed, and OK empties the box.
    EXPECT_EQ(Type(screen, "FileNameTxt", "  Before the war "), ui::Refusal::None);
    EXPECT_EQ(Click(screen, "OkAniBtn"), ui::Refusal::None);
    EXPECT_EQ(screen["FileNameTxt"].Utf8(), "");
  });
  game.ShowModal(ScreenId::SaveGame);
  EXPECT_TRUE(loop.leftOpen.empty());
  EXPECT_EQ(loop.notices, std::vector<std::string>{Text(1, 126)});
  game.state.Gold = 0;
  ASSERT_TRUE(ReadSave(game, "Before the war").Loaded());
  EXPECT_EQ(game.state.Gold, 777);
}

TEST_F(Menu, TheSaveScreenRefusesTheGamesOwnNamesAndBadOnes) {
  Save(std::string(kQuickSave));
  Save(std::string(kFirstSave));
  const auto quick = test::ReadBytes(SaveFile("QuickSave"));
  const auto first = test::ReadBytes(SaveFile("FirstSave"));
  // Any write under the game's own names would now produce different bytes, which the checks after
  // the loop would catch.
  game.state.Gold = 99999;  // what a wrong save would write
  struct Case {
    const char* typed;
    int notice;  // 1:N in the message box, 0 none
    int hint;    // 1:N in the screen's hint, 0 none
    bool saved;
  };
  // Own names get a notice, a path outside the folder gets a hint, and blank or empty names get
  // neither. In all three cases the screen stays open. AutoSave and Save and Exit are accepted
  // like any other name.
  const Case cases[] = {
      {"QuickSave", 132, 0, false}, {"FirstSave", 132, 0, false}, {"../outside", 0, 133, false},
      {"   ", 0, 0, false},         {"", 0, 0, false},            {"AutoSave", 126, 0, true},
      {"Save and Exit", 126, 0, true},
  };
  for (const Case& c : cases) {
    loop.notices.clear();
    loop.leftOpen.clear();
    loop.Then("SaveGameFrm", [&](ui::Form& screen) {
      EXPECT_EQ(Type(screen, "FileNameTxt", c.typed), ui::Refusal::None);
      EXPECT_EQ(Click(screen, "OkAniBtn"), ui::Refusal::None);
      EXPECT_EQ(screen["HintLbl"].Utf8(), c.hint ? Text(1, c.hint) : "") << c.typed;
    });
    game.ShowModal(ScreenId::SaveGame);
    EXPECT_EQ(loop.notices, c.notice ? std::vector<std::string>{Text(1, c.notice)} : std::vector<std::string>{}) << c.typed;
    EXPECT_EQ(loop.leftOpen.empty(), c.saved) << c.typed;  // a save closes the screen
  }
  EXPECT_EQ(test::ReadBytes(SaveFile("QuickSave")), quick);
  EXPECT_EQ(test::ReadBytes(SaveFile("FirstSave")), first);
  // The refused "../outside" must not have written a file beside the saves folder.
  EXPECT_FALSE(fs::exists(t.dir.Path() / "outside.s7_"));
  EXPECT_TRUE(fs::exists(SaveFile("AutoSave")));
  EXPECT_TRUE(fs::exists(SaveFile("Save and Exit")));
}

TEST_F(Menu, RenameGivesTheChosenSaveItsNewName) {
  Save("Alpha");
  Save("Beta");
  const auto alpha = test::ReadBytes(SaveFile("Alpha"));
  ui::Form& screen = Open("SaveGameFrm");
  // By the button.
  ASSERT_EQ(Select(screen, "FileLst", 0), ui::Refusal::None);
  ASSERT_EQ(Type(screen, "RenameTxt", "Gamma"), ui::Refusal::None);
  EXPECT_FALSE(fs::exists(SaveFile("Gamma")));  // typing alone renames nothing
  ASSERT_EQ(Click(screen, "RenameBtn"), ui::Refusal::None);
  EXPECT_EQ(Items(screen["FileLst"]), (std::vector<std::string>{"Beta", "Gamma"}));
  EXPECT_EQ(screen["FileNameTxt"].Utf8(), "Gamma");
  EXPECT_EQ(screen["RenameTxt"].Utf8(), "");
  // The renamed file has Alpha's bytes exactly: its contents carry over unchanged under the new
  // name.
  EXPECT_EQ(test::ReadBytes(SaveFile("Gamma")), alpha);
  // By Enter at the end of the rename box; the renamed save is still the chosen one.
  ASSERT_EQ(Type(screen, "RenameTxt", "Delta\n"), ui::Refusal::None);
  EXPECT_EQ(Items(screen["FileLst"]), (std::vector<std::string>{"Beta", "Delta"}));
  // After sorting, Delta sits at row 1 and stays marked, so the choice follows the renamed save.
  EXPECT_EQ(screen["FileLst"].value, 1);
  EXPECT_EQ(test::ReadBytes(SaveFile("Delta")), alpha);
  EXPECT_TRUE(loop.notices.empty());
}

TEST_F(Menu, RenameRefusesToOverwriteAnotherSaveOrTheGamesOwn) {
  for (const char* name : {"Alpha", "Beta", "QuickSave", "FirstSave"}) Save(name);
  const auto alpha = test::ReadBytes(SaveFile("Alpha"));
  struct Case {
    const char* chosen;  // "" for no choice
    const char* typed;
    int notice, hint;  // 1:N
  };
  const Case cases[] = {
      {"Beta", "Alpha", 0, 127},      // another save has that name
      {"QuickSave", "Mine", 132, 0},  // the game's own
      {"FirstSave", "Mine", 132, 0},
      {"Beta", "a/b", 0, 133},
      {"Beta", "Beta", 0, 0},  // the same name: nothing to do
      {"", "Mine", 0, 0},      // nothing chosen
  };
  ui::Form& screen = Open("SaveGameFrm");
  for (const Case& c : cases) {
    // The screen is reloaded for each case, so every case starts from the list as it stands on
    // disk.
    screen.Load();
    loop.notices.clear();
    const auto names = Items(screen["FileLst"]);
    const auto chosen = std::find(names.begin(), names.end(), c.chosen);
    if (chosen != names.end()) {
      ASSERT_EQ(Select(screen, "FileLst", static_cast<int>(chosen - names.begin())), ui::Refusal::None);
    }
    ASSERT_EQ(Type(screen, "RenameTxt", c.typed), ui::Refusal::None);
    ASSERT_EQ(Click(screen, "RenameBtn"), ui::Refusal::None);
    EXPECT_EQ(loop.notices, c.notice ? std::vector<std::string>{Text(1, c.notice)} : std::vector<std::string>{}) << c.chosen;
    EXPECT_EQ(screen["HintLbl"].Utf8(), c.hint ? Text(1, c.hint) : "") << c.chosen << " -> " << c.typed;
    // No refusal adds, removes or renames an entry.
    EXPECT_EQ(Items(screen["FileLst"]), (std::vector<std::string>{"Alpha", "Beta", "FirstSave", "QuickSave"}));
  }
  EXPECT_EQ(test::ReadBytes(SaveFile("Alpha")), alpha);
}

// ---------------------------------------------------------------------------
// The load screen

TEST_F(Menu, ALoadedGameClosesTheLoadScreenAndTheMenu) {
  game.state.Gold = 2468;
  // Both saves hold 2468 gold, and the game then drops to 5, so only a real load can bring 2468
  // back.
  Save("Spring");
  Save("Autumn");
  game.state.Gold = 5;
  loop.Then("MenuFrm", [](ui::Form& menu) { EXPECT_EQ(Click(menu, "LoadBtn"), ui::Refusal::None); });
  loop.Then("LoadGameFrm", [&](ui::Form& screen) {
    // Sorted by name, Autumn comes first, so row 1 is Spring.
    EXPECT_EQ(Items(screen["FileLst"]), (std::vector<std::string>{"Autumn", "Spring"}));
    EXPECT_EQ(Select(screen, "FileLst", 1), ui::Refusal::None);
    EXPECT_EQ(screen["FileNameTxt"].Utf8(), "Spring");
    EXPECT_EQ(screen["FileDateLbl"].Utf8(), SaveFileDate(game.dir, "Spring"));
    EXPECT_FALSE(screen["FileDateLbl"].Utf8().empty());
    EXPECT_EQ(Click(screen, "OkAniBtn"), ui::Refusal::None);
  });
  game.ShowModal(ScreenId::Menu);
  EXPECT_EQ(game.state.Gold, 2468);
  // The load's notice comes after the load screen. Both the load screen and the menu then close
  // themselves, so the loop closes nothing.
  EXPECT_EQ(loop.opened, (std::vector<std::string>{"MenuFrm", "LoadGameFrm", "MsgFrm"}));
  EXPECT_EQ(loop.notices, std::vector<std::string>{Text(1, 130)});
  EXPECT_TRUE(loop.leftOpen.empty());
}

TEST_F(Menu, AFailedLoadChangesNothingAndTheScreenSaysWhy) {
  Save("Whole");
  auto bytes = test::ReadBytes(SaveFile("Whole"));
  // Short keeps 100 bytes and Long has one byte added. Both are refused with the same hint as a
  // name with no file.
  test::WriteBytes(SaveFile("Short"), {bytes.begin(), bytes.begin() + 100});
  auto longer = bytes;
  longer.push_back(0);
  test::WriteBytes(SaveFile("Long"), longer);
  // Elsewhere is saved at level 3 while the game is at level 7, and it gets a hint of its own.
  game.state.Level = 3;
  Save("Elsewhere");
  game.state.Level = 7;
  game.state.Gold = 13579;
  // The snapshot is taken after every save has been written, so the checks cover only what the
  // load screen does.
  const GameState before = game.state;
  const Session beforeSession = game.session;

  struct Case {
    const char* typed;
    int hint;  // 1:N
  };
  const Case cases[] = {{"Short", 129}, {"Long", 129}, {"Nowhere", 129}, {"Elsewhere", 5}, {"../Options", 133}};
  ui::Form& screen = Open("LoadGameFrm");
  for (const Case& c : cases) {
    ASSERT_EQ(Type(screen, "FileNameTxt", c.typed), ui::Refusal::None);
    ASSERT_EQ(Click(screen, "OkAniBtn"), ui::Refusal::None);
    EXPECT_EQ(screen["HintLbl"].Utf8(), Text(1, c.hint)) << c.typed;
    EXPECT_FALSE(screen.Closed()) << c.typed;
    EXPECT_EQ(game.state, before) << c.typed;
    EXPECT_EQ(game.session.Tables, beforeSession.Tables) << c.typed;
  }
  // `GameLoaded` stays false after all five refusals.
  EXPECT_FALSE(dynamic_cast<LoadGameFrm&>(screen).GameLoaded());
  EXPECT_TRUE(loop.notices.empty());
}

TEST_F(Menu, DeleteRemovesASaveButNotTheGamesOwn) {
  for (const char* name : {"Old", "QuickSave", "FirstSave"}) Save(name);
  ui::Form& screen = Open("LoadGameFrm");
  // Typing one of the game's own names and pressing Delete gives a notice and leaves its file in
  // place.
  for (const char* own : {"QuickSave", "FirstSave"}) {
    loop.notices.clear();
    ASSERT_EQ(Type(screen, "FileNameTxt", own), ui::Refusal::None);
    ASSERT_EQ(Click(screen, "DeleteBtn"), ui::Refusal::None);
    EXPECT_EQ(loop.notices, std::vector<std::string>{Text(1, 132)});
    EXPECT_TRUE(fs::exists(SaveFile(own)));
  }
  // Sorted, the list reads FirstSave, Old, QuickSave, so row 1 is Old.
  ASSERT_EQ(Select(screen, "FileLst", 1), ui::Refusal::None);
  EXPECT_EQ(screen["FileNameTxt"].Utf8(), "Old");
  ASSERT_EQ(Click(screen, "DeleteBtn"), ui::Refusal::None);
  EXPECT_FALSE(fs::exists(SaveFile("Old")));
  EXPECT_EQ(Items(screen["FileLst"]), (std::vector<std::string>{"FirstSave", "QuickSave"}));
  // After a delete the name and date fields are emptied, so nothing left on the screen points at
  // the removed save.
  EXPECT_EQ(screen["FileNameTxt"].Utf8(), "");
  EXPECT_EQ(screen["FileDateLbl"].Utf8(), "");
  // Deleting what is no longer there is told, not ignored.
  ASSERT_EQ(Type(screen, "FileNameTxt", "Old"), ui::Refusal::None);
  ASSERT_EQ(Click(screen, "DeleteBtn"), ui::Refusal::None);
  EXPECT_EQ(screen["HintLbl"].Utf8(), Text(1, 6));
}

}  // namespace
}  // namespace liege
