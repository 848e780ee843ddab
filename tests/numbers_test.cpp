/*
 * Pins down the number helpers that the game rules rely on: the Int, Fix, CLng and CInt
 * conversions from double, 16- and 8-bit wrapping, saturating addition into a Long store, and the
 * seeded Rng. Each test feeds boundary values and states the exact result, so any change to
 * rounding, overflow or the draw sequence shows up here.
 */
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "core/rng.hpp"

namespace liege {
namespace {

struct RoundingCase {
  double x;
  Long intResult, fixResult, clngResult;
};

TEST(Numbers, TheFourRoundingsOfTheRules) {
  const RoundingCase cases[] = {
      {500.5, 500, 500, 500},    // halves go to the even neighbour
      {501.5, 501, 501, 502},
      {-2.5, -3, -2, -2},        // Int floors, Fix truncates toward zero
      {-3.5, -4, -3, -4},
      {2.4999, 2, 2, 2},
      {2.5001, 2, 2, 3},
      {-0.5, -1, 0, 0},
      {7.0, 7, 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // Take -2.5 as an example: Int floors to -3, Fix truncates to -2, and CLng rounds the half to
    // the even -2.
    EXPECT_EQ(Int(c.x), c.intResult);
    EXPECT_EQ(Fix(c.x), c.fixResult);
    EXPECT_EQ(CLng(c.x), c.clngResult);
  }
}

TEST(Numbers, IntegersWrapAtSixteenBits) {
  Integer shields = 32767;
  shields = Wrap16(shields + 1);
  EXPECT_EQ(shields, -32768);
  // 50000 wraps to 50000 - 65536 = -15536, so CInt wraps where CLng saturates.
  EXPECT_EQ(CInt(50000.0), static_cast<Integer>(50000 - 65536));
  EXPECT_EQ(Wrap8(256 + 7), 7);
}

TEST(Numbers, OutOfRangeConversionsSaturateInsteadOfBreaking) {
  // 1e12 is past a 32-bit Long and clamps to its top, and NaN converts to 0.
  EXPECT_EQ(CLng(1e12), 2147483647);
  EXPECT_EQ(Int(-1e12), -2147483647 - 1);
  EXPECT_EQ(Fix(std::nan("")), 0);
}

TEST(Numbers, StoresStopAtTheLimitsOfALong) {
  constexpr Long kMost = std::numeric_limits<Long>::max();
  constexpr Long kLeast = std::numeric_limits<Long>::min();
  struct Case {
    Long store;
    std::int64_t change;
    Long sum;
  };
  // The case kMost + kLeast = -1 shows that sums of mixed sign never clamp, while same-sign
  // overflow stops at the limit.
  const Case cases[] = {
      {12000, 200, 12200}, {100, -300, -200},                      // the plain sum, debt included
      {kMost - 10, 5, kMost - 5}, {kMost - 10, 200, kMost}, {kMost, kMost, kMost},
      {kLeast + 10, -300, kLeast}, {kLeast, kLeast, kLeast}, {kMost, kLeast, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.store, c.change), c.sum) << c.store << " + " << c.change;
    Long store = c.store;
    // AddToStore must leave the store exactly where SaturatingAdd's result is for every case.
    AddToStore(store, c.change);
    EXPECT_EQ(store, c.sum);
  }
}

TEST(RandomNumbers, ASeedReplaysTheWholeSequenceIncludingReseeds) {
  Rng a(42), b(42), c(43);
  std::vector<double> first, second;
  for (int i = 0; i < 100; ++i) {
    // Reseeding every tenth draw; the two generators with seed 42 are expected to stay equal
    // through each reseed.
    if (i % 10 == 0) {
      a.ReseedFromClock();
      b.ReseedFromClock();
    }
    first.push_back(a.Next());
    second.push_back(b.Next());
  }
  EXPECT_EQ(first, second);
  // Seed 43 must differ from seed 42 already on its first draw.
  EXPECT_NE(first[0], c.Next());
}

TEST(RandomNumbers, DrawsLieInTheUnitInterval) {
  Rng rng(7);
  double low = 1, high = 0;
  for (int i = 0; i < 100000; ++i) {
    const double r = rng.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  // Over 100000 draws, the extremes must come near both ends of [0, 1), not just stay inside it.
  EXPECT_LT(low, 0.001);
  EXPECT_GT(high, 0.999);
}

}  // namespace
}  // namespace liege
