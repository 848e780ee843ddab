#include "core/msg_modes.hpp"

namespace liege {
namespace {

struct Row {
  int mode;
  MsgModeInfo info;
};

constexpr const char* kEvent = "event01.wav";

constexpr MsgModeInfo kQuestion{MsgButtons::OkAndNo, false, kEvent};
// News with nothing to decide and nothing to apply: OK alone, which only closes.
constexpr MsgModeInfo kNews{MsgButtons::OkOnly, false, kEvent};
// Something has already befallen the county (goods, a find, a redraw). The box
// offers one button, OK: a No beside it would read as refusing what cannot be
// refused. That one button carries the event's effect.
constexpr MsgModeInfo kBefallen{MsgButtons::OkOnly, true, kEvent};

constexpr Row kModes[] = {
    {kMsgNotice, kNews},
    {kMsgPeopleAskForGifts, kQuestion},
    // The people's praise (and a rival discredited) is told, not asked.
    {kMsgPraise, kNews},
    {kMsgRevolt, kNews},
    {kMsgCostlyPledge, kQuestion},
    {kMsgChurchPledge, kQuestion},
    {kMsgSoldiersRedrawn, kBefallen},
    {kMsgGoodsArrive, kBefallen},
    {kMsgWarOnRival1, kQuestion},
    {kMsgWarOnRival2, kQuestion},
    // Each battle or siege offered may be declined: No leaves the army where it stands.
    {kMsgOfferedBattle, kQuestion},
    {kMsgSiegeSeat1, kQuestion},
    {kMsgSiegeSeat2, kQuestion},
    {kMsgStormSeat1, kQuestion},
    {kMsgStormSeat2, kQuestion},
    {kMsgChestRelics, kBefallen},
    {kMsgChestBanner, kBefallen},
    {kMsgChestGold, kBefallen},
    {kMsgPeopleRecounted, kBefallen},
    {kMsgFieldsRedistributed, kBefallen},
    // The lost game: OK alone, to the tune of defeat, and it leads on to the
    // objectives that show the level lost.
    {kMsgGameLost, {MsgButtons::OkOnly, true, "defeat.wav"}},
    // The siege of the lord's castle is announced, not asked: his army inside
    // answers the storm when it comes.
    {kMsgCastleBesieged, kNews},
};

}  // namespace

const MsgModeInfo& MsgModeOf(int mode) {
  for (const Row& row : kModes)
    if (row.mode == mode) return row.info;
  return kNews;
}

}  // namespace liege
