#include "screens/economy/fields_screen.hpp"

#include <array>
#include <string>

#include "screens/economy/construction_screen.hpp"

namespace liege {
namespace {

// The use buttons beside the chosen field.
constexpr std::array<const char*, 4> kFieldButtons{"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"};
constexpr int kButtonSize = 28;
constexpr int kButtonGap = 2;

// Crops look different in every season; in autumn they stand ready for the harvest.
constexpr std::array<const char*, 4> kCropPictures{"field.crops.autumn", "field.crops.winter", "field.crops.spring",
                                                   "field.crops.summer"};

const char* CropPicture(Byte season) {
  return kCropPictures[season >= 1 && season <= 4 ? static_cast<std::size_t>(season - 1) : 0u];
}

std::string FieldImageName(int field) { return "FieldImg" + std::to_string(field); }

Byte UseOf(const GameState& s, int field) { return s.FieldState[static_cast<std::size_t>(field - 1)]; }

bool IsField(int field) { return field >= 1 && field <= kFields; }

}  // namespace

const char* FieldPicture(Byte use, Byte season) {
  switch (use) {
    case kFieldCrops: return CropPicture(season);
    case kFieldCattle: return "field.cattle";
    case kFieldRuined: return "field.ruined";
    case kFieldLeased: return "field.leased";
    default: return "field.plain";
  }
}

void ShowSmallFieldsBtns(Game& game, int selected) {
  ui::Form* main = game.MainScreen();
  if (!main) return;
  const ui::Control* field = IsField(selected) ? main->Find(FieldImageName(selected)) : nullptr;
  // Clearing and leasing are always possible; crops are sown only in autumn,
  // cattle put out only in winter.
  const Byte season = game.state.Season;
  const std::array<bool, 4> allowed{true, season == 1, season == 2, true};
  for (std::size_t k = 0; k < kFieldButtons.size(); ++k) {
    ui::Control* button = main->Find(kFieldButtons[k]);
    if (!button) continue;
    // The buttons carry the field they serve, for the console to show.
    button->value = game.session.ChosenField;
    if (!field) {
      button->visible = false;
      continue;
    }
    // Two by two, just right of the field.
    const int column = static_cast<int>(k % 2), row = static_cast<int>(k / 2);
    button->rect = {field->rect.x + field->rect.w + 4 + column * (kButtonSize + kButtonGap),
                    field->rect.y + row * (kButtonSize + kButtonGap), kButtonSize, kButtonSize};
    button->visible = allowed[k];
  }
}

void HideSmallFieldsBtns(Game& game) { ShowSmallFieldsBtns(game, 0); }

int ChosenField(const Game& game) { return IsField(game.session.ChosenField) ? game.session.ChosenField : 0; }

void FieldRightDown(Game& game, int field) {
  if (!IsField(field) || UseOf(game.state, field) == kFieldRuined) return;
  PlaySound(game, "rollover01.wav");
  // One small menu at a time: the village buttons give way.
  HidePlaceButtons(game);
  game.session.ChosenField = Wrap8(field);
  ShowSmallFieldsBtns(game, field);
}

void FieldClick(Game& game, int field) {
  if (!IsField(field)) return;
  switch (UseOf(game.state, field)) {
    case kFieldCrops:
      PlaySound(game, "crops01.wav");
      game.ShowModal(ScreenId::Crops);
      break;
    case kFieldCattle:
      PlaySound(game, "cattle01.wav");
      game.ShowModal(ScreenId::Cattle);
      break;
    default: break;
  }
}

void FieldButtonClick(Game& game, int button) {
  ClsFields fields(game, ChosenField(game));
  const BalanceTables& t = game.session.Tables;
  // Sowing and stocking need the full crew of the new use free, even when the
  // field's present use would give some of its workers back.
  switch (button) {
    case 1: PlaySound(game, "plain01.wav"); break;
    case 2:
      PlaySound(game, "crops01.wav");
      if (game.state.FreePeople < t.CropsInfo[1]) return;
      break;
    case 3:
      PlaySound(game, "cattle01.wav");
      if (game.state.FreePeople < t.CattleInfo[1]) return;
      break;
    case 4: PlaySound(game, "tax01.wav"); break;
    default: return;
  }
  constexpr std::array<Byte, 4> uses{kFieldPlain, kFieldCrops, kFieldCattle, kFieldLeased};
  const Byte use = uses[static_cast<std::size_t>(button - 1)];
  fields.SetWorkers(use);
  fields.SetField(use);
  HideSmallFieldsBtns(game);
  if (ui::Form* main = game.MainScreen()) main->Activate();
}

}  // namespace liege
