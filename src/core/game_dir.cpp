#include "core/game_dir.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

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

}  // namespace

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

fs::path GameDir::Resolve(std::string_view windowsName) const {
  fs::path path = root_;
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

bool GameDir::Exists(std::string_view windowsName) const {
  const fs::path path = Resolve(windowsName);
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

std::string GameDir::ReadFile(std::string_view windowsName, std::vector<std::uint8_t>& out,
                              std::size_t maxBytes) const {
  const std::string name = DisplayName(windowsName);
  const fs::path path = Resolve(windowsName);
  if (path.empty()) return name + ": not a name inside the game directory";
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return name + ": the file is missing";
  const auto size = fs::file_size(path, ec);
  if (ec) return name + ": " + ec.message();
  if (size > maxBytes)
    return name + ": the file is " + std::to_string(size) + " bytes long, far more than it can hold";
  std::ifstream in(path, std::ios::binary);
  if (!in) return name + ": the file cannot be opened";
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return name + ": the file cannot be read";
  out = std::move(bytes);
  return {};
}

std::string GameDir::WriteFile(std::string_view windowsName, std::span<const std::uint8_t> bytes) const {
  const std::string name = DisplayName(windowsName);
  const fs::path path = Resolve(windowsName);
  if (path.empty() || !path.has_filename()) return name + ": not a name inside the game directory";
  const fs::path folder = path.parent_path();
  std::string temporaryName = ".";
  temporaryName.append(path.filename().string()).append(".new-").append(std::to_string(::getpid()));
  const fs::path temporary = folder / temporaryName;

  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return name + ": cannot write in " + folder.string() + " (" + SystemError(errno) + ")";
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeError = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    return name + ": the file cannot be written (" + SystemError(writeError) + ")";
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    return name + ": the file cannot be replaced (" + SystemError(renameError) + ")";
  }
  // The rename itself is made durable by flushing the folder.
  if (const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

}  // namespace liege
