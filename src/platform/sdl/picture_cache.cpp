/*
 * Keeps painted pictures on disk between runs so they need not be painted again. A single picture
 * gets a file of its own: a 24-byte little-endian header of marker bytes, width, height and a
 * 64-bit key, then the raw pixels; a reader takes the file only when every header field matches
 * and the length is exact. SpritePack keeps many named sprites in one file instead, which Read
 * loads whole or not at all and Write saves with the sprites used this game first, within a byte
 * budget. Read must come first, because it sets the folder and key that Write uses.
 */
#include "platform/sdl/picture_cache.hpp"

#include "core/game_dir.hpp"

#include <dlfcn.h>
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

// One step of 64-bit FNV-1a: each byte is xored in, then the hash is multiplied by the FNV prime;
// feeding the result back in chains several buffers into one hash.
std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
  return hash;
}

// Least significant byte first, so the files read the same on any machine; Get32 and Get64 undo
// this.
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
  // Only absolute paths count; an empty result means there is no cache, which every reader and
  // writer below turns into a miss or an error message.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "liege";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".cache" / "liege";
  return {};
}

std::uint64_t PictureKey(std::span<const std::uint8_t> source) {
  // Starts from the FNV-1a offset basis over the source bytes, then mixes in the painter file's
  // size and modification time, so a rebuilt program misses the old cache.
  std::uint64_t hash = Fnv(0xCBF29CE484222325ull, source.data(), source.size());
  // The program that paints (the window module this code is part of): another
  // build may paint the same layout otherwise.
  Dl_info module{};
  const char* painter = "/proc/self/exe";
  // dladdr names the file that holds this very function, which may be a shared library rather than
  // the executable; a relative or missing name falls back to /proc/self/exe.
  if (dladdr(reinterpret_cast<void*>(&PictureKey), &module) != 0 && module.dli_fname && *module.dli_fname == '/')
    painter = module.dli_fname;
  struct stat self {};
  // If stat fails, the key rests on the source bytes alone.
  if (stat(painter, &self) == 0) {
    const std::int64_t identity[] = {static_cast<std::int64_t>(self.st_size),
                                     static_cast<std::int64_t>(self.st_mtim.tv_sec),
                                     static_cast<std::int64_t>(self.st_mtim.tv_nsec)};
    hash = Fnv(hash, identity, sizeof identity);
  }
  return hash;
}

std::vector<std::uint8_t> ReadCachedBytes(const std::filesystem::path& folder, const std::string& file,
                                          std::uint64_t key, int width, int height, std::size_t bytes) {
  // Every failure returns an empty vector, which callers treat as a miss; sides above kMaxSide are
  // refused before the file is even opened.
  if (folder.empty() || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
  std::ifstream in(folder / file, std::ios::binary);
  if (!in) return {};
  std::uint8_t header[kHeaderBytes];
  if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes)) return {};
  // Width, height and key must all match what the caller expects, so a file for another size or
  // another painter is a miss, not an error.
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
  // Negative sides clamp to zero and give zero pixels; ReadCachedBytes then refuses the
  // non-positive side, so no zero-sized picture is returned.
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height));
  std::vector<std::uint8_t> bytes = ReadCachedBytes(folder, name + ".rgba", key, width, height, pixels * 4);
  if (bytes.empty()) return {};
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(pixels);
  // Each element of pixels holds four bytes, so a 100 x 50 picture copies 20,000 bytes into 5,000
  // elements.
  std::memcpy(picture.pixels.data(), bytes.data(), bytes.size());
  return picture;
}

std::string WriteCachedPicture(const std::filesystem::path& folder, const std::string& name, std::uint64_t key,
                               const Picture& picture) {
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(0, picture.width)) * static_cast<std::size_t>(std::max(0, picture.height));
  // A picture whose pixel vector does not match width times height is not written.
  if (picture.pixels.size() != pixels) return "nothing to keep";
  return WriteCachedBytes(folder, name + ".rgba", key, picture.width, picture.height,
                          {reinterpret_cast<const std::uint8_t*>(picture.pixels.data()), pixels * 4});
}

namespace {

constexpr char kPackMagic[8] = {'L', 'I', 'E', 'G', 'E', 'S', 'P', 'R'};
constexpr const char* kPackFile = "sprites.pack";
// Pack header: 8 marker bytes, the 64-bit key, then a 32-bit count; each entry after it is name
// length, width and height as 32-bit values, then the name, then width x height x 4 pixel bytes.
constexpr std::size_t kPackHeaderBytes = 8 + 8 + 4;
constexpr std::uint32_t kMaxPackPictures = 8192;
constexpr std::uint32_t kMaxNameBytes = 200;
constexpr int kMaxSpriteSide = 4096;

}  // namespace

void SpritePack::Read(const std::filesystem::path& folder, std::uint64_t key) {
  folder_ = folder;
  key_ = key;
  pictures_.clear();
  order_.clear();
  changed_ = false;
  if (folder.empty()) return;
  std::ifstream in(folder / kPackFile, std::ios::binary);
  if (!in) return;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // A file too small for the header, or larger than the budget plus one MiB, is ignored before it
  // is read into memory.
  if (size < static_cast<std::streamoff>(kPackHeaderBytes) || static_cast<std::size_t>(size) > kBudget + (1u << 20))
    return;
  in.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return;
  // A pack written under another key (other sources or another painter) is dropped whole.
  if (std::memcmp(bytes.data(), kPackMagic, sizeof kPackMagic) != 0 || Get64(bytes.data() + 8) != key) return;
  const std::uint32_t count = Get32(bytes.data() + 16);
  if (count > kMaxPackPictures) return;
  std::unordered_map<std::string, Kept> read;
  std::vector<std::string> order;
  std::size_t at = kPackHeaderBytes;
  for (std::uint32_t i = 0; i < count; ++i) {
    // at never passes the end, so these subtractions cannot wrap; comparing what is left, instead
    // of adding sizes to at, keeps a large name or picture from overflowing the sum.
    if (bytes.size() - at < 12) return;
    const std::uint32_t nameBytes = Get32(bytes.data() + at);
    const std::uint32_t width = Get32(bytes.data() + at + 4);
    const std::uint32_t height = Get32(bytes.data() + at + 8);
    at += 12;
    if (nameBytes == 0 || nameBytes > kMaxNameBytes || width == 0 || height == 0 ||
        width > static_cast<std::uint32_t>(kMaxSpriteSide) || height > static_cast<std::uint32_t>(kMaxSpriteSide))
      return;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    if (bytes.size() - at < nameBytes || bytes.size() - at - nameBytes < pixels * 4) return;
    std::string name(reinterpret_cast<const char*>(bytes.data() + at), nameBytes);
    at += nameBytes;
    Kept kept;
    kept.picture.width = static_cast<int>(width);
    kept.picture.height = static_cast<int>(height);
    kept.picture.pixels.resize(pixels);
    std::memcpy(kept.picture.pixels.data(), bytes.data() + at, pixels * 4);
    at += pixels * 4;
    if (!read.emplace(name, std::move(kept)).second) return;  // a name twice: not a pack we wrote
    order.push_back(std::move(name));
  }
  if (at != bytes.size()) return;  // exactly the pictures and nothing after them
  // The members change only after the whole file has checked out; any early return leaves the pack
  // empty, with folder and key still set for Write.
  pictures_ = std::move(read);
  order_ = std::move(order);
}

const Picture* SpritePack::Find(const std::string& name) {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return nullptr;
  // Marks the sprite as drawn this game, which puts it first in Write; the pointer points into the
  // map entry, so a later Add of the same name changes what it shows.
  it->second.used = true;
  return &it->second.picture;
}

void SpritePack::Add(const std::string& name, Picture picture) {
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(0, picture.width)) * static_cast<std::size_t>(std::max(0, picture.height));
  if (name.empty() || name.size() > kMaxNameBytes || pixels == 0 || picture.pixels.size() != pixels ||
      picture.width > kMaxSpriteSide || picture.height > kMaxSpriteSide)
    return;
  // A new name goes to the end of the order; a name seen before keeps its place but takes the new
  // picture and counts as used.
  auto [it, added] = pictures_.insert_or_assign(name, Kept{std::move(picture), true});
  if (added) order_.push_back(name);
  changed_ = true;
}

std::string SpritePack::Write() {
  // With nothing added since the last Read or successful Write there is nothing to save, and that
  // counts as success.
  if (!changed_) return "";
  if (folder_.empty()) return "there is no cache folder";
  // What this game drew comes first, then what the pack held before, while the
  // budget lasts.
  std::vector<const std::string*> names;
  for (const std::string& name : order_)
    if (pictures_.at(name).used) names.push_back(&name);
  for (const std::string& name : order_)
    if (!pictures_.at(name).used) names.push_back(&name);
  std::vector<std::uint8_t> bytes(kPackHeaderBytes);
  std::memcpy(bytes.data(), kPackMagic, sizeof kPackMagic);
  Put64(bytes.data() + 8, key_);
  std::uint32_t count = 0;
  for (const std::string* name : names) {
    const Picture& picture = pictures_.at(*name).picture;
    const std::size_t pixelBytes = picture.pixels.size() * 4;
    // A sprite that would pass the budget is skipped, but later, smaller ones may still fit.
    if (bytes.size() + 12 + name->size() + pixelBytes > kBudget) continue;
    const std::size_t at = bytes.size();
    bytes.resize(at + 12 + name->size() + pixelBytes);
    Put32(bytes.data() + at, static_cast<std::uint32_t>(name->size()));
    Put32(bytes.data() + at + 4, static_cast<std::uint32_t>(picture.width));
    Put32(bytes.data() + at + 8, static_cast<std::uint32_t>(picture.height));
    std::memcpy(bytes.data() + at + 12, name->data(), name->size());
    std::memcpy(bytes.data() + at + 12 + name->size(), picture.pixels.data(), pixelBytes);
    ++count;
  }
  // The count is patched in last, because only now is it known how many sprites fitted.
  Put32(bytes.data() + 16, count);
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return "the cache folder " + folder_.string() + " cannot be made: " + ec.message();
  if (const std::string error = GameDir(folder_).WriteFile(std::string("\\") + kPackFile, bytes); !error.empty())
    return "the pictures cannot be kept in " + folder_.string() + " (" + error + ")";
  // Cleared only after a successful write, so a failed Write can be tried again.
  changed_ = false;
  return "";
}

}  // namespace liege::sdl
