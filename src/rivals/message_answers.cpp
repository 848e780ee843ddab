#include "rivals/message_answers.hpp"

#include "core/messages.hpp"
#include "war/battle_handoff.hpp"

namespace liege {
namespace {

constexpr int kWarDeclared = 89;    // 1:89, posted to the news when the player's war begins

// The declaration of war waits in the attack timer at 1 until the player
// confirms it; confirmed, the war runs as a rival lord's own announcement.
constexpr Byte kDeclared = 1;
constexpr Byte kWarAnnounced = 5;

// A find or a gift added to a store; a store at its limit stays there.
void Add(Long& store, Long amount) { store = CLng(static_cast<double>(store) + amount); }
void Add(Integer& rating, int amount) { rating = Wrap16(rating + amount); }

void ConfirmWar(World& game, Byte& attackTimer, bool ok) {
  if (attackTimer != kDeclared) return;
  if (!ok) {
    attackTimer = 0;
    return;
  }
  // The war panel of the main screen and its countdown go by this timer.
  attackTimer = kWarAnnounced;
  PostMessage(game, kRealmNews, kWarDeclared);
}

}  // namespace

void AnswerMessage(World& game, int mode, bool ok) {
  GameState& s = game.state;
  if (MsgModeOf(mode).notice) {
    switch (mode) {
      case kMsgGoodsArrive:
        Add(s.Crops, 450);
        Add(s.Meat, 13);
        Add(s.Wood, 200);
        Add(s.Stone, 200);
        Add(s.Ore, 200);
        break;
      case kMsgChestRelics:
        Add(s.Leadership, 15);
        Add(s.Nobility, 13);
        Add(s.Diplo, 26);
        Add(s.Religion, 17);
        break;
      case kMsgChestBanner: s.Moral += 25; break;
      case kMsgChestGold: Add(s.Gold, 12355); break;
      case kMsgGameLost: game.events().Open(ScreenId::Objectives); break;
      // The redrawn soldiers, the recounted people and the redistributed fields
      // are settled by the turn event that opens the box.
      default: break;
    }
    return;
  }
  switch (mode) {
    case kMsgPeopleAskForGifts:
      if (ok) {
        // The trading post opens in its donation mode: it sees `MsgMode` 1.
        game.events().Open(ScreenId::TradingPost);
      } else {
        Add(s.Happiness, -9);
        s.Moral -= 15;
        Add(s.Nobility, -12);
        Add(s.Religion, -4);
      }
      break;
    case kMsgCostlyPledge:
      if (!ok) {
        Add(s.Leadership, -6);
        Add(s.Diplo, -13);
        Add(s.Religion, -10);
      } else if (s.Gold >= 3500) {
        s.Gold -= 3500;
        Add(s.Leadership, 2);
        Add(s.Diplo, 3);
        Add(s.Religion, 5);
      }
      break;
    case kMsgChurchPledge:
      if (!ok) {
        Add(s.Religion, -15);
      } else if (s.Gold >= 2700) {
        s.Gold -= 2700;
        Add(s.Religion, 9);
      }
      break;
    case kMsgWarOnRival1: ConfirmWar(game, s.Rival1AttackTimer, ok); break;
    case kMsgWarOnRival2: ConfirmWar(game, s.Rival2AttackTimer, ok); break;
    case kMsgOfferedBattle:
      if (ok) StartOfferedBattle(game, kOfferedFieldBattle);
      break;
    case kMsgSiegeSeat1:
    case kMsgSiegeSeat2:
      if (ok) LaySiege(game, mode == kMsgSiegeSeat1 ? 1 : 2);
      break;
    case kMsgStormSeat1:
    case kMsgStormSeat2:
      if (ok) StormRivalSeat(game, mode == kMsgStormSeat1 ? 1 : 2);
      break;
    // The praise, the revolt and the siege of the lord's castle are told only.
    default: break;
  }
}

}  // namespace liege
