// Painted pictures kept between games: painting the county takes the better
// part of a second and much memory, reading it back a few milliseconds; the
// parchment every screen is laid on is wanted for the very first frame.
//
// Each picture is one file in the user's cache folder ($XDG_CACHE_HOME/liege,
// else ~/.cache/liege), such as "county.rgba", stored under a key made of what it was
// painted from and the program itself, so a new layout or a new program paints
// anew. A missing, short or garbage file is painted over; a cache that cannot
// be written only costs the painting next time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/pictures.hpp"

namespace liege::sdl {

// The cache folder; empty when the user has none.
std::filesystem::path CacheFolder();

// A key for a picture painted from `source` by this very program.
std::uint64_t PictureKey(std::span<const std::uint8_t> source);

// The `bytes` bytes of a picture of width x height stored in `file` of
// `folder` under `key`; empty when there is none that fits exactly.
std::vector<std::uint8_t> ReadCachedBytes(const std::filesystem::path& folder, const std::string& file,
                                          std::uint64_t key, int width, int height, std::size_t bytes);

// Stores the bytes of a picture of width x height in `file` under `key`,
// replacing what was there. Returns "" or why not.
std::string WriteCachedBytes(const std::filesystem::path& folder, const std::string& file, std::uint64_t key, int width,
                             int height, std::span<const std::uint8_t> data);

// The picture `name` stored under `key` in `folder` at width x height, or an
// empty picture when there is none that fits.
Picture ReadCachedPicture(const std::filesystem::path& folder, const std::string& name, std::uint64_t key, int width,
                          int height);

// Stores the picture under `key`, replacing the one of that name. Returns "" or why not.
std::string WriteCachedPicture(const std::filesystem::path& folder, const std::string& name, std::uint64_t key,
                               const Picture& picture);

// Every small picture the screens have asked for (buttons, icons, the pictures
// on the map), kept together in one file of the cache ("sprites.pack") so that
// the next game reads them back at once instead of painting each again.
//
// The pack is read whole when the window opens and written when it closes, if
// anything new was painted. It keeps first what this game drew, then what the
// pack held before, up to a budget, so pictures of sizes the window no longer
// has (after a resize) fall out in time. A pack made by another program, or
// short, long or garbage in any way, is ignored as a whole and painted over.
class SpritePack {
 public:
  // The pack of `folder` made under `key`; nothing when there is none that fits.
  void Read(const std::filesystem::path& folder, std::uint64_t key);
  // The picture kept under `name`, or nullptr.
  const Picture* Find(const std::string& name);
  // A picture just painted.
  void Add(const std::string& name, Picture picture);
  // Writes the pack when something was added. Returns "" or why not.
  std::string Write();
  std::size_t Count() const { return pictures_.size(); }

  // What the pack may hold on disk.
  static constexpr std::size_t kBudget = 24u << 20;

 private:
  struct Kept {
    Picture picture;
    bool used = false;
  };
  std::filesystem::path folder_;
  std::uint64_t key_ = 0;
  std::unordered_map<std::string, Kept> pictures_;
  std::vector<std::string> order_;  // the names as read, then as added
  bool changed_ = false;
};

}  // namespace liege::sdl
