#include "screens/county/main_screen.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "economy/upkeep.hpp"
#include "screens/county/end_turn_screen.hpp"
#include "screens/county/main_screen_parts.hpp"
#include "screens/county/overview_screens.hpp"
#include "screens/county/season_report_screen.hpp"
#include "screens/economy/construction_screen.hpp"
#include "screens/economy/fields_screen.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using namespace county;

// Texts of the main screen.
constexpr int kCountyCaption = 16;      // 3:16

}  // namespace

bool ArmyWalking(const Game& game) { return game.timers.IsEnabled("ArmyTimer"); }

Camp1Frm::Camp1Frm(Game& game) : Form(std::string(ScreenName(ScreenId::Main)), kMainWidth, kMainHeight), game_(game) {
  game.SetCountyView(this);
  art = "county";
  AddMap();
  AddInformationPanel();
  AddWarPanel();
  AddTopBar();
  AddForecasts();
  AddBottomBar();
  AddMapMargins();
  BindKeys();
  WireCountyWorks();
}

void Camp1Frm::Load() {
  // The in-game options are read as the main screen loads; the music starts.
  Session& session = game_.session;
  if (session.SoundsOn) {
    game_.services.SetVolume(SoundChannel::Music, session.Options.MusicVolume);
    for (SoundChannel channel : {SoundChannel::Ambient, SoundChannel::Click1, SoundChannel::Click2,
                                 SoundChannel::Effect1, SoundChannel::Effect2, SoundChannel::Effect3,
                                 SoundChannel::Effect4})
      game_.services.SetVolume(channel, session.Options.SoundVolume);
    if (session.Options.Music) PlaySound(game_, "music01.wav", SoundChannel::Music);
  }
  ScrollHome();
  // The army picker names the three armies.
  Control& picker = (*this)["ArmyLst"];
  picker.items.clear();
  for (int army = 1; army <= kArmies; ++army) {
    const auto codes = game_.session.Texts.Codes(4, 111 + army);
    picker.items.emplace_back(codes.begin(), codes.end());
  }
}

void Camp1Frm::ShowStores() {
  const GameState& s = game_.state;
  // Read-outs show nothing below zero.
  const std::array<Long, 9> values{s.Gold, s.Wood, s.Stone, s.Ore, s.Crops, s.Meat, s.People, s.Happiness, s.Health};
  for (std::size_t k = 0; k < kReadouts.size(); ++k) (*this)[kReadouts[k]].SetNumber(std::max<Long>(0, values[k]));
  (*this)["TaxLbl"].SetPlain(std::to_string(s.TaxRate) + " %");
  constexpr std::array<const char*, 5> warned{"CropsLbl", "CattleLbl", "PeopleLbl", "HappinessLbl", "HealthLbl"};
  for (std::size_t k = 0; k < warned.size(); ++k)
    (*this)[warned[k]].tone = game_.session.Warnings[k] ? ui::Tone::Warning : ui::Tone::Normal;
  MarkCountyWarnings();
}

void Camp1Frm::Activate() {
  GameState& s = game_.state;
  ShowText(game_, (*this)["TELU_Label1"], 3, kCountyCaption);
  Control& county = (*this)["CountyNameLbl"];
  if (s.Level >= 1 && s.Level <= 17) ShowText(game_, county, 5, 137 + s.Level);

  // The stores themselves are raised to zero once shown.
  ShowStores();
  ShowCountyWarnings();
  RaiseStoresToZero(s);

  // What is being built, and what the blacksmith makes.
  Control& build = (*this)["BuildLbl"];
  Control& seasons = (*this)["SeassonLbl"];
  if (s.BuildingInProgress == 1) ShowText(game_, build, 4, 11);
  else if (s.BuildingInProgress >= 2 && s.BuildingInProgress <= 10) ShowText(game_, build, 4, 72 + s.BuildingInProgress);
  else build.ClearText();
  if (s.BuildingInProgress == 0) seasons.ClearText();
  else seasons.SetNumber(s.BuildSeasonsLeft);
  Control& smith = (*this)["BlacksmithLbl"];
  Control& weapon = (*this)["ProduceWeaponLbl"];
  if (s.ProducingItem >= 1 && s.ProducingItem <= 11) {
    ShowText(game_, smith, 4, 11);
    ShowText(game_, weapon, 4, 48 + s.ProducingItem);
  } else {
    smith.ClearText();
    weapon.ClearText();
  }

  // The field counts of the county panel.
  const Long crops = WorkedCropFields(s, game_.session.Tables);
  const Long cattle = WorkedCattleFields(s, game_.session.Tables);
  (*this)["CHireLbl"].SetNumber(s.LeasedFields);
  (*this)["CCropsLbl"].SetNumber(crops);
  (*this)["CCattleLbl"].SetNumber(cattle);
  (*this)["CEmptyLbl"].SetNumber(kFields - crops - cattle);

  for (int n = 1; n <= 8; ++n) (*this)["Command" + std::to_string(n)].visible = !game_.session.RulesActive;
  ShowCalendar();
  RefreshMap();
}

// Autumn, winter, spring, summer: their names and the work each asks for.
namespace {
constexpr std::array<int, 4> kSeasonNames{33, 35, 36, 34};  // 4:33..4:36
constexpr int kYearWord = 176, kTurnWord = 177;             // 4:176, 4:177
constexpr int kSeasonHints = 178;                           // 4:178..4:181
}  // namespace

void Camp1Frm::ShowCalendar() {
  const GameState& s = game_.state;
  Control& calendar = (*this)["CalendarLbl"];
  if (s.Season < 1 || s.Season > 4) {
    calendar.ClearText();
    return;
  }
  // Four seasons make a year; the first turn is the autumn of the first year.
  const int year = (s.Turn - 1) / 4 + 1;
  std::u16string text = TextOf(game_, 4, kSeasonNames[static_cast<std::size_t>(s.Season - 1)]);
  text += u", " + TextOf(game_, 4, kYearWord) + u" ";
  for (char c : std::to_string(year)) text.push_back(static_cast<char16_t>(c));
  text += u", " + TextOf(game_, 4, kTurnWord) + u" ";
  for (char c : std::to_string(s.Turn)) text.push_back(static_cast<char16_t>(c));
  calendar.SetText(text);
}

void Camp1Frm::ShowSeasonHint() {
  const Byte season = game_.state.Season;
  if (season >= 1 && season <= 4) ShowHint(game_, 4, kSeasonHints + season - 1);
}

void Camp1Frm::OpenScreen(ScreenId screen) { game_.ShowModal(screen); }

void Camp1Frm::CloseSmallMenus() {
  HideSmallFieldsBtns(game_);
  HidePlaceButtons(game_);
}

void Camp1Frm::TurnStarts() {
  if (auto* show = dynamic_cast<EndTurnFrm*>(game_.Screen(ScreenId::EndTurn))) show->TurnStarts();
}

void Camp1Frm::TurnEnds() {
  if (auto* show = dynamic_cast<EndTurnFrm*>(game_.Screen(ScreenId::EndTurn))) show->TurnEnds();
  else enabled = true;
  // A food the season stopped feeding from, or the income it stopped, is said
  // on the hint line as soon as the season has passed, before any other news.
  if (const int warning = CountyWarning(game_.state); warning != 0) ShowHint(game_, 4, warning);
}

void RegisterMainScreens(Game& game) {
  game.RegisterScreen(ScreenId::Main, [](Game& g) { return std::make_unique<Camp1Frm>(g); });
  RegisterOverviewScreens(game);
  RegisterSeasonReportScreen(game);
}

}  // namespace liege
