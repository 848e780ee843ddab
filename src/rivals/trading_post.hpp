// The trading post on the county map: the lord buys goods for gold, sells them
// for gold, or gives them to his people. Amounts go up and down in steps of ten
// while a button is held; nothing in the county changes until he confirms.
#pragma once

#include <array>

#include "core/world.hpp"

namespace liege {

// What the post is doing (`TradePostMode`).
enum class TradeMode : Byte { Closed = 0, Buy = 1, Sell = 2, Donate = 3 };

// The goods of the post (`TradePostGood`), 1..5; 0 is none held.
enum TradeGood : Byte { kNoGood = 0, kTradeCrops = 1, kTradeMeat = 2, kTradeWood = 3, kTradeStone = 4, kTradeOre = 5 };
constexpr int kTradeGoods = 5;
// Each step of the up and down buttons moves this many units.
constexpr Long kTradeStep = 10;

// Gold for ten units of a good; the same when buying, selling or donating.
Long TradePrice(int good);
// What the county holds of a good.
Long TradeStore(const GameState& state, int good);
// Crops and meat are always traded; wood, stone and ore only with a market.
bool Tradable(const GameState& state, int good);
// The tax in percent: lower with a market.
int TradeTaxRate(const GameState& state);

// The deal being made on the screen: the amount of each good, the running value
// (negative when buying: it is the cost) and the tax on it.
struct TradeDeal {
  TradeMode mode = TradeMode::Closed;
  std::array<Long, kTradeGoods> amounts{};
  Long value = 0;
  Long tax = 0;
  bool requested = false;  // the people asked for this gift (the season's request)

  Long& Amount(int good) { return amounts.at(static_cast<std::size_t>(good - 1)); }
  Long Amount(int good) const { return amounts.at(static_cast<std::size_t>(good - 1)); }
};

// Why a step up did nothing.
enum class TradeRefusal { None, NotTradable, ShortOfGold, ShortOfGoods };

// A new deal in `mode`, nothing chosen yet.
TradeDeal StartDeal(TradeMode mode);
// One step up of `good`: when buying, while the cost so far is below the
// treasury (so the last step may go past it); when selling or donating, while
// the amount is below the store (so it may reach the store rounded up to ten).
TradeRefusal StepUp(const GameState& state, TradeDeal& deal, int good);
// One step down of `good`, while its amount is above nothing. False when it is not.
bool StepDown(const GameState& state, TradeDeal& deal, int good);
// Applies the deal to the county: gold and stores for a trade, the four
// ratings for a donation (which pays no tax).
void ConfirmDeal(GameState& state, const TradeDeal& deal);
// Walks away from the deal. Refusing a gift the people asked for angers the
// county; leaving a trade, or a gift the lord offered of his own accord, costs
// nothing.
void CancelDeal(GameState& state, const TradeDeal& deal);

}  // namespace liege
