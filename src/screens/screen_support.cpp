/*
 * Screen helpers over the session's text tables: put a table:entry text on a control, step the
 * tutorial forward, and write happiness changes.
 */
#include "screens/screen_support.hpp"

namespace liege {

void ShowText(Game& game, ui::Control& control, int table, int entry) {
  // The underlying call takes the entry before the table.
  liege::ShowText(static_cast<TextSink&>(control), entry, table, game.session.Texts);
}

void ShowListText(Game& game, ui::Control& control, int table, int entry) {
  liege::ShowListText(static_cast<TextSink&>(control), entry, table, game.session.Texts);
}

void AdvanceTutorialAt(GameState& s, Integer step) {
  constexpr Byte kTutorialLevel = 18;
  if (s.Level == kTutorialLevel && s.TutorialStep == step) s.TutorialStep = Wrap16(s.TutorialStep + 1);
}

std::string ChangeFigure(long long change) {
  if (change > 0) return "+" + std::to_string(change);
  // A loss keeps a space after its sign: -10 gives "- 10".
  if (change < 0) return "- " + std::to_string(-change);
  return "0";
}

std::u16string TextOf(const Game& game, int table, int entry) {
  const auto codes = game.session.Texts.Codes(table, entry);
  return {codes.begin(), codes.end()};
}

}  // namespace liege
