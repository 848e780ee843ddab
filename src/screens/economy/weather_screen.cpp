/*
 * The weather screen shows the current season, the one before it and the change to happiness that
 * comes with it. The season is looked up in a table of four looks, and a season outside 1 to 4
 * leaves the screen blank. Load plays the season's sounds and Activate fills the animation and
 * labels. The animation is shown only when the animated-screens option is on.
 */
#include "screens/economy/weather_screen.hpp"

#include <array>

#include "economy/people.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the weather screen.
constexpr int kTitle = 92;        // 3:92
constexpr int kThisSeason = 93;   // 3:93
constexpr int kLastSeason = 94;   // 3:94
constexpr int kAboutSeasons = 125;  // 1:125
constexpr int kClose = 86;        // 3:86

// How one season is drawn and heard: its animation, the table 4 texts of its name and of the
// season before, and up to two sounds.
struct SeasonLook {
  const char* art;      // the season's animation
  int name;             // 4:name
  int before;           // 4:name of the season before it
  // A second sound of nullptr means the season has only one.
  std::array<const char*, 2> sounds;
};

// Autumn, winter, spring, summer.
constexpr std::array<SeasonLook, 4> kSeasons{{
    {"weather.autumn", 33, 34, {"rain01.wav", "thunder02.wav"}},
    {"weather.winter", 35, 33, {"cave01.wav", nullptr}},
    {"weather.spring", 36, 35, {"dolmen01.wav", nullptr}},
    {"weather.summer", 34, 36, {"dolmen01.wav", nullptr}},
}};

// Seasons are numbered from 1, so season 2 gives kSeasons[1], winter; 0 or anything above 4 gives
// nullptr.
const SeasonLook* LookOf(Byte season) {
  return season >= 1 && season <= 4 ? &kSeasons[static_cast<std::size_t>(season - 1)] : nullptr;
}

}  // namespace

WeatherFrm::WeatherFrm(Game& game) : Form("WeatherFrm", 560, 420), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 512, 34});
  Add("WeatherAnim", Kind::Image, {24, 60, 200, 200});
  Add("ThisCaptionLbl", Kind::Label, {240, 64, 160, 28});
  Add("WeatherLbl", Kind::Label, {408, 64, 128, 28});
  Add("LastCaptionLbl", Kind::Label, {240, 100, 160, 28});
  Add("WeatherLbl2", Kind::Label, {408, 100, 128, 28});
  Add("HappinessLbl", Kind::Label, {240, 146, 160, 30}).art = "icon.happiness";
  Add("Helper", Kind::Label, {24, 276, 512, 60});
  Add("OkAniBtn", Kind::Button, {416, 356, 120, 38});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void WeatherFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kTitle);
  ShowText(game_, (*this)["ThisCaptionLbl"], 3, kThisSeason);
  ShowText(game_, (*this)["LastCaptionLbl"], 3, kLastSeason);
  ShowText(game_, (*this)["Helper"], 1, kAboutSeasons);
  ShowText(game_, (*this)["OkAniBtn"], 3, kClose);
  // Rain and thunder sound together, each on its own channel.
  if (const SeasonLook* look = LookOf(game_.state.Season)) {
    PlaySound(game_, look->sounds[0], SoundChannel::Effect1);
    if (look->sounds[1]) PlaySound(game_, look->sounds[1], SoundChannel::Effect3);
  }
}

// With no look for the season, the animation and the three labels are all cleared instead of
// keeping the previous season's figures.
void WeatherFrm::Activate() {
  const SeasonLook* look = LookOf(game_.state.Season);
  Control& anim = (*this)["WeatherAnim"];
  Control& name = (*this)["WeatherLbl"];
  Control& before = (*this)["WeatherLbl2"];
  Control& change = (*this)["HappinessLbl"];
  if (!look) {
    anim.art.clear();
    for (Control* label : {&name, &before, &change}) label->ClearText();
    return;
  }
  // The season plays as an animation only when the screens are animated.
  anim.art = game_.session.Options.AnimatedS ? look->art : "";
  ShowText(game_, name, 4, look->name);
  ShowText(game_, before, 4, look->before);
  // The happiness figure comes from SeasonChange of the current season and is written by
  // ChangeFigure.
  change.SetPlain(ChangeFigure(SeasonChange(game_.state.Season)));
}

void RegisterWeatherScreens(Game& game) {
  game.RegisterScreen(ScreenId::Weather, [](Game& g) { return std::make_unique<WeatherFrm>(g); });
}

}  // namespace liege
