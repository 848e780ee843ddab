// Every picture a screen asks for is one the game paints: a name the painter
// does not know would show a plain marker in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/sprites.hpp"
#include "rivals/lords.hpp"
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
  // The county map itself, which the window draws from the map's own painting,
  // and the frame the miniature draws round the part in view.
  keys.insert(keys.end(), {"county", "county.preview", "view.frame"});
  std::set<std::string> unknown;
  for (std::size_t k = 0; k < kScreenCount; ++k) {
    const auto id = static_cast<ScreenId>(k);
    if (!game.HasScreen(id)) continue;
    ui::Form* form = game.Screen(id);
    ASSERT_NE(form, nullptr);
    const auto collect = [&] {
      for (const auto& control : form->Controls())
        if (!control->art.empty() && std::find(keys.begin(), keys.end(), control->art) == keys.end())
          unknown.insert(std::string(form->Name()) + "." + control->Name() + " " + control->art);
    };
    // The main screen and the county in miniature show the same pictures.
    if (id == ScreenId::Main || id == ScreenId::MapPreview) {
      form->Activate();
      // The rivals' war brings pictures of its own: each rival's army on the
      // road and before the castle, and his seat at each stage, held or fallen.
      GameState& s = game.state;
      for (int rival = 1; rival <= 2; ++rival)
        for (std::size_t stage = 0; stage < 5; ++stage)
          for (bool alive : {true, false}) {
            LordRecord& lord = rival == 1 ? s.Rival1 : s.Rival2;
            lord.Alive = alive;
            lord.Seat = {};
            lord.Seat[stage] = true;
            lord.ArmyBOn = true;
            lord.ArmyBState = stage % 2 ? kLordArmyMarching : kLordArmyBesieging;
            (rival == 1 ? s.Rival1AttackTimer : s.Rival2AttackTimer) = static_cast<Byte>(stage + 1);
            (rival == 1 ? s.Rival1AssaultTimer : s.Rival2AssaultTimer) = 3;
            form->Activate();
            collect();
          }
    }
    collect();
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
