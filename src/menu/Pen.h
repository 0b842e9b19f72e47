#pragma once

#include "engine/display/Group.h"
#include "libs/Speaker.h"
#include "libs/sprite/Sprite.h"

namespace qalam {

struct Context;

/// The character who guides the child. It says the spoken lines, glides to where it is sent and rides the
/// demonstration. Its position is that of its nib, in the space of the group that it stands in.
class Pen final : public Speaker {
public:
    /// Stands at home on the stage, and speaks the sound player's lines for as long as it lives.
    explicit Pen(const Context& context);
    ~Pen();

    /// Moves into a group, keeping its place on the screen.
    void AttachTo(Group& group);

    /// Runs when the pen is tapped at home on the open panel.
    void SetEventListener(Callback onReset) { listener = std::move(onReset); }

    void SetTarget(Vec2 point, Callback onArrival = {});

    /// Sticks to an object until it is sent home.
    void Follow(const DisplayObject& object);
    void ReturnHome();

    void StartSpeaking() override;
    void StopSpeaking() override;
    void AnimateOnce(Name animation) { sprite->PlayAnimationOnce(animation); }

    void Update(float dt, bool panelOpen);

    const DisplayObject& GetDisplayObject() const { return penObject; }

private:
    void setPosition(Vec2 point);
    bool isPointing() const;
    void blendToSpeech();
    void fadeOut();
    void glide(float dt);
    void leanIntoView(float dt);
    bool isWithin(float reach, Vec2 point) const;
    bool touch(const TouchEvent& event);

    const Context& context;
    std::unique_ptr<Sprite> sprite;
    DisplayObject& penObject;
    Callback listener;

    Vec2 home;
    Vec2 target = home;
    Callback targetCallback;
    Handle<const DisplayObject> follow;
    Vec2 accumulatedError;
    Vec2 lastError;

    bool atHome = false;
    bool receivingEvents = false;
    bool speaking = false;
};

}  // namespace qalam
