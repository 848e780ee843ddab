// Small helpers shared by the tests: a temporary game directory laid out like the
// real one, and a game built on it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "screens/game.hpp"
#include "core/new_level.hpp"
#include "core/settings.hpp"
#include "core/startup.hpp"
#include "platform/null/null_services.hpp"

namespace liege::test {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir() {
    static std::mt19937_64 names{std::random_device{}()};
    path_ = fs::temp_directory_path() / ("liege-test-" + std::to_string(::getpid()) + "-" + std::to_string(names()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

inline void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const fs::path& file, const std::string& text) {
  WriteBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game directory as the build lays it out: the compiled texts and the default
// settings files.
inline void LayOutGameDir(const fs::path& dir) {
  fs::copy(fs::path(LIEGE_TEST_GAME_DIR) / "localizations", dir / "localizations", fs::copy_options::recursive);
  fs::copy_file(fs::path(LIEGE_TEST_GAME_DIR) / "county.json", dir / "county.json");
  fs::create_directories(dir / "Save Game");
  WriteBytes(dir / "Options.qz", NumberFileBytes(2));
  WriteBytes(dir / "Optim.qz", PackStartupSettings(DefaultStartupSettings()));
  WriteBytes(dir / "Advanced.qz", PackInGameOptions(InGameOptions{}));
  WriteBytes(dir / "levelinfo.qz", NumberFileBytes(7));
  WriteBytes(dir / "LGame.qz", NumberFileBytes(0));
}

// An event as a screen's handler receives it.
inline ui::Event Ev(ui::EventKind kind, const std::string& control, int index = 0, const std::string& text = {}) {
  ui::Event event;
  event.kind = kind;
  event.control = control;
  event.index = index;
  event.text = text;
  return event;
}

// A screen that only notes that it was opened, and closes at once.
class StubFrm : public ui::Form {
 public:
  StubFrm(std::string name, std::vector<std::string>& opened) : Form(std::move(name), 10, 10), opened_(opened) {}
  void Load() override {
    opened_.push_back(Name());
    Close();
  }

 private:
  std::vector<std::string>& opened_;
};

// A game directory, its services and a seeded game on it.
struct TestGame {
  explicit TestGame(std::uint64_t seed = 1, bool layOut = true) : game(GameDir(dir.Path()), services, seed) {
    if (layOut) LayOutGameDir(dir.Path());
  }
  TempDir dir;
  NullServices services;
  Game game;
};

// A county for the tests of the rules: a new level on its difficulty, with no
// game directory, no screens and no files. What the rules post is kept in
// `events`, their questions answered by nobody.
struct RuleWorld {
  explicit RuleWorld(std::uint64_t seed = 1, Byte difficulty = 2)
      : game(GameDir(fs::path("/nonexistent/liege-rules")), services, seed) {
    game.SetEvents(events);
    game.session.Difficulty = difficulty;
    game.state = NewLevelState(difficulty, game.rng);
    game.state.Level = 7;
    SetDifficultyTables(game.session.Tables, difficulty);
  }
  NullServices services;
  EventList events;
  World game;

  // The questions asked and the screens opened, in order: "MsgFrm 2 106" for
  // the message box of mode 2 with text 1:106, "ReligionFrm 1" for the church
  // opened for its first question, "TournamentFrm" for a screen opened for
  // nothing in particular.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const PostedEvent& e : events.Posted()) {
      if (e.kind == PostedEvent::Kind::Ask)
        asked.push_back("MsgFrm " + std::to_string(e.first) + " " + std::to_string(e.second));
      else if (e.kind == PostedEvent::Kind::Open)
        asked.push_back(e.first != 0 ? e.name + " " + std::to_string(e.first) : e.name);
    }
    return asked;
  }
};

}  // namespace liege::test
