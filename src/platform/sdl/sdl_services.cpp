#include "platform/sdl/sdl_services.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/sdl/volume.hpp"

extern char** environ;

namespace liege::sdl {

// SDL_mixer and the many decoders it brings are loaded when the first sound is
// about to play: a silent game (no sound files, no device) never pays for them
// at start-up.
struct SdlServices::Mixer {
  void* library = nullptr;
  int (*OpenAudio)(int, Uint16, int, int) = nullptr;
  void (*CloseAudio)() = nullptr;
  void (*Quit)() = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  int (*Volume)(int, int) = nullptr;
  int (*VolumeMusic)(int) = nullptr;
  Mix_Chunk* (*LoadWavRw)(SDL_RWops*, int) = nullptr;
  Mix_Music* (*LoadMusic)(const char*) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  void (*FreeMusic)(Mix_Music*) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*FadeInChannelTimed)(int, Mix_Chunk*, int, int, int) = nullptr;
  int (*FadeInMusic)(Mix_Music*, int, int) = nullptr;
  int (*HaltChannel)(int) = nullptr;
  int (*HaltMusic)() = nullptr;

  // Null when the library or one of its functions is missing.
  static std::unique_ptr<Mixer> Load() {
    auto m = std::make_unique<Mixer>();
    m->library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!m->library) return nullptr;
    bool complete = true;
    const auto bind = [&](auto& function, const char* name) {
      void* address = SDL_LoadFunction(m->library, name);
      complete = complete && address != nullptr;
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(address);
    };
    bind(m->OpenAudio, "Mix_OpenAudio");
    bind(m->CloseAudio, "Mix_CloseAudio");
    bind(m->Quit, "Mix_Quit");
    bind(m->AllocateChannels, "Mix_AllocateChannels");
    bind(m->Volume, "Mix_Volume");
    bind(m->VolumeMusic, "Mix_VolumeMusic");
    bind(m->LoadWavRw, "Mix_LoadWAV_RW");
    bind(m->LoadMusic, "Mix_LoadMUS");
    bind(m->FreeChunk, "Mix_FreeChunk");
    bind(m->FreeMusic, "Mix_FreeMusic");
    bind(m->PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(m->FadeInChannelTimed, "Mix_FadeInChannelTimed");
    bind(m->FadeInMusic, "Mix_FadeInMusic");
    bind(m->HaltChannel, "Mix_HaltChannel");
    bind(m->HaltMusic, "Mix_HaltMusic");
    if (!complete) return nullptr;
    return m;
  }
  // The library stays loaded for the rest of the program, as a linked one would:
  // its decoders keep state of their own past Mix_Quit.
};

namespace {

// Music and ambience are longer files; the clicks and effects must start at once.
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;
// The music and the season's sounds loop until stopped or replaced, and come in
// gently: they may start anywhere in their round.
constexpr int kLoopForever = -1;
constexpr int kFadeInMs = 1500;

std::size_t Index(SoundChannel channel) { return static_cast<std::size_t>(channel); }
// The mixer channel of each player but the music: Ambient 0, Click1 1, ... Effect4 6.
int MixerChannel(SoundChannel channel) { return static_cast<int>(channel) - 1; }

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Freely licensed music for games that the player may have installed from
// Debian: wesnoth-1.16-music (and its later versions) lays its Ogg Vorbis
// tracks out under this folder. Its short calls for a battle won or lost, and
// its silence, are left out: they are no music to loop under a county.
std::vector<std::string> InstalledGameMusic() {
  namespace fs = std::filesystem;
  const auto notMusic = [](const std::string& name) {
    for (const char* word : {"victory", "defeat", "silence"})
      if (name.find(word) != std::string::npos) return true;
    return false;
  };
  std::vector<std::string> tracks;
  std::error_code ec;
  for (fs::directory_iterator version("/usr/share/games/wesnoth", ec), end; !ec && version != end; version.increment(ec)) {
    std::error_code inner;
    for (fs::directory_iterator track(version->path() / "data" / "core" / "music", inner); !inner && track != end;
         track.increment(inner)) {
      if (track->path().extension() == ".ogg" && !notMusic(track->path().filename().string()))
        tracks.push_back(track->path().string());
    }
  }
  std::sort(tracks.begin(), tracks.end());
  return tracks;
}

}  // namespace

SdlServices::SdlServices(int dotsPerInch, bool audio) : dotsPerInch_(dotsPerInch) {
  if (!audio) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  audioSystem_ = true;
  outputs_ = std::max(0, SDL_GetNumAudioDevices(0));
}

SdlServices::~SdlServices() {
  if (mixerOpen_) {
    mix_->HaltMusic();
    mix_->HaltChannel(-1);
    for (std::size_t i = 0; i < kChannels; ++i) Release(players_[i], static_cast<int>(i) - 1);
    mix_->CloseAudio();
    mix_->Quit();
  }
  mix_.reset();
  if (audioSystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlServices::OpenMixer() {
  if (mixerOpen_) return true;
  if (mixerFailed_ || !audioSystem_ || outputs_ == 0) return false;
  mixerFailed_ = true;  // until it has worked
  mix_ = Mixer::Load();
  if (!mix_) {
    std::fprintf(stderr, "liege: SDL_mixer cannot be loaded (install libsdl2-mixer-2.0-0); the game plays silently\n");
    return false;
  }
  if (mix_->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
    std::fprintf(stderr, "liege: the sound device cannot be opened (%s); the game plays silently\n", SDL_GetError());
    mix_.reset();
    return false;
  }
  mix_->AllocateChannels(static_cast<int>(kChannels) - 1);
  mixerFailed_ = false;
  mixerOpen_ = true;
  for (std::size_t i = 0; i < kChannels; ++i) {
    const auto channel = static_cast<SoundChannel>(i);
    if (channel == SoundChannel::Music)
      mix_->VolumeMusic(players_[i].volume);
    else
      mix_->Volume(MixerChannel(channel), players_[i].volume);
  }
  return true;
}

void SdlServices::Release(Player& player, int mixerChannel) {
  if (player.music) {
    mix_->HaltMusic();
    mix_->FreeMusic(player.music);
    player.music = nullptr;
  }
  if (player.chunk) {
    if (mixerChannel >= 0) mix_->HaltChannel(mixerChannel);
    mix_->FreeChunk(player.chunk);
    player.chunk = nullptr;
  }
  player.file.clear();
}

// Loads `file` into the channel's player unless it is there already. A missing
// or unreadable file leaves the player empty: nothing plays, nothing fails.
bool SdlServices::Prepare(SoundChannel channel, const std::string& file) {
  if (soundOn && !soundOn()) return false;
  Player& player = players_[Index(channel)];
  if (player.file == file && (player.chunk || player.music)) return true;
  // A file that would not play before is not tried (nor reported) again.
  if (file == player.failed || !IsFile(file) || !OpenMixer()) return false;
  Release(player, channel == SoundChannel::Music ? -1 : MixerChannel(channel));
  if (channel == SoundChannel::Music) {
    // An installed package's track, a different one each game, in place of the
    // game's own air; the air when none will play.
    static const std::vector<std::string> tracks = InstalledGameMusic();
    if (!tracks.empty()) player.music = mix_->LoadMusic(tracks[std::random_device{}() % tracks.size()].c_str());
    if (!player.music) player.music = mix_->LoadMusic(file.c_str());
  } else if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb"))
    player.chunk = mix_->LoadWavRw(stream, 1);
  if (!player.chunk && !player.music) {
    std::fprintf(stderr, "liege: the sound %s cannot be played (%s)\n", file.c_str(), SDL_GetError());
    player.failed = file;
    return false;
  }
  player.file = file;
  return true;
}

void SdlServices::LoadSound(SoundChannel channel, const std::string& file) { Prepare(channel, file); }

std::string SdlServices::ReadyFile(SoundChannel channel) const {
  const Player& player = players_[Index(channel)];
  return player.chunk || player.music ? player.file : std::string();
}

void SdlServices::PlaySound(SoundChannel channel, const std::string& file) {
  if (!Prepare(channel, file)) return;
  Player& player = players_[Index(channel)];
  if (player.music)
    mix_->FadeInMusic(player.music, kLoopForever, kFadeInMs);
  else if (channel == SoundChannel::Ambient)
    mix_->FadeInChannelTimed(MixerChannel(channel), player.chunk, kLoopForever, kFadeInMs, -1);
  else
    mix_->PlayChannelTimed(MixerChannel(channel), player.chunk, 0, -1);
}

void SdlServices::StopSound(SoundChannel channel) {
  if (!mixerOpen_) return;
  if (channel == SoundChannel::Music)
    mix_->HaltMusic();
  else
    mix_->HaltChannel(MixerChannel(channel));
}

void SdlServices::SetVolume(SoundChannel channel, int volume) {
  Player& player = players_[Index(channel)];
  player.volume = MixerVolume(volume);
  if (!mixerOpen_) return;
  if (channel == SoundChannel::Music)
    mix_->VolumeMusic(player.volume);
  else
    mix_->Volume(MixerChannel(channel), player.volume);
}

ProgramId SdlServices::StartProgram(const std::string& file, const std::vector<std::string>& arguments) {
  // The game's other programs run on their own; the level does not wait for them.
  return programs_.Start(file, arguments);
}

void SdlServices::ShowGameWindow(bool shown) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  if (shown) {
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
  } else {
    SDL_HideWindow(window);
  }
}

bool SdlServices::ProgramRunning(ProgramId id, std::chrono::milliseconds wait) { return programs_.Running(id, wait); }

}  // namespace liege::sdl
