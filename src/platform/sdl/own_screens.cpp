/*
 * Builds the two screens the window supplies itself, as plain forms with their handlers: the
 * county map filling the stage, and a notice with one button.
 */
#include "platform/sdl/own_screens.hpp"

#include <cstdint>

#include "core/texts.hpp"
#include "ui/text_codes.hpp"

namespace liege::sdl {
namespace {

// The county names are texts 5:138 (level 1) .. 5:154 (level 17).
constexpr int kCountyNameTable = 5;
// Level 1 gives 137 + 1 = 138, the first name, and level 17 gives 154.
constexpr int kCountyNameBase = 137;


}  // namespace

std::unique_ptr<ui::Form> MakeCountyOverview(Game& game) {
  auto form = std::make_unique<ui::Form>("CountyFrm", kStageWidth, kStageHeight);
  form->art = "county";
  form->mapX = 0;
  form->mapY = 0;
  form->mapWidth = kStageWidth;
  form->mapHeight = kStageHeight;
  const int level = game.state.Level;
  if (level >= 1 && level <= 17) {
    ui::Control& name = form->Add("CountyNameLbl", ui::Kind::Frame, {362, 24, 300, 54});
    ShowText(name, kCountyNameBase + level, kCountyNameTable, game.session.Texts);
    // Hidden when the texts give nothing, so an unloaded table leaves no empty scroll on the map.
    name.visible = !name.text.empty();
  }
  // Captures the game by reference, so the game must outlive this form; Esc acts on release, not
  // on press.
  form->OnKey([&game](ui::KeyPress key, bool down) {
    if (key.key == ui::Key::Esc && !down) game.session.EndProgram = true;
    return true;
  });
  return form;
}

std::unique_ptr<ui::Form> MakeNotice(const std::string& message) {
  auto form = std::make_unique<ui::Form>("NoticeFrm", 560, 260);
  form->Add("MessageLbl", ui::Kind::Label, {40, 36, 480, 140}).SetText(ui::Utf8ToCodes(message));
  ui::Control& ok = form->Add("OkBtn", ui::Kind::Button, {220, 196, 120, 36});
  ok.SetPlain("OK");
  // The handlers hold the raw form pointer, since the owning pointer is handed to the caller.
  ui::Form* self = form.get();
  form->On("OkBtn", ui::EventKind::Click, [self](const ui::Event&) { self->Close(); });
  form->OnKey([self](ui::KeyPress key, bool down) {
    if (!down && (key.key == ui::Key::Enter || key.key == ui::Key::Esc)) self->Close();
    return true;
  });
  return form;
}

}  // namespace liege::sdl
