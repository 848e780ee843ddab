/*
 * Turns the last end of turn's SeasonReport into the report screen's list lines: a group each for
 * the treasury, the stores and the people, each figure with its before, after and total followed
 * by one indented line a cause, then the season's news. SeasonReportFrm rebuilds those lines on
 * each activation and binds its check box straight to the option that shows the report after a
 * turn. The name helpers are public, so any screen that includes the header writes figures and
 * causes the same way.
 */
#include "screens/county/season_report_screen.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "core/messages.hpp"
#include "rivals/lords.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the report (table 4 unless named).
constexpr int kTitle = 190;
constexpr int kNoReport = 191;
constexpr int kShowAfterTurn = 192;
constexpr int kClose = 86;  // 3:86
constexpr int kTreasury = 194, kStores = 195, kNews = 199;
constexpr int kPeople = 196, kHappiness = 197, kHealth = 198;
constexpr int kNow = 206;
constexpr int kFirstCause = 207;  // 4:207..4:236, in the order of the causes
constexpr int kNoIncome = 239, kNoMeat = 240, kNoCrops = 241;
// The same numbers as the war panel's: kRivalNames + rival gives 4:159 for rival 1 and 4:160 for
// rival 2.
constexpr int kRivalNames = 158;        // 4:159 rival 1, 4:160 rival 2
constexpr int kMarchesOnVillage = 173;  // 4:173

// Gold, wood .. meat, then the people's three figures: their names.
constexpr std::array<int, kWatchedFigures> kFigureNames{200, 201, 202, 203, 204, 205, kPeople, kHappiness, kHealth};

// Six spaces set cause lines, the stopped notices and the news under their heading.
constexpr std::u16string_view kIndent = u"      ";

std::u16string Signed(Long change) { return Plain(ChangeFigure(change)); }

// "Gold: 1200, now 1350 (+150)", then each cause that changed it.
void AddFigure(const Game& game, const SeasonReport& report, Watched figure, std::vector<std::u16string>& lines) {
  // The figure's value indexes before, after, each change's by and kFigureNames alike, so Watched
  // must follow the order of kFigureNames.
  const auto k = static_cast<std::size_t>(figure);
  lines.push_back(FigureName(game, figure) + u": " + Plain(std::to_string(report.before[k])) + u", " +
                  TextOf(game, 4, kNow) + u" " + Plain(std::to_string(report.after[k])) + u" (" +
                  Signed(report.Total(figure)) + u")");
  // One line a cause, in the order the causes first acted.
  std::vector<Cause> seen;
  for (const SeasonReport::Change& change : report.changes) {
    // A cause enters once, however many changes it made; a change that left this figure alone does
    // not enter it, though a later change of the same cause still may.
    if (change.by[k] == 0 || std::find(seen.begin(), seen.end(), change.cause) != seen.end()) continue;
    seen.push_back(change.cause);
    // The amount is report.ChangeOf for the whole cause, not this single change's by[k].
    lines.push_back(std::u16string(kIndent) + CauseFigure(game, change.cause, report.ChangeOf(change.cause, figure)));
  }
}

}  // namespace

// Each byte becomes one code unit, which holds for plain ASCII letters and digits.
std::u16string Plain(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::u16string FigureName(const Game& game, Watched figure) {
  return TextOf(game, 4, kFigureNames[static_cast<std::size_t>(figure)]);
}

std::u16string CauseName(const Game& game, Cause cause) {
  // Causes map in order onto 4:207 onward: cause 0 is 4:207, cause 3 is 4:210.
  return TextOf(game, 4, kFirstCause + static_cast<int>(cause));
}

std::u16string CauseFigure(const Game& game, Cause cause, Long change) {
  return CauseName(game, cause) + u" " + Signed(change);
}

std::vector<std::u16string> ReportLines(const Game& game) {
  const SeasonReport& report = game.session.Report;
  std::vector<std::u16string> lines;
  // While the report is not ready, the list holds only the kNoReport line.
  if (!report.ready) {
    lines.push_back(TextOf(game, 4, kNoReport));
    return lines;
  }
  lines.push_back(TextOf(game, 4, kTreasury));
  AddFigure(game, report, Watched::Gold, lines);
  if (report.incomeStopped) lines.push_back(std::u16string(kIndent) + TextOf(game, 4, kNoIncome));
  lines.emplace_back();
  lines.push_back(TextOf(game, 4, kStores));
  for (Watched figure : {Watched::Wood, Watched::Stone, Watched::Ore, Watched::Crops, Watched::Meat})
    AddFigure(game, report, figure, lines);
  if (report.cropsStopped) lines.push_back(std::u16string(kIndent) + TextOf(game, 4, kNoCrops));
  if (report.meatStopped) lines.push_back(std::u16string(kIndent) + TextOf(game, 4, kNoMeat));
  // The people's figures: each line names its own.
  lines.emplace_back();
  for (Watched figure : {Watched::People, Watched::Happiness, Watched::Health}) AddFigure(game, report, figure, lines);
  // The news: the season's messages, and the rival army on its way as the war panel shows it.
  std::vector<std::u16string> news;
  // Only the entry picks the text, always from table 1.
  for (const auto& [list, entry] : report.news) news.push_back(std::u16string(kIndent) + TextOf(game, 1, entry));
  const GameState& s = game.state;
  for (int rival : {1, 2}) {
    const int seasons = SeasonsToVillageAttack(s, rival);
    // The same test as the war panel's, but here both rivals may be listed, where the panel picks
    // one.
    if (!(rival == 1 ? s.Rival1 : s.Rival2).Alive || seasons <= 0) continue;
    news.push_back(std::u16string(kIndent) + TextOf(game, 4, kRivalNames + rival) + u" " +
                   TextOf(game, 4, kMarchesOnVillage) + u" " + Plain(std::to_string(seasons)));
  }
  // The news heading appears only with at least one news line.
  if (!news.empty()) {
    lines.emplace_back();
    lines.push_back(TextOf(game, 4, kNews));
    lines.insert(lines.end(), news.begin(), news.end());
  }
  return lines;
}

SeasonReportFrm::SeasonReportFrm(Game& game) : Form(std::string(ScreenName(ScreenId::SeasonReport)), 720, 600), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 672, 30});
  Add("ReportLst", Kind::ListBox, {24, 52, 672, 440});
  Add("ReportOption", Kind::CheckBox, {24, 504, 520, 28});
  Add("OkAniBtn", Kind::Button, {576, 548, 120, 36});
  On("ReportOption", EventKind::Check, [this](const ui::Event& e) {
    // A non-zero index counts as ticked and is stored as 1.
    game_.session.Options.ShowReportAfterTurn = e.index != 0 ? 1 : 0;
  });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
}

// The lines are rebuilt at each activation, so a later turn's report shows on the next opening; -1
// leaves no line selected.
void SeasonReportFrm::Activate() {
  ShowText(game_, (*this)["TitleLbl"], 4, kTitle);
  ShowText(game_, (*this)["ReportOption"], 4, kShowAfterTurn);
  ShowText(game_, (*this)["OkAniBtn"], 3, kClose);
  Control& list = (*this)["ReportLst"];
  list.items = ReportLines(game_);
  list.value = -1;
  (*this)["ReportOption"].value = game_.session.Options.ShowReportAfterTurn != 0 ? 1 : 0;
}

void RegisterSeasonReportScreen(Game& game) {
  game.RegisterScreen(ScreenId::SeasonReport, [](Game& g) { return std::make_unique<SeasonReportFrm>(g); });
}

}  // namespace liege
