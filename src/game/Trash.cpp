#include "game/Trash.h"

#include "engine/display/Stage.h"
#include "game/Game.h"
#include "libs/Images.h"

namespace qalam {

Trash::Trash(Game& game) : icon(*game.context.images.load(game.uiGroup, "trash-icon", {95, 123})) {
    icon->SetPosition({contentWidth - 175, game.context.stage.viewport.Top() + 70});
    icon->alpha = 0;
}

void Trash::Hover(Vec2 finger) {
    const bool over = isObjectWithinTrash(finger);
    ShowTrash(over ? 1 : faint);
    if (!over) shakeduration = 0;
    if (over && shakeduration <= 0 && icon->alpha > faint) StartShakeTrash();
}

void Trash::ShowTrash(float alpha) {
    fadeTo(alpha, 200);
}

void Trash::HideTrash() {
    shakeduration = 0;
    fadeTo(0, 1000);
}

void Trash::fadeTo(float alpha, float milliseconds) {
    if (std::exchange(targetAlpha, alpha) == alpha) return;
    transition.Cancel();
    transition = icon->TransitionTo({.time = milliseconds, .alpha = alpha, .easing = easing::outExpo});
}

void Trash::StartShakeTrash() {
    shakeduration = 2;
}

void Trash::TrashShakeUpdate(float dt) {
    constexpr float swingsPerSecond = 10;
    constexpr float degreesPerSecondLeft = 4.5F;
    shakeduration = std::max(0.0F, shakeduration - dt);
    icon->SetRotation(std::sin(swingsPerSecond * shakeduration) * degreesPerSecondLeft * shakeduration);
}

}  // namespace qalam
