#include "screens/county/overview_screens.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/map_layout.hpp"
#include "core/save_layout.hpp"
#include "screens/county/main_screen.hpp"
#include "screens/county/main_screen_parts.hpp"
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
constexpr int kLookThere = 280;     // 4:280
constexpr int kInView = 281;        // 4:281

// The sheet of the county in miniature, and the room the miniature has on it.
constexpr int kPreviewWidth = 848, kPreviewHeight = 712;
constexpr int kMiniWidth = 800, kMiniHeight = 600;
// No mark is drawn narrower than this, whatever the scale; the lord's own
// armies, which the player looks for first, are drawn larger still.
constexpr int kSmallestMark = 24;
constexpr int kOwnArmyMark = 36;

// The pictures of the main screen's map the miniature shows, bottom first:
// the county's works and sites, the rivals' seats and the siege camps, the
// foreign armies, and the lord's own armies on top.
const std::vector<std::string>& MarkedPictures() {
  static const std::vector<std::string> pictures = [] {
    std::vector<std::string> all;
    for (const std::string& name : RequiredMapImages())
      if (!name.starts_with("WalkTo")) all.push_back(name);
    for (int rival = 1; rival <= 2; ++rival) all.push_back("MarchingArmyImg" + std::to_string(rival));
    for (int army = 1; army <= kArmies; ++army) all.push_back("ArmyCamp" + std::to_string(army) + "Img");
    return all;
  }();
  return pictures;
}

// "MiniDolmenImg1": the mark of the dolmen's picture.
std::string MarkName(std::string_view picture) { return "Mini" + std::string(picture); }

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

MapPreviewFrm::MapPreviewFrm(Game& game) : Form("MapPreviewFrm", kPreviewWidth, kPreviewHeight), game_(game) {
  art = "parchment";
  ShowText(game, Add("TitleLbl", Kind::Label, {24, 14, kPreviewWidth - 48, 30}), 5, kPreviewTitle);
  // The county as large as the sheet allows, in its own proportions.
  const MapLayout& map = game.session.Map;
  ui::Rect mini{24, 52, 0, 0};
  if (map.width > 0 && map.height > 0) {
    mini.w = std::min(kMiniWidth, static_cast<int>(static_cast<long long>(kMiniHeight) * map.width / map.height));
    mini.h = static_cast<int>(static_cast<long long>(mini.w) * map.height / map.width);
    mini.x += (kMiniWidth - mini.w) / 2;
    mini.y += (kMiniHeight - mini.h) / 2;
  }
  Control& miniature = Add("MiniMap", Kind::Image, mini);
  miniature.art = "county.preview";
  miniature.visible = mini.w > 0 && mini.h > 0;
  On("MiniMap", EventKind::Click, [this](const ui::Event& e) {
    if (e.x >= 0 && e.y >= 0) LookAt(e.x, e.y);
  });
  On("MiniMap", EventKind::MouseOver, [this](const ui::Event&) { ShowText(game_, (*this)["HintLbl"], 4, kLookThere); });

  // The marks and the frame lie on the miniature: a click on them is a click
  // on the place beneath.
  const auto onMiniature = [this](const std::string& name, int hint) {
    On(name, EventKind::Click, [this, name](const ui::Event& e) {
      if (e.x < 0 || e.y < 0) return;
      const ui::Rect mark = (*this)[name].rect, whole = (*this)["MiniMap"].rect;
      LookAt(mark.x - whole.x + e.x, mark.y - whole.y + e.y);
    });
    On(name, EventKind::MouseOver, [this, hint](const ui::Event&) { ShowText(game_, (*this)["HintLbl"], 4, hint); });
  };
  // The frame lies under the marks, so that a mark in view still tells what it is.
  Control& frame = Add("ViewFrame", Kind::Image, {});
  frame.art = "view.frame";
  frame.visible = false;
  onMiniature("ViewFrame", kInView);
  for (const std::string& picture : MarkedPictures()) {
    const std::string name = MarkName(picture);
    Add(name, Kind::Image, {}).visible = false;
    const int hint = county::HintOf(picture);
    onMiniature(name, hint != 0 ? hint : kLookThere);
  }

  Add("HintLbl", Kind::Label, {24, kPreviewHeight - 48, kPreviewWidth - 200, 26});
  AddCloseButton(*this, game, {kPreviewWidth - 144, kPreviewHeight - 52, 120, 36});
  // Enter and Esc press the close button: the view stays where it was.
}

void MapPreviewFrm::Activate() {
  (*this)["HintLbl"].ClearText();
  auto* main = dynamic_cast<Camp1Frm*>(game_.Screen(ScreenId::Main));
  const bool shown = main && (*this)["MiniMap"].visible;
  if (shown) main->RefreshMap();
  for (const std::string& picture : MarkedPictures()) {
    Control& mark = (*this)[MarkName(picture)];
    const ui::Control* source = shown ? main->Find(picture) : nullptr;
    mark.visible = source && source->visible && !source->art.empty();
    if (!mark.visible) continue;
    mark.art = source->art;
    // Small pictures are drawn larger than their scale, about their middle,
    // so that an army or a chest can still be told.
    ui::Rect r = OnMiniature(source->rect);
    const int smallest = picture.starts_with("ArmyCamp") ? kOwnArmyMark : kSmallestMark;
    if (r.w < smallest && r.w > 0) {
      const int h = std::max(1, r.h * smallest / r.w);
      r = {r.x + r.w / 2 - smallest / 2, r.y + r.h / 2 - h / 2, smallest, h};
    }
    mark.rect = r;
  }
  Control& frame = (*this)["ViewFrame"];
  frame.visible = shown;
  if (shown) frame.rect = OnMiniature(main->MapInView());
}

ui::Rect MapPreviewFrm::OnMiniature(const ui::Rect& onMap) const {
  const MapLayout& map = game_.session.Map;
  const ui::Rect mini = Find("MiniMap")->rect;
  if (map.width <= 0 || map.height <= 0) return {};
  const auto across = [&](int x) { return static_cast<int>(static_cast<long long>(x) * mini.w / map.width); };
  const auto down = [&](int y) { return static_cast<int>(static_cast<long long>(y) * mini.h / map.height); };
  const int x0 = across(onMap.x), y0 = down(onMap.y);
  return {mini.x + x0, mini.y + y0, across(onMap.x + onMap.w) - x0, down(onMap.y + onMap.h) - y0};
}

void MapPreviewFrm::LookAt(int x, int y) {
  const MapLayout& map = game_.session.Map;
  const ui::Rect mini = (*this)["MiniMap"].rect;
  auto* main = dynamic_cast<Camp1Frm*>(game_.Screen(ScreenId::Main));
  if (!main || mini.w <= 0 || mini.h <= 0) return;
  // The middle of the miniature's pixel, in map units.
  const auto toMap = [](int at, int size, int mapSize) {
    at = std::clamp(at, 0, size - 1);
    return static_cast<int>((2LL * at + 1) * mapSize / (2LL * size));
  };
  main->CenterOn({toMap(x, mini.w, map.width), toMap(y, mini.h, map.height), 0, 0});
  Close();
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
