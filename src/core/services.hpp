// The narrow set of services the game asks of the machine it runs on.
//
// The rules and screens never talk to a window system, a sound device or the
// process table directly; they call these. The window front end, the console
// driver and the unit tests each provide their own implementation.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace liege {

// The game's sound players: the music, the season's ambience, the two button
// clicks and four channels for effects.
enum class SoundChannel { Music, Ambient, Click1, Click2, Effect1, Effect2, Effect3, Effect4 };

// A program started by the game; 0 is none.
using ProgramId = std::int64_t;

class Services {
 public:
  virtual ~Services() = default;

  // The screen's resolution in dots per inch: 96 for normal screens, 120 when
  // the player asked for large screens.
  virtual int ScreenDotsPerInch() const = 0;

  // How many sound outputs the machine has; 0 runs the game silently.
  virtual int SoundOutputs() const = 0;
  // `file` is a full path to a wave file. A missing file or device plays nothing.
  virtual void LoadSound(SoundChannel channel, const std::string& file) = 0;
  virtual void PlaySound(SoundChannel channel, const std::string& file) = 0;
  virtual void StopSound(SoundChannel channel) = 0;
  // Hundredths of a decibel, -10000 (silent) .. 0 (full).
  virtual void SetVolume(SoundChannel channel, int volume) = 0;

  // Starts another program of the game without waiting for it, with its
  // arguments and without a shell. 0 when it could not be started.
  virtual ProgramId StartProgram(const std::string& file, const std::vector<std::string>& arguments = {}) = 0;
  // Whether a program started here still runs, after waiting up to `wait` for
  // it to end.
  virtual bool ProgramRunning(ProgramId, std::chrono::milliseconds = {}) { return false; }
  // Hides the game's window while another program of the game has the
  // screen (a battle), and shows it again.
  virtual void ShowGameWindow(bool) {}
  // No window: the console and the tests. Programs started are asked to run
  // without one too.
  virtual bool Headless() const { return true; }

  virtual std::chrono::system_clock::time_point Now() const { return std::chrono::system_clock::now(); }
};

}  // namespace liege
