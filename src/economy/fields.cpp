#include "economy/fields.hpp"

#include <array>

#include "core/messages.hpp"

namespace liege {
namespace {

constexpr int kBlightMessage = 67;  // 1:67 a blight has ruined fields

Byte& UseOf(GameState& s, int field) { return s.FieldState[static_cast<std::size_t>(field - 1)]; }

bool IsField(int field) { return field >= 1 && field <= kFields; }

}  // namespace

ClsFields::ClsFields(World& game, int selectedField) : SelectedField(selectedField), game_(game) {}

void ClsFields::SetWorkers(Byte use) {
  if (!IsField(SelectedField) || use > kFieldLeased) return;
  GameState& s = game_.state;
  const Integer crop = game_.session.Tables.CropsInfo[1];    // workers of a crop field
  const Integer cattle = game_.session.Tables.CattleInfo[1];  // workers of a cattle field
  Long freed = 0;
  Long cropWorkers = 0, cattleWorkers = 0, leased = 0;
  // Each change of use frees the workers of the old use and binds those of the
  // new one. A ruined field binds nobody, and a field is ruined only after it
  // has been cleared, so a worked field never turns to ruin here directly.
  switch (UseOf(s, SelectedField) * 10 + use) {
    case 1: freed = -crop; cropWorkers = crop; break;                                       // plain -> crops
    case 2: freed = -cattle; cattleWorkers = cattle; break;                                 // plain -> cattle
    case 4: leased = 1; break;                                                              // plain -> leased
    case 10: freed = crop; cropWorkers = -crop; break;                                      // crops -> plain
    case 12: freed = crop - cattle; cropWorkers = -crop; cattleWorkers = cattle; break;     // crops -> cattle
    case 14: freed = crop; cropWorkers = -crop; leased = 1; break;                          // crops -> leased
    case 20: freed = cattle; cattleWorkers = -cattle; break;                                // cattle -> plain
    case 21: freed = cattle - crop; cropWorkers = crop; cattleWorkers = -cattle; break;     // cattle -> crops
    case 24: freed = cattle; cattleWorkers = -cattle; leased = 1; break;                    // cattle -> leased
    case 31: freed = -crop; cropWorkers = crop; break;                                      // ruined -> crops
    case 32: freed = -cattle; cattleWorkers = cattle; break;                                // ruined -> cattle
    case 34: leased = 1; break;                                                             // ruined -> leased
    case 40: leased = -1; break;                                                            // leased -> plain
    case 41: freed = -crop; cropWorkers = crop; leased = -1; break;                         // leased -> crops
    case 42: freed = -cattle; cattleWorkers = cattle; leased = -1; break;                   // leased -> cattle
    case 43: leased = -1; break;                                                            // leased -> ruined
    default: return;                                                                        // no change of workers
  }
  AddToStore(s.FreePeople, freed);
  s.CropWorkers = Wrap16(s.CropWorkers + cropWorkers);
  s.CattleWorkers = Wrap16(s.CattleWorkers + cattleWorkers);
  s.LeasedFields = Wrap8(s.LeasedFields + leased);
}

void ClsFields::SetField(Byte use) {
  if (!IsField(SelectedField) || use > kFieldLeased) return;
  UseOf(game_.state, SelectedField) = use;
  game_.events().MapChanged();
}

void ClsFields::CalcFood() {
  GameState& s = game_.state;
  const BalanceTables& t = game_.session.Tables;
  const Long level = s.ScienceLevel;
  // Birds and wolves take a share of each field's yield; learning drives them
  // off: a fifth at first, a tenth from level 2, and from level 4 the birds
  // take a twentieth and the wolves nothing.
  const int birdShare = level <= 1 ? 20 : level <= 3 ? 10 : 5;
  const int wolfShare = level <= 1 ? 20 : level <= 3 ? 10 : 0;
  s.Birds = Wrap8(Fix(static_cast<double>(5 * level + t.CropsInfo[0]) * birdShare / 100));
  s.Wolves = Wrap8(Fix(static_cast<double>(level + t.CattleInfo[0]) * wolfShare / 100));
  s.CropYield = Wrap16(GrossCropYield(s, t) - s.Birds);
  s.CattleYield = Wrap16(GrossCattleYield(s, t) - s.Wolves);
  // A ruined village works its fields at 55 %; without the windmill only a
  // fifth of the grain can be milled. Computed in full width, so a large yield
  // keeps its true share.
  if (s.Village1State != kNone) {
    s.CropYield = Wrap16(Fix(static_cast<double>(s.CropYield) * 55 / 100));
    s.CattleYield = Wrap16(Fix(static_cast<double>(s.CattleYield) * 55 / 100));
  }
  if (s.Windmill1State != kNone) s.CropYield = Wrap16(Fix(static_cast<double>(s.CropYield) * 20 / 100));

  switch (s.Season) {
    case 1:
      // The harvest: every crop field brings in its yield.
      for (int field = 1; field <= kFields; ++field)
        if (UseOf(s, field) == kFieldCrops) AddToStore(s.Crops, s.CropYield);
      break;
    case 2:
      // The herds are slaughtered for the winter.
      for (int field = 1; field <= kFields; ++field)
        if (UseOf(s, field) == kFieldCattle) AddToStore(s.Meat, s.CattleYield);
      break;
    default: break;
  }
}

Long GrossCropYield(const GameState& s, const BalanceTables& t) { return 20 * s.ScienceLevel + t.CropsInfo[0]; }
Long GrossCattleYield(const GameState& s, const BalanceTables& t) { return 5 * s.ScienceLevel + t.CattleInfo[0]; }

Long WorkedCropFields(const GameState& s, const BalanceTables& t) {
  return t.CropsInfo[1] > 0 ? Fix(static_cast<double>(s.CropWorkers) / t.CropsInfo[1]) : 0;
}

Long WorkedCattleFields(const GameState& s, const BalanceTables& t) {
  return t.CattleInfo[1] > 0 ? Fix(static_cast<double>(s.CattleWorkers) / t.CattleInfo[1]) : 0;
}

void ClearRuinedFields(World& game) {
  ClsFields fields(game);
  for (int field = 1; field <= kFields; ++field) {
    if (UseOf(game.state, field) != kFieldRuined) continue;
    fields.SelectedField = field;
    fields.SetWorkers(kFieldPlain);
    fields.SetField(kFieldPlain);
  }
}

bool BlightStrike(World& game) {
  const Byte difficulty = game.session.Difficulty;
  if (difficulty != 2 && difficulty != 3) return false;
  const Long draw = Int(game.rng.Next() * 100 + 50);  // 50..149
  if (draw < (difficulty == 2 ? 130 : 110)) return false;
  static constexpr std::array<int, 3> kNormal{1, 3, 4};
  static constexpr std::array<int, 5> kHard{1, 3, 4, 7, 9};
  const int* hit = difficulty == 2 ? kNormal.data() : kHard.data();
  const std::size_t count = difficulty == 2 ? kNormal.size() : kHard.size();
  ClsFields fields(game);
  bool struck = false;
  for (std::size_t k = 0; k < count; ++k) {
    if (UseOf(game.state, hit[k]) == kFieldPlain) continue;
    fields.SelectedField = hit[k];
    fields.SetWorkers(kFieldPlain);  // frees the workers; a leased field stops paying
    fields.SetField(kFieldRuined);
    struck = true;
  }
  // Only fields in use can be ruined; a blight over plain fields goes unnoticed.
  if (struck) PostMessage(game, kCountyAffairs, kBlightMessage);
  return true;
}

}  // namespace liege
