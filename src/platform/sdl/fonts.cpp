#include "platform/sdl/fonts.hpp"

#include <imgui.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace liege::sdl {
namespace {

// A face file larger than this is not one the game uses.
constexpr std::size_t kMaxFontBytes = 32u << 20;
// Glyphs below this many pixels are unreadable anyway.
constexpr float kMinPixels = 7.0f;

const std::vector<std::string> kRegularFiles{
    "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf",
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
};
const std::vector<std::string> kBoldFiles{
    "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Bold.otf",
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
};

// Latin, Latin-1, Latin Extended-A and -B, and the typographer's punctuation
// (dashes, quotes, ellipsis, the euro sign).
const ImWchar kAllLatin[] = {0x0020, 0x024F, 0x2010, 0x2027, 0x2030, 0x203A, 0x20AC, 0x20AC, 0x2122, 0x2122, 0};
// The letters of plain English and its punctuation: a third of the work.
const ImWchar kPlain[] = {0x0020, 0x007E, 0x2013, 0x2014, 0x2018, 0x201D, 0x2026, 0x2026, 0};

std::uint32_t Big32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
         static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0 || static_cast<std::size_t>(size) > kMaxFontBytes) return false;
  in.seekg(0);
  out.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), size);
  return static_cast<bool>(in);
}

}  // namespace

bool LooksLikeFont(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 12) return false;
  const std::uint32_t version = Big32(bytes, 0);
  if (version != 0x00010000u && version != 0x4F54544Fu /* OTTO */ && version != 0x74727565u /* true */) return false;
  const std::size_t tables = static_cast<std::size_t>(bytes[4]) << 8 | bytes[5];
  if (tables == 0 || 12 + 16 * tables > bytes.size()) return false;
  bool cmap = false, head = false, hhea = false, hmtx = false;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = 12 + 16 * i;
    const std::uint32_t tag = Big32(bytes, record);
    const std::uint64_t offset = Big32(bytes, record + 8), length = Big32(bytes, record + 12);
    if (offset + length > bytes.size()) return false;
    cmap |= tag == 0x636D6170u;
    head |= tag == 0x68656164u;
    hhea |= tag == 0x68686561u;
    hmtx |= tag == 0x686D7478u;
  }
  if (!(cmap && head && hhea && hmtx)) return false;
  // The tables are where they say; now ask the rasteriser to read the face.
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, bytes.data(), 0)) return false;
  return stbtt_FindGlyphIndex(&info, 'A') != 0;
}

void Fonts::Load(Loaded& into, const std::vector<std::string>& candidates, std::vector<std::string>& problems) {
  if (into.tried) return;
  into.tried = true;
  for (const std::string& path : candidates) {
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(path, bytes)) continue;
    if (!LooksLikeFont(bytes)) {
      problems.push_back("the font " + path + " cannot be read");
      continue;
    }
    into.path = path;
    into.bytes = std::move(bytes);
    if (path != candidates.front())
      problems.push_back("the font " + candidates.front() + " is missing; the screens use " + path +
                         " (install fonts-ebgaramond)");
    return;
  }
  problems.push_back("no serif font found (install fonts-ebgaramond); the screens use a plain face");
}

std::vector<std::string> Fonts::Build(ImFontAtlas& atlas, float pixelsPerUnit, Glyphs glyphs) {
  std::vector<std::string> problems;
  Load(regular_, kRegularFiles, problems);
  Load(bold_, kBoldFiles, problems);

  atlas.Clear();
  regularSizes_.clear();
  boldSizes_.clear();
  fallback_ = nullptr;
  builtScale_ = pixelsPerUnit;
  builtGlyphs_ = glyphs;
  const ImWchar* ranges = glyphs == Glyphs::Plain ? kPlain : kAllLatin;

  const auto add = [&](Loaded& face, const float* sizes, std::size_t count, std::vector<Sized>& into) {
    if (face.bytes.empty()) return;
    for (std::size_t i = 0; i < count; ++i) {
      const float pixels = std::max(kMinPixels, std::round(sizes[i] * pixelsPerUnit));
      ImFontConfig config;
      config.FontDataOwnedByAtlas = false;  // the bytes stay with us for the next build
      // Each size is rasterised for the window's scale, so glyphs land on whole
      // pixels and need no finer sampling.
      config.OversampleH = 1;
      config.OversampleV = 1;
      config.PixelSnapH = true;
      ImFont* font =
          atlas.AddFontFromMemoryTTF(face.bytes.data(), static_cast<int>(face.bytes.size()), pixels, &config, ranges);
      if (font) into.push_back({font, pixels});
    }
  };
  add(regular_, kRegularSizes, std::size(kRegularSizes), regularSizes_);
  add(bold_, kBoldSizes, std::size(kBoldSizes), boldSizes_);
  if (regularSizes_.empty()) {
    ImFontConfig config;
    config.SizePixels = std::max(13.0f, std::round(14 * pixelsPerUnit));
    fallback_ = atlas.AddFontDefault(&config);
  }
  if (!atlas.Build()) {
    // A face that passed the checks and still failed: start over with ImGui's own.
    problems.push_back("the fonts could not be prepared; the screens use a plain face");
    atlas.Clear();
    regularSizes_.clear();
    boldSizes_.clear();
    fallback_ = atlas.AddFontDefault();
    atlas.Build();
  }
  return problems;
}

ImFont* Fonts::Pick(Face face, float pixelSize) const {
  const std::vector<Sized>* sizes = face == Face::Bold && !boldSizes_.empty() ? &boldSizes_ : &regularSizes_;
  if (sizes->empty()) return fallback_;
  // The smallest atlas size at or above what is asked for, allowing a few per
  // cent of enlargement; else the largest.
  for (const Sized& s : *sizes)
    if (s.pixels >= pixelSize * 0.94f) return s.font;
  return sizes->back().font;
}

}  // namespace liege::sdl
