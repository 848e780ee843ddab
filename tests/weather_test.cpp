// The weather screen.
#include "economy/weather.hpp"

#include <gtest/gtest.h>

#include "screens/economy/weather_screen.hpp"
#include "county_screens_support.hpp"

namespace liege {
namespace {

using test::County;

// Each season's case pairs two texts from list 4, the current and the previous season's names,
// with the happiness figure, the animation's art and the sound played on opening.
TEST_F(County, TheWeatherShowsTheSeasonTheOneBeforeAndWhatItDoes) {
  struct Case {
    Byte season;
    int name, before;
    const char* figure;
    const char* sound;
    const char* art;
  };
  const Case cases[] = {
      {1, 33, 34, "- 2", "thunder02.wav", "weather.autumn"},
      {2, 35, 33, "- 4", "cave01.wav", "weather.winter"},
      {3, 36, 35, "+2", "dolmen01.wav", "weather.spring"},
      {4, 34, 36, "+4", "dolmen01.wav", "weather.summer"},
  };
  // With animation on the form sets the season's art; the last check turns it off and finds no art
  // at all.
  game.session.Options.AnimatedS = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season);
    s.Season = c.season;
    // The record of played sounds is emptied so each case checks only the sound of its own
    // opening.
    t.services.played.clear();
    ui::Form& weather = Open("WeatherFrm");
    EXPECT_EQ(weather["WeatherLbl"].Utf8(), Text(4, c.name));
    EXPECT_EQ(weather["WeatherLbl2"].Utf8(), Text(4, c.before));
    EXPECT_EQ(weather["HappinessLbl"].Utf8(), c.figure);
    EXPECT_EQ(weather["WeatherAnim"].art, c.art);
    EXPECT_TRUE(Played(c.sound));
  }
  // No season plays rain01.wav.
  EXPECT_FALSE(Played("rain01.wav"));
  game.session.Options.AnimatedS = false;
  EXPECT_EQ(Open("WeatherFrm")["WeatherAnim"].art, "");
}

}  // namespace
}  // namespace liege
