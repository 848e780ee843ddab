#include "screens/county/overview_screens.hpp"

#include <string>
#include <utility>

#include "core/map_layout.hpp"
#include "core/save_layout.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

constexpr int kClose = 86;          // 3:86
constexpr int kPreviewTitle = 184;  // 5:184
constexpr int kAboutTitle = 185;    // 5:185, its lines 5:186..5:187
constexpr int kCountyTitle = 188;   // 5:188, its lines 5:160..5:162
constexpr int kStateTitle = 163;    // 5:163

void AddCloseButton(ui::Form& form, Game& game, ui::Rect place) {
  ShowText(game, form.Add("OkAniBtn", Kind::Button, place), 3, kClose);
  form.On("OkAniBtn", EventKind::Click, [&form](const ui::Event&) { form.Close(); });
  form.KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

// Writes "Name = value" for each saved field.
class StateLines : public FieldPath {
 public:
  std::vector<std::string> lines;
  template <class T>
  void Field(const char* name, const T& value, int i = -1, int j = -1) {
    std::string line = prefix_ + name;
    if (i >= 0) {
      line.append("(").append(std::to_string(i + 1));
      if (j >= 0) line.append(", ").append(std::to_string(j + 1));
      line.append(")");
    }
    line.append(" = ").append(Text(value));
    lines.push_back(std::move(line));
  }
  void Low16(const char* name, Long value) { lines.push_back(prefix_ + name + " = " + std::to_string(value)); }
  void Reserved() {}
 private:
  static std::string Text(bool v) { return v ? "True" : "False"; }
  static std::string Text(Single v) { return std::to_string(v); }
  template <class T>
  static std::string Text(T v) { return std::to_string(static_cast<long>(v)); }
};

}  // namespace

MapPreviewFrm::MapPreviewFrm(Game& game) : Form("MapPreviewFrm", 720, 600), game_(game) {
  art = "parchment";
  ShowText(game, Add("TitleLbl", Kind::Label, {24, 14, 672, 30}), 5, kPreviewTitle);
  // The county at a third of its size, or whatever fits the screen.
  const MapLayout& map = game.session.Map;
  const int width = 672;
  const int height = map.width > 0 ? width * map.height / map.width : 504;
  Add("Preview", Kind::Image, {24, 52, width, std::min(height, 490)}).art = "county.preview";
  for (int army = 1; army <= kArmies; ++army) {
    ui::Control& marker = Add("Army" + std::to_string(army) + "Marker", Kind::Image, {0, 0, 28, 24});
    marker.art = "camp.own";
    On(marker.Name(), EventKind::MouseOver, [this, army](const ui::Event&) {
      ShowText(game_, (*this)["HintLbl"], 4, 111 + army);
    });
  }
  Add("HintLbl", Kind::Label, {24, 552, 500, 26});
  AddCloseButton(*this, game, {576, 548, 120, 36});
}

void MapPreviewFrm::Activate() {
  const MapLayout& map = game_.session.Map;
  const ui::Rect preview = (*this)["Preview"].rect;
  for (int army = 1; army <= kArmies; ++army) {
    const auto a = static_cast<std::size_t>(army - 1);
    Control& marker = (*this)["Army" + std::to_string(army) + "Marker"];
    const GameState& s = game_.state;
    marker.visible = s.ArmyExists[a] && s.ArmyState[a] >= 1 && map.width > 0 && map.height > 0;
    if (!marker.visible) continue;
    const MapPoint at = map.WaypointCentre(s.ArmyState[a]);
    marker.rect.x = preview.x + static_cast<int>(at.x * preview.w / map.width) - marker.rect.w / 2;
    marker.rect.y = preview.y + static_cast<int>(at.y * preview.h / map.height) - marker.rect.h;
  }
}

TextPageFrm::TextPageFrm(Game& game, std::string name, int title, std::vector<int> lines)
    : Form(std::move(name), 640, 420), game_(game), title_(title), lines_(std::move(lines)) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {32, 20, 576, 34});
  int y = 70;
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    Add("TextLbl" + std::to_string(k + 1), Kind::Label, {32, y, 576, 88});
    y += 96;
  }
  AddCloseButton(*this, game, {488, 364, 120, 36});
}

void TextPageFrm::Activate() {
  ShowText(game_, (*this)["TitleLbl"], 5, title_);
  for (std::size_t k = 0; k < lines_.size(); ++k)
    ShowText(game_, (*this)["TextLbl" + std::to_string(k + 1)], 5, lines_[k]);
}

StateViewFrm::StateViewFrm(Game& game) : Form("StateViewFrm", 720, 600), game_(game) {
  art = "parchment";
  ShowText(game, Add("TitleLbl", Kind::Label, {24, 14, 672, 30}), 5, kStateTitle);
  Add("StateLst", Kind::ListBox, {24, 52, 672, 488});
  AddCloseButton(*this, game, {576, 552, 120, 36});
}

void StateViewFrm::Activate() {
  StateLines lines;
  VisitSaveRecord(lines, std::as_const(game_.state));
  Control& list = (*this)["StateLst"];
  list.items.clear();
  for (const std::string& line : lines.lines) list.items.emplace_back(line.begin(), line.end());
  list.value = -1;
}

void RegisterOverviewScreens(Game& game) {
  game.RegisterScreen(ScreenId::MapPreview, [](Game& g) { return std::make_unique<MapPreviewFrm>(g); });
  game.RegisterScreen(ScreenId::About, [](Game& g) {
    return std::make_unique<TextPageFrm>(g, "AboutFrm", kAboutTitle, std::vector<int>{186, 187});
  });
  game.RegisterScreen(ScreenId::AboutMap, [](Game& g) {
    return std::make_unique<TextPageFrm>(g, "AboutMapFrm", kCountyTitle, std::vector<int>{160, 161, 162});
  });
  game.RegisterScreen(ScreenId::StateView, [](Game& g) { return std::make_unique<StateViewFrm>(g); });
}

}  // namespace liege
