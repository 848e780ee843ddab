// Wave files: 16-bit PCM, mono, at the synthesizer's rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/signal.hpp"

namespace liege::audio {

// The bytes of a wave file holding `sound`; samples beyond full scale are held at it.
std::vector<std::uint8_t> WaveBytes(const Sound& sound);
// Writes the file unless it already holds these bytes (so that its date stays
// put); an empty string when it worked, else why not.
std::string WriteWave(const std::string& path, const Sound& sound);

}  // namespace liege::audio
