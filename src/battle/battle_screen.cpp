/*
 * Shows a battle that has already been fought, round by round, on one form. The constructor lays
 * out the title, the field and one troop image for each army and kind (through DrawUp). It adds a
 * read-out for each army, the speed controls and a hidden outcome card. A shared BattleTimer calls
 * NextRound, which moves ShowRound one stored round forward. ShowRound recomputes every block's
 * picture, caption and position from that round alone. After the last round, ShowOutcome stops the
 * timer, fills in and reveals the card, and disables the controls. The side of army 0 is always
 * the left camp.
 */
#include "battle/battle_screen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace liege::battle {
namespace {

using ui::EventKind;
using ui::Kind;
using ui::Rect;

// The field on the screen; each camp draws up in its half.
constexpr Rect kField{12, 46, 1000, 520};
// The gap between the field's edges and the armies' bands and ranks.
constexpr int kMargin = 28;
// The widest block a kind takes, and the ranks of a camp from the back:
// those behind the line, the bows, the line itself.
constexpr int kSupportRank = 70, kBowRank = 110, kLineRank = 210;
constexpr int kRankGap = 12;
// How far the line closes on the enemy in each round of melee, at most twice:
// then the two lines touch in the middle of the field.
constexpr int kAdvance = 27;
// A broken army falls back this far.
constexpr int kRetreat = 56;
// Soldiers in the largest block's picture.
constexpr double kMostFigures = 32;

// The screen's words, entries of text table 4. A "%1" .. "%9" in an entry
// stands for a figure or a name the screen puts in, wherever the translation
// places it.
constexpr int kTable = 4;
constexpr int kFieldTitle = 262, kVillageTitle = 263, kCaveTitle = 264, kRuinsTitle = 265;
constexpr int kStormTitles = 266;    // 266..270: the storm of castle stages 1..5
constexpr int kDefenceTitles = 271;  // 271..275: the defence of castle stages 1..5
constexpr int kInTheSnow = 276;
// SetSpeed indexes this by speed_, which it clamps to kSpeeds' range, so it needs an entry for
// each speed.
constexpr int kSpeedNames[] = {277, 278, 279, 282};
constexpr int kSlower = 283, kFaster = 284, kResolveNow = 285, kContinue = 286;
constexpr int kArmyNumber = 287, kMorale = 288, kLevyOfVillagers = 289, kLedByWarlord = 290, kMonksPray = 291,
              kFleesBelow = 292;
constexpr int kArmyLine = 293, kRouted = 294, kNoneLeft = 295;
constexpr int kDrawUp = 296, kBowsLoose = 297, kArmiesCloseIn = 298, kLinesClash = 299;
constexpr int kVictory = 300, kDefeat = 301, kTheArmy = 302, kFieldIsOurs = 303, kDayIsLost = 304;
constexpr int kOneRound = 305, kRounds = 306, kBattleIsOver = 307;
constexpr int kOwnDead = 308, kEnemyDead = 309, kMarchHome = 310;
constexpr int kBlockCaption = 313;

// A name as it stands in the set-up file, one code a byte.
std::u16string Plain(std::string_view bytes) {
  // Each byte is widened as unsigned, so byte 0xE9 becomes code 0xE9 rather than a negative value.
  std::u16string codes;
  for (char c : bytes) codes.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return codes;
}

// `text` with `more` after it, parted by `separator`; a missing text leaves no stray separator.
std::u16string Joined(std::u16string text, std::u16string_view separator, const std::u16string& more) {
  // If either part is empty, the result is the other part unchanged: ("", "x") gives "x".
  if (text.empty() || more.empty()) return text + more;
  return text.append(separator).append(more);
}

std::u16string Figure(long long number) { return Plain(std::to_string(number)); }

// Entry `entry` with "%1" .. "%9" replaced by the words given; a marker with no
// words given for it is left out.
std::u16string Words(const TextTables& texts, int entry, std::initializer_list<std::u16string> fill = {}) {
  // Example: an entry reading "%2 of %1" with fill {"a", "b"} gives "b of a". A "%" that is last,
  // or is followed by anything other than 1 to 9, is copied as it stands.
  const std::span<const char16_t> codes = texts.Codes(kTable, entry);
  std::u16string words;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == u'%' && i + 1 < codes.size() && codes[i + 1] >= u'1' && codes[i + 1] <= u'9') {
      const std::size_t n = static_cast<std::size_t>(codes[i + 1] - u'1');
      if (n < fill.size()) words += *(fill.begin() + static_cast<std::ptrdiff_t>(n));
      ++i;
    } else {
      words.push_back(codes[i]);
    }
  }
  return words;
}

// Lowest byte first: colour 0x00336699 gives "996633".
std::string Hex(Long colour) {
  const auto c = static_cast<unsigned>(colour);
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
  return text;
}

// Field, and any value not listed, falls through to "field".
const char* GroundName(Ground ground) {
  switch (ground) {
    case Ground::Village: return "village";
    case Ground::Cave: return "cave";
    case Ground::Ruins: return "ruins";
    case Ground::Castle: return "castle";
    case Ground::Field: break;
  }
  return "field";
}

std::u16string Title(const Battlefield& field, const TextTables& texts) {
  int entry = kFieldTitle;
  switch (field.ground) {
    case Ground::Field: break;
    case Ground::Village: entry = kVillageTitle; break;
    case Ground::Cave: entry = kCaveTitle; break;
    case Ground::Ruins: entry = kRuinsTitle; break;
    case Ground::Castle:
      // The stage is clamped, so stage 0 takes the stage-1 title and stage 8 the stage-5 title. A
      // storm of stage 3 takes entry 268.
      entry = (field.storm ? kStormTitles : kDefenceTitles) + std::clamp(field.castleStage, 1, 5) - 1;
      break;
  }
  const std::u16string title = Words(texts, entry);
  // In winter the plain title becomes the %1 of the snow entry.
  return field.winter ? Words(texts, kInTheSnow, {title}) : title;
}

enum class Rank { Support, Bows, Line };

// Ranged takes priority: a kind that is both ranged and behind the line stands with the bows.
Rank RankOf(const BattleArmyBlock& army, int kind) {
  const KindFigures& figures = FiguresIn(army, kind);
  if (figures.ranged) return Rank::Bows;
  return figures.behindLine ? Rank::Support : Rank::Line;
}

int Sent(const BattleArmyBlock& army) {
  int sum = 0;
  for (int k = 0; k < army.Kinds(); ++k) sum += army.counts[static_cast<std::size_t>(k)];
  return sum;
}

// Army indices count from 0, but the fallback names count from 1.
std::u16string ArmyName(const BattleArmyBlock& army, std::size_t index, const TextTables& texts) {
  if (!army.name.empty()) return Plain(army.name);
  return Words(texts, kArmyNumber, {Figure(static_cast<long long>(index) + 1)});
}

// What holds an army together, for its read-out.
std::u16string SpiritText(const BattleArmyBlock& army, const TextTables& texts) {
  // Morale is truncated to a whole number. The break point is a fraction shown as a rounded
  // percent: 0.3 shows as 30. The Kinds() checks keep the counts lookups in range.
  const Spirit spirit = SpiritOf(army);
  std::u16string text = Words(texts, kMorale, {Figure(static_cast<int>(spirit.morale))});
  if (IsLevy(army)) text = Joined(text, u", ", Words(texts, kLevyOfVillagers));
  if (army.Kinds() > kWarlords && army.counts[kWarlords] > 0) text = Joined(text, u", ", Words(texts, kLedByWarlord));
  if (army.Kinds() > kMonks && army.counts[kMonks] > 0) text = Joined(text, u", ", Words(texts, kMonksPray));
  const int breaks = static_cast<int>(std::lround(spirit.breakAt * 100));
  return Joined(text, u"; ", Words(texts, kFleesBelow, {Figure(breaks)}));
}

}  // namespace

// Example: a village with no castle, outside winter, gives "battle.ground.village.0.n.a". The
// holder is 'l' when the player holds the walls and 'r' otherwise.
std::string GroundArt(const Battlefield& field, bool playerHoldsWalls) {
  const char holder = field.castleStage == 0 ? 'n' : playerHoldsWalls ? 'l' : 'r';
  return std::string("battle.ground.") + GroundName(field.ground) + "." + std::to_string(field.castleStage) + "." +
         holder + "." + (field.winter ? "w" : "a");
}

// Example: kind 3 in colour 0x0000FF, six figures facing left, gives "battle.troop.3.ff0000.6.l".
std::string TroopArt(int kind, Long colour, int figures, bool facingRight) {
  return "battle.troop." + std::to_string(kind) + "." + Hex(colour) + "." + std::to_string(figures) + "." +
         (facingRight ? "r" : "l");
}

std::string BannerArt(Long colour) { return "battle.banner." + Hex(colour); }

// The order matters. Every control is added before SetSpeed and ShowRound look it up by name, and
// the timer is registered before SetSpeed sets its interval. With one stored round or fewer there
// is nothing to replay, so the form goes straight to the outcome.
BattleFrm::BattleFrm(const BattleSetup& setup, const Fight& fight, const TextTables& texts, ui::Timers& timers,
                     bool resolveAtOnce)
    : Form("BattleFrm", kWidth, kHeight), setup_(setup), fight_(fight), texts_(texts), timers_(timers) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 10, 976, 32}).SetText(Title(fight.field, texts));
  // The player holds the walls only when there is a castle and the player's side is not the one
  // storming.
  const bool playerHolds = fight.field.castleStage > 0 && !fight.field.storm;
  Add("FieldImg", Kind::Image, kField).art = GroundArt(fight.field, playerHolds);
  DrawUp();
  // The arrows of a volley, over the middle of the field.
  Add("VolleyImg", Kind::Image, {kField.x + 230, kField.y + 20, kField.w - 460, kField.h - 40}).visible = false;

  // The armies' read-outs: the player's side on the left, the others on the right.
  // Three armies in a column leave room for one line each.
  int leftRow = 0, rightRow = 0, leftCount = 0;
  for (std::size_t a = 0; a < setup.armies.size(); ++a) leftCount += OnPlayerSide(a) ? 1 : 0;
  const int rightCount = static_cast<int>(setup.armies.size()) - leftCount;
  for (std::size_t a = 0; a < setup.armies.size(); ++a) {
    const bool left = OnPlayerSide(a);
    // More than two armies in a column brings rows 38 px apart instead of 54 and hides their info
    // lines: three armies sit at y 576, 614 and 652.
    const bool crowded = (left ? leftCount : rightCount) > 2;
    const int row = left ? leftRow++ : rightRow++;
    const int x = left ? 24 : 524, y = 576 + row * (crowded ? 38 : 54);
    const std::string n = std::to_string(a);
    Add("Banner" + n + "Img", Kind::Image, {x, y, 28, 32}).art = BannerArt(setup.armies[a].colour);
    Add("Army" + n + "Lbl", Kind::Label, {x + 34, y, 440, 28});
    Control& info = Add("Army" + n + "InfoLbl", Kind::Label, {x + 34, y + 27, 440, 22});
    info.SetText(SpiritText(setup.armies[a], texts));
    info.visible = !crowded;
  }

  Add("RoundLbl", Kind::Label, {24, 704, 400, 36});
  Add("SlowerBtn", Kind::Button, {440, 700, 110, 44}).SetText(Words(texts, kSlower));
  Add("SpeedLbl", Kind::Label, {560, 704, 120, 36});
  Add("FasterBtn", Kind::Button, {680, 700, 110, 44}).SetText(Words(texts, kFaster));
  Add("ResolveBtn", Kind::Button, {812, 700, 188, 44}).SetText(Words(texts, kResolveNow));
  On("SlowerBtn", EventKind::Click, [this](const ui::Event&) { SetSpeed(speed_ - 1); });
  On("FasterBtn", EventKind::Click, [this](const ui::Event&) { SetSpeed(speed_ + 1); });
  On("ResolveBtn", EventKind::Click, [this](const ui::Event&) { ResolveNow(); });

  // The outcome card over the field.
  Add("OutcomeFrm", Kind::Frame, {262, 150, 500, 340});
  Add("OutcomeLbl", Kind::Label, {296, 196, 432, 56});
  Add("OwnDeadLbl", Kind::Label, {296, 262, 432, 30}).art = BannerArt(setup.armies.empty() ? 0 : setup.armies[0].colour);
  Add("EnemyDeadLbl", Kind::Label, {296, 300, 432, 30});
  Add("ReturnLbl", Kind::Label, {296, 344, 432, 30});
  Add("ContinueBtn", Kind::Button, {412, 410, 200, 48}).SetText(Words(texts, kContinue));
  // Stops the rounds before closing, so that no tick reaches a closed form, and then calls
  // onContinue if one is set.
  On("ContinueBtn", EventKind::Click, [this](const ui::Event&) {
    timers_.Enable("BattleTimer", false);
    Close();
    if (onContinue) onContinue();
  });
  for (const char* card : {"OutcomeFrm", "OutcomeLbl", "OwnDeadLbl", "EnemyDeadLbl", "ReturnLbl", "ContinueBtn"})
    (*this)[card].visible = false;
  // Handles only Enter and Esc. A key release is swallowed but does nothing. A key press continues
  // once the outcome is shown, and otherwise skips to it.
  OnKey([this](ui::KeyPress key, bool down) {
    if (key.key != ui::Key::Enter && key.key != ui::Key::Esc) return false;
    if (!down) return true;
    if (OutcomeShown()) Dispatch({EventKind::Click, "ContinueBtn", 0, {}});
    else ResolveNow();
    return true;
  });

  // The rounds are played by this battle's form, even on timers another served.
  timers_.Keep("BattleTimer", kSpeeds[speed_], [this] { NextRound(); });
  SetSpeed(speed_);
  ShowRound(0);
  if (resolveAtOnce) {
    // Resolved at once: the outcome alone, over the field.
    ShowRound(static_cast<int>(fight.rounds.size()) - 1);
    for (const Block& b : blocks_)
      (*this)["Troop" + std::to_string(b.army) + "_" + std::to_string(b.kind) + "Img"].visible = false;
    for (const char* control : {"RoundLbl", "SlowerBtn", "SpeedLbl", "FasterBtn", "ResolveBtn", "VolleyImg"})
      (*this)[control].visible = false;
    ShowOutcome();
  } else if (fight.rounds.size() <= 1) {
    ResolveNow();
  } else {
    timers_.Enable("BattleTimer", true);
  }
}

// Sides are compared with army 0's side. With no armies, nothing is on the player's side.
bool BattleFrm::OnPlayerSide(std::size_t army) const {
  return !setup_.armies.empty() && setup_.armies[army].side == setup_.armies[0].side;
}

BattleFrm::~BattleFrm() {
  // The timers may outlive the form: its rounds stop with it.
  if (ui::Timers::Timer* timer = timers_.Find("BattleTimer")) {
    timer->enabled = false;
    // The empty tick replaces the callback that captured this form, so a timer that outlives the
    // form never calls back into it.
    timer->tick = [] {};
  }
}

bool BattleFrm::OutcomeShown() const { return Find("OutcomeFrm")->visible; }

// Each camp draws up in its half: every army a band of its own, and in it the
// ranks from the back: monks, engineers and warlords, then the bows, then the line.
void BattleFrm::DrawUp() {
  // perFigure_ is the number of soldiers each drawn figure stands for, taken from the largest
  // single kind across all armies. A largest count of 100 gives ceil(100/32) = 4, so 100 soldiers
  // draw as 25 figures.
  double largest = 1;
  for (const BattleArmyBlock& army : setup_.armies)
    for (int k = 0; k < army.Kinds(); ++k) largest = std::max<double>(largest, army.counts[static_cast<std::size_t>(k)]);
  perFigure_ = std::max(1.0, std::ceil(largest / kMostFigures));

  for (const bool left : {true, false}) {
    std::vector<std::size_t> camp;
    for (std::size_t a = 0; a < setup_.armies.size(); ++a)
      if (OnPlayerSide(a) == left) camp.push_back(a);
    if (camp.empty()) continue;
    // The field's inner height, 520 - 56 = 464 px, is split evenly: two armies get 232 px each.
    const int bandHeight = (kField.h - 2 * kMargin) / static_cast<int>(camp.size());
    for (std::size_t band = 0; band < camp.size(); ++band) {
      const std::size_t a = camp[band];
      const BattleArmyBlock& army = setup_.armies[a];
      const int top = kField.y + kMargin + static_cast<int>(band) * bandHeight;
      for (const Rank rank : {Rank::Support, Rank::Bows, Rank::Line}) {
        std::vector<int> kinds;
        for (int k = 0; k < army.Kinds(); ++k)
          if (army.counts[static_cast<std::size_t>(k)] > 0 && RankOf(army, k) == rank) kinds.push_back(k);
        if (kinds.empty()) continue;
        // From the camp's back edge: support, bows, line.
        int depth = 0, width = kSupportRank;
        if (rank == Rank::Bows) depth = kSupportRank + kRankGap, width = kBowRank;
        // Depths from the camp's back edge: support at 0, bows at 82, the line at 204.
        if (rank == Rank::Line) depth = kSupportRank + kBowRank + 2 * kRankGap, width = kLineRank;
        // The right camp measures the same depths from the right edge, so its ranks mirror the
        // left camp's.
        const int x = left ? kField.x + kMargin + depth : kField.x + kField.w - kMargin - depth - width;
        // A crowded line stands in two files, the first kinds in front.
        const int files = kinds.size() > 3 ? 2 : 1;
        const int perFile = (static_cast<int>(kinds.size()) + files - 1) / files;
        // Five kinds in the line make two files of three. Each block gets min(232/3, 96) = 77 px
        // of a 232 px band, and the column is centred in the band.
        const int each = std::min(bandHeight / perFile, 96);
        const int used = each * perFile;
        const int fileWidth = width / files;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
          const int file = static_cast<int>(i) / perFile, place = static_cast<int>(i) % perFile;
          // The front file is the one nearer the enemy.
          const int fileX = left ? x + (files - 1 - file) * fileWidth : x + file * fileWidth;
          const Rect home{fileX, top + (bandHeight - used) / 2 + place * each + 2, fileWidth, each - 4};
          blocks_.push_back({a, kinds[i], home});
          Add("Troop" + std::to_string(a) + "_" + std::to_string(kinds[i]) + "Img", Kind::Image, home);
        }
      }
    }
  }
}

// The round is clamped into the stored rounds. melee counts the rounds after the kVolleys volleys,
// capped at 2.
void BattleFrm::ShowRound(int round) {
  shown_ = std::clamp(round, 0, static_cast<int>(fight_.rounds.size()) - 1);
  const FightRound& now = fight_.rounds[static_cast<std::size_t>(shown_)];
  const int melee = std::clamp(shown_ - kVolleys, 0, 2);
  for (const Block& b : blocks_) {
    const ArmyRound& army = now.armies[b.army];
    const bool left = OnPlayerSide(b.army);
    Control& c = (*this)["Troop" + std::to_string(b.army) + "_" + std::to_string(b.kind) + "Img"];
    const double alive = army.alive[static_cast<std::size_t>(b.kind)];
    // A kind with fewer than half a soldier left draws no picture. Otherwise the figure count
    // rounds up, so 5 soldiers at 4 per figure draw 2 figures.
    const int figures = alive < 0.5 ? 0 : static_cast<int>(std::ceil(alive / perFigure_));
    c.art = figures > 0 ? TroopArt(b.kind, setup_.armies[b.army].colour, figures, left) : "";
    // The block's caption: who they are and how many still stand.
    c.SetText(Words(texts_, kBlockCaption, {Words(texts_, FiguresIn(setup_.armies[b.army], b.kind).nameText),
                                            Figure(static_cast<long long>(std::floor(alive + 0.5)))}));
    // Those on the walls wait for the stormers.
    const bool onWalls = fight_.field.castleStage > 0 && (fight_.field.storm != left);
    // The line advances 27 px per melee round, to 54 px at most. A broken army instead falls 56 px
    // back, toward its own edge.
    int shift = RankOf(setup_.armies[b.army], b.kind) == Rank::Line && !onWalls ? melee * kAdvance : 0;
    if (army.broken) shift = -kRetreat;
    c.rect = b.home;
    c.rect.x += left ? shift : -shift;
    c.enabled = !army.broken;
  }
  for (std::size_t a = 0; a < setup_.armies.size(); ++a) {
    const BattleArmyBlock& army = setup_.armies[a];
    const int sent = Sent(army), standing = now.armies[a].Soldiers();
    Control& label = (*this)["Army" + std::to_string(a) + "Lbl"];
    std::u16string line =
        Words(texts_, kArmyLine, {ArmyName(army, a, texts_), Figure(standing), Figure(sent), Figure(sent - standing)});
    if (now.armies[a].broken) line = Joined(line, u" - ", Words(texts_, standing > 0 ? kRouted : kNoneLeft));
    label.SetText(line);
    label.tone = now.armies[a].broken ? ui::Tone::Warning : ui::Tone::Normal;
  }
  // Who still has bows to loose in a volley.
  bool leftShoots = false, rightShoots = false;
  // A camp shoots in a volley while any army in it is unbroken and has at least half a ranged
  // soldier left.
  for (std::size_t a = 0; a < setup_.armies.size(); ++a)
    for (int k = 0; k < kBattleKinds; ++k)
      if (FiguresIn(setup_.armies[a], k).ranged && !now.armies[a].broken &&
          now.armies[a].alive[static_cast<std::size_t>(k)] >= 0.5)
        (OnPlayerSide(a) ? leftShoots : rightShoots) = true;
  Control& volley = (*this)["VolleyImg"];
  volley.visible = now.kind == RoundKind::Volley && (leftShoots || rightShoots);
  // When nobody shoots, the art string still ends in "r", but the image is hidden.
  volley.art = std::string("battle.volley.") + (leftShoots && rightShoots ? "b" : leftShoots ? "l" : "r");

  const int last = static_cast<int>(fight_.rounds.size()) - 1;
  int what = kDrawUp;
  // A volley round with no bows left in either camp is reported as the armies closing in instead.
  if (now.kind == RoundKind::Volley) what = leftShoots || rightShoots ? kBowsLoose : kArmiesCloseIn;
  if (now.kind == RoundKind::Melee) what = kLinesClash;
  (*this)["RoundLbl"].SetText(Words(texts_, what, {Figure(shown_), Figure(last)}));
}

void BattleFrm::NextRound() {
  if (shown_ + 1 < static_cast<int>(fight_.rounds.size())) {
    ShowRound(shown_ + 1);
    return;
  }
  ShowOutcome();
}

void BattleFrm::ResolveNow() {
  ShowRound(static_cast<int>(fight_.rounds.size()) - 1);
  ShowOutcome();
}

// Round 0 is the drawing-up, so rounds.size() - 1 rounds were fought. The player's own survivors
// and sent counts come from army 0, the enemy's sent count from every army on the other side, and
// the enemy banner from army 1.
void BattleFrm::ShowOutcome() {
  timers_.Enable("BattleTimer", false);
  const BattleResult& r = fight_.result;
  Control& card = (*this)["OutcomeFrm"];
  card.SetText(Words(texts_, r.won ? kVictory : kDefeat));
  const std::u16string name = setup_.armies.empty() ? Words(texts_, kTheArmy) : ArmyName(setup_.armies[0], 0, texts_);
  int enemySent = 0;
  for (std::size_t a = 0; a < setup_.armies.size(); ++a)
    if (!OnPlayerSide(a)) enemySent += Sent(setup_.armies[a]);
  const int rounds = static_cast<int>(fight_.rounds.size()) - 1;
  const std::u16string lasted = Words(texts_, rounds == 1 ? kOneRound : kRounds, {Figure(rounds)});
  (*this)["OutcomeLbl"].SetText(Words(texts_, r.won ? kFieldIsOurs : kDayIsLost, {lasted, name}));
  (*this)["OwnDeadLbl"].SetText(Words(texts_, kOwnDead, {Figure(r.ownDead)}));
  (*this)["EnemyDeadLbl"].SetText(Words(texts_, kEnemyDead, {Figure(r.enemyDead), Figure(enemySent)}));
  (*this)["EnemyDeadLbl"].art = setup_.armies.size() > 1 ? BannerArt(setup_.armies[1].colour) : "";
  int back = 0, sent = 0;
  if (!r.armies.empty() && !setup_.armies.empty()) {
    for (int k = 0; k < r.armies[0].Kinds(); ++k) back += r.armies[0].survivors[static_cast<std::size_t>(k)];
    sent = Sent(setup_.armies[0]);
  }
  (*this)["ReturnLbl"].SetText(Words(texts_, kMarchHome, {Figure(back), Figure(sent)}));
  (*this)["ReturnLbl"].tone = r.won ? ui::Tone::Done : ui::Tone::Warning;
  for (const char* control : {"OutcomeFrm", "OutcomeLbl", "OwnDeadLbl", "EnemyDeadLbl", "ReturnLbl", "ContinueBtn"})
    (*this)[control].visible = true;
  for (const char* control : {"SlowerBtn", "FasterBtn", "ResolveBtn"}) (*this)[control].enabled = false;
  (*this)["VolleyImg"].visible = false;
  (*this)["RoundLbl"].SetText(Words(texts_, kBattleIsOver, {lasted}));
}

// Clamps the speed into kSpeeds' range, then retimes the timer if it exists. Each speed button is
// disabled at its own end of the range.
void BattleFrm::SetSpeed(int speed) {
  speed_ = std::clamp(speed, 0, static_cast<int>(std::size(kSpeeds)) - 1);
  if (ui::Timers::Timer* timer = timers_.Find("BattleTimer")) timer->intervalMs = kSpeeds[speed_];
  (*this)["SpeedLbl"].SetText(Words(texts_, kSpeedNames[speed_]));
  (*this)["SlowerBtn"].enabled = speed_ > 0;
  (*this)["FasterBtn"].enabled = speed_ + 1 < static_cast<int>(std::size(kSpeeds));
}

}  // namespace liege::battle
