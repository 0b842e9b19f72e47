/*
 * Shows a single frame: the constructor asks the images for it, and a failure is logged and leaves
 * the handle empty, which is why tinting checks it first.
 */
#include "libs/sprite/StaticSprite.h"

#include "engine/core/Log.h"
#include "libs/Images.h"

namespace qalam {

StaticSprite::StaticSprite(const Images& images, Group& group, std::string_view frame, Vec2 size) {
    if (Image* image = images.load(group, frame, size)) {
        displayObject = *image;
    } else {
        Log("FAILED TO LOAD {}", frame);
    }
}

void StaticSprite::TintPicture(Color tint) {
    if (displayObject) displayObject->fill = tint;
}

}  // namespace qalam
