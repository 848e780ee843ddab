/*
 * Keeps the window's OpenGL textures: sprites and tiles keyed by art and size, plus the one county
 * map. Sprites come from the sprite pack or are painted and added to it. Tiles and the county come
 * from the picture cache or are painted and stored. PrepareCounty starts the county on a worker
 * that waits until LetPainterStart, which CountyMap or the destructor calls. DetectCompression
 * must run before PrepareCounty for the county to be kept as S3TC blocks. EndFrame counts frames
 * and, when over budget, deletes long-idle sprites and tiles.
 */
#include "platform/sdl/textures.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/sdl/picture_cache.hpp"

namespace liege::sdl {
namespace {

// The pictures kept beyond what the current screens draw, in bytes.
constexpr std::size_t kCacheBudget = 48u << 20;
// A picture not drawn for this many frames may go when the cache is full.
constexpr std::uint64_t kIdleFrames = 120;
// The parchment tile, painted small and drawn at twice its size.
constexpr int kTileSize = 256;
// The county kept in S3TC (DXT1): 4 x 4 pixels in 8 bytes.
constexpr const char* kCompressedCounty = "county.dxt1";

// S3TC works on 4x4 blocks, so only sizes divisible by 4 are compressed. A 1000x600 county is 250
// x 150 blocks of 8 bytes, 300000 bytes, an eighth of its 2400000 RGBA bytes.
bool CompressibleSize(int width, int height) { return width > 0 && height > 0 && width % 4 == 0 && height % 4 == 0; }
std::size_t CompressedBytes(int width, int height) {
  return static_cast<std::size_t>(width / 4) * static_cast<std::size_t>(height / 4) * 8;
}

// The mean brightness of S3TC blocks, from the two colours each block is made of.
float BlocksBrightness(const std::vector<std::uint8_t>& blocks) {
  double sum = 0;
  std::size_t n = 0;
  // Each 8-byte DXT1 block starts with two little-endian RGB565 colours at offsets 0 and 2, which
  // k visits. Red is the top 5 bits, green the middle 6 and blue the low 5, weighted as in
  // Brightness.
  for (std::size_t at = 0; at + 8 <= blocks.size(); at += 8 * 16) {  // every sixteenth block
    for (std::size_t k = 0; k < 4; k += 2) {
      const unsigned c = static_cast<unsigned>(blocks[at + k]) | static_cast<unsigned>(blocks[at + k + 1]) << 8;
      const double r = ((c >> 11) & 31) / 31.0, g = ((c >> 5) & 63) / 63.0, b = (c & 31) / 31.0;
      sum += 0.299 * r + 0.587 * g + 0.114 * b;
      ++n;
    }
  }
  // Fewer than 8 bytes yields no sample and the same 0.5 that Brightness gives.
  return n ? static_cast<float>(sum / static_cast<double>(n)) : 0.5f;
}

// The size is part of the key, so one art at two sizes makes two textures: "seat.keep" at 32x32
// becomes "seat.keep@32x32", which is also its name in the sprite pack.
std::string Key(std::string_view art, int width, int height) {
  std::string key(art);
  key += '@';
  key += std::to_string(width);
  key += 'x';
  key += std::to_string(height);
  return key;
}

}  // namespace

TextureCache::~TextureCache() {
  // The pack is written before the textures go. A failure is reported only when a cache folder
  // exists.
  if (const std::string problem = pack_.Write(); !problem.empty() && !CacheFolder().empty())
    std::fprintf(stderr, "liege: %s; they will be painted again next time\n", problem.c_str());
  for (auto& [key, entry] : sprites_) glDeleteTextures(1, &entry.id);
  if (county_.id) glDeleteTextures(1, &county_.id);
  // A painter still waiting for its turn is let go, then waited for.
  LetPainterStart();
  // Without the release, a task still blocked on go.wait() would never finish and this wait would
  // not return.
  if (countyTask_.valid()) countyTask_.wait();
}

void TextureCache::PrepareCounty(const std::optional<MapLayout>& layout, std::span<const std::uint8_t> layoutBytes) {
  // Without a layout the task is deferred: the blank county is painted on the calling thread when
  // CountyMap first asks, and painterGo_ is not used.
  if (!layout) {
    countyTask_ = std::async(std::launch::deferred, [] {
      County plain;
      plain.picture = PaintCountyMap(MapLayout{});
      plain.width = plain.picture.width;
      plain.height = plain.picture.height;
      return plain;
    });
    return;
  }
  // Even reading the county back waits for the first frame: on a small machine
  // every millisecond before it shows.
  std::shared_future<void> go = painterGo_.get_future().share();
  const bool compressed = compression_ && CompressibleSize(layout->width, layout->height);
  // The layout is copied and the key computed now, because the task outlives this call and
  // layoutBytes is only a view.
  countyTask_ = std::async(std::launch::async, [copy = *layout, key = PictureKey(layoutBytes), go, compressed] {
    go.wait();
    County county;
    county.width = copy.width;
    county.height = copy.height;
    county.key = key;
    const std::filesystem::path folder = CacheFolder();
    // The sources are tried in order: compressed blocks, then the RGBA picture, then painting. The
    // first one that yields data is used.
    if (compressed) {
      county.blocks = ReadCachedBytes(folder, kCompressedCounty, key, copy.width, copy.height,
                                      CompressedBytes(copy.width, copy.height));
      if (!county.blocks.empty()) return county;
    }
    county.picture = ReadCachedPicture(folder, "county", key, copy.width, copy.height);
    if (!county.picture.pixels.empty()) return county;
    county.picture = PaintCountyMap(copy);
    // Where the county is kept compressed, the window stores it once it has been.
    if (compressed) return county;
    if (const std::string problem = WriteCachedPicture(folder, "county", key, county.picture);
        !problem.empty() && !folder.empty())
      std::fprintf(stderr, "liege: %s; the county will be painted again next time\n", problem.c_str());
    return county;
  });
}

void TextureCache::DetectCompression() {
  // Both entry points are looked up at run time. DXT1 is used only when both exist and the driver
  // lists it among its compressed formats.
  compressedImage_ = reinterpret_cast<CompressedTexImage2D>(SDL_GL_GetProcAddress("glCompressedTexImage2D"));
  getCompressedImage_ = reinterpret_cast<GetCompressedTexImage>(SDL_GL_GetProcAddress("glGetCompressedTexImage"));
  GLint count = 0;
  glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
  // A negative count from the driver is treated as zero.
  std::vector<GLint> formats(static_cast<std::size_t>(std::max(0, count)));
  if (count > 0) glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
  compression_ = compressedImage_ && getCompressedImage_ &&
                 std::find(formats.begin(), formats.end(), GL_COMPRESSED_RGB_S3TC_DXT1_EXT) != formats.end();
}

// A promise's value may be set only once, so the flag lets both CountyMap and the destructor call
// this.
void TextureCache::LetPainterStart() {
  if (painterReleased_) return;
  painterReleased_ = true;
  painterGo_.set_value();
}

TextureCache::Entry TextureCache::Upload(const Picture& picture, bool repeat) {
  Entry e;
  // A picture whose pixel count does not match its size gives an entry with id 0, which AsTexture
  // turns into an empty texture.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
    return e;
  // The caller's texture binding is restored at the end.
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  glGenTextures(1, &e.id);
  glBindTexture(GL_TEXTURE_2D, e.id);
  // The rows are packed tightly: 4-byte pixels always meet alignment 4, and a row length of 0
  // means each row is width pixels long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  e.width = picture.width;
  e.height = picture.height;
  e.brightness = Brightness(picture);
  // This byte count is what EndFrame weighs against the budget.
  e.bytes = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
  e.lastFrame = frame_;
  return e;
}

Texture TextureCache::AsTexture(const Entry& e) {
  Texture t;
  if (!e.id) return t;
  // ImGui takes the GL texture name as its opaque texture id.
  t.id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(e.id));
  t.width = e.width;
  t.height = e.height;
  t.brightness = e.brightness;
  return t;
}

Texture TextureCache::Sprite(std::string_view art, int width, int height) {
  if (art.empty() || width <= 0 || height <= 0) return {};
  // The sizes are capped before the key is made, so 5000x40 and 4096x40 share one texture.
  width = std::min(width, 4096);
  height = std::min(height, 4096);
  const std::string key = Key(art, width, height);
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    // Read back from the last game's pictures, else painted and kept for the next.
    if (!packRead_) {
      packRead_ = true;
      constexpr std::string_view kSprites = "sprites";
      pack_.Read(CacheFolder(), PictureKey({reinterpret_cast<const std::uint8_t*>(kSprites.data()), kSprites.size()}));
    }
    const Picture* picture = pack_.Find(key);
    if (!picture) {
      // The painted picture goes into the pack and is found there again, so the upload reads the
      // pack's copy and Write will store it.
      pack_.Add(key, PaintSprite(art, width, height));
      picture = pack_.Find(key);
    }
    // A sprite still not found becomes an entry with id 0 and no bytes. It stays under its key, so
    // it is not painted again every frame.
    Entry e = Upload(picture ? *picture : Picture{}, false);
    bytes_ += e.bytes;
    it = sprites_.emplace(key, e).first;
  }
  it->second.lastFrame = frame_;
  return AsTexture(it->second);
}

Texture TextureCache::Tile(std::string_view art) {
  // The "tile:" prefix keeps tiles apart from sprites, whose keys end in "@WxH", in the shared
  // map.
  const std::string key = "tile:" + std::string(art);
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    // Painted once, then read back from the cache at every start.
    const std::filesystem::path folder = CacheFolder();
    const std::string name = "tile." + std::string(art);
    const std::uint64_t cacheKey = PictureKey({reinterpret_cast<const std::uint8_t*>(art.data()), art.size()});
    Picture tile = ReadCachedPicture(folder, name, cacheKey, kTileSize, kTileSize);
    if (tile.pixels.empty()) {
      tile = PaintTile(art, kTileSize, kTileSize);
      // A failed write is not reported; the tile is simply painted again at the next start.
      WriteCachedPicture(folder, name, cacheKey, tile);
    }
    Entry e = Upload(tile, true);
    bytes_ += e.bytes;
    it = sprites_.emplace(key, e).first;
  }
  it->second.lastFrame = frame_;
  return AsTexture(it->second);
}

TextureCache::Entry TextureCache::UploadCounty(County county) {
  // The raw RGBA upload is used unless there are cached blocks, or compression is available and
  // the painted picture has exactly the county's size divisible by 4.
  if (county.blocks.empty() && !(compression_ && CompressibleSize(county.width, county.height) &&
                                 county.picture.width == county.width && county.picture.height == county.height))
    return Upload(county.picture, false);
  Entry e;
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  glGenTextures(1, &e.id);
  glBindTexture(GL_TEXTURE_2D, e.id);
  if (!county.blocks.empty()) {
    compressedImage_(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, county.width, county.height, 0,
                     static_cast<GLsizei>(county.blocks.size()), county.blocks.data());
    e.brightness = BlocksBrightness(county.blocks);
  } else {
    // The first time: OpenGL compresses the painted county, and the blocks are
    // kept for the next game.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The driver compresses the RGBA pixels on upload. The size query then checks that it made
    // exactly width/4 x height/4 x 8 bytes before they are read back and stored.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, county.width, county.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, county.picture.pixels.data());
    e.brightness = Brightness(county.picture);
    GLint compressedSize = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &compressedSize);
    if (static_cast<std::size_t>(compressedSize) == CompressedBytes(county.width, county.height)) {
      county.blocks.resize(static_cast<std::size_t>(compressedSize));
      getCompressedImage_(GL_TEXTURE_2D, 0, county.blocks.data());
      const std::filesystem::path folder = CacheFolder();
      if (const std::string problem =
              WriteCachedBytes(folder, kCompressedCounty, county.key, county.width, county.height, county.blocks);
          !problem.empty() && !folder.empty())
        std::fprintf(stderr, "liege: %s; the county will be painted again next time\n", problem.c_str());
    }
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  e.width = county.width;
  e.height = county.height;
  // The bytes are the DXT1 size on both paths of this branch.
  e.bytes = CompressedBytes(county.width, county.height);
  e.lastFrame = frame_;
  return e;
}

Texture TextureCache::CountyMap() {
  // get() leaves the future invalid, so the task is awaited at most once, even when the upload
  // yields id 0.
  if (!county_.id && countyTask_.valid()) {
    LetPainterStart();
    county_ = UploadCounty(countyTask_.get());
    bytes_ += county_.bytes;
  }
  return AsTexture(county_);
}

void TextureCache::EndFrame() {
  ++frame_;
  if (bytes_ <= kCacheBudget) return;
  std::vector<std::pair<std::uint64_t, std::string>> idle;
  for (const auto& [key, entry] : sprites_)
    if (frame_ - entry.lastFrame > kIdleFrames) idle.emplace_back(entry.lastFrame, key);
  std::sort(idle.begin(), idle.end());
  for (const auto& [last, key] : idle) {
    // Eviction runs down to three quarters of the budget (36 MiB of 48), so it does not repeat at
    // the very next frame. The county counts in bytes_ but is not in sprites_, so it is never
    // evicted. When too few entries are idle, the cache stays over budget.
    if (bytes_ <= kCacheBudget * 3 / 4) break;
    auto it = sprites_.find(key);
    glDeleteTextures(1, &it->second.id);
    bytes_ -= it->second.bytes;
    sprites_.erase(it);
  }
}

}  // namespace liege::sdl
