// The painter of the county map: the land, the water, the woods and the roads
// under the pictures of the main screen, drawn from the map layout.
#pragma once

#include <vector>

#include "art/canvas.hpp"
#include "art/image.hpp"
#include "core/map_layout.hpp"

namespace liege::art {

// The whole county at one pixel per map unit (layout.width x layout.height).
// Towns, fields and sites are not part of it: the main screen places their
// pictures over it. The same layout always gives the same pixels.
Image PaintCountyMap(const MapLayout& layout);

// The centre line of the road between two neighbouring waypoints as it is drawn,
// from `from`'s centre to `to`'s; empty when either is missing from the layout.
std::vector<Vec2> RoadCentreLine(const MapLayout& layout, int from, int to);

}  // namespace liege::art
