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

}  // namespace liege::sdl
