/*
 * The game object builds each screen on first request from a registered factory and keeps it,
 * either by ScreenId or by name. Screens made by id get an after-handler that redraws the stores
 * on the main screen. The other methods show screens modally, play sounds and pass map, county and
 * turn events on to the county part of the main screen when both exist.
 */
#include "screens/game.hpp"

#include "screens/screen_support.hpp"

namespace liege {
namespace {
// A ScreenId is used directly as the index into the factory and made-screen arrays.
std::size_t Index(ScreenId id) { return static_cast<std::size_t>(id); }
}  // namespace

Game::Game(GameDir directory, Services& platform, std::optional<std::uint64_t> seed)
    : World(std::move(directory), platform, seed) {
  SetEvents(*this);
}

void Game::RegisterScreen(ScreenId id, ScreenFactory factory) { factories_[Index(id)] = std::move(factory); }

bool Game::HasScreen(ScreenId id) const { return static_cast<bool>(factories_[Index(id)]); }

// A screen is made once and kept; later requests return the same form, and an id with no factory
// gives nullptr.
ui::Form* Game::Screen(ScreenId id) {
  auto& made = made_[Index(id)];
  if (made) return made.get();
  if (!factories_[Index(id)]) return nullptr;
  // Any factory result is stored, but the after-handler is set only when a form was actually made.
  made = factories_[Index(id)](*this);
  // Any screen may spend or gain what the top bar shows, which stays in sight.
  if (made)
    made->afterHandler = [this] {
      // MainScreen builds the main screen if it does not exist yet, so the stores are redrawn only
      // once county_ is also present.
      if (MainScreen() && county_) county_->ShowStores();
    };
  return made.get();
}

void Game::RegisterNamedScreen(std::string name, ScreenFactory factory) {
  namedFactories_[std::move(name)] = std::move(factory);
}

// A name that matches a ScreenId goes through the id path and shares its screen and after-handler;
// only other names use the named factories.
ui::Form* Game::Screen(std::string_view name) {
  if (const std::optional<ScreenId> id = ScreenByName(name)) return Screen(*id);
  if (const auto made = namedMade_.find(name); made != namedMade_.end()) return made->second.get();
  const auto factory = namedFactories_.find(name);
  if (factory == namedFactories_.end()) return nullptr;
  auto form = factory->second(*this);
  // The pointer is taken before the form is moved into the map.
  ui::Form* raw = form.get();
  namedMade_.emplace(std::string(name), std::move(form));
  return raw;
}

// Returns false, showing nothing, when no factory is registered for the id.
bool Game::ShowModal(ScreenId id) {
  ui::Form* form = Screen(id);
  if (!form) return false;
  screens.ShowModal(*form);
  return true;
}

ui::Form* Game::MainScreen() { return Screen(ScreenId::Main); }

// With sounds turned off in the session nothing is played; otherwise the file is looked up under
// the sounds folder of the game directory.
void Game::Sound(std::string_view file, SoundChannel channel) {
  if (!session.SoundsOn) return;
  services.PlaySound(channel, dir.Locate(std::string("\\sounds\\") + std::string(file)).string());
}

// Hints need a main screen with a control named Helper; without either, nothing is shown.
void Game::Hint(int table, int entry) {
  if (ui::Form* main = MainScreen())
    if (ui::Control* helper = main->Find("Helper")) ShowText(*this, *helper, table, entry);
}

void Game::ClearHint() {
  if (ui::Form* main = MainScreen())
    if (ui::Control* helper = main->Find("Helper")) helper->ClearText();
}

void Game::Ask(Byte mode, Integer entry) {
  // One box at a time: a question already open is never overwritten.
  if (screens.Find(ScreenName(ScreenId::MessageBox))) return;
  // The mode and entry are stored before the box opens; if it cannot be shown the mode is put back
  // to 0.
  session.MsgMode = mode;
  session.MsgText = entry;
  if (!ShowModal(ScreenId::MessageBox)) session.MsgMode = 0;
}

// Like ShowModal, but the form is first told the argument it was opened for.
bool Game::Open(ScreenId id, int argument) {
  ui::Form* form = Screen(id);
  if (!form) return false;
  form->OpenedFor(argument);
  screens.ShowModal(*form);
  return true;
}

void Game::MapChanged() {
  if (MainScreen() && county_) county_->RefreshMap();
}

// Activating the main screen again redraws it from the changed county.
void Game::CountyChanged() {
  if (ui::Form* main = MainScreen()) main->Activate();
}

void Game::CloseSmallMenus() {
  if (MainScreen() && county_) county_->CloseSmallMenus();
}

void Game::TurnStarts() {
  if (MainScreen() && county_) county_->TurnStarts();
}

void Game::TurnEnds() {
  if (MainScreen() && county_) county_->TurnEnds();
}

// Nothing happens when no battleStarts handler is set.
void Game::BattleStarts() {
  if (battleStarts) battleStarts();
}

}  // namespace liege
