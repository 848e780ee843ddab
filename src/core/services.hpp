// The narrow set of services the game asks of the machine it runs on.
//
// The rules and screens never talk to a window system, a sound device or the
// process table directly; they call these. The window front end, the console
// driver and the unit tests each provide their own implementation.
#pragma once

#include <chrono>
#include <string>

namespace liege {

// The game's sound players: the music, the season's ambience, the two button
// clicks and four channels for effects.
enum class SoundChannel { Music, Ambient, Click1, Click2, Effect1, Effect2, Effect3, Effect4 };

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

  // Starts another program of the game without waiting for it.
  virtual void StartProgram(const std::string& file) = 0;

  virtual std::chrono::system_clock::time_point Now() const { return std::chrono::system_clock::now(); }
};

}  // namespace liege
