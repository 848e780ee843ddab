// The long sounds that loop under the game: the land in each season, and the
// county's air for lute, recorder, drone and drum.
#pragma once

#include "audio/signal.hpp"

namespace liege::audio {

// Each loops without a seam.
Sound Autumn();
Sound Winter();
Sound Spring();
Sound Summer();
Sound CountyAir();

}  // namespace liege::audio
