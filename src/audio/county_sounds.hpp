// Every sound of the county, by the file name the game plays it under, and how
// to make it.
#pragma once

#include <string>
#include <vector>

#include "audio/signal.hpp"

namespace liege::audio {

// Effects answer a click or an event; ambience and music loop under the game.
enum class SoundKind { Effect, Ambience, Music };

struct CountySound {
  const char* file;  // in the game directory's "sounds" folder
  SoundKind kind;
  double loudnessDb;  // of its loudest 0.4 s, below full scale
  Sound (*make)();
};

const std::vector<CountySound>& CountySounds();
// The finished sound: made, levelled and kept clear of full scale.
Sound Render(const CountySound& sound);
// Nothing the game plays comes closer to full scale than this.
inline constexpr double kPeakDb = -1.0;

}  // namespace liege::audio
