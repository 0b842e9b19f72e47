#pragma once

#include "libs/sprite/Sprite.h"

namespace qalam {

struct Animation;
class Figure;
class SkeletonView;

/// Plays and blends the animations of a skeleton. Its display object is a group, which a kind may add to.
class SkeletalSprite final : public Sprite {
public:
    /// The setup pose is stretched to `size` and centred on `offset`; the animation starts looping.
    SkeletalSprite(Figure& source, Group& group, Vec2 size, Name animation, Vec2 offset);

    void Update(float dt, bool apply = true) override;
    void removeSelf(bool instant = false) override;
    void TintPicture(Color tint) override;

    void PlayAnimation(Name name) override;
    void PlayAnimationOnce(Name name, Callback onEnd = {}) override;
    void BlendToAnimation(Name name, float seconds, bool loop = true) override;
    void BlendToAnimationOnce(Name name, float seconds, Callback onEnd = {}) override;
    void SetAnimationPhase(float fraction) override;
    void Restore(const Playback& saved) override;

    float AnimationDuration() const override;
    std::optional<Vec2> SlotPosition(Name slot) const override;

private:
    void play(const Animation& animation, bool loop);
    const Animation* acceptBlend(Name name);
    void startBlend(const Animation& animation, float seconds, bool loop);
    void advanceBlend(float dt, bool apply);
    void completeBlend();
    void startQueuedBlend();
    void setNext(const Animation* animation);
    bool pastItsEnd() const;
    void finish();
    void pose();

    Figure& figure;
    Handle<SkeletonView> view;
    const Animation* current = nullptr;
    const Animation* next = nullptr;
    /// Runs when an animation that plays once ends.
    Callback endCallback;
    Callback queuedCallback;
};

}  // namespace qalam
