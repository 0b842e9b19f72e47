/*
 * Keeps a hundred drops falling, nearer ones faster, larger and more opaque, and reuses each one
 * that leaves the bottom.
 */
#include "game/weather/Rain.h"

namespace qalam {

void Rain::Create() {
    constexpr int dropCount = 100;
    constexpr Vec2 pictureSize{2, 4};
    constexpr ByDepth scale{1, 1};
    for (int i = 0; i < dropCount; ++i) {
        const Vec2 position{RandomX(),
                            context.random.Whole(1, static_cast<int>(contentHeight) + margin) - margin / 2.0F};
        const Piece& drop = AddPiece("water-drop", pictureSize, position);
        drop.picture->scale = Vec2{1, 1} * drop.Of(scale);
    }
}

void Rain::Update(float dt) {
    constexpr ByDepth fallingSpeed{800, 100};
    constexpr ByDepth driftPerWind{250, 40};
    constexpr ByDepth opacity{0, 0.05F};
    constexpr float degreesPerWind = -2;
    for (const Piece& drop : pieces) {
        Vec2 position = drop.picture->Position() + Vec2{wind * drop.Of(driftPerWind), drop.Of(fallingSpeed)} * dt;
        // The drop keeps its overshoot but gets a new x, so that no pattern repeats: 5 below the
        // bottom becomes 15 above the top.
        if (position.y > contentHeight) position = {RandomX(), position.y - (contentHeight + margin)};
        drop.picture->SetPosition({Modulo(position.x, contentWidth + 2 * margin), position.y});
        // The slant follows the wind at once: a wind of 5 turns each drop by -10 degrees.
        drop.picture->SetRotation(degreesPerWind * wind);
        drop.picture->alpha = alpha * drop.Of(opacity);
    }
}

}  // namespace qalam
