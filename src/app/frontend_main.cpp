// liege-frontend: the front end of the game, laid out in the game directory as
// "splash.qz", "menudata.qz", "introdata.qz" and "outrodata.qz". The name it is
// started under chooses the screen: the title card, the title menu, the
// introduction of the level in "\levelinfo.qz", or the closing words of the
// chapter just won. The screen's choice writes the game's files and starts the
// next program from the game directory; then this one ends.
//
//   splash.qz [--then menudata.qz]      the title card, then (if asked) the title menu
//   menudata.qz --headless [--choose "new 2"]  no window: the screen as JSON lines, the
//                                      choices from --choose, then the standard input
//   introdata.qz --game-dir DIR         another game directory (default: the program's own)
//   outrodata.qz --screenshot P [--script F]  plays the choices of F in a hidden window
//                                      and writes the last frame to P
//   liege-frontend --role menu          the screen of a role, whatever the file's name
#include <dlfcn.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "core/game_dir.hpp"
#include "core/game_folders.hpp"
#include "frontend/front_end_files.hpp"
#include "frontend/front_end_window.hpp"
#include "frontend/headless.hpp"
#include "platform/programs/programs.hpp"

namespace {

namespace fe = liege::frontend;

// The standard input read a byte at a time. The program started next reads
// the same input, and must find there every line this one did not take: a
// buffered read would swallow the choices meant for it.
class OneByteAtATime final : public std::streambuf {
 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t n = 0;
    do {
      n = ::read(STDIN_FILENO, &byte_, 1);
    } while (n < 0 && errno == EINTR);
    if (n != 1) return traits_type::eof();
    setg(&byte_, &byte_, &byte_ + 1);
    return traits_type::to_int_type(byte_);
  }

 private:
  char byte_ = 0;
};

void Note(const std::string& program, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), text.c_str());
}

// The screen in the window module that lies beside the program, loaded only
// when a window is wanted. kWindowUnavailable when there is none to be had.
int ShowInWindow(const std::filesystem::path& programDir, fe::WindowRequest& request, const std::string& name) {
  const std::string module = (programDir / fe::kFrontEndWindowModule).string();
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    Note(name, std::string("no window (") + ::dlerror() + ")");
    return fe::kWindowUnavailable;
  }
  const auto entry = reinterpret_cast<fe::FrontEndWindowEntry>(::dlsym(handle, fe::kFrontEndWindowEntry));
  if (!entry) {
    Note(name, module + " holds no front-end window");
    return fe::kWindowUnavailable;
  }
  return entry(&request);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string self = std::filesystem::path(argv[0]).filename().string();
  CLI::App app{"Liege's front end: the splash, the title menu, the introduction and the closing sequence"};
  std::string roleName;
  std::string gameDir;
  bool headless = false;
  std::vector<std::string> choices;
  std::string then;
  std::string screenshot;
  std::string script;
  app.add_option("--role", roleName, "The screen to show, whatever the program's name")
      ->check(CLI::IsMember({"splash", "menu", "intro", "outro"}));
  app.add_option("--game-dir", gameDir, "The game directory (default: the program's own)")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--headless", headless, "No window: print each screen as a line of JSON and read the choices");
  app.add_option("--choose", choices, "A choice, as on the standard input (\"new 2\", \"load\", \"begin\")");
  app.add_option("--then", then, "The splash: the program of the game directory to start after it");
  app.add_option("--screenshot", screenshot, "Play the script in a hidden window and save the last frame as a PNG");
  app.add_option("--script", script, "The choices to make before the screenshot, one a line")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  const std::optional<fe::Role> role = roleName.empty() ? fe::RoleOfProgram(self) : fe::RoleNamed(roleName);
  if (!role) {
    Note(self, "which screen? Start the program as splash.qz, menudata.qz, introdata.qz or outrodata.qz, or give --role");
    return 2;
  }
  const std::string name = fe::ProgramOf(*role);
  if (!then.empty() && (*role != fe::Role::Splash || !fe::IsGameProgram(then))) {
    Note(name, "--then names the game's program that follows the splash (menudata.qz, introdata.qz, ...), not \"" +
                   then + "\"");
    return 2;
  }

  const std::filesystem::path programDir = liege::ProgramDirectory(argv[0]);
  const liege::GameFolders folders =
      liege::FindGameFolders(programDir, gameDir.empty() ? std::filesystem::path() : std::filesystem::absolute(gameDir));
  for (const std::string& warning : folders.warnings) Note(name, warning);
  if (!folders.error.empty()) {
    Note(name, folders.error);
    return 1;
  }
  const liege::GameDir dir(folders.player, folders.installed);
  liege::TextTables texts;
  std::vector<std::string> warnings;
  if (const std::string problem = fe::LoadTexts(dir, texts, warnings); !problem.empty()) {
    Note(name, problem);
    return 1;
  }
  for (const std::string& warning : warnings) Note(name, warning);
  warnings.clear();

  fe::Next next;
  bool shown = false;
  if (!screenshot.empty() || (!headless && liege::DisplayPresent())) {
    fe::WindowRequest request{*role, dir.Root(), folders.installed, then, screenshot, script, {}};
    const int result = ShowInWindow(programDir, request, name);
    // A screenshot only shows the screen; nothing follows it.
    if (!screenshot.empty()) return result == fe::kWindowUnavailable ? 1 : result;
    if (result != fe::kWindowUnavailable) {
      if (result != 0) return result;
      shown = true;
      next = request.outcome;
    } else {
      headless = true;
    }
  } else {
    headless = true;
  }

  if (!shown) {
    liege::ui::Timers timers;
    std::unique_ptr<fe::FrontEndFrm> screen = fe::MakeScreen(*role, dir, texts, timers, then, warnings);
    for (const std::string& warning : warnings) Note(name, warning);
    if (*role == fe::Role::Splash) {
      std::cout << screen->Describe().dump() << '\n';
      static_cast<fe::SplashFrm&>(*screen).Finish();
    } else {
      OneByteAtATime input;
      std::istream in(&input);
      fe::RunHeadless(*screen, choices, in, std::cout);
    }
    if (auto* title = dynamic_cast<fe::TitleFrm*>(screen.get()))
      for (const std::string& warning : title->warnings) Note(name, warning);
    next = screen->Outcome();
  }
  if (next.program.empty()) return 0;

  if (headless) std::cout << nlohmann::json{{"start", next.program}}.dump() << '\n' << std::flush;
  // The next program plays on the same game directory, and without a window
  // when this one had none.
  std::vector<std::string> arguments{"--game-dir", dir.Root().string()};
  if (headless) arguments.push_back(next.program == liege::kLevelProgram ? "--console" : "--headless");
  const std::filesystem::path file = dir.Locate(next.program);
  liege::Programs programs;
  if (programs.Start(file.string(), arguments) == 0) {
    Note(name, "the game's program " + next.program + " cannot be started from " + dir.Root().string());
    return 1;
  }
  return 0;
}
