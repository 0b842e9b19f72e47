/*
 * Carries out what sprites have in common: moving, tinting, turning and leaving the screen.
 * Removal happens at once or through a transition on the display object, and `fading` records that
 * the transition has taken over, so that later removals and the destructor keep out of its way.
 */
#include "libs/sprite/Sprite.h"

#include "engine/display/Stage.h"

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
    // The callback holds its own handle and not `this`, since the sprite may be destroyed before
    // the transition ends.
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
    // A turn cut short at a scale of 0.3 would otherwise become the start of the next one, which
    // would end at -0.3 and leave the sprite squashed.
    if (flipTransition) {
        flipTransition.Cancel();
        displayObject->scale.x = lookDirection;
    }
    // In a crowd somebody turns in nearly every update; this lambda, unlike a whole `Transition`, needs no allocation.
    const auto turn = [shown = displayObject.Get(), from = displayObject->scale.x](float done) {
        shown->scale.x = std::lerp(from, -from, done);
    };
    flipTransition = displayObject->GetStage().scheduler.Animate(*displayObject, flipDelay, flipTime, turn);
}

bool Sprite::Animating() const {
    return playback.animating && (playback.loop || playback.animationTime < AnimationDuration());
}

}  // namespace qalam
