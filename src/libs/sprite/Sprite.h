#pragma once

#include "engine/display/DisplayObject.h"
#include "libs/sprite/Playback.h"

namespace qalam {

/// The display of one thing in the world or on a screen. All sprites take the same orders, and ignore those that mean
/// nothing to them. A sprite takes its display object with it when it goes, and is harmless if the object goes first.
class Sprite {
public:
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    virtual ~Sprite();

    /// Carries the position, rotation, scale, alpha and body. Null once it is removed.
    DisplayObject* GetDisplayObject() const { return displayObject.Get(); }

    /// Without `apply`, as off the screen, an animation keeps time but is not posed.
    virtual void Update(float /*dt*/, bool /*apply*/ = true) {}
    virtual void MoveTo(Vec2 position);

    /// Shrinks and fades away, which goes on even if the sprite is destroyed meanwhile, or vanishes at once.
    virtual void removeSelf(bool instant = false);

    void SetTint(Color tint);
    /// What `SetTint` does unless `customTint` replaces it.
    virtual void TintPicture(Color /*tint*/) {}

    /// Mirrors the sprite with a short turn. A turn that is under way first snaps to the look direction, 1 or -1.
    void FlipX(float lookDirection);
    bool Flipping() const { return static_cast<bool>(flipTransition); }

    virtual void PlayAnimation(Name /*name*/) {}
    virtual void PlayAnimationOnce(Name /*name*/, Callback /*onEnd*/ = {}) {}
    /// Does nothing when the name is the current animation and no blend runs. During a blend, it waits its turn.
    virtual void BlendToAnimation(Name /*name*/, float /*seconds*/, bool /*loop*/ = true) {}
    virtual void BlendToAnimationOnce(Name /*name*/, float /*seconds*/, Callback /*onEnd*/ = {}) {}
    /// Shows the current animation that fraction of the way through, at once.
    virtual void SetAnimationPhase(float /*fraction*/) {}
    /// Takes up what `State` gave. Animations that the sprite does not have are left out.
    virtual void Restore(const Playback& /*saved*/) {}

    void StopAnimation() { playback.animating = false; }
    void SetLoop(bool loop) { playback.loop = loop; }
    void SetSpeed(float speed) { playback.speed = speed; }
    void SetAnimationTime(float seconds) { playback.animationTime = seconds; }

    const Playback& State() const { return playback; }
    Name AnimationName() const { return playback.animation; }
    virtual float AnimationDuration() const { return 0; }

    /// Whether the current animation still has frames to show.
    bool Animating() const;
    /// Whether that animation has played to its end and nothing has been asked for since, not even a blend away.
    bool HasEnded(Name name) const { return playback.animation == name && !playback.animating; }

    /// The centre of a skeleton slot's picture, in the space of the display object.
    virtual std::optional<Vec2> SlotPosition(Name /*slot*/) const { return std::nullopt; }

    /// Replaces the tinting, for a kind that has more pictures to tint, or none.
    std::function<void(Color)> customTint;

protected:
    Sprite() = default;
    explicit Sprite(DisplayObject& object) : displayObject(object) {}

    /// Shrinks and fades the display object or a part of it, and then removes the display object.
    void fadeAway(DisplayObject& shrinking);

    Handle<DisplayObject> displayObject;
    Playback playback;

private:
    Ticket flipTransition;
    bool fading = false;
};

}  // namespace qalam
