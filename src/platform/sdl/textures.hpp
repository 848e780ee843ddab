// The pictures of the window as OpenGL textures: painted on first use at the
// size they are drawn, kept while they are drawn, let go when unused for long.
//
// The county map is read from the cache or painted on a thread of its own. So
// that it does not hold up the first frame on a small machine, that thread
// waits until the frame is shown or the county is needed, whichever is first.
// The parchment tile is painted once and read back from the cache afterwards;
// so are the small pictures, all together in one pack.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/map_layout.hpp"
#include "platform/sdl/form_view.hpp"
#include "platform/sdl/picture_cache.hpp"
#include "platform/sdl/pictures.hpp"

namespace liege::sdl {

class TextureCache final : public PictureSource {
 public:
  TextureCache() = default;
  // Needs the OpenGL context that made the textures to be current.
  ~TextureCache() override;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Starts getting the county painted from `layout` (read from `layoutBytes`):
  // from the cache at once, else painted once LetPainterStart() is called.
  // Without a layout a plain county is drawn.
  void PrepareCounty(const std::optional<MapLayout>& layout, std::span<const std::uint8_t> layoutBytes);
  // Whether the OpenGL in use keeps pictures compressed (S3TC): the county then
  // takes an eighth of the memory. Asked once the context is current.
  void DetectCompression();
  // The first frame is out: the painter may take the machine.
  void LetPainterStart();

  Texture Sprite(std::string_view art, int width, int height) override;
  Texture Tile(std::string_view art) override;
  Texture CountyMap() override;

  // After each frame: lets go of pictures not drawn for a while once the cache
  // holds more than it should.
  void EndFrame();
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    unsigned id = 0;
    int width = 0, height = 0;
    float brightness = 0.5f;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };
  // The county as it comes from its thread: the compressed blocks kept from an
  // earlier game, or the picture (read back or just painted).
  struct County {
    int width = 0, height = 0;
    std::uint64_t key = 0;
    std::vector<std::uint8_t> blocks;
    Picture picture;
  };
  Entry Upload(const Picture& picture, bool repeat);
  Entry UploadCounty(County county);
  static Texture AsTexture(const Entry& e);

  std::unordered_map<std::string, Entry> sprites_;
  SpritePack pack_;
  bool packRead_ = false;
  Entry county_;
  std::future<County> countyTask_;
  bool compression_ = false;
  using CompressedTexImage2D = void (*)(unsigned, int, unsigned, int, int, int, int, const void*);
  using GetCompressedTexImage = void (*)(unsigned, int, void*);
  CompressedTexImage2D compressedImage_ = nullptr;
  GetCompressedTexImage getCompressedImage_ = nullptr;
  std::promise<void> painterGo_;
  bool painterReleased_ = false;
  std::uint64_t frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace liege::sdl
