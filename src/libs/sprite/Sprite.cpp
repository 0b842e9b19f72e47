#include "libs/sprite/Sprite.h"

namespace qalam {
namespace {

constexpr Transition shrinkAndFade{.time = 500, .xScale = 0.1F, .yScale = 0.1F, .alpha = 0};
constexpr float flipTime = 200;
constexpr float flipDelay = 100;

}  // namespace

Sprite::~Sprite() {
    if (displayObject && !fading) displayObject->RemoveSelf();
}

void Sprite::MoveTo(Vec2 position) {
    if (displayObject) displayObject->SetPosition(position);
}

void Sprite::removeSelf(bool instant) {
    if (!displayObject || fading) return;
    if (instant) {
        displayObject->RemoveSelf();
    } else {
        fadeAway(*displayObject);
    }
}

void Sprite::fadeAway(DisplayObject& shrinking) {
    if (std::exchange(fading, true)) return;
    shrinking.TransitionTo(shrinkAndFade, [object = displayObject] {
        if (object) object->RemoveSelf();
    });
}

void Sprite::SetTint(Color tint) {
    if (customTint) {
        customTint(tint);
    } else {
        TintPicture(tint);
    }
}

void Sprite::FlipX(float lookDirection) {
    if (!displayObject) return;
    if (flipTransition) {
        flipTransition.Cancel();
        displayObject->scale.x = lookDirection;
    }
    flipTransition =
        displayObject->TransitionTo({.time = flipTime, .delay = flipDelay, .xScale = -displayObject->scale.x});
}

bool Sprite::Animating() const {
    return playback.animating && (playback.loop || playback.animationTime < AnimationDuration());
}

}  // namespace qalam
