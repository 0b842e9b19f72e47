/*
 * Moves an effect rightwards by a point of its own, which Travel advances, the archive keeps and
 * Show turns into the position on screen.
 */
#include "game/entities/effects/Traveller.h"

#include "engine/display/Viewport.h"
#include "game/Background.h"
#include "game/Game.h"
#include "game/entities/Animal.h"

namespace qalam {
namespace {

constexpr float cruisingSpeed = 150;
constexpr float frighteningReach = 10;

}  // namespace

void Traveller::MoveTo(Vec2 position) {
    point = position - Vec2{contentWidth / 2, 0};
    Show();
}

void Traveller::Persist(Archive& archive) {
    Effect::Persist(archive);
    // The lower bound leaves room for the start: MoveTo at x 0 puts the point at -contentWidth /
    // 2.
    archive("x", point.x, -contentWidth, worldWidth);
    archive("y", point.y, 0, worldHeight);
    archive("lifeTime", lifeTime, 0);
}

void Traveller::Travel(float dt) {
    lifeTime += dt;
    point.x += cruisingSpeed * dt;
    destroy |= point.x > JourneysEnd();
    Show();
}

// It comes down with the middle of the screen when a wide one cuts off the sky.
void Traveller::Show() {
    object->SetPosition(point + Vec2{0, game.SkyTop() / 2});
}

void Traveller::FrightenAnimalsBelow() {
    game.EffectAnimals([this](Animal& animal) {
        // Brings the animal's x into the space of this layer first, since the point is measured
        // there.
        const float x = game.GetBackground().ScaleX(animal.X(), data.level);
        if (std::abs(x - point.x) <= frighteningReach) animal.Frighten();
    });
}

}  // namespace qalam
