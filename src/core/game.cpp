/*
 * Screens are kept by name: a factory is stored per name, and each screen is built once on first
 * request, then owned here and reused for every later lookup or modal showing.
 */
#include "core/game.hpp"

namespace liege {

void Game::RegisterScreen(std::string name, ScreenFactory factory) { factories_[std::move(name)] = std::move(factory); }

bool Game::HasScreen(std::string_view name) const { return factories_.find(name) != factories_.end(); }

ui::Form* Game::Screen(std::string_view name) {
  if (const auto made = made_.find(name); made != made_.end()) return made->second.get();
  const auto factory = factories_.find(name);
  if (factory == factories_.end()) return nullptr;
  auto form = factory->second(*this);
  ui::Form* raw = form.get();
  // A factory registered again after its screen is built does not replace the kept screen.
  made_.emplace(std::string(name), std::move(form));
  return raw;
}

bool Game::ShowModal(std::string_view name) {
  ui::Form* form = Screen(name);
  if (!form) return false;
  screens.ShowModal(*form);
  return true;
}

}  // namespace liege
