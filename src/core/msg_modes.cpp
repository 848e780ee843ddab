#include "core/msg_modes.hpp"

#include <array>

namespace liege {
namespace {

struct Row {
  int mode;
  MsgModeInfo info;
};

constexpr const char* kEvent = "event01.wav";

constexpr std::array<Row, 21> kModes{{
    {kMsgPeopleAskForGifts, {MsgButtons::OkAndNo, false, kEvent}},
    {kMsgCostlyPledge, {MsgButtons::OkAndNo, false, kEvent}},
    {kMsgChurchPledge, {MsgButtons::OkAndNo, false, kEvent}},
    {kMsgWarOnRival1, {MsgButtons::OkAndNo, false, kEvent}},
    {kMsgWarOnRival2, {MsgButtons::OkAndNo, false, kEvent}},
    {11, {MsgButtons::OkAndNo, false, kEvent}},
    {12, {MsgButtons::OkAndNo, false, kEvent}},
    {13, {MsgButtons::OkAndNo, false, kEvent}},
    {14, {MsgButtons::OkAndNo, false, kEvent}},
    {kMsgStormSeat2, {MsgButtons::OkAndNo, false, kEvent}},
    {kMsgSoldiersRedrawn, {MsgButtons::OkOnly, true, kEvent}},
    {kMsgGoodsArrive, {MsgButtons::OkOnly, true, kEvent}},
    {kMsgChestRelics, {MsgButtons::OkOnly, true, kEvent}},
    {kMsgChestBanner, {MsgButtons::OkOnly, true, kEvent}},
    {kMsgChestGold, {MsgButtons::OkOnly, true, kEvent}},
    {kMsgPeopleRecounted, {MsgButtons::OkOnly, true, kEvent}},
    {kMsgFieldsRedistributed, {MsgButtons::OkOnly, true, kEvent}},
    {kMsgGameLost, {MsgButtons::OkOnly, true, "defeat.wav"}},
    {kMsgPraise, {MsgButtons::OkOnly, false, kEvent}},
    {kMsgRevolt, {MsgButtons::OkOnly, false, kEvent}},
    {kMsgNotice, {MsgButtons::OkOnly, false, kEvent}},
}};

}  // namespace

const MsgModeInfo& MsgModeOf(int mode) {
  for (const Row& row : kModes)
    if (row.mode == mode) return row.info;
  static constexpr MsgModeInfo kNews{MsgButtons::OkOnly, false, kEvent};
  return kNews;
}

}  // namespace liege
