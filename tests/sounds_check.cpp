// Every sound the game names is in the laid-out game directory and plays.
//
//   liege-sounds-check SOURCE_DIR SOUNDS_DIR
//
// The names are every "NAME.wav" the game's sources mention, so a sound newly
// named without being rendered fails here. Each file must decode with
// SDL_mixer (as an effect and as music, on SDL's silent device), be heard,
// and keep clear of full scale and of loudness that would startle.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::set<std::string> NamedSounds(const fs::path& sources) {
  static const std::regex kName(R"re("([A-Za-z0-9_]+\.wav)")re");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator m(s.begin(), s.end(), kName), end; m != end; ++m) names.insert((*m)[1]);
  }
  return names;
}

struct Levels {
  double peakDb, loudnessDb;  // loudness: the RMS of the loudest 0.4 s
};

// The mixer's chunks hold 16-bit samples in its own rate and channels.
Levels Measure(const Mix_Chunk& chunk, int rate, int channels) {
  const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
  const std::size_t count = chunk.alen / sizeof(Sint16);
  const std::size_t window = static_cast<std::size_t>(rate * channels * 4 / 10), hop = window / 8;
  double peak = 0, loudest = 0;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(samples[i] / 32768.0));
  for (std::size_t start = 0; start < count; start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < std::min(count, start + window); ++i) sum += (samples[i] / 32768.0) * (samples[i] / 32768.0);
    loudest = std::max(loudest, sum / static_cast<double>(window));
    if (start + window >= count) break;
  }
  const auto db = [](double power) { return power > 0 ? 10 * std::log10(power) : -200.0; };
  return {db(peak * peak), db(loudest)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: liege-sounds-check SOURCE_DIR SOUNDS_DIR\n");
    return 2;
  }
  const std::set<std::string> names = NamedSounds(argv[1]);
  if (names.empty()) {
    std::fprintf(stderr, "no sound is named in %s\n", argv[1]);
    return 1;
  }
  // As the game opens it.
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "no sound device, not even SDL's dummy one: %s\n", SDL_GetError());
    return 1;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) {
    std::fprintf(stderr, "the mixer did not open with 16-bit samples\n");
    return 1;
  }
  int faults = 0;
  const auto fault = [&faults](const std::string& name, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
    ++faults;
  };
  for (const std::string& name : names) {
    const std::string path = (fs::path(argv[2]) / name).string();
    if (!fs::is_regular_file(path)) {
      fault(name, "missing from " + std::string(argv[2]));
      continue;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      fault(name, std::string("does not decode: ") + Mix_GetError());
      continue;
    }
    const Levels levels = Measure(*chunk, rate, channels);
    Mix_FreeChunk(chunk);
    if (Mix_Music* music = Mix_LoadMUS(path.c_str()))
      Mix_FreeMusic(music);
    else
      fault(name, std::string("does not open as music: ") + Mix_GetError());
    char figures[96];
    std::snprintf(figures, sizeof figures, " (peak %.1f dB, loudness %.1f dB)", levels.peakDb, levels.loudnessDb);
    if (levels.peakDb > -0.5) fault(name, "reaches full scale" + std::string(figures));
    if (levels.loudnessDb > -12) fault(name, "too loud" + std::string(figures));
    if (levels.loudnessDb < -32) fault(name, "hardly heard" + std::string(figures));
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  std::printf("%zu sounds named, %d faults\n", names.size(), faults);
  return faults == 0 ? 0 : 1;
}
