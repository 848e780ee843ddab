/*
 * Parses the phrase file into six 16-bit phrases and reads it from the game directory, warning
 * only when a file exists but fails. It also matches typed text against the phrases and grants the
 * gift of a phrase number. ReadCheatPhrases feeds ParseCheatPhrases, and MatchCheatPhrase's number
 * goes to ApplyCheat, which ignores 0.
 */
#include "economy/cheats.hpp"

#include <limits>
#include <string_view>
#include <vector>

#include "ui/text_codes.hpp"

namespace liege {
namespace {

// A phrase file is a few lines; anything larger is not one.
constexpr std::size_t kMostFileBytes = 4096;

// Every weapon and armour store but the shields.
std::array<Integer*, 10> WeaponStores(GameState& s) {
  return {&s.Bows, &s.Clubs, &s.Swords, &s.Helebards, &s.TwoHands, &s.Maces, &s.Pikes, &s.Crosses, &s.ChainMails,
          &s.Plates};
}

void SetRatings(GameState& s, Integer value) {
  for (Integer* rating : {&s.Leadership, &s.Nobility, &s.Diplo, &s.Religion}) *rating = value;
}

}  // namespace

std::optional<CheatPhrases> ParseCheatPhrases(std::span<const std::uint8_t> bytes, std::string* problem) {
  // Stores the reason when the caller asked for one and yields the empty result that every refusal
  // returns.
  auto refuse = [problem](std::string why) -> std::optional<CheatPhrases> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A byte-order mark left by an editor is not part of the first phrase.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::u16string> lines;
  // Splits on line feeds; a file ending in a line feed yields a final empty line, which is dropped
  // once the loop ends.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A line may end the Windows way.
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    const std::string number = std::to_string(lines.size() + 1);
    const std::optional<std::u32string> characters = ui::DecodeUtf8(line);
    std::u16string phrase;
    // Undecodable text loops over nothing and is refused below; a character past 0xFFFF stops the
    // copy, so the phrase ends shorter than the decoded text and the size check refuses it.
    for (const char32_t c : characters ? *characters : std::u32string()) {
      if (c > 0xFFFF) break;
      if (c < 0x20 || c == 0x7F) return refuse("line " + number + " holds a control character");
      phrase.push_back(static_cast<char16_t>(c));
    }
    if (!characters || phrase.size() != characters->size())
      return refuse("line " + number + " is not UTF-8 text the phrase box can hold");
    lines.push_back(std::move(phrase));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Only blank lines at the end were dropped, so a blank line between two phrases is refused here.
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].empty()) return refuse("line " + std::to_string(k + 1) + " is empty");
  // Counted after that trim, so five phrases followed by blank lines still fail with "5 phrases
  // instead of 6".
  if (lines.size() != kCheatPhrases)
    return refuse(std::to_string(lines.size()) + " phrases instead of " + std::to_string(kCheatPhrases));
  CheatPhrases phrases;
  for (std::size_t k = 0; k < phrases.size(); ++k) phrases[k] = std::move(lines[k]);
  return phrases;
}

CheatFile ReadCheatPhrases(const World& game) {
  CheatFile file;
  std::vector<std::uint8_t> bytes;
  // A non-empty returned string means the read failed.
  std::string problem = game.dir.ReadFile(kCheatFile, bytes, kMostFileBytes);
  if (!problem.empty()) {
    // Without the file there are simply no phrases; a file that cannot be read is damaged.
    if (game.dir.Exists(kCheatFile)) file.warning = problem + "; no phrase works";
    return file;
  }
  file.phrases = ParseCheatPhrases(bytes, &problem);
  if (!file.phrases) file.warning = DisplayName(kCheatFile) + ": " + problem + "; no phrase works";
  return file;
}

// Compares code for code, so letter case counts; if two phrases are equal, the lower number wins.
int MatchCheatPhrase(const CheatPhrases& phrases, std::u16string_view text) {
  for (std::size_t k = 0; k < phrases.size(); ++k)
    if (phrases[k] == text) return static_cast<int>(k) + 1;
  return 0;
}

void ApplyCheat(World& game, int phrase) {
  GameState& s = game.state;
  switch (phrase) {
    case 1:
      // Adds to the four stores rather than setting them.
      for (Long* store : {&s.Gold, &s.Wood, &s.Stone, &s.Ore}) AddToStore(*store, 5000);
      break;
    case 2:
      s.Happiness = 90;
      s.Health = 90;
      AddToStore(s.Crops, 5000);
      AddToStore(s.Meat, 1000);
      // People and morale are set outright, not added, so a larger county shrinks to 4000 people.
      s.People = 4000;
      s.Moral = 100;
      break;
    case 3:
      for (Integer* store : WeaponStores(s)) *store = 1000;
      s.LongBows = 100;
      s.WarlordsAvailable = 100;
      s.EngineersAvailable = 100;
      s.Shields = kShieldsOfFullArmoury;
      break;
    case 4:
      SetRatings(s, 100);
      break;
    case 5:
      // Every value here is set, not added: a treasury above 30000 gold drops to it, and the tax
      // rate goes to 0.
      s.Wood = s.Stone = s.Ore = 50000;
      s.Crops = s.Meat = 20000;
      s.Happiness = s.Health = 100;
      for (Integer* store : WeaponStores(s)) *store = 100;
      s.LongBows = 100;
      SetRatings(s, 100);
      s.Moral = 100;
      s.Gold = 30000;
      s.People = 2000;
      s.TaxRate = 0;
      s.Shields = 300;
      s.WarlordsAvailable = 1;
      s.EngineersAvailable = 3;
      break;
    case 6:
      // The main screen shows its developer buttons while the rules are lifted.
      game.session.RulesActive = false;
      break;
    // Any other number, including 0 for text that matched no phrase, changes nothing.
    default:
      break;
  }
}

}  // namespace liege
