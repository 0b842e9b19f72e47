#include "game/weather/Rain.h"

namespace qalam {

void Rain::Create() {
    constexpr int dropCount = 100;
    for (int number = 1; number <= dropCount; ++number) {
        const Vec2 position{RandomX(), context.random.Whole(1, static_cast<int>(contentHeight) + 20) - 10};
        AddPiece("water-drop", Vec2{2, 4} * static_cast<float>(number % 10 + 1), position);
    }
}

void Rain::Update(float dt) {
    for (const Piece& drop : pieces) {
        const Vec2 velocity{wind * (250 + drop.Nearness() * 40), 800 + drop.Nearness() * 100};
        Vec2 position = drop.picture->Position() + velocity * dt;
        if (position.y > contentHeight) position = {RandomX(), position.y - (contentHeight + 20)};
        drop.picture->SetPosition({Modulo(position.x, contentWidth + 40), position.y});
        drop.picture->SetRotation(-2 * wind);
        drop.picture->alpha = alpha * drop.Nearness() / 20;
    }
}

}  // namespace qalam
