#include "game/weather/Clouds.h"

namespace qalam {

void Clouds::Create() {
    constexpr int count = 20;
    for (int i = 0; i < count; ++i) {
        const Vec2 position{RandomX(), context.random.Whole(1, static_cast<int>(contentHeight) / 3) + 60};
        const Piece& cloud = AddPiece("cloud", {364, 121}, position);
        const float size = cloud.Nearness() * 0.08F + 0.2F;
        cloud.picture->scale = {context.random.Int(0, 1) == 1 ? -size : size, size};
    }
}

void Clouds::Update(float dt) {
    for (const Piece& cloud : pieces) {
        const float x = cloud.picture->X() + dt * (1 + cloud.Nearness() * 10);
        cloud.picture->SetX(x > contentWidth + 190 ? x - (contentWidth + 300) : x);
        cloud.picture->alpha = alpha * (cloud.Nearness() / 20 + 0.5F);
    }
}

void Clouds::SetTint(Color tint) {
    for (const Piece& cloud : pieces) cloud.picture->fill = tint;
}

}  // namespace qalam
