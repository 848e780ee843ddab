// Writes the seed inputs of the fuzz targets, made with the game's own packers
// so that they follow the file formats as the game writes them:
//
//   liege-fuzz-seeds OUT_DIR GAME_DIR
//
// OUT_DIR/fuzz_save:     whole saves of level 7 (new levels and a game well under
//                        way), a save of another level and a cut-off one;
// OUT_DIR/fuzz_play:     the same saves;
// OUT_DIR/fuzz_settings: start-up settings, in-game options and number files;
// OUT_DIR/fuzz_handover: levels as the programs of the game write them;
// OUT_DIR/fuzz_loc:      a table number followed by a small .loc file, and by each
//                        compiled text file of GAME_DIR when the build made them;
// OUT_DIR/fuzz_battle_setup: battle set-ups: two armies in the field, a winter
//                        storm with a reduced block, four sides.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/battle_files.hpp"
#include "core/new_level.hpp"
#include "core/save_record.hpp"
#include "core/settings.hpp"
#include "core/texts.hpp"

namespace {

namespace fs = std::filesystem;
using namespace liege;
using Bytes = std::vector<std::uint8_t>;

bool Write(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "liege-fuzz-seeds: cannot write %s\n", file.c_str());
  return static_cast<bool>(out);
}

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

void PutInteger(Bytes& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// A table number, then a .loc file of `texts`.
Bytes LocSeed(std::uint8_t table, const std::vector<std::u16string>& texts) {
  Bytes out{table};
  PutInteger(out, texts.size());
  for (const std::u16string& text : texts) {
    PutInteger(out, text.size());
    for (char16_t code : text) PutInteger(out, code);
  }
  return out;
}

// A county some fifty turns in: buildings up, three armies, rival 2 in play, a
// revolt brewing and an allied army in the battle hand-off.
GameState GameUnderWay() {
  Rng rng(7);
  GameState s = NewLevelState(1, rng);
  s.Turn = 57;
  s.Season = 4;
  s.Rival1SiegeTurn = 3;
  s.Rival1Siege = 2;
  s.ChurchDemand = 40000;  // beyond 16 bits: the record keeps the low half
  s.ScienceLevel = 3;
  s.ScienceTurnsLeft = 4;
  s.Moral = -12.75f;
  s.EatMeat = false;
  s.TournamentOn = true;
  s.TournamentBet = 1500;
  s.ArmyState = {12, 40, 63};
  s.ArmyFacing = {1, 7, 3};
  s.SelectedArmy = 3;
  s.ArmyExists = {true, true, true};
  s.ArmyMoves = {0, 1, 2};
  s.ArmySoldiers[1].SetCount(0, 12);
  s.ArmySoldiers[2].SetCount(12, 2);
  s.ArmySoldiers[2].SetCount(13, 30);
  s.HasBlacksmith = s.HasBarracks = s.HasKeep = true;
  s.BuildSeasonsLeft = 2;
  s.BuildingInProgress = 7;
  s.FieldState = {1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
  s.SiteOwner = {1, 2, 1, 3, 0, 0, 1, 2, 0, 1};
  s.Rival2.Alive = true;
  s.Rival2.Moral = 3.5f;
  s.Rival2.ArmyAOn = true;
  s.Rival2.ArmyA.Soldiers[2] = 300;
  s.Rival1.ArmyCOn = true;
  s.Rival1.ArmyC.Strength = 90;
  s.Revolt = true;
  s.RevoltStrength1 = 420;
  s.MissionTarget2Open = false;
  s.BattleArmy.Kind = 2;
  s.BattleArmy.Soldiers[0] = 80;
  s.BattleArmy.Strength = 55;
  return s;
}

Bytes Record(const GameState& state) {
  const SaveRecord record = PackSaveRecord(state);
  return {record.begin(), record.end()};
}

bool SaveSeeds(const fs::path& dir) {
  bool ok = true;
  for (Byte difficulty = 1; difficulty <= 3; ++difficulty) {
    Rng rng(1000 + difficulty);
    ok &= Write(dir / ("gen-new-level-" + std::to_string(difficulty)), Record(NewLevelState(difficulty, rng)));
  }
  const Bytes underWay = Record(GameUnderWay());
  ok &= Write(dir / "gen-under-way", underWay);
  Bytes otherLevel = underWay;
  otherLevel[0] = 6;
  ok &= Write(dir / "gen-other-level", otherLevel);
  ok &= Write(dir / "gen-cut-off", Bytes(underWay.begin(), underWay.end() - 1));
  return ok;
}

bool SettingsSeeds(const fs::path& dir) {
  bool ok = Write(dir / "gen-optim-default", PackStartupSettings(DefaultStartupSettings()));
  StartupSettings low = DefaultStartupSettings();
  low.Integers = {1, 1, 0, 0, 1, 0, 1, 0};
  low.Bytes = {0, 8, 255};
  low.FadeInteger = -1;
  low.FadeBytes = {1, 1};
  ok &= Write(dir / "gen-optim-low", PackStartupSettings(low));

  ok &= Write(dir / "gen-advanced-default", PackInGameOptions(InGameOptions{}));
  InGameOptions quiet;
  quiet.MapAnim = quiet.Trooper = quiet.Walk = quiet.Tooltip = quiet.Music = quiet.AutoSave = quiet.AnimatedS = false;
  quiet.DeleteMsg = quiet.DisableMsgS = quiet.AutoCalc = true;
  quiet.MusicVolume = -10000;
  quiet.SoundVolume = 0;
  quiet.ShowMessagesAfterTurn = 1;
  ok &= Write(dir / "gen-advanced-quiet", PackInGameOptions(quiet));

  ok &= Write(dir / "gen-options", NumberFileBytes(2));
  ok &= Write(dir / "gen-levelinfo", NumberFileBytes(7));
  ok &= Write(dir / "gen-lgame", NumberFileBytes(0));
  ok &= Write(dir / "gen-lowest-integer", Text(" -32768 \n"));
  ok &= Write(dir / "gen-plus", Text("+3"));
  ok &= Write(dir / "gen-highest-long", NumberFileBytes(2147483647));
  return ok;
}

bool HandOverSeeds(const fs::path& dir) {
  bool ok = Write(dir / "gen-new-campaign", NumberFileBytes(7));
  ok &= Write(dir / "gen-tutorial", NumberFileBytes(18));
  ok &= Write(dir / "gen-unix-line-end", Text("14\n"));
  ok &= Write(dir / "gen-spaces", Text(" 3 "));
  return ok;
}

bool LocSeeds(const fs::path& dir, const fs::path& gameDir) {
  bool ok = true;
  // Plain letters, an accented one, a pair of surrogate halves and an empty text.
  const std::vector<std::u16string> texts{u"Lord", u"Gr\u00fc\u00dfe", u"\U0001F451", u""};
  for (std::uint8_t table = 0; table <= 6; ++table)
    ok &= Write(dir / ("gen-small-" + std::to_string(table)), LocSeed(table, texts));
  for (std::uint8_t table = 1; table <= 5; ++table) {
    const fs::path file = gameDir / "localizations" / kTextFiles[table - 1U];
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;  // the build has not compiled the texts: the small seeds do
    Bytes seed{table};
    seed.insert(seed.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ok &= Write(dir / ("gen-" + file.stem().string()), seed);
  }
  return ok;
}

BattleArmyBlock SeedArmy(std::string name, Long colour, Byte side, Integer morale, Byte unitSet,
                         std::array<Integer, kBattleKinds> counts) {
  return BattleArmyBlock{std::move(name), colour, side, morale, unitSet, counts};
}

bool BattleSeeds(const fs::path& dir) {
  BattleSetup field;
  field.mapName = "\\level7\\field2.cbf";
  field.armies = {SeedArmy("Ist Crusade", 0x0000FF00, 0, 30, 0, {60, 0, 50, 31}),
                  SeedArmy("Enemy army", 0x000000FF, 1, 25, 0, {60, 0, 90, 20})};
  bool ok = Write(dir / "gen-field", PackBattleSetup(field));

  BattleSetup storm = field;
  storm.mapName = "\\level7\\fort1_low_winter.cbf";
  storm.variant = 1;
  storm.autoCalculation = kAutoCalculation;
  storm.armies = {SeedArmy("The Lions", 0x0000FF00, 0, 45, 0, {300, 100, 300, 200, 100, 50, 20, 10, 5, 5, 24, 30, 1, 5}),
                  SeedArmy("Viking army", 0x000000FF, 1, 40, 1, {300, 0, 100, 97})};
  ok &= Write(dir / "gen-winter-storm", PackBattleSetup(storm));

  BattleSetup four = field;
  four.mapName = "\\level7\\ruins1.cbf";
  four.armies.push_back(SeedArmy("", 0x00FF0000, 2, 33, 0, {10, 10, 10, 10}));
  four.armies.push_back(SeedArmy("", 0x0000FFFF, 3, 48, 1, {4000}));
  ok &= Write(dir / "gen-four-sides", PackBattleSetup(four));
  return ok;
}

// A won battle of two armies, a lost one of four with reduced blocks, and the
// status file's three numbers.
bool ResultSeeds(const fs::path& dir) {
  BattleResult won;
  won.won = true;
  won.ownDead = 16;
  won.enemyDead = 162;
  won.armies = {BattleResultBlock{0, {646, 0, 40, 31}}, BattleResultBlock{0, {}}};
  BattleResult lost;
  lost.ownDead = 300;
  lost.enemyDead = 20;
  lost.armies = {BattleResultBlock{1, {10}}, BattleResultBlock{1, {200, 5}}, BattleResultBlock{0, {}},
                 BattleResultBlock{1, {1}}};
  bool ok = Write(dir / "gen-won", PackBattleResult(won)) && Write(dir / "gen-lost-four", PackBattleResult(lost));
  for (int status : {0, 1, 2}) {
    const std::string text = StatusText(status);
    ok &= Write(dir / ("gen-status-" + std::to_string(status)), std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: liege-fuzz-seeds OUT_DIR GAME_DIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  for (const char* target :
       {"fuzz_save", "fuzz_play", "fuzz_settings", "fuzz_handover", "fuzz_loc", "fuzz_battle_setup", "fuzz_battle_result"})
    fs::create_directories(out / target, ec);
  // The saves seed both the reader and the seasons played on what it loads.
  const bool ok = SaveSeeds(out / "fuzz_save") && SaveSeeds(out / "fuzz_play") && SettingsSeeds(out / "fuzz_settings") &&
                  HandOverSeeds(out / "fuzz_handover") &&
                  LocSeeds(out / "fuzz_loc", argv[2]) && BattleSeeds(out / "fuzz_battle_setup") &&
                  ResultSeeds(out / "fuzz_battle_result");
  return ok ? 0 : 1;
}
