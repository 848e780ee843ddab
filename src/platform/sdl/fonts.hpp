// The screens' typefaces: EB Garamond, regular and bold, rasterised for the
// window's current scale. Linux Libertine and DejaVu Serif stand in when EB
// Garamond is missing, ImGui's own face when none can be read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace liege::sdl {

enum class Face { Regular, Bold };

// Which letters the atlas holds: the plain ones for the first frame, which must
// come quickly, or all of Latin, Latin-1 and Latin Extended-A and -B.
enum class Glyphs { Plain, AllLatin };

// The sizes the atlas holds, in form units; text of other sizes is drawn from
// the nearest larger one.
inline constexpr float kRegularSizes[] = {11, 14, 17};
inline constexpr float kBoldSizes[] = {14, 18, 24};

// Whether `bytes` look like a font file that can be read safely: an OpenType or
// TrueType header whose table directory lies within the file.
bool LooksLikeFont(const std::vector<std::uint8_t>& bytes);

class Fonts {
 public:
  // Reads the face files (once) and builds `atlas` for `pixelsPerUnit` pixels
  // per form unit. Needs no ImGui context, so the first build can run beside
  // the window's own start; the caller uploads the atlas afterwards. Returns
  // what went wrong, for the log.
  std::vector<std::string> Build(ImFontAtlas& atlas, float pixelsPerUnit, Glyphs glyphs = Glyphs::AllLatin);

  // The face at the atlas size nearest to (and if possible not below)
  // `pixelSize`; ImGui's own face when no other could be read.
  ImFont* Pick(Face face, float pixelSize) const;

  // The scale the atlas was built for; 0 before the first build.
  float BuiltScale() const { return builtScale_; }
  Glyphs BuiltGlyphs() const { return builtGlyphs_; }
  // The files the faces came from (empty: ImGui's own face).
  const std::string& RegularFile() const { return regular_.path; }
  const std::string& BoldFile() const { return bold_.path; }

 private:
  struct Loaded {
    std::string path;
    std::vector<std::uint8_t> bytes;
    bool tried = false;
  };
  struct Sized {
    ImFont* font = nullptr;
    float pixels = 0;
  };
  void Load(Loaded& into, const std::vector<std::string>& candidates, std::vector<std::string>& problems);

  Loaded regular_, bold_;
  std::vector<Sized> regularSizes_, boldSizes_;
  ImFont* fallback_ = nullptr;
  float builtScale_ = 0;
  Glyphs builtGlyphs_ = Glyphs::Plain;
};

}  // namespace liege::sdl
