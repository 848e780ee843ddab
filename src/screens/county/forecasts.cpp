// The main screen's forecasts: what a read-out of the top bar did at the last
// end of turn and what the next one will do to it, shown while the mouse is
// over it; and the warnings of a food no longer eaten and of income stopped.
// Every figure comes from the rule the end of turn itself uses.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "economy/cutters.hpp"
#include "economy/people.hpp"
#include "economy/weather.hpp"
#include "screens/county/main_screen_parts.hpp"
#include "screens/county/season_report_screen.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

using namespace county;

// Texts of the forecasts (table 4).
constexpr int kLastTurn = 237, kNextTurn = 238;
constexpr int kNoIncome = 239, kNoMeat = 240, kNoCrops = 241;
constexpr int kEatenEachSeason = 242, kSeasonsItLasts = 243;
constexpr int kReportKey = 244;
constexpr int kTaxesNextSeason = 245;

// The read-outs in the order of kReadouts are the report's figures.
Watched FigureAt(std::size_t readout) { return static_cast<Watched>(readout); }

std::u16string Number(Long value) { return Plain(std::to_string(value)); }

// "Last end of turn: +150 (taxes +120, leased fields +30)".
std::u16string LastTurn(const Game& game, Watched figure) {
  const SeasonReport& report = game.session.Report;
  std::u16string line = TextOf(game, 4, kLastTurn) + u" " + Plain(ChangeFigure(report.Total(figure)));
  std::u16string causes;
  std::vector<Cause> seen;
  const auto k = static_cast<std::size_t>(figure);
  for (const SeasonReport::Change& change : report.changes) {
    if (change.by[k] == 0 || std::find(seen.begin(), seen.end(), change.cause) != seen.end()) continue;
    seen.push_back(change.cause);
    if (!causes.empty()) causes += u", ";
    causes += CauseFigure(game, change.cause, report.ChangeOf(change.cause, figure));
  }
  if (!causes.empty()) line += u" (" + causes + u")";
  return line;
}

// What the next end of turn does to a food store, or why it is not eaten.
std::u16string FoodForecast(const Game& game, bool eaten, Long store, Long ration, int notEaten) {
  if (!eaten) return TextOf(game, 4, notEaten);
  std::u16string line = TextOf(game, 4, kNextTurn) + u" " + TextOf(game, 4, kEatenEachSeason) + u" " + Number(ration);
  const Long seasons = SeasonsOfFood(store, ration);
  if (seasons >= 0) line += u", " + TextOf(game, 4, kSeasonsItLasts) + u" " + Number(seasons);
  return line;
}

}  // namespace

std::u16string ReadoutForecast(const Game& game, std::size_t readout) {
  const GameState& s = game.state;
  const BalanceTables& tables = game.session.Tables;
  std::u16string text;
  const auto line = [&text](const std::u16string& more) {
    if (more.empty()) return;
    if (!text.empty()) text += u"\n";
    text += more;
  };
  const auto next = [&game](std::initializer_list<std::pair<Cause, Long>> parts) {
    std::u16string out = TextOf(game, 4, kNextTurn);
    bool first = true;
    for (const auto& [cause, change] : parts) {
      out += first ? u" " : u", ";
      out += CauseFigure(game, cause, change);
      first = false;
    }
    return out;
  };
  if (readout >= kReadouts.size()) {
    // The tax rate: the taxes of the next season, or why there are none.
    const SeasonIncome income = IncomeOf(s);
    line(income.flows ? TextOf(game, 4, kTaxesNextSeason) + u" " + Plain(ChangeFigure(income.taxes))
                      : TextOf(game, 4, kNoIncome));
    return text;
  }
  const Watched figure = FigureAt(readout);
  if (game.session.Report.ready) line(LastTurn(game, figure));
  switch (figure) {
    case Watched::Gold: {
      const SeasonIncome income = IncomeOf(s);
      line(income.flows ? next({{Cause::Taxes, income.taxes}, {Cause::ThievesShare, income.thieves},
                                {Cause::Leases, income.leases}})
                        : TextOf(game, 4, kNoIncome));
      break;
    }
    case Watched::Wood: line(next({{Cause::Cutters, MaterialIncome(s, tables, Material::Wood)}})); break;
    case Watched::Stone: line(next({{Cause::Cutters, MaterialIncome(s, tables, Material::Stone)}})); break;
    case Watched::Ore: line(next({{Cause::Cutters, MaterialIncome(s, tables, Material::Ore)}})); break;
    case Watched::Crops: line(FoodForecast(game, EatsCrops(s), s.Crops, CropsRation(s), kNoCrops)); break;
    case Watched::Meat: line(FoodForecast(game, EatsMeat(s), s.Meat, MeatRation(s), kNoMeat)); break;
    case Watched::People: break;  // births and deaths are the season's chance
    case Watched::Happiness:
      // The weather of the season that ends with the turn.
      line(next({{Cause::Food, FoodChange(s)}, {Cause::TaxToll, -TaxBurden(s)}, {Cause::Health, HealthChange(s)},
                 {Cause::Weather, SeasonChange(s.Season)}}));
      break;
    case Watched::Health: line(next({{Cause::Food, FoodChange(s)}, {Cause::Weather, SeasonChange(s.Season)}})); break;
  }
  line(TextOf(game, 4, kReportKey));
  return text;
}

int CountyWarning(const GameState& s) {
  if (!EatsCrops(s)) return kNoCrops;
  if (!EatsMeat(s)) return kNoMeat;
  if (!IncomeOf(s).flows) return kNoIncome;
  return 0;
}

void Camp1Frm::AddForecasts() {
  Control& panel = Add("ForecastPanel", Kind::Frame, {196, kTopBarHeight + 4, 640, 104});
  panel.visible = false;
  Add("ForecastLbl", Kind::Label, {210, kTopBarHeight + 12, 612, 88}).visible = false;
  for (std::size_t k = 0; k <= kReadouts.size(); ++k) {
    const std::string readout = k < kReadouts.size() ? kReadouts[k] : "TaxLbl";
    for (const std::string& name : {readout, readout == "TaxLbl" ? std::string("TaxIcon") : readout + "Icon"})
      On(name, EventKind::MouseOver, [this, k](const ui::Event&) { ShowForecast(k); });
  }
}

void Camp1Frm::ShowForecast(std::size_t readout) {
  ResetMouseOver();
  Control& label = (*this)["ForecastLbl"];
  label.SetText(ReadoutForecast(game_, readout));
  label.visible = (*this)["ForecastPanel"].visible = true;
}

void Camp1Frm::HideForecast() {
  (*this)["ForecastLbl"].visible = (*this)["ForecastPanel"].visible = false;
  (*this)["ForecastLbl"].ClearText();
}

void Camp1Frm::MarkCountyWarnings() {
  const GameState& s = game_.state;
  // A food no longer eaten, and income stopped, turn their read-outs red at once.
  if (!EatsCrops(s)) (*this)["CropsLbl"].tone = ui::Tone::Warning;
  if (!EatsMeat(s)) (*this)["CattleLbl"].tone = ui::Tone::Warning;
  const bool income = IncomeOf(s).flows;
  for (const char* readout : {"GoldLbl", "TaxLbl"}) (*this)[readout].tone = income ? ui::Tone::Normal : ui::Tone::Warning;
}

void Camp1Frm::ShowCountyWarnings() {
  // ... and the hint line says why.
  if (const int warning = CountyWarning(game_.state); warning != 0) ShowHint(game_, 4, warning);
}

}  // namespace liege
