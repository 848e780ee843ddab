// The machine's services for the game in a window: SDL_mixer for sound, the
// screen resolution the player asked for, and starting the game's other programs.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services.hpp"
#include "platform/programs/programs.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace liege::sdl {

class SdlServices final : public Services {
 public:
  // `dotsPerInch` is 96, or 120 when the player asked for large screens. With
  // `audio` false (screenshots, tests) the game runs silently.
  SdlServices(int dotsPerInch, bool audio);
  ~SdlServices() override;
  SdlServices(const SdlServices&) = delete;
  SdlServices& operator=(const SdlServices&) = delete;

  int ScreenDotsPerInch() const override { return dotsPerInch_; }
  int SoundOutputs() const override { return outputs_; }
  void LoadSound(SoundChannel channel, const std::string& file) override;
  void PlaySound(SoundChannel channel, const std::string& file) override;
  void StopSound(SoundChannel channel) override;
  void SetVolume(SoundChannel channel, int volume) override;
  ProgramId StartProgram(const std::string& file, const std::vector<std::string>& arguments) override;
  bool ProgramRunning(ProgramId id, std::chrono::milliseconds wait) override;
  bool Headless() const override { return false; }
  void ShowGameWindow(bool shown) override;

  // The file a channel holds ready to play; empty when none.
  std::string ReadyFile(SoundChannel channel) const;

  // Asked before anything is loaded or played: the game's sound switch.
  std::function<bool()> soundOn;

 private:
  static constexpr std::size_t kChannels = 8;
  struct Player {
    std::string file;
    std::string failed;          // the last file that would not play
    Mix_Chunk* chunk = nullptr;  // the effect channels, the clicks and the ambience
    Mix_Music* music = nullptr;  // the music, streamed from its file
    int volume = 128;
  };
  struct Mixer;
  bool OpenMixer();
  bool Prepare(SoundChannel channel, const std::string& file);
  void Release(Player& player, int mixerChannel);

  std::unique_ptr<Mixer> mix_;
  int dotsPerInch_;
  bool audioSystem_ = false;  // SDL's audio came up
  bool mixerOpen_ = false;
  bool mixerFailed_ = false;
  int outputs_ = 0;
  std::array<Player, kChannels> players_;
  Programs programs_;
};

}  // namespace liege::sdl
