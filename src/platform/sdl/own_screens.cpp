#include "platform/sdl/own_screens.hpp"

#include <cstdint>

#include "core/texts.hpp"

namespace liege::sdl {
namespace {

// The county names are texts 5:138 (level 1) .. 5:154 (level 17).
constexpr int kCountyNameTable = 5;
constexpr int kCountyNameBase = 137;

// The program's own messages are UTF-8; controls hold 16-bit codes.
std::u16string Utf8ToCodes(const std::string& s) {
  std::u16string codes;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    std::uint32_t cp = extra > 0 ? (c & (0x3Fu >> extra)) : c;
    for (std::size_t k = 1; k <= extra && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    i += extra + 1;
    codes.push_back(cp > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(cp));
  }
  return codes;
}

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
    name.visible = !name.text.empty();
  }
  form->OnKey([&game](ui::KeyPress key, bool down) {
    if (key.key == ui::Key::Esc && !down) game.session.EndProgram = true;
  });
  return form;
}

std::unique_ptr<ui::Form> MakeNotice(const std::string& message) {
  auto form = std::make_unique<ui::Form>("NoticeFrm", 560, 260);
  form->Add("MessageLbl", ui::Kind::Label, {40, 36, 480, 140}).SetText(Utf8ToCodes(message));
  ui::Control& ok = form->Add("OkBtn", ui::Kind::Button, {220, 196, 120, 36});
  ok.SetPlain("OK");
  ui::Form* self = form.get();
  form->On("OkBtn", ui::EventKind::Click, [self](const ui::Event&) { self->Close(); });
  form->OnKey([self](ui::KeyPress key, bool down) {
    if (!down && (key.key == ui::Key::Enter || key.key == ui::Key::Esc)) self->Close();
  });
  return form;
}

}  // namespace liege::sdl
