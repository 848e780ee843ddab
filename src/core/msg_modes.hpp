// What the message box is about: its mode (`MsgMode`). Every mode the game
// uses is named here once, with what the box offers for it; what an answer
// does is the rule of the messages (rivals/message_answers).
#pragma once

#include "core/numbers.hpp"

namespace liege {

enum MsgMode : Byte {
  kMsgNotice = 0,           // plain news, OK alone
  kMsgPeopleAskForGifts = 1,  // hard times: OK opens the trading post to donate, No angers the people
  kMsgPraise = 2,           // the people sing the lord's praise; a rival discredited by the assassin
  kMsgRevolt = 3,           // the people rise
  kMsgCostlyPledge = 4,     // 3500 gold for leadership, diplomacy and faith; a rival killed by the assassin
  kMsgChurchPledge = 5,     // 2700 gold for faith
  kMsgSoldiersRedrawn = 7,
  kMsgGoodsArrive = 8,
  kMsgWarOnRival1 = 9,
  kMsgWarOnRival2 = 10,
  kMsgOfferedBattle = 11,   // an enemy met at a waypoint: fight him?
  kMsgSiegeSeat1 = 12,      // lay siege to the first rival's seat?
  kMsgSiegeSeat2 = 13,      // to the second's?
  kMsgStormSeat1 = 14,      // storm the first rival's castle?
  kMsgStormSeat2 = 15,      // the second's?
  kMsgChestRelics = 16,
  kMsgChestBanner = 17,
  kMsgChestGold = 18,
  kMsgPeopleRecounted = 20,
  kMsgFieldsRedistributed = 21,
  kMsgGameLost = 22,
  kMsgCastleBesieged = 23,  // a rival's army lays siege to the lord's own castle
  kMsgLeaveGame = 105,      // the exit confirmation's two questions
  kMsgLeaveToTitle = 106,
};

// The answers the message box offers.
enum class MsgButtons { OkOnly, OkAndNo, NoOnly };

struct MsgModeInfo {
  MsgButtons buttons;  // a question offers OK and No; news and finds OK alone
  // The answer is news the player only acknowledges (a find, a gift, an event
  // that has struck, the lost game): whichever button closes the box, its
  // effect happens once.
  bool notice;
  const char* sound;   // played as the box opens
};

// What the box offers for `mode`; an unknown mode is plain news.
const MsgModeInfo& MsgModeOf(int mode);

}  // namespace liege
