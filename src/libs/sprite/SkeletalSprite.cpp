/*
 * Plays the animations of a shared `Figure` on its own skeleton view, and can blend from one to
 * the next. `Update` advances the clocks in `playback`, poses the current animation and mixes in
 * the incoming one; once the blend is complete, that one becomes current and a queued blend
 * starts. `current` and `next` point to animations of the figure, which therefore has to outlive
 * the sprite, and `playback` holds their names for saving. Playing an animation directly drops the
 * blends, whereas a blend asked for during another waits in a single slot.
 */
#include "libs/sprite/SkeletalSprite.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/skeleton/SkeletonView.h"
#include "libs/sprite/Figure.h"

namespace qalam {

SkeletalSprite::SkeletalSprite(Figure& source, Group& group, Vec2 size, Name animation, Vec2 offset) : figure(source) {
    const Rect setupPose = Skeleton(figure.data).Bounds();
    Require(setupPose.w > 0 && setupPose.h > 0, "{} shows nothing in its setup pose", figure.file);

    Group& parentGroup = group.Add<Group>();
    displayObject = parentGroup;
    view = parentGroup.Add<SkeletonView>(figure.data, figure.regions);
    view->pivot = setupPose.Centre();
    // A setup pose 200 units wide gets a horizontal scale of 0.25 for a sprite 50 wide, hence the
    // check above that neither extent is zero.
    view->scale = {size.x / setupPose.w, size.y / setupPose.h};
    view->SetPosition(offset);

    const Animation* first = figure.Find(animation);
    play(first ? *first : figure.still, true);
}

// With `apply` false the clocks still run, but the pose is skipped, except when an animation or a
// blend ends.
void SkeletalSprite::Update(float dt, bool apply) {
    if (!playback.animating || !view) return;
    playback.blending = false;
    playback.animationTime += dt * playback.speed;
    // An animation that has run out does not finish while a blend is under way, as the blend takes
    // over from it. The return matters, since the callback in `finish` may destroy the sprite.
    if (pastItsEnd() && !next && !playback.nextBlends) return finish();
    if (apply) pose();
    if (next) advanceBlend(dt, apply);
}

void SkeletalSprite::removeSelf(bool instant) {
    if (!view) return;
    if (instant) {
        displayObject->RemoveSelf();
    } else {
        fadeAway(*view);
    }
}

void SkeletalSprite::TintPicture(Color tint) {
    if (view) view->fill = tint;
}

void SkeletalSprite::PlayAnimation(Name name) {
    if (const Animation* animation = figure.Find(name)) play(*animation, true);
}

void SkeletalSprite::PlayAnimationOnce(Name name, Callback onEnd) {
    const Animation* animation = figure.Find(name);
    if (!animation) return;
    play(*animation, false);
    endCallback = std::move(onEnd);
}

void SkeletalSprite::BlendToAnimation(Name name, float seconds, bool loop) {
    const Animation* animation = acceptBlend(name);
    if (!animation) return;
    if (next) {
        playback.nextBlends = {name, seconds, true};
    } else {
        startBlend(*animation, seconds, loop);
    }
}

void SkeletalSprite::BlendToAnimationOnce(Name name, float seconds, Callback onEnd) {
    const Animation* animation = acceptBlend(name);
    if (!animation) return;
    if (next) {
        // A newer request replaces the one that waits. Its callback stays apart until the queued
        // blend starts, since `endCallback` still belongs to what runs now.
        playback.nextBlends = {name, seconds, false};
        queuedCallback = std::move(onEnd);
    } else {
        startBlend(*animation, seconds, false);
        endCallback = std::move(onEnd);
    }
}

void SkeletalSprite::SetAnimationPhase(float fraction) {
    playback.animationTime = fraction * current->duration;
    if (pastItsEnd()) {
        playback.animating = false;
    } else {
        pose();
    }
}

void SkeletalSprite::Restore(const Playback& saved) {
    const Animation* animation = figure.data.FindAnimation(saved.animation);
    if (!animation) return;
    current = animation;
    playback = saved;
    // This follows the copy because it clears the saved name again when the file lacks that
    // animation.
    setNext(figure.data.FindAnimation(saved.nextAnimation));
    // Only a completed blend starts the queued one, so without a running blend it would wait for
    // ever.
    if (!next || (saved.nextBlends && !figure.data.FindAnimation(saved.nextBlends->animation))) {
        playback.nextBlends.reset();
    }
    playback.blendTime = std::max(saved.blendTime, 0.0F);
    endCallback = queuedCallback = {};
    pose();
}

float SkeletalSprite::AnimationDuration() const {
    return current->duration;
}

std::optional<Vec2> SkeletalSprite::SlotPosition(Name slot) const {
    return view ? view->SlotPosition(slot) : std::nullopt;
}

void SkeletalSprite::play(const Animation& animation, bool loop) {
    current = &animation;
    playback.animation = animation.name;
    playback.animationTime = 0;
    playback.loop = loop;
    playback.animating = true;
    playback.nextAnimationTime = 0;
    playback.nextBlends.reset();
    setNext(nullptr);
}

/// The animation to blend to, or null when there is nothing to do.
const Animation* SkeletalSprite::acceptBlend(Name name) {
    Require(!name.Empty(), "a blend of {} needs an animation", figure.file);
    // Nothing needs doing when the animation is already current and no blend is under way. During
    // a blend even the current name is accepted, to return to it afterwards.
    if (name == playback.animation && !next) return nullptr;
    const Animation* animation = figure.Find(name);
    // A stopped animation has to run again, or `Update` would return before the blend advances.
    if (animation) playback.animating = true;
    return animation;
}

void SkeletalSprite::startBlend(const Animation& animation, float seconds, bool loop) {
    setNext(&animation);
    playback.nextLoop = loop;
    playback.nextAnimationTime = 0;
    playback.blendTime = 0;
    playback.blendMaxTime = seconds;
}

void SkeletalSprite::advanceBlend(float dt, bool apply) {
    playback.blendTime += dt;
    // Tested before the division below, so a blend of 0 seconds completes at the next update
    // instead of dividing by zero. At 0.2 of 0.5 seconds the weight is 0.4.
    if (playback.blendTime >= playback.blendMaxTime) return completeBlend();
    playback.nextAnimationTime += dt;
    playback.blending = true;
    if (apply) view->skeleton.Mix(*next, playback.nextAnimationTime, true, playback.blendTime / playback.blendMaxTime);
}

void SkeletalSprite::completeBlend() {
    current = next;
    playback.animation = current->name;
    // The clock carries over, so the new animation goes on from where the mix had brought it.
    playback.animationTime = playback.nextAnimationTime;
    playback.loop = playback.nextLoop;
    setNext(nullptr);
    pose();
    // This comes last, since a blend asked for while `next` is set would only be queued again.
    startQueuedBlend();
}

void SkeletalSprite::startQueuedBlend() {
    const auto queued = std::exchange(playback.nextBlends, std::nullopt);
    if (!queued) return;
    if (queued->loop) {
        BlendToAnimation(queued->animation, queued->blendTime);
    } else {
        BlendToAnimationOnce(queued->animation, queued->blendTime, std::exchange(queuedCallback, {}));
    }
}

void SkeletalSprite::setNext(const Animation* animation) {
    next = animation;
    playback.nextAnimation = animation ? animation->name : Name();
}

bool SkeletalSprite::pastItsEnd() const {
    return !playback.loop && playback.animationTime > current->duration;
}

void SkeletalSprite::finish() {
    playback.animating = false;
    // An animation that ran out off the screen must not be found frozen halfway.
    pose();
    // Taken out first: the callback may store another, or destroy the sprite.
    if (const Callback callback = std::exchange(endCallback, {})) callback();
}

void SkeletalSprite::pose() {
    if (view) view->skeleton.Apply(*current, playback.animationTime, playback.loop);
}

}  // namespace qalam
