#include "platform/sdl/picture_cache.hpp"

#include "core/game_dir.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace liege::sdl {
namespace {

constexpr char kMagic[8] = {'L', 'I', 'E', 'G', 'E', 'C', 'T', 'Y'};
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 8;
// No picture is larger than the layout reader allows a county to be.
constexpr int kMaxSide = 8192;

std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
  return hash;
}

void Put32(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put64(std::uint8_t* at, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t Get32(const std::uint8_t* at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | at[i];
  return v;
}
std::uint64_t Get64(const std::uint8_t* at) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | at[i];
  return v;
}

}  // namespace

std::filesystem::path CacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "liege";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".cache" / "liege";
  return {};
}

std::uint64_t PictureKey(std::span<const std::uint8_t> source) {
  std::uint64_t hash = Fnv(0xCBF29CE484222325ull, source.data(), source.size());
  // The program that paints: another build may paint the same layout otherwise.
  struct stat self {};
  if (stat("/proc/self/exe", &self) == 0) {
    const std::int64_t identity[] = {static_cast<std::int64_t>(self.st_size),
                                     static_cast<std::int64_t>(self.st_mtim.tv_sec),
                                     static_cast<std::int64_t>(self.st_mtim.tv_nsec)};
    hash = Fnv(hash, identity, sizeof identity);
  }
  return hash;
}

std::vector<std::uint8_t> ReadCachedBytes(const std::filesystem::path& folder, const std::string& file,
                                          std::uint64_t key, int width, int height, std::size_t bytes) {
  if (folder.empty() || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
  std::ifstream in(folder / file, std::ios::binary);
  if (!in) return {};
  std::uint8_t header[kHeaderBytes];
  if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes)) return {};
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0 || Get32(header + 8) != static_cast<std::uint32_t>(width) ||
      Get32(header + 12) != static_cast<std::uint32_t>(height) || Get64(header + 16) != key)
    return {};
  std::vector<std::uint8_t> data(bytes);
  if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(bytes))) return {};
  // Exactly the pixels and nothing after them.
  if (in.peek() != std::char_traits<char>::eof()) return {};
  return data;
}

std::string WriteCachedBytes(const std::filesystem::path& folder, const std::string& file, std::uint64_t key, int width,
                             int height, std::span<const std::uint8_t> data) {
  if (folder.empty()) return "there is no cache folder";
  if (width <= 0 || height <= 0 || data.empty()) return "nothing to keep";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "the cache folder " + folder.string() + " cannot be made: " + ec.message();
  // Written as every file of the game is replaced: under a fresh name nobody can
  // guess, flushed, then renamed over the old one, so that a reader never sees
  // half a picture.
  std::vector<std::uint8_t> bytes(kHeaderBytes + data.size());
  std::memcpy(bytes.data(), kMagic, sizeof kMagic);
  Put32(bytes.data() + 8, static_cast<std::uint32_t>(width));
  Put32(bytes.data() + 12, static_cast<std::uint32_t>(height));
  Put64(bytes.data() + 16, key);
  std::memcpy(bytes.data() + kHeaderBytes, data.data(), data.size());
  if (const std::string error = GameDir(folder).WriteFile("\\" + file, bytes); !error.empty())
    return "the picture " + file + " cannot be kept in " + folder.string() + " (" + error + ")";
  return "";
}

Picture ReadCachedPicture(const std::filesystem::path& folder, const std::string& name, std::uint64_t key, int width,
                          int height) {
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height));
  std::vector<std::uint8_t> bytes = ReadCachedBytes(folder, name + ".rgba", key, width, height, pixels * 4);
  if (bytes.empty()) return {};
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(pixels);
  std::memcpy(picture.pixels.data(), bytes.data(), bytes.size());
  return picture;
}

std::string WriteCachedPicture(const std::filesystem::path& folder, const std::string& name, std::uint64_t key,
                               const Picture& picture) {
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(0, picture.width)) * static_cast<std::size_t>(std::max(0, picture.height));
  if (picture.pixels.size() != pixels) return "nothing to keep";
  return WriteCachedBytes(folder, name + ".rgba", key, picture.width, picture.height,
                          {reinterpret_cast<const std::uint8_t*>(picture.pixels.data()), pixels * 4});
}

}  // namespace liege::sdl
