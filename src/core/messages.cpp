/*
 * Appends an entry to one of the session's two fixed-size message lists, ignoring other list
 * numbers and full lists, then shows a hint and may play a sound.
 */
#include "core/messages.hpp"


namespace liege {
namespace {
constexpr int kNewMessageHint = 99;  // 1:99 a new message has arrived
}

void PostMessage(World& game, int list, int entry) {
  if (list != kRealmNews && list != kCountyAffairs) return;
  MessageLists& lists = game.session.Messages;
  // List 1 maps to index 0 and list 2 to index 1.
  const auto index = static_cast<std::size_t>(list - 1);
  Byte& count = lists.counts[index];
  if (count >= kMessagesPerList) return;
  ++count;
  // count was raised first, so the new entry lands at index count - 1.
  lists.entries[index][count - 1u] = Wrap16(entry);
  ShowHint(game, 1, kNewMessageHint);
  if (!game.session.Options.DisableMsgS) PlaySound(game, "message.wav", SoundChannel::Effect2);
}

void ClearMessages(World& game) { game.session.Messages = MessageLists{}; }

}  // namespace liege
