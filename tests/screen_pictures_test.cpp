// Every picture a screen asks for is one the game paints: a name the painter
// does not know would show a plain marker in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/sprites.hpp"
#include "screens/game_setup.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

TEST(ScreenPictures, EveryPictureTheScreensShowIsPainted) {
  test::TestGame t;
  Game& game = t.game;
  ASSERT_FALSE(StartLevel(game, [] {}).ended);
  RegisterScreens(game);
  // Three armies on the map, so that their pictures are chosen too.
  game.state.ArmyExists = {true, true, true};
  game.state.ArmyState = {2, 7, 20};
  std::vector<std::string> keys = art::SpriteKeys();
  // The county map itself, which the window draws from the map's own painting.
  keys.insert(keys.end(), {"county", "county.preview"});
  std::set<std::string> unknown;
  for (std::size_t k = 0; k < kScreenCount; ++k) {
    const auto id = static_cast<ScreenId>(k);
    if (!game.HasScreen(id)) continue;
    ui::Form* form = game.Screen(id);
    ASSERT_NE(form, nullptr);
    if (id == ScreenId::Main) form->Activate();
    for (const auto& control : form->Controls())
      if (!control->art.empty() && std::find(keys.begin(), keys.end(), control->art) == keys.end())
        unknown.insert(std::string(form->Name()) + "." + control->Name() + " " + control->art);
    if (!form->art.empty() && std::find(keys.begin(), keys.end(), form->art) == keys.end())
      unknown.insert(std::string(form->Name()) + " " + form->art);
  }
  EXPECT_TRUE(unknown.empty()) << [&] {
    std::string all;
    for (const auto& name : unknown) all += name + "\n";
    return all;
  }();
}

}  // namespace
}  // namespace liege
