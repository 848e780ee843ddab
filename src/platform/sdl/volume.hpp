// The game's volumes, in hundredths of a decibel, as SDL_mixer volumes.
#pragma once

namespace liege::sdl {

// The mixer's full volume (MIX_MAX_VOLUME).
constexpr int kMixerFullVolume = 128;

// -10000 (silent) .. 0 (full) hundredths of a decibel to 0..128: the amplitude
// 10^(v / 2000) of full volume, rounded. Values outside the range are clamped.
int MixerVolume(int hundredthsOfDecibel);

}  // namespace liege::sdl
