#pragma once

#include <string>
#include <vector>

#include "engine/display/Group.h"

namespace qalam {

class Images;
class Storage;

/// A picture or a gap in the row that makes up a layer.
struct BackgroundPiece {
    /// Empty for a gap.
    std::string image;
    float empty = 0;
    /// How far the picture's lower edge is above the bottom of the screen.
    float bottom = 0;
    bool flip = false;
};

/// One plane of the landscape.
struct BackgroundLayer {
    /// The share of the camera's movement that the layer follows.
    float speed = 0;
    std::vector<BackgroundPiece> pieces;

    /// Lays the pieces into a group from left to right. `corner` is the left end of the line that they stand on.
    void LayOut(const Images& images, Group& group, Vec2 corner) const;
};

/// Reads "data/backgroundlayers.json"; back to front.
std::vector<BackgroundLayer> LoadBackgroundLayers(Storage& storage);

/// Covers the whole stage.
DisplayObject& AddSkyPicture(Images& images, Group& group);

}  // namespace qalam
