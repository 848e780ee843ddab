/*
 * Shows one workplace screen per material (wood, stone or ore) with its free people, workers,
 * income and slots, and opens those screens from the map. Each CutterFrm holds only its material.
 * Activate rereads the workplace from the state through WorkplaceOf every time, and a slot click
 * changes the state through ClickSlot and then redraws. LookOf supplies each material's screen,
 * title, sound, income label and icon.
 */
#include "screens/economy/cutters_screen.hpp"

#include <array>
#include <string>

#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

constexpr int kClose = 86;       // 3:86
constexpr int kFreePeople = 61;  // 3:61
constexpr int kAtWork = 62;      // 3:62

// The tutorial's step at which the woodcutters' screen is opened.
constexpr Integer kTutorialWoodStep = 15;

struct WorkplaceLook {
  ScreenId screen;
  int title;           // table 3
  const char* sound;   // the workplace at work
  const char* incomeLabel;
  const char* icon;
};

const WorkplaceLook& LookOf(Material material) {
  // The rows are in the order Wood, Stone, Ore and are read by the material's underlying value.
  static const std::array<WorkplaceLook, 3> looks{{
      {ScreenId::Wood, 95, "woodcutter01.wav", "WoodLbl", "icon.wood"},
      {ScreenId::Stone, 82, "stonecutter01.wav", "StoneLbl", "icon.stone"},
      {ScreenId::Ore, 60, "orecutter01.wav", "OreLbl", "icon.ore"},
  }};
  return looks[static_cast<std::size_t>(material)];
}

std::string SlotName(int slot) { return "SlotImg" + std::to_string(slot); }

// A gain as the screens show it: "+465".
std::string Gain(long long amount) {
  std::string text(1, '+');
  text += std::to_string(amount);
  return text;
}

}  // namespace

ScreenId CutterScreen(Material material) { return LookOf(material).screen; }

CutterFrm::CutterFrm(Game& game, Material material)
    : Form(std::string(ScreenName(LookOf(material).screen)), 520, 340), game_(game), material_(material) {
  art = "parchment";
  const WorkplaceLook& look = LookOf(material);
  ShowText(game, Add("TitleLbl", Kind::Label, {24, 14, 472, 30}), 3, look.title);
  ShowText(game, Add("FreeCaptionLbl", Kind::Label, {24, 60, 200, 24}), 3, kFreePeople);
  Add("AvailableLbl", Kind::Label, {228, 60, 80, 24});
  ShowText(game, Add("WorkingCaptionLbl", Kind::Label, {24, 90, 200, 24}), 3, kAtWork);
  Add("PeopleLbl", Kind::Label, {228, 90, 80, 24});
  Add("IncomeIcon", Kind::Image, {330, 72, 32, 32}).art = look.icon;
  Add(look.incomeLabel, Kind::Label, {368, 76, 120, 24});
  // Slots stand 94 pixels apart from x 24, so slot 3 is at x 212.
  for (int slot = 1; slot <= kCutterSlots; ++slot) {
    const std::string name = SlotName(slot);
    Add(name, Kind::Image, {24 + 94 * (slot - 1), 140, 84, 100});
    // Either button works a slot.
    On(name, EventKind::Click, [this, slot](const ui::Event&) { SlotClick(slot); });
    On(name, EventKind::RightDown, [this, slot](const ui::Event&) { SlotClick(slot); });
  }
  ShowText(game, Add("OkAniBtn", Kind::Button, {376, 280, 120, 36}), 3, kClose);
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void CutterFrm::Load() {
  // Only the wood screen moves the tutorial.
  if (material_ == Material::Wood) AdvanceTutorialAt(game_.state, kTutorialWoodStep);
}

void CutterFrm::Activate() {
  GameState& s = game_.state;
  // Income is info[0] times the cutters, so 3 cutters at 5 each show "+15".
  const Workplace w = WorkplaceOf(s, game_.session.Tables, material_);
  Control& available = (*this)["AvailableLbl"];
  available.SetNumber(s.FreePeople);
  // Red while too few people are free to man another slot.
  available.tone = s.FreePeople < w.info[1] ? ui::Tone::Warning : ui::Tone::Normal;
  (*this)["PeopleLbl"].SetNumber(w.workers);
  (*this)[LookOf(material_).incomeLabel].SetPlain(Gain(w.info[0] * w.cutters));
  // A slot whose entry is nonzero shows as used.
  for (int slot = 1; slot <= kCutterSlots; ++slot)
    (*this)[SlotName(slot)].art = w.slots[static_cast<std::size_t>(slot - 1)] != 0 ? "slot.used" : "slot.free";
}

void CutterFrm::SlotClick(int slot) {
  // The state changes first, then the screen redraws from it, then the workplace sound plays.
  ClickSlot(game_.state, game_.session.Tables, material_, slot);
  Activate();
  PlaySound(game_, LookOf(material_).sound);
}

void OpenCutterScreen(Game& game, Material material) {
  // The ore refusal is silent: no sound plays and no screen opens.
  if (material == Material::Ore && game.session.RulesActive && game.state.Rival2.Alive) return;
  PlaySound(game, LookOf(material).sound);
  game.ShowModal(LookOf(material).screen);
}

}  // namespace liege
