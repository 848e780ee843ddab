/*
 * Keeps the trading post's deal while the player steps goods up and down, and changes the county
 * only when the deal ends. StepUp and StepDown move a good's amount by kTradeStep and the value by
 * the good's signed price, then Retax works the tax out again from the new value. ConfirmDeal
 * applies gold, stores or ratings by mode, CancelDeal charges only for a refused requested gift,
 * and both clear TradePostGood. StoreOf hands back a reference to the matching store, so one
 * switch serves reading and changing.
 */
#include "rivals/trading_post.hpp"

#include <cstdint>
#include <cstdlib>

namespace liege {
namespace {

constexpr std::array<Long, kTradeGoods> kPrices{10, 40, 20, 40, 60};  // crops, meat, wood, stone, ore
constexpr int kTaxWithMarket = 5;
constexpr int kTaxWithoutMarket = 12;

bool IsGood(int good) { return good >= kTradeCrops && good <= kTradeOre; }

// The county's store of a good, for reading or for changing.
template <typename State>
auto& StoreOf(State& s, int good) {
  switch (good) {
    case kTradeCrops: return s.Crops;
    case kTradeMeat: return s.Meat;
    case kTradeWood: return s.Wood;
    case kTradeStone: return s.Stone;
    // Any number outside 1..4 lands on ore; the callers pass only goods checked by IsGood or the
    // loop over 1..5.
    default: return s.Ore;
  }
}

// Buying pays out: the value runs below zero.
Long SignedPrice(const TradeDeal& deal, int good) {
  return deal.mode == TradeMode::Buy ? -TradePrice(good) : TradePrice(good);
}

// The tax follows the value after every step, whole gold, rounded toward zero.
void Retax(const GameState& s, TradeDeal& deal) {
  // Two steps of crops sold without a market: value 20, tax 20 * 12 / 100 = 2; two steps of meat
  // bought with a market: value -80, tax 80 * 5 / 100 = 4.
  deal.tax = static_cast<Long>(std::llabs(static_cast<long long>(deal.value)) * TradeTaxRate(s) / 100);
}

void AddToRating(Integer& rating, Long change) { rating = Wrap16(rating + change); }

}  // namespace

Long TradePrice(int good) { return IsGood(good) ? kPrices.at(static_cast<std::size_t>(good - 1)) : 0; }

Long TradeStore(const GameState& state, int good) { return IsGood(good) ? StoreOf(state, good) : 0; }

bool Tradable(const GameState& state, int good) {
  if (good == kTradeCrops || good == kTradeMeat) return true;
  return IsGood(good) && state.HasMarket;
}

int TradeTaxRate(const GameState& state) { return state.HasMarket ? kTaxWithMarket : kTaxWithoutMarket; }

TradeDeal StartDeal(TradeMode mode) {
  TradeDeal deal;
  deal.mode = mode;
  return deal;
}

TradeRefusal StepUp(const GameState& state, TradeDeal& deal, int good) {
  TradeRefusal refusal = TradeRefusal::None;
  if (!Tradable(state, good) || deal.mode == TradeMode::Closed) {
    refusal = TradeRefusal::NotTradable;
  } else if (deal.mode == TradeMode::Buy) {
    // The cost so far is checked, not the cost after the step: with 50 gold and a cost of 40, one
    // more meat step is allowed and the cost reaches 80.
    if (-deal.value >= state.Gold) refusal = TradeRefusal::ShortOfGold;
  } else if (deal.Amount(good) >= StoreOf(state, good)) {
    refusal = TradeRefusal::ShortOfGoods;
  }
  if (refusal == TradeRefusal::None) {
    AddToStore(deal.Amount(good), kTradeStep);
    AddToStore(deal.value, SignedPrice(deal, good));
  }
  Retax(state, deal);
  return refusal;
}

bool StepDown(const GameState& state, TradeDeal& deal, int good) {
  const bool stepped = IsGood(good) && deal.Amount(good) > 0;
  if (stepped) {
    AddToStore(deal.Amount(good), -kTradeStep);
    AddToStore(deal.value, -SignedPrice(deal, good));
  }
  Retax(state, deal);
  return stepped;
}

void ConfirmDeal(GameState& s, const TradeDeal& deal) {
  switch (deal.mode) {
    case TradeMode::Buy:
    case TradeMode::Sell: {
      // Buying leaves a negative value, so gold falls by cost plus tax (-80 - 4 = -84) and the
      // stores rise; selling raises gold by value minus tax and lowers the stores.
      const int sign = deal.mode == TradeMode::Buy ? 1 : -1;
      AddToStore(s.Gold, static_cast<std::int64_t>(deal.value) - deal.tax);
      for (int good = kTradeCrops; good <= kTradeOre; ++good)
        AddToStore(StoreOf(s, good), static_cast<std::int64_t>(sign) * deal.Amount(good));
      break;
    }
    case TradeMode::Donate:
      // A donation removes the goods and adds its whole value to moral and to three ratings; the
      // tax is never charged.
      for (int good = kTradeCrops; good <= kTradeOre; ++good) AddToStore(StoreOf(s, good), -deal.Amount(good));
      AddToRating(s.Happiness, deal.value);
      s.Moral += static_cast<Single>(deal.value);
      AddToRating(s.Nobility, deal.value);
      AddToRating(s.Religion, deal.value);
      break;
    case TradeMode::Closed: break;
  }
  s.TradePostGood = kNoGood;
}

void CancelDeal(GameState& s, const TradeDeal& deal) {
  // Only a gift the people requested costs anything when refused.
  if (deal.mode == TradeMode::Donate && deal.requested) {
    s.Moral -= 15;
    AddToRating(s.Happiness, -12);
    AddToRating(s.Nobility, -23);
    AddToRating(s.Religion, -4);
  }
  s.TradePostGood = kNoGood;
}

}  // namespace liege
