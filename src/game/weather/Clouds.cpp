/*
 * Scatters twenty clouds over a band of the sky and drifts them to the right, the nearer ones
 * larger, faster and more opaque.
 */
#include "game/weather/Clouds.h"

namespace qalam {

void Clouds::Create() {
    constexpr int cloudCount = 20;
    constexpr Vec2 pictureSize{364, 121};
    constexpr ByDepth scale{0.2F, 0.08F};
    constexpr float bandTop = 60;
    constexpr int bandHeight = static_cast<int>(contentHeight) / 3;
    for (int i = 0; i < cloudCount; ++i) {
        const Piece& cloud = AddPiece("cloud", pictureSize, {RandomX(), bandTop + context.random.Whole(1, bandHeight)});
        const bool mirrored = context.random.Int(0, 1) == 1;
        // Scales run from 0.2 on the farthest plane to 0.92 on the nearest; a negative x mirrors
        // the picture.
        cloud.picture->scale = Vec2{mirrored ? -1.0F : 1.0F, 1} * cloud.Of(scale);
    }
}

void Clouds::Update(float dt) {
    constexpr ByDepth speed{1, 10};
    constexpr ByDepth opacity{0.5F, 0.05F};
    constexpr float outOfSight = contentWidth + 190;
    constexpr float lap = contentWidth + 300;
    for (const Piece& cloud : pieces) {
        const float x = cloud.picture->X() + cloud.Of(speed) * dt;
        // Going back by a whole lap keeps the overshoot: a cloud at `contentWidth` + 191 continues
        // at -109.
        cloud.picture->SetX(x > outOfSight ? x - lap : x);
        cloud.picture->alpha = alpha * cloud.Of(opacity);
    }
}

void Clouds::SetTint(Color tint) {
    for (const Piece& cloud : pieces) cloud.picture->fill = tint;
}

}  // namespace qalam
