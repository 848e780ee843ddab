#include "core/game_dir.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

namespace liege {
namespace fs = std::filesystem;
namespace {

std::string SystemError(int error) { return std::strerror(error); }

// Writes all of `bytes` to an open descriptor.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads exactly `size` bytes from an open descriptor.
bool ReadAll(int fd, std::uint8_t* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, into + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// An open descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// What stands at a name where a file should be, said after the file's name:
// "" for a regular file.
std::string NotAFile(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return {};
  if (S_ISDIR(status.st_mode)) return " is a folder, not a file";
  if (S_ISFIFO(status.st_mode)) return " is a pipe, not a file";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return " is a device, not a file";
  if (S_ISSOCK(status.st_mode)) return " is a socket, not a file";
  return " is not a file";
}

// What is wrong with a link that cannot be followed, from the error of following it.
std::string BrokenLink(int error) {
  if (error == ELOOP) return " is a link that goes round in a circle";
  if (error == ENOENT || error == ENOTDIR) return " is a link that leads nowhere";
  return ": the link cannot be followed (" + SystemError(error) + ")";
}

// The system's random source; the standard library's if the system call fails.
std::uint64_t SystemRandom() {
  std::uint64_t value = 0;
  if (::getrandom(&value, sizeof value, 0) == static_cast<ssize_t>(sizeof value)) return value;
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

constexpr std::size_t kRandomDigits = 16;
constexpr std::string_view kUnfinishedSuffix = ".part";
// A name that cannot be taken after so many tries is not bad luck: someone is
// filling the folder with guesses.
constexpr int kNameTries = 16;

// ".liege-tmp-0123456789abcdef-QuickSave.s7_.part". The final name is only a
// hint for whoever looks into the folder, cut short when the whole would be
// longer than a name may be. The name never ends like a save, so that the
// load screen does not list it.
std::string TemporaryName(std::uint64_t random, const std::string& finalName) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name(kUnfinishedFilePrefix);
  for (std::size_t i = 0; i < kRandomDigits; ++i) name.push_back(kDigits[(random >> (60 - 4 * i)) & 0xF]);
  name.push_back('-');
  const std::size_t room = NAME_MAX - name.size() - kUnfinishedSuffix.size();
  name.append(finalName, 0, room).append(kUnfinishedSuffix);
  return name;
}

}  // namespace

bool IsUnfinishedFileName(std::string_view fileName) {
  const std::size_t digitsEnd = kUnfinishedFilePrefix.size() + kRandomDigits;
  if (fileName.size() < digitsEnd + 1 + kUnfinishedSuffix.size()) return false;
  if (!fileName.starts_with(kUnfinishedFilePrefix) || !fileName.ends_with(kUnfinishedSuffix)) return false;
  for (std::size_t i = kUnfinishedFilePrefix.size(); i < digitsEnd; ++i) {
    const char c = fileName[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return fileName[digitsEnd] == '-';
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string DisplayName(std::string_view windowsName) {
  std::string name(windowsName);
  for (char& c : name)
    if (c == '\\') c = '/';
  const std::size_t first = name.find_first_not_of('/');
  return first == std::string::npos ? std::string() : name.substr(first);
}

GameDir::GameDir(fs::path root) : root_(std::move(root)) {}

GameDir::GameDir(fs::path root, std::vector<fs::path> installed)
    : root_(std::move(root)), installed_(std::move(installed)) {}

namespace {

// A Windows-style name under `root`, each part taken as it exists under
// another letter case; empty for names with "." or ".." parts.
fs::path ResolveUnder(const fs::path& root, std::string_view windowsName) {
  fs::path path = root;
  std::size_t start = 0;
  while (start <= windowsName.size()) {
    std::size_t end = windowsName.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = windowsName.size();
    const std::string_view part = windowsName.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    if (part == "." || part == "..") return {};
    fs::path next = path / std::string(part);
    std::error_code ec;
    if (!fs::exists(next, ec) && fs::is_directory(path, ec)) {
      for (const auto& entry : fs::directory_iterator(path, ec)) {
        if (SameIgnoringCase(entry.path().filename().string(), part)) {
          next = entry.path();
          break;
        }
      }
    }
    path = next;
  }
  return path;
}

bool StandsAt(const fs::path& path) {
  struct stat status {};
  return !path.empty() && ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

fs::path GameDir::Resolve(std::string_view windowsName) const { return ResolveUnder(root_, windowsName); }

fs::path GameDir::Locate(std::string_view windowsName) const {
  const fs::path own = Resolve(windowsName);
  if (own.empty() || StandsAt(own)) return own;
  for (const fs::path& folder : installed_)
    if (fs::path there = ResolveUnder(folder, windowsName); StandsAt(there)) return there;
  return own;
}

bool GameDir::Exists(std::string_view windowsName) const { return StandsAt(Locate(windowsName)); }

std::string GameDir::ReadFile(std::string_view windowsName, std::vector<std::uint8_t>& out,
                              std::size_t maxBytes) const {
  const std::string name = DisplayName(windowsName);
  const fs::path path = Locate(windowsName);
  if (path.empty()) return name + ": not a name inside the game directory";
  // Looked at before it is opened: opening a pipe would wait for a writer.
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return name + ": the file is missing";
    return name + ": the file cannot be opened (" + SystemError(error) + ")";
  }
  if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0) {
    const int error = errno;
    return name + BrokenLink(error);
  }
  if (std::string what = NotAFile(status); !what.empty()) return name + what;

  // Whatever stands there now is what is read, so it is checked again once open;
  // O_NONBLOCK keeps a pipe put there in the meantime from blocking the game.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) {
    const int error = errno;
    if (error == ELOOP || error == ENOENT) return name + BrokenLink(error);
    return name + ": the file cannot be opened (" + SystemError(error) + ")";
  }
  if (::fstat(fd.Get(), &status) != 0) {
    const int error = errno;
    return name + ": the file cannot be opened (" + SystemError(error) + ")";
  }
  if (std::string what = NotAFile(status); !what.empty()) return name + what;
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (size > maxBytes)
    return name + ": the file is " + std::to_string(size) + " bytes long, far more than it can hold";
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!ReadAll(fd.Get(), bytes.data(), bytes.size())) return name + ": the file cannot be read";
  out = std::move(bytes);
  return {};
}

std::string GameDir::WriteFile(std::string_view windowsName, std::span<const std::uint8_t> bytes) const {
  const std::string name = DisplayName(windowsName);
  const fs::path path = Resolve(windowsName);
  if (path.empty() || !path.has_filename()) return name + ": not a name inside the game directory";
  // A link at the name is replaced by the rename, as it should be; a folder, a
  // pipe or a device is something the player put there and is left alone.
  if (struct stat status {}; ::lstat(path.c_str(), &status) == 0 && !S_ISLNK(status.st_mode)) {
    if (std::string what = NotAFile(status); !what.empty()) return name + what + "; nothing was written";
  }
  const fs::path folder = path.parent_path();
  const std::string finalName = path.filename().string();

  // Everything happens inside this one folder, even if it is moved meanwhile.
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) {
    const int error = errno;
    return name + ": cannot write in " + folder.string() + " (" + SystemError(error) + ")";
  }

  // Made new under a fresh name, never opened through a link: an existing name
  // of any kind, a planted link included, is passed over for another.
  std::string temporary;
  int created = -1;
  for (int attempt = 0; attempt < kNameTries && created < 0; ++attempt) {
    temporary = TemporaryName(nameSource_ ? nameSource_() : SystemRandom(), finalName);
    created = ::openat(dir.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (const int error = errno; created < 0 && error != EEXIST && error != ELOOP)
      return name + ": cannot write in " + folder.string() + " (" + SystemError(error) + ")";
  }
  if (created < 0) return name + ": cannot write in " + folder.string() + " (every temporary name tried is taken)";
  const Descriptor fd(created);
  // Held while it is written, so that another copy of the game starting up does
  // not take it for the leftover of an interrupted save.
  ::flock(fd.Get(), LOCK_EX);

  const bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
  if (!written) {
    const int writeError = errno;
    ::unlinkat(dir.Get(), temporary.c_str(), 0);
    return name + ": the file cannot be written (" + SystemError(writeError) + ")";
  }
  if (::renameat(dir.Get(), temporary.c_str(), dir.Get(), finalName.c_str()) != 0) {
    const int renameError = errno;
    ::unlinkat(dir.Get(), temporary.c_str(), 0);
    if (renameError == EISDIR) return name + " is a folder, not a file; nothing was written";
    return name + ": the file cannot be replaced (" + SystemError(renameError) + ")";
  }
  // The rename itself is made durable by flushing the folder.
  ::fsync(dir.Get());
  return {};
}

std::size_t GameDir::RemoveUnfinishedFiles(std::string_view windowsFolder) const {
  const fs::path folder = Resolve(windowsFolder);
  if (folder.empty()) return 0;
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return 0;
  const int dir = ::dirfd(listing);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing))
    if (IsUnfinishedFileName(entry->d_name)) names.emplace_back(entry->d_name);

  std::size_t removed = 0;
  for (const std::string& file : names) {
    // Only a regular file, looked at and opened without following a link.
    struct stat named {};
    if (::fstatat(dir, file.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) continue;
    const Descriptor fd(::openat(dir, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!fd || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != named.st_ino ||
        opened.st_dev != named.st_dev)
      continue;
    // Still being written by another copy of the game: not a leftover.
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::unlinkat(dir, file.c_str(), 0) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

std::string GameDir::RemoveFile(std::string_view windowsName) const {
  const std::filesystem::path path = Resolve(windowsName);
  if (path.empty()) return std::string(windowsName) + ": not a name in the game directory";
  std::error_code error;
  const auto status = std::filesystem::symlink_status(path, error);
  if (error || status.type() == std::filesystem::file_type::not_found) return {};
  if (status.type() == std::filesystem::file_type::directory) return path.string() + " is a folder, not a file";
  if (!std::filesystem::remove(path, error) && error) return path.string() + " cannot be removed: " + error.message();
  return {};
}

std::filesystem::path ProgramDirectory(const char* argv0) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path();
  return std::filesystem::absolute(argv0).parent_path();
}

}  // namespace liege
