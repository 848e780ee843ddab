// Silent services for tests and for the console: nothing is drawn or played,
// and everything asked for is noted so that a test can look at it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/services.hpp"

namespace liege {

class NullServices : public Services {
 public:
  int dotsPerInch = 96;
  int soundOutputs = 0;
  std::vector<std::pair<SoundChannel, std::string>> played;
  std::vector<std::string> started;
  // Told of each sound played and each program started (the console reports them).
  std::function<void(const std::string&)> onSound;
  std::function<void(const std::string&)> onStart;

  int ScreenDotsPerInch() const override { return dotsPerInch; }
  int SoundOutputs() const override { return soundOutputs; }
  void LoadSound(SoundChannel, const std::string&) override {}
  void PlaySound(SoundChannel channel, const std::string& file) override {
    played.emplace_back(channel, file);
    if (onSound) onSound(file);
  }
  void StopSound(SoundChannel) override {}
  void SetVolume(SoundChannel, int) override {}
  void StartProgram(const std::string& file) override {
    started.push_back(file);
    if (onStart) onStart(file);
  }
};

}  // namespace liege
