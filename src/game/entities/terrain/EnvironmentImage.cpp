/*
 * Gives a level piece a picture loaded at the size of its area.
 */
#include "game/entities/terrain/EnvironmentImage.h"

#include "game/Game.h"
#include "libs/Images.h"

namespace qalam {

EnvironmentImage::EnvironmentImage(Game& world, std::string_view image, const Rect& area, const ClassSet& pieceClasses)
    : Environment(world, "environmentImage", pieceClasses, area) {
    data.filename = image;
}

void EnvironmentImage::Display(Group& parent, bool isNew) {
    // `River` passes an empty name for its bed, which then gets the base class's empty group.
    if (data.filename.empty()) return Environment::Display(parent, isNew);
    Show(*game.context.images.load(parent, data.filename, data.Size()));
}

}  // namespace qalam
