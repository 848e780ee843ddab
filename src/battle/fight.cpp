#include "battle/fight.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/rng.hpp"

namespace liege::battle {
namespace {

// Each kind's name (its entry of text table 4, as the army screen names it),
// then attack, defence and speed as the army screen shows them. The warlord's "60"
// is his worth to the whole army (see SpiritOf); with his own sword he strikes
// like a knight.
constexpr std::array<KindFigures, kBattleKinds> kFigures{{
    {61, 3, 0, 7, true, true},  // archers
    {64, 5, 3, 5, false, false},  // halberdiers
    {62, 3, 1, 7, false, false},  // macemen
    {63, 5, 6, 5, false, false},  // swordsmen
    {65, 7, 4, 5, false, false},  // two-handed swordsmen
    {66, 6, 4, 12, false, false},  // cavalry
    {67, 8, 10, 9, false, false},  // heavy cavalry
    {68, 6, 8, 10, false, false},  // champions
    {69, 8, 4, 7, false, false},  // templars
    {70, 6, 7, 5, false, false},  // paladins
    {71, 0, 0, 3, false, true},  // engineers
    {72, 4, 0, 7, true, true},  // longbowmen
    {73, 6, 6, 3, false, true},  // warlords
    {60, 0, 0, 5, false, true},  // monks
}};

// The villagers of a levy, in the two places a reduced block gives them. Brave
// enough to stand for their homes, but untrained and unarmoured: the bows and
// blades loose a hunter's arrow and close in with knives and axes, the pikes
// are cut poles and pitchforks. They are many, and they are cut down fast.
struct LevyPlace {
  int kind;
  KindFigures figures;
};
constexpr std::array<LevyPlace, 2> kLevy{{
    {kVillagersWithBows, {311, 1.1, 0, 6, true, false}},    // villagers with bows and blades
    {kVillagersWithPikes, {312, 1.1, 0, 5, false, false}},  // villagers with pikes
}};

// How many blows make one stroke that tells: the pace of the whole battle.
constexpr double kBlowRate = 0.06;
// The champion's pike against walls and gates.
constexpr double kChampionStormAttack = 13;
// Horses in snow: slower and weaker in the charge.
constexpr double kWinterMountedSpeed = 4;
constexpr double kWinterMountedAttack = 0.8;
// Archers on the walls shoot harder; in a cave they hardly see.
constexpr double kWallArchery = 1.25;
constexpr double kCaveArchery = 0.5;
// Each engineer of the stormers takes this share off the walls' worth, down to a quarter.
constexpr double kEngineerBreach = 0.03;
constexpr double kLeastWall = 0.25;
// A warlord's command and the monks' prayers.
constexpr double kWarlordMorale = 20;
constexpr double kWarlordAttack = 1.10;
constexpr double kMonkMorale = 2;
constexpr double kMonkCare = 0.02;  // each monk spares this share of the losses
constexpr int kMonksThatCount = 5;
// A side's fortune of the day lies in [1 - kFortune, 1 + kFortune], and its
// luck in each round varies that by up to kLuck either way.
constexpr double kFortune = 0.25;
constexpr double kLuck = 0.15;
// Soldiers behind the line take this share of the blows while a line stands before them.
constexpr double kBehindShare = 0.5;

bool Mounted(int kind) { return kind == kCavalry || kind == kHeavyCavalry || kind == kChampions; }

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The fighting figures of a kind on this field.
struct Figures {
  double attack = 0, defence = 0, speed = 0;
};

Figures FieldFigures(const BattleArmyBlock& army, int kind, const Battlefield& field) {
  const KindFigures& k = FiguresIn(army, kind);
  Figures f{k.attack, k.defence, k.speed};
  if (kind == kChampions && field.castleStage > 0) f.attack = kChampionStormAttack;
  if (field.winter && Mounted(kind)) {
    f.speed -= kWinterMountedSpeed;
    f.attack *= kWinterMountedAttack;
  }
  if (k.ranged && field.ground == Ground::Cave) f.attack *= kCaveArchery;
  return f;
}

double Total(const std::array<double, kBattleKinds>& counts) {
  double sum = 0;
  for (double n : counts) sum += n;
  return sum;
}

// The fight in progress.
class Battle {
 public:
  Battle(const BattleSetup& setup, std::uint64_t seed) : setup_(setup), rng_(seed) {
    fight_.field = ReadBattlefield(setup);
    const std::size_t n = setup.armies.size();
    FightRound start;
    for (std::size_t a = 0; a < n; ++a) {
      const BattleArmyBlock& army = setup.armies[a];
      ArmyRound round;
      for (int k = 0; k < army.Kinds(); ++k)
        round.alive[static_cast<std::size_t>(k)] = army.counts[static_cast<std::size_t>(k)];
      start.armies.push_back(round);
      sent_.push_back(Total(round.alive));
      spirit_.push_back(SpiritOf(army));
      if (std::find(sides_.begin(), sides_.end(), army.side) == sides_.end()) sides_.push_back(army.side);
    }
    fight_.rounds.push_back(std::move(start));
    for (std::size_t s = 0; s < sides_.size(); ++s) fortune_.push_back(1 - kFortune + 2 * kFortune * rng_.Next());
    ArrangeWalls();
  }

  Fight Run() {
    for (int number = 1; number <= kMostRounds && StandingSides() > 1; ++number) Round(number);
    fight_.winningSide = Winner();
    WriteResult();
    return std::move(fight_);
  }

 private:
  std::vector<ArmyRound>& Now() { return fight_.rounds.back().armies; }

  bool PlayerSide(int side) const { return !setup_.armies.empty() && side == setup_.armies[0].side; }

  // Who holds the walls, and how much they are worth after the stormers' engineers.
  void ArrangeWalls() {
    const Battlefield& field = fight_.field;
    if (field.castleStage <= 0) return;
    double engineers = 0;
    for (std::size_t a = 0; a < setup_.armies.size(); ++a) {
      const bool holder = WallHolder(setup_.armies[a].side);
      if (!holder) engineers += setup_.armies[a].counts[kEngineers];
    }
    const double breach = std::max(kLeastWall, 1 - kEngineerBreach * engineers);
    wall_ = 1 + (WallFactor(field.castleStage) - 1) * breach;
  }

  bool WallHolder(int side) const {
    if (fight_.field.castleStage <= 0) return false;
    return fight_.field.storm ? !PlayerSide(side) : PlayerSide(side);
  }

  bool Standing(std::size_t army) const {
    const ArmyRound& r = fight_.rounds.back().armies[army];
    return !r.broken && Total(r.alive) >= 0.5;
  }

  bool SideStanding(int side) const {
    for (std::size_t a = 0; a < setup_.armies.size(); ++a)
      if (setup_.armies[a].side == side && Standing(a)) return true;
    return false;
  }

  int StandingSides() const {
    int standing = 0;
    for (int side : sides_) standing += SideStanding(side) ? 1 : 0;
    return standing;
  }

  // The weight with which a kind of an army draws the enemy's blows.
  double Exposure(std::size_t army, int kind, bool lineStands) const {
    const double n = fight_.rounds.back().armies[army].alive[static_cast<std::size_t>(kind)];
    return FiguresIn(setup_.armies[army], kind).behindLine && lineStands ? n * kBehindShare : n;
  }

  bool LineStands(int side) const {
    for (std::size_t a = 0; a < setup_.armies.size(); ++a) {
      if (setup_.armies[a].side != side || !Standing(a)) continue;
      for (int k = 0; k < kBattleKinds; ++k)
        if (!FiguresIn(setup_.armies[a], k).behindLine &&
            fight_.rounds.back().armies[a].alive[static_cast<std::size_t>(k)] >= 0.5)
          return true;
    }
    return false;
  }

  double SideExposure(int side) const {
    const bool line = LineStands(side);
    double sum = 0;
    for (std::size_t a = 0; a < setup_.armies.size(); ++a)
      if (setup_.armies[a].side == side && Standing(a))
        for (int k = 0; k < kBattleKinds; ++k) sum += Exposure(a, k, line);
    return sum;
  }

  // One soldier of this kind of this army falls for this many blows.
  double Toughness(std::size_t army, int kind) const {
    double t = 1 + FieldFigures(setup_.armies[army], kind, fight_.field).defence / 3;
    if (WallHolder(setup_.armies[army].side)) t *= wall_;
    const double monks = std::min<double>(kMonksThatCount, fight_.rounds.back().armies[army].alive[kMonks]);
    return t / (1 - kMonkCare * std::floor(monks + 0.5));
  }

  // The blows a side deals at one speed in this round.
  double Blows(int side, double speed, RoundKind kind, double luck) const {
    double blows = 0;
    for (std::size_t a = 0; a < setup_.armies.size(); ++a) {
      if (setup_.armies[a].side != side || !Standing(a)) continue;
      const ArmyRound& r = fight_.rounds.back().armies[a];
      double own = 0;
      for (int k = 0; k < kBattleKinds; ++k) {
        const Figures f = FieldFigures(setup_.armies[a], k, fight_.field);
        if (f.speed != speed || f.attack <= 0) continue;
        const bool ranged = FiguresIn(setup_.armies[a], k).ranged;
        if (kind == RoundKind::Volley && !ranged) continue;
        double attack = f.attack;
        if (ranged && WallHolder(side)) attack *= kWallArchery;
        own += r.alive[static_cast<std::size_t>(k)] * attack;
      }
      // The spirit belongs to each army.
      blows += own * spirit_[a].attack;
    }
    return blows * luck * kBlowRate;
  }

  // Lays `blows` on the armies of `side`, in proportion to what stands in the way.
  void Strike(int side, double blows, std::vector<ArmyRound>& after) const {
    const bool line = LineStands(side);
    const double exposure = SideExposure(side);
    if (exposure <= 0) return;
    for (std::size_t a = 0; a < setup_.armies.size(); ++a) {
      if (setup_.armies[a].side != side || !Standing(a)) continue;
      for (int k = 0; k < kBattleKinds; ++k) {
        const double share = Exposure(a, k, line) / exposure;
        if (share <= 0) continue;
        double& alive = after[a].alive[static_cast<std::size_t>(k)];
        alive = std::max(0.0, alive - blows * share / Toughness(a, k));
      }
    }
  }

  void Round(int number) {
    FightRound round = fight_.rounds.back();
    round.number = number;
    round.kind = number <= kVolleys ? RoundKind::Volley : RoundKind::Melee;
    std::vector<double> luck;
    for (std::size_t s = 0; s < sides_.size(); ++s) luck.push_back(fortune_[s] * (1 - kLuck + 2 * kLuck * rng_.Next()));

    // The speeds on the field, fastest first.
    std::vector<double> speeds;
    for (const BattleArmyBlock& army : setup_.armies)
      for (int k = 0; k < kBattleKinds; ++k) speeds.push_back(FieldFigures(army, k, fight_.field).speed);
    std::sort(speeds.begin(), speeds.end(), std::greater<>());
    speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());

    fight_.rounds.push_back(round);
    for (double speed : speeds) {
      // All of one speed strike at once, at the enemy as the faster left it.
      std::vector<ArmyRound> after = Now();
      for (std::size_t s = 0; s < sides_.size(); ++s) {
        const double blows = Blows(sides_[s], speed, round.kind, luck[s]);
        if (blows <= 0) continue;
        // Shared among the enemy sides by what each puts in the way.
        double enemyExposure = 0;
        for (int enemy : sides_)
          if (enemy != sides_[s]) enemyExposure += SideExposure(enemy);
        if (enemyExposure <= 0) continue;
        for (int enemy : sides_)
          if (enemy != sides_[s]) Strike(enemy, blows * SideExposure(enemy) / enemyExposure, after);
      }
      Now() = std::move(after);
    }
    // Who has had enough.
    for (std::size_t a = 0; a < Now().size(); ++a) {
      ArmyRound& r = Now()[a];
      if (!r.broken && sent_[a] > 0 && Total(r.alive) < spirit_[a].breakAt * sent_[a]) r.broken = true;
    }
  }

  int Winner() const {
    // The one side left standing; if none or several stand when the day ends,
    // the side (of those standing, if any) with the greater share of its
    // strength still alive keeps the field: the wall holders on a tie, else
    // not the player.
    const bool anyStanding = StandingSides() > 0;
    int best = -1;
    double bestShare = -1;
    for (int side : sides_) {
      if (anyStanding && !SideStanding(side)) continue;
      double alive = 0, sent = 0;
      for (std::size_t a = 0; a < setup_.armies.size(); ++a)
        if (setup_.armies[a].side == side) {
          alive += Total(fight_.rounds.back().armies[a].alive);
          sent += sent_[a];
        }
      const double share = sent > 0 ? alive / sent : 0;
      const bool better = share > bestShare ||
                          (share == bestShare && (WallHolder(side) || (best >= 0 && PlayerSide(best))));
      if (better) {
        best = side;
        bestShare = share;
      }
    }
    return best;
  }

  void WriteResult() {
    BattleResult& r = fight_.result;
    r.won = !setup_.armies.empty() && fight_.winningSide == setup_.armies[0].side;
    long long own = 0, enemy = 0;
    for (std::size_t a = 0; a < setup_.armies.size(); ++a) {
      const BattleArmyBlock& army = setup_.armies[a];
      BattleResultBlock block;
      block.unitSet = army.unitSet;
      long long dead = 0;
      for (int k = 0; k < army.Kinds(); ++k) {
        const auto slot = static_cast<std::size_t>(k);
        block.survivors[slot] = Survivors(fight_.rounds.back().armies[a].alive[slot], army.counts[slot]);
        dead += army.counts[slot] - block.survivors[slot];
      }
      if (a == 0) own += dead;
      else if (!PlayerSide(army.side)) enemy += dead;
      r.armies.push_back(block);
    }
    constexpr long long kMost = std::numeric_limits<Integer>::max();
    r.ownDead = static_cast<Integer>(std::min(own, kMost));
    r.enemyDead = static_cast<Integer>(std::min(enemy, kMost));
  }

  const BattleSetup& setup_;
  Rng rng_;
  Fight fight_;
  std::vector<int> sides_;
  std::vector<double> sent_;
  std::vector<Spirit> spirit_;
  std::vector<double> fortune_;  // per side, for the whole day
  double wall_ = 1;
};

}  // namespace

const KindFigures& FiguresOf(int kind) { return kFigures.at(static_cast<std::size_t>(kind)); }

bool IsLevy(const BattleArmyBlock& army) { return army.unitSet != 0; }

const KindFigures& FiguresIn(const BattleArmyBlock& army, int kind) {
  if (IsLevy(army))
    for (const LevyPlace& place : kLevy)
      if (place.kind == kind) return place.figures;
  return FiguresOf(kind);
}

int ArmyRound::Soldiers() const {
  double sum = 0;
  for (double n : alive) sum += std::floor(n + 0.5);
  return static_cast<int>(sum);
}

Battlefield ReadBattlefield(const BattleSetup& setup) {
  Battlefield field;
  std::string name = Lower(setup.mapName);
  if (const std::size_t slash = name.find_last_of("\\/"); slash != std::string::npos) name.erase(0, slash + 1);
  if (EndsWith(name, ".cbf")) name.resize(name.size() - 4);
  if (EndsWith(name, "_winter")) {
    field.winter = true;
    name.resize(name.size() - 7);
  }
  if (EndsWith(name, "_low")) name.resize(name.size() - 4);
  field.base = name;

  static constexpr std::array<std::string_view, 5> kStages{"keep", "bailey", "fort", "stronghold", "castle"};
  for (std::size_t s = 0; s < kStages.size(); ++s) {
    const std::string_view stage = kStages[s];
    if (name.size() == stage.size() + 1 && name.starts_with(stage) && (name.back() == '1' || name.back() == '2')) {
      field.ground = Ground::Castle;
      field.castleStage = static_cast<int>(s) + 1;
      field.castleOwner = name.back() - '0';
    }
  }
  if (field.ground != Ground::Castle) {
    if (name.starts_with("village")) field.ground = Ground::Village;
    else if (name.starts_with("cave")) field.ground = Ground::Cave;
    else if (name.starts_with("ruins")) field.ground = Ground::Ruins;
  }
  // The storm of a castle: the player's side comes at the walls. A castle map
  // fought as an open battle is the defence of the lord's own seat.
  field.storm = field.ground == Ground::Castle && setup.variant == 1;
  return field;
}

double WallFactor(int castleStage) {
  static constexpr std::array<double, 6> kWalls{1.0, 1.5, 1.75, 2.0, 2.5, 3.0};
  return kWalls[static_cast<std::size_t>(std::clamp(castleStage, 0, 5))];
}

Spirit SpiritOf(const BattleArmyBlock& army) {
  Spirit s;
  s.morale = army.morale;
  double attack = 1;
  if (army.Kinds() > kWarlords && army.counts[kWarlords] > 0) {
    s.morale += kWarlordMorale;
    attack = kWarlordAttack;
  }
  if (army.Kinds() > kMonks) s.morale += kMonkMorale * std::min<double>(kMonksThatCount, army.counts[kMonks]);
  s.morale = std::clamp(s.morale, -100.0, 100.0);
  s.attack = attack * std::clamp(0.8 + s.morale / 250, 0.6, 1.2);
  s.breakAt = std::clamp(0.55 - s.morale / 250, 0.15, 0.7);
  return s;
}

Integer Survivors(double alive, Integer sent) {
  if (!(alive > 0)) return 0;
  const double rounded = std::floor(alive + 0.5);
  return static_cast<Integer>(std::min<double>(rounded, std::max<Integer>(sent, 0)));
}

std::uint64_t SeedOf(std::span<const std::uint8_t> setupBytes) {
  // FNV-1a over the whole file.
  std::uint64_t hash = 14695981039346656037ull;
  for (std::uint8_t b : setupBytes) {
    hash ^= b;
    hash *= 1099511628211ull;
  }
  return hash;
}

Fight FightBattle(const BattleSetup& setup, std::uint64_t seed) { return Battle(setup, seed).Run(); }

}  // namespace liege::battle
