// The game directory: where the program, its texts, settings and saves live.
//
// The game names its files Windows-style ("\Save Game\QuickSave.s7_"); they are
// mapped into the game directory here. The other programs of the game spell some
// names differently ("\Fight_in.qz" and "\fight_in.qz"), so an existing file is
// found whatever its letter case. Replacing a file is atomic: the new content goes
// to a temporary file in the same folder, is flushed, then renamed over the old.
//
// The temporary file is made under a name nobody can guess (".liege-tmp-", sixteen
// random hex digits, "-", the final name, ".part"), created new and never through
// a link, so that a link planted in the folder (a downloaded save pack may carry
// one) cannot turn a save into a write outside it. A program killed in the middle
// of a save leaves such a file behind; start-up removes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// How the name of every temporary file of a replacement begins.
inline constexpr std::string_view kUnfinishedFilePrefix = ".liege-tmp-";

// Whether a file name is one of the game's temporary files of a replacement.
bool IsUnfinishedFileName(std::string_view fileName);

// The folder the running program lies in: the game directory, unless the
// player names another.
std::filesystem::path ProgramDirectory(const char* argv0);

class GameDir {
 public:
  explicit GameDir(std::filesystem::path root);
  // An installed game: what the player's folder `root` lacks (the texts, the
  // county's layout, the sounds, the programs, the default settings) is read
  // from the installed folders, in their order. Nothing is ever written there.
  GameDir(std::filesystem::path root, std::vector<std::filesystem::path> installed);

  // Where the random part of a temporary file's name comes from: the system's
  // random source, unless a test sets another to know the names in advance.
  using NameSource = std::function<std::uint64_t()>;
  void SetTemporaryNameSource(NameSource source) { nameSource_ = std::move(source); }

  const std::filesystem::path& Root() const { return root_; }
  const std::vector<std::filesystem::path>& Installed() const { return installed_; }

  // The path of a Windows-style name inside the game directory. Each part that
  // exists under another letter case is taken as it exists. Names with "." or
  // ".." parts map to nothing (an empty path).
  std::filesystem::path Resolve(std::string_view windowsName) const;

  // Where a file to be read or started is: in the player's folder if anything
  // stands there, else in the first installed folder that has it, else where it
  // would be in the player's folder. Empty for names with "." or ".." parts.
  std::filesystem::path Locate(std::string_view windowsName) const;

  // Reads a whole file of at most `maxBytes` bytes (a larger file is refused),
  // from where Locate() finds it.
  // A link to a file is followed. A folder, a pipe, a device or a link leading
  // nowhere or in a circle is refused with a message saying so, and nothing
  // waits on a pipe. Returns "" or a message naming the file.
  std::string ReadFile(std::string_view windowsName, std::vector<std::uint8_t>& out, std::size_t maxBytes) const;

  // Replaces the file with `bytes` atomically and durably. A link at the name is
  // replaced itself, never written through; a folder, a pipe or a device at the
  // name is left alone with a message. Returns "" or a message.
  std::string WriteFile(std::string_view windowsName, std::span<const std::uint8_t> bytes) const;

  // Whether anything stands at the name, in the player's folder or an installed
  // one: a file, a folder, even a link that leads nowhere.
  bool Exists(std::string_view windowsName) const;

  // Removes a file (or a link, never what it leads to). A name where nothing
  // stands is no fault; a folder is left alone. Returns "" or a message.
  std::string RemoveFile(std::string_view windowsName) const;

  // Removes the temporary files an interrupted replacement left in a folder
  // ("\" is the game directory itself): regular files of their name only, never
  // through a link, and none that another copy of the game is still writing.
  // Returns how many were removed.
  std::size_t RemoveUnfinishedFiles(std::string_view windowsFolder) const;

 private:
  std::filesystem::path root_;
  std::vector<std::filesystem::path> installed_;
  NameSource nameSource_;
};

}  // namespace liege
