/*
 * Draws a shadow on a fixed ground line and shifts, widens and fades it by the hour.
 * `followTheSun` sets the offset, width and alpha, while `MoveTo` and `Update` place the picture
 * that `Display` creates.
 */
#include "game/entities/objects/Shade.h"
#include "game/Game.h"
#include "game/TimeOfDay.h"
#include "game/entities/Kind.h"
#include "libs/Images.h"

namespace qalam {

namespace {

constexpr Vec2 shadowSize{100, 20};
constexpr Color shadowColor{0, 0, 0, 90};
constexpr float shadowY = 730;
/// Each time the parasol is this much higher, its shadow falls `xOffset` farther.
constexpr float heightStep = 100;
constexpr Hour noon = 12;
constexpr float driftPerHour = -20;
constexpr Hour fadingTime = 6;
constexpr Hour hoursToDoubleWidth = 18;

}  // namespace

void Shade::Display(Group& parent, bool isNew) {
    Entity::Display(parent, isNew);
    shade = *game.context.images.load(parent, "shadow", shadowSize);
    shade->fill = shadowColor;
    shade->blendMode = BlendMode::multiply;
}

void Shade::MoveTo(Vec2 position) {
    Entity::MoveTo(position);
    shade->SetPosition(ShadowPosition());
}

void Shade::Update(Step step) {
    Entity::Update(step);
    shade->SetPosition(ShadowPosition());
}

Vec2 Shade::ShadowPosition() const {
    // With `xOffset` 40 and the parasol at y 630, the shadow lies 80 to the right.
    return {X() + xOffset * (1 + (shadowY - Y()) / heightStep), shadowY};
}

void Shade::followTheSun(Step step) {
    const Hour fromNight = std::min(step.hour - TimeOfDay::dawn, TimeOfDay::dusk - step.hour);
    shade->alpha = std::clamp(fromNight / fadingTime, 0.0F, 1.0F);
    // At night the offset and width keep their last values, so `ShadowPosition` still has an
    // answer.
    if (fromNight <= 0) return;
    // At 10 o'clock this gives 40, to the right; after noon it turns negative.
    xOffset = (step.hour - noon) * driftPerHour;
    shade->scale.x = 1 + std::abs(step.hour - noon) / hoursToDoubleWidth;
}

template struct Kind<Shade>;

}  // namespace qalam
