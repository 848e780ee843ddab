// The game directory: where the program, its texts, settings and saves live.
//
// The game names its files Windows-style ("\Save Game\QuickSave.s7_"); they are
// mapped into the game directory here. The other programs of the game spell some
// names differently ("\Fight_in.qz" and "\fight_in.qz"), so an existing file is
// found whatever its letter case. Replacing a file is atomic: the new content goes
// to a temporary file in the same folder, is flushed, then renamed over the old.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace liege {

// How a file is named in messages to the player: "Save Game/QuickSave.s7_".
std::string DisplayName(std::string_view windowsName);

// Whether two file names are the same name to the game: letters A-Z match
// their small letters, as when an existing file is looked up.
bool SameIgnoringCase(std::string_view a, std::string_view b);

class GameDir {
 public:
  explicit GameDir(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The path of a Windows-style name inside the game directory. Each part that
  // exists under another letter case is taken as it exists. Names with "." or
  // ".." parts map to nothing (an empty path).
  std::filesystem::path Resolve(std::string_view windowsName) const;

  // Reads a whole file of at most `maxBytes` bytes (a larger file is refused).
  // Returns "" or a message naming the file.
  std::string ReadFile(std::string_view windowsName, std::vector<std::uint8_t>& out, std::size_t maxBytes) const;

  // Replaces the file with `bytes` atomically and durably. Returns "" or a message.
  std::string WriteFile(std::string_view windowsName, std::span<const std::uint8_t> bytes) const;

  bool Exists(std::string_view windowsName) const;

 private:
  std::filesystem::path root_;
};

}  // namespace liege
