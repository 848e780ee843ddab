// The church (`ReligionFrm`): the bishop's tithe and the burning at the stake.
//
// The end of turn opens the screen with its question (1 the tithe, 2 the stake) and
// opens the screen; the lord must answer. Each answer changes his standing with
// the church and his people, posts a message to the county's affairs and closes
// the screen, except a tithe the treasury cannot pay, which is refused with a
// hint and changes nothing. An answered question is done with: the screen opened
// again (the L key) asks nothing and only closes.
#pragma once

#include "core/world.hpp"

namespace liege {

inline constexpr Byte kTitheQuestion = 1;
inline constexpr Byte kStakeQuestion = 2;

// What the answers do to happiness; the stake question shows the burning's
// cost before it is answered.
inline constexpr int kBurnHappiness = -22;
inline constexpr int kSpareHappiness = 12;
inline constexpr int kRefuseHappiness = -10;

// What one answer changes: gold and stores by their amounts, ratings by their
// points. The screen shows it with the question, and the answer applies it.
struct ChurchAnswer {
  std::int64_t gold = 0;
  Integer happiness = 0, religion = 0, nobility = 0;
  Long crops = 0, meat = 0;
  bool operator==(const ChurchAnswer&) const = default;
};
// Paying (yes) or refusing (no) the tithe the church demands now.
ChurchAnswer TitheAnswer(const GameState& state, bool pay);
// Burning (yes) or sparing (no) the heretic.
ChurchAnswer StakeAnswer(bool burn);

// The four answers. Each changes the lord's standing with the church and his
// people and posts its message to the county's affairs. A tithe the treasury
// cannot pay changes nothing and returns false.
bool PayTithe(World& world);
void RefuseTithe(World& world);
void BurnAtTheStake(World& world);
void SpareFromTheStake(World& world);

}  // namespace liege
