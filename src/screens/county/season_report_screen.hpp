// The season report (`SeasonReportFrm`, F8 on the main screen, and a button of
// the message screen): what the last end of turn did to the treasury, the
// stores, the people, their happiness and health, each change under its cause,
// and the season's news. A box shows it after every end of turn.
//
// The names of the figures and the causes are shared with the main screen's
// forecasts, which list the same causes for the season to come.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/season_report.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// The name of a figure or a cause, as the report and the forecasts write it.
std::u16string FigureName(const Game& game, Watched figure);
std::u16string CauseName(const Game& game, Cause cause);
// Plain letters and digits as text codes.
std::u16string Plain(std::string_view ascii);
// "taxes +120": a cause and its change, as the screens write a change.
std::u16string CauseFigure(const Game& game, Cause cause, Long change);

// The report's lines, as the screen lists them.
std::vector<std::u16string> ReportLines(const Game& game);

class SeasonReportFrm final : public ui::Form {
 public:
  explicit SeasonReportFrm(Game& game);
  void Activate() override;

 private:
  Game& game_;
};

void RegisterSeasonReportScreen(Game& game);

}  // namespace liege
