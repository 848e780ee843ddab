// The trading post (`GarryFrm`): the lord first chooses to buy, sell or donate,
// then holds the up and down buttons of each good while its amount moves in
// steps of ten, and confirms the deal or walks away. Opened while the people's
// request for gifts is being answered, it starts in donate mode.
#pragma once

#include "rivals/trading_post.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// The hold-to-repeat timers of the up and down buttons (on `TimerFrm`).
inline constexpr const char* kTradeUpTimer = "TradeUpTimer";
inline constexpr const char* kTradeDownTimer = "TradeDownTimer";

class GarryFrm final : public ui::Form {
 public:
  explicit GarryFrm(Game& game);
  void Load() override;
  void Unload() override;

 private:
  void ShowChoices(bool shown);
  void Choose(TradeMode mode);
  void Hold(int good, const char* timer);
  void Let(const char* timer);
  void UpTick();
  void DownTick();
  void ShowDeal();
  void Confirm();
  void Cancel();

  Game& game_;
  TradeDeal deal_;
};

void RegisterTradingPostScreen(Game& game);

}  // namespace liege
