#include "platform/sdl/volume.hpp"

#include <algorithm>
#include <cmath>

namespace liege::sdl {

int MixerVolume(int hundredthsOfDecibel) {
  const int v = std::clamp(hundredthsOfDecibel, -10000, 0);
  // A decibel is a twentieth of a power of ten in amplitude; v is in hundredths.
  const double amplitude = std::pow(10.0, static_cast<double>(v) / 2000.0);
  return static_cast<int>(std::lround(amplitude * kMixerFullVolume));
}

}  // namespace liege::sdl
