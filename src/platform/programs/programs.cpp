/*
 * Starts outside programs and keeps their process ids so they can be polled and collected. Start
 * checks for a regular file, spawns it with its arguments as they are and records the new id.
 * Running waits up to a given time for a recorded id to end. Both rely on Ended, a non-blocking
 * waitpid. An id of 0 means the program was never started.
 */
#include "platform/programs/programs.hpp"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace liege {

// An empty value counts the same as an unset variable.
bool DisplayPresent() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

namespace {

// stat follows links; only a regular file passes, and whether it may be run is not checked here.
bool IsProgramFile(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Whether the process has ended, collecting it if so.
bool Ended(ProgramId id) {
  const pid_t pid = static_cast<pid_t>(id);
  const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
  // A waitpid failure also counts as ended, so an id that is no longer a child leaves the list.
  return done == pid || done < 0;
}

}  // namespace

Programs::~Programs() {
  // Collects only processes that have already ended; any still running are neither waited for nor
  // stopped.
  for (ProgramId id : running_) Ended(id);
}

ProgramId Programs::Start(const std::string& file, const std::vector<std::string>& arguments) {
  if (!IsProgramFile(file)) {
    std::fprintf(stderr, "liege: the program %s is missing\n", file.c_str());
    return 0;
  }
  // The arguments go to the program as they are: no shell reads them.
  std::vector<std::string> words{file};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "liege: the program %s cannot be started\n", file.c_str());
    return 0;
  }
  // Ended processes are dropped before the new id is added, so the list holds only live children.
  std::erase_if(running_, Ended);
  running_.push_back(pid);
  return pid;
}

bool Programs::Running(ProgramId id, std::chrono::milliseconds wait) {
  // Ids not in the list, 0 among them, answer false at once.
  if (std::find(running_.begin(), running_.end(), id) == running_.end()) return false;
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (Ended(id)) {
      std::erase(running_, id);
      return false;
    }
    // With a zero wait, the process is checked only once.
    if (std::chrono::steady_clock::now() >= until) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace liege
