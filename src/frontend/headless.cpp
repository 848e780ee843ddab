#include "frontend/headless.hpp"

#include <istream>
#include <ostream>

namespace liege::frontend {

void RunHeadless(FrontEndFrm& screen, const std::vector<std::string>& choices, std::istream& in, std::ostream& out) {
  std::size_t given = 0;
  nlohmann::json shown;
  while (!screen.Outcome().decided) {
    // A screen is shown again only when a choice changed what it shows.
    if (nlohmann::json now = screen.Describe(); now != shown) {
      out << now.dump() << '\n' << std::flush;
      shown = std::move(now);
    }
    std::string line;
    if (given < choices.size()) line = choices[given++];
    else if (!std::getline(in, line)) return;
    if (const std::string refusal = screen.Choose(line); !refusal.empty())
      out << nlohmann::json{{"refused", refusal}}.dump() << '\n' << std::flush;
  }
}

}  // namespace liege::frontend
