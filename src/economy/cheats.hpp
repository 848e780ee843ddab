// The phrase box (`CheatFrm`), opened with the Insert key on the main screen.
//
// While the box is open, `CheatTimer` compares its whole text, exactly and with
// its letter case, with six phrases in order; the first that matches grants its
// gift at once and closes the box. The phrases are not part of the program: they
// are read from the file "\cheats.txt" of the game directory, one phrase a line
// in the order of the gifts. A missing or damaged file grants nothing; a damaged
// one says why on the box, so that whoever edited it knows to mend it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/world.hpp"

namespace liege {

inline constexpr int kCheatPhrases = 6;
inline constexpr const char* kCheatFile = "\\cheats.txt";
inline constexpr int kCheatTimerMs = 200;
// The shield store is a 16-bit Integer: the gift of a full armoury fills it to
// the most it can hold.
inline constexpr Integer kShieldsOfFullArmoury = 32767;

using CheatPhrases = std::array<std::u16string, kCheatPhrases>;

// The phrases of the file's bytes: six lines of UTF-8 text, each ended by a line
// feed (a carriage return before it is dropped; the last line may lack it, and
// blank lines after the sixth are ignored). Nothing when a line is empty, holds a
// control character or a character the phrase box cannot hold, when there are not
// exactly six, or when the bytes are not UTF-8; then `problem`, when given, is
// told what is wrong ("line 3 is empty").
std::optional<CheatPhrases> ParseCheatPhrases(std::span<const std::uint8_t> bytes, std::string* problem = nullptr);

struct CheatFile {
  std::optional<CheatPhrases> phrases;
  // Why a file that is there grants nothing, for the player; empty when the
  // file is whole or missing.
  std::string warning;
};
// The phrases of the game directory's file.
CheatFile ReadCheatPhrases(const World& game);

// The number 1..6 of the first phrase equal to `text`; 0 when none is.
int MatchCheatPhrase(const CheatPhrases& phrases, std::u16string_view text);

// Grants the gift of phrase 1..6:
//  1 gold, wood, stone and ore +5000 each;
//  2 happiness and health 90, crops +5000, meat +1000, people 4000, morale 100;
//  3 a full armoury: 1000 of each weapon and armour, 100 longbows, warlords and
//    engineers, and the shield store filled;
//  4 leadership, nobility, diplomacy and religion 100;
//  5 a rich county: stores, food, ratings and armoury set to fixed values;
//  6 the developer's buttons shown and the building rules lifted.
void ApplyCheat(World& game, int phrase);

}  // namespace liege
