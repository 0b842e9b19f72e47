/*
 * Fades, shakes and hit-tests the bin icon. Hover picks the target opacity and starts or stops the
 * shake. fadeTo remembers the last target, so calling it on each finger move does not restart a
 * running fade. TrashShakeUpdate must run each frame for the icon to turn.
 */
#include "game/Trash.h"

#include "engine/display/Stage.h"
#include "game/Game.h"
#include "libs/Images.h"

namespace qalam {

namespace {

constexpr Vec2 iconSize{95, 123};
constexpr Vec2 fromTopRight{-175, 70};
constexpr float showingMs = 200;
constexpr float hidingMs = 1000;

constexpr float shakeSeconds = 2;
// The swing shrinks to nothing: with 2 s left it reaches at most 9 degrees, with 1 s left 4.5, and
// at 0 the icon is upright.
constexpr float shakeRadiansPerSecond = 10;
/// The swing dies away with the time that is left.
constexpr float degreesPerSecondLeft = 4.5F;

}  // namespace

Trash::Trash(Game& game) : icon(*game.context.images.load(game.uiGroup, "trash-icon", iconSize)) {
    icon->SetPosition(Vec2{contentWidth, game.context.stage.viewport.Top()} + fromTopRight);
    icon->alpha = 0;
}

void Trash::Hover(Vec2 finger) {
    const bool over = isObjectWithinTrash(finger);
    ShowTrash(over ? 1 : faint);
    if (!over) StopShakeTrash();
    // Waits until the fade has lifted the icon above faint, and starts a new shake whenever the
    // last has run out with the finger still over the bin.
    if (over && shakeduration <= 0 && icon->alpha > faint) StartShakeTrash();
}

bool Trash::isObjectWithinTrash(Vec2 finger) const {
    return Rect::Around(icon->Position(), iconSize).Contains(finger);
}

void Trash::ShowTrash(float alpha) {
    fadeTo(alpha, showingMs);
}

void Trash::HideTrash() {
    StopShakeTrash();
    fadeTo(0, hidingMs);
}

void Trash::fadeTo(float alpha, float milliseconds) {
    // The initial target of 0 matches the hidden icon, so hiding a bin that was never shown does
    // nothing.
    if (std::exchange(targetAlpha, alpha) == alpha) return;
    transition.Cancel();
    transition = icon->TransitionTo({.time = milliseconds, .alpha = alpha, .easing = easing::outExpo});
}

void Trash::StartShakeTrash() {
    shakeduration = shakeSeconds;
}

void Trash::TrashShakeUpdate(float dt) {
    shakeduration = std::max(0.0F, shakeduration - dt);
    icon->SetRotation(std::sin(shakeRadiansPerSecond * shakeduration) * degreesPerSecondLeft * shakeduration);
}

}  // namespace qalam
