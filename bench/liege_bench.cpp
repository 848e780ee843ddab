// Timings of the moments a player waits for: the start of a new level, a save
// and a load. The player should never notice a save or a load: each stays well
// under 5 ms on an ordinary disk.
//
// Everything that touches the disk runs in a scratch game directory of its own,
// made in the temporary folder or under $LIEGE_BENCH_DIR (to time the saves on
// another disk), and is timed in wall-clock time: a save waits for fsync, which
// costs no processor time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "screens/game.hpp"
#include "core/new_level.hpp"
#include "core/save_games.hpp"
#include "core/save_record.hpp"
#include "core/settings.hpp"
#include "core/startup.hpp"
#include "platform/console/console_driver.hpp"
#include "platform/null/null_services.hpp"

namespace {

namespace fs = std::filesystem;
using namespace liege;

constexpr std::uint64_t kSeed = 1066;

// A fresh installation in a scratch folder: everything the build laid out in its
// game directory (texts, county map and whatever else start-up reads) but the
// saves and the programs, with the default settings files and an empty save folder.
class ScratchGameDir {
 public:
  ScratchGameDir() {
    const char* chosen = std::getenv("LIEGE_BENCH_DIR");
    std::error_code ec;
    const fs::path base = chosen != nullptr && *chosen != '\0' ? fs::path(chosen) : fs::temp_directory_path(ec);
    std::string pattern = (base / "liege-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      problem_ = "cannot make a scratch folder in " + base.string();
      return;
    }
    root_ = pattern;

    const fs::path built(LIEGE_GAME_DIR_FOR_BENCH);
    if (!fs::is_directory(built / "localizations", ec)) {
      problem_ = built.string() + " holds no compiled texts (build the game_dir target first)";
      return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(built, ec)) {
      const std::string name = entry.path().filename().string();
      if (name == "Save Game" || name.starts_with("liege")) continue;
      fs::copy(entry.path(), root_ / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
      if (ec) problem_ = entry.path().string() + ": " + ec.message();
    }
    fs::create_directories(root_ / "Save Game", ec);

    const GameDir dir(root_);
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> files{
        {kOptionsFile, NumberFileBytes(2)},
        {kStartupSettingsFile, PackStartupSettings(DefaultStartupSettings())},
        {kInGameOptionsFile, PackInGameOptions(InGameOptions{})},
        {kLevelInfoFile, NumberFileBytes(7)},
        {kLoadGameFile, NumberFileBytes(0)},
    };
    for (const auto& [name, bytes] : files)
      if (std::string error = dir.WriteFile(name, bytes); !error.empty()) problem_ = error;
  }
  ~ScratchGameDir() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  ScratchGameDir(const ScratchGameDir&) = delete;
  ScratchGameDir& operator=(const ScratchGameDir&) = delete;

  const fs::path& Root() const { return root_; }
  // False (and the benchmark skipped with the reason) when the folder could not be laid out.
  bool Ready(benchmark::State& state) const {
    if (problem_.empty()) return true;
    state.SkipWithError(problem_.c_str());
    return false;
  }

 private:
  fs::path root_;
  std::string problem_;
};

// The start state of a new level and its balance tables: the rules alone.
void BM_NewLevelState(benchmark::State& state) {
  const auto difficulty = static_cast<Byte>(state.range(0));
  Rng rng(kSeed);
  BalanceTables tables;
  for (auto _ : state) {
    GameState s = NewLevelState(difficulty, rng);
    SetDifficultyTables(tables, difficulty);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_NewLevelState)->DenseRange(1, 3)->Unit(benchmark::kNanosecond);

// The loading screen alone: the start-up settings, the difficulty, the five text
// tables and the county map.
void BM_LoadingScreenLoad(benchmark::State& state) {
  const ScratchGameDir scratch;
  if (!scratch.Ready(state)) return;
  NullServices services;
  for (auto _ : state) {
    Game game(GameDir(scratch.Root()), services, kSeed);
    const StartupReport report = LoadingScreenLoad(game);
    if (report.ended) {
      state.SkipWithError(report.endMessage.c_str());
      return;
    }
    benchmark::DoNotOptimize(game.session.Texts);
  }
}
BENCHMARK(BM_LoadingScreenLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

// All of start-up as the program runs it: settings, texts, the new level, its
// first save (written durably), the menu's hand-over file and the in-game options.
void BM_StartLevel(benchmark::State& state) {
  const ScratchGameDir scratch;
  if (!scratch.Ready(state)) return;
  NullServices services;
  for (auto _ : state) {
    Game game(GameDir(scratch.Root()), services, kSeed);
    const StartupReport report = StartLevel(game, [] {});
    if (report.ended || !report.warnings.empty()) {
      state.SkipWithError(report.ended ? report.endMessage.c_str() : report.warnings.front().c_str());
      return;
    }
    benchmark::DoNotOptimize(game.state);
  }
}
BENCHMARK(BM_StartLevel)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A save: pack the record, write a temporary file, fsync, rename, fsync the folder.
void BM_WriteSave(benchmark::State& state) {
  const ScratchGameDir scratch;
  if (!scratch.Ready(state)) return;
  NullServices services;
  Game game(GameDir(scratch.Root()), services, kSeed);
  game.state = NewLevelState(2, game.rng);
  for (auto _ : state) {
    const SaveOutcome saved = WriteSave(game, "Before the battle");
    if (!saved.ok) {
      state.SkipWithError(saved.message.c_str());
      return;
    }
  }
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A load: find the file, read it, check and unpack the record, set the tables again.
void BM_ReadSave(benchmark::State& state) {
  const ScratchGameDir scratch;
  if (!scratch.Ready(state)) return;
  NullServices services;
  Game game(GameDir(scratch.Root()), services, kSeed);
  game.state = NewLevelState(2, game.rng);
  if (const SaveOutcome saved = WriteSave(game, "Before the battle"); !saved.ok) {
    state.SkipWithError(saved.message.c_str());
    return;
  }
  for (auto _ : state) {
    const LoadOutcome loaded = ReadSave(game, "Before the battle");
    if (!loaded.Loaded()) {
      state.SkipWithError(loaded.message.c_str());
      return;
    }
  }
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PackSaveRecord(benchmark::State& state) {
  Rng rng(kSeed);
  const GameState s = NewLevelState(2, rng);
  for (auto _ : state) {
    SaveRecord record = PackSaveRecord(s);
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSaveRecordSize));
}
BENCHMARK(BM_PackSaveRecord)->Unit(benchmark::kNanosecond);

void BM_UnpackSaveRecord(benchmark::State& state) {
  Rng rng(kSeed);
  const SaveRecord record = PackSaveRecord(NewLevelState(2, rng));
  GameState s;
  Session session;
  for (auto _ : state) {
    const UnpackResult result = UnpackSaveRecord(record, "bench.s7_", s, session);
    if (result.kind != UnpackResult::Kind::Loaded) {
      state.SkipWithError(result.message.c_str());
      return;
    }
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSaveRecordSize));
}
BENCHMARK(BM_UnpackSaveRecord)->Unit(benchmark::kNanosecond);

// The console's answer to `state`: every persistent field and the session as one JSON line.
void BM_ConsoleState(benchmark::State& state) {
  NullServices services;
  Game game(GameDir(fs::path()), services, kSeed);
  game.state = NewLevelState(2, game.rng);
  SetDifficultyTables(game.session.Tables, game.session.Difficulty);
  std::ostringstream out;
  std::istringstream in;
  ConsoleDriver driver(game, out, in);
  for (auto _ : state) {
    out.str({});
    driver.Execute("state");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ConsoleState)->Unit(benchmark::kMicrosecond);

}  // namespace
