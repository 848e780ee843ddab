#include "economy/cheats.hpp"

#include <limits>
#include <vector>


namespace liege {
namespace {


// A phrase file is a few lines; anything larger is not one.
constexpr std::size_t kMostFileBytes = 4096;

// One character of UTF-8 at `at`, moving `at` past it; nothing when the bytes
// there are not the shortest form of a character of the 16-bit range.
std::optional<char16_t> NextCharacter(std::span<const std::uint8_t> bytes, std::size_t& at) {
  const std::uint8_t lead = bytes[at];
  std::size_t extra = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) {
    code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0Fu;
  } else {
    return std::nullopt;  // a stray continuation byte, or a character beyond 16 bits
  }
  if (at + extra >= bytes.size()) return std::nullopt;  // cut off at the end
  for (std::size_t k = 1; k <= extra; ++k) {
    const std::uint8_t next = bytes[at + k];
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3Fu);
  }
  const std::uint32_t shortest = extra == 0 ? 0 : extra == 1 ? 0x80 : 0x800;
  if (code < shortest || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  at += extra + 1;
  return static_cast<char16_t>(code);
}

// Adds to a 32-bit store without passing its limits.
void AddTo(Long& store, Long amount) {
  const long long sum = static_cast<long long>(store) + amount;
  store = static_cast<Long>(std::min<long long>(sum, std::numeric_limits<Long>::max()));
}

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
  auto refuse = [problem](std::string why) -> std::optional<CheatPhrases> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  std::size_t at = 0;
  // A byte-order mark left by an editor is not part of the first phrase.
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) at = 3;
  std::vector<std::u16string> lines(1);
  while (at < bytes.size()) {
    if (bytes[at] == '\n') {
      lines.emplace_back();
      ++at;
      continue;
    }
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
      ++at;
      continue;
    }
    const std::optional<char16_t> c = NextCharacter(bytes, at);
    if (!c) return refuse("line " + std::to_string(lines.size()) + " is not UTF-8 text the phrase box can hold");
    if (*c < 0x20 || *c == 0x7F) return refuse("line " + std::to_string(lines.size()) + " holds a control character");
    lines.back().push_back(*c);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].empty()) return refuse("line " + std::to_string(k + 1) + " is empty");
  if (lines.size() != kCheatPhrases)
    return refuse(std::to_string(lines.size()) + " phrases instead of " + std::to_string(kCheatPhrases));
  CheatPhrases phrases;
  for (std::size_t k = 0; k < phrases.size(); ++k) phrases[k] = std::move(lines[k]);
  return phrases;
}

CheatFile ReadCheatPhrases(const World& game) {
  CheatFile file;
  std::vector<std::uint8_t> bytes;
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

int MatchCheatPhrase(const CheatPhrases& phrases, std::u16string_view text) {
  for (std::size_t k = 0; k < phrases.size(); ++k)
    if (phrases[k] == text) return static_cast<int>(k) + 1;
  return 0;
}

void ApplyCheat(World& game, int phrase) {
  GameState& s = game.state;
  switch (phrase) {
    case 1:
      for (Long* store : {&s.Gold, &s.Wood, &s.Stone, &s.Ore}) AddTo(*store, 5000);
      break;
    case 2:
      s.Happiness = 90;
      s.Health = 90;
      AddTo(s.Crops, 5000);
      AddTo(s.Meat, 1000);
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
    default:
      break;
  }
}

}  // namespace liege
