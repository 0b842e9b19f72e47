/*
 * Moves, shows and animates the pen, one step for each Update. The sound player reports the start
 * and end of speech, which picks the animation and makes the pen visible; with the panel closed
 * and nothing being said it is hidden and sent home. Its place comes either from the object it
 * follows, which wins, or from a target that it glides to. Touches count as taps on the pen only
 * while it stands near home and is receiving events.
 */
#include "menu/Pen.h"

#include "engine/display/Stage.h"
#include "game/Context.h"
#include "libs/SoundPlayer.h"
#include "libs/sprite/Sprites.h"

namespace qalam {
namespace {

constexpr Vec2 penSize{67, 250};
constexpr Vec2 nib{-20, 120};
constexpr float animationSpeed = 0.8F;
constexpr float blendTime = 0.4F;
constexpr float homeReach = 20;
constexpr float targetReach = 15;
constexpr float longestTap = 30;

// With the viewport as tall as the content, home lies a third of the way down from the top.
Vec2 homeOn(const Viewport& viewport) {
    constexpr float fromRight = 200;
    return {viewport.Width() - fromRight, contentHeight - viewport.Height() / 1.5F};
}

}  // namespace

// The display object belongs to the sprite, so the sprite has to be declared, and so built, before
// the reference to it.
Pen::Pen(const Context& context)
    : context(context),
      sprite(context.sprites.LoadSkeletal(context.stage, "art/pen.json", penSize, "idle", {}, animationSpeed)),
      penObject(*sprite->GetDisplayObject()),
      home(homeOn(context.stage.viewport)) {
    penObject.pivot = nib;
    // On a wide screen the letter shrinks with the visible height, and the pen with it.
    penObject.scale = Vec2{1, 1} * (context.stage.viewport.Height() / contentHeight);
    penObject.onTouch = [this](const TouchEvent& event) { return touch(event); };
    setPosition(home);
    context.soundPlayer.SetPen(this);
}

Pen::~Pen() {
    // The sound player was given a bare pointer to this pen and must not keep it any longer.
    context.soundPlayer.SetPen(nullptr);
}

void Pen::AttachTo(Group& group) {
    // Read before the insertion, while the old parent still determines where the pen is on the
    // screen.
    const Vec2 place = group.ContentToLocal(penObject.ContentPosition());
    group.Insert(penObject);
    setPosition(place);
}

// An earlier arrival callback is dropped without being run. While an object is followed, Update
// overwrites the target.
void Pen::SetTarget(Vec2 point, Callback onArrival) {
    receivingEvents = false;
    target = point;
    targetCallback = std::move(onArrival);
}

void Pen::Follow(const DisplayObject& object) {
    receivingEvents = false;
    follow = object;
}

void Pen::ReturnHome() {
    if (!atHome) target = home;
    follow.Reset();
    targetCallback = {};
    receivingEvents = true;
    atHome = true;
}

void Pen::StartSpeaking() {
    speaking = true;
    // A pointing gesture is not interrupted; when it ends, Update blends to whichever animation
    // the speaking flag then asks for.
    if (!isPointing()) blendToSpeech();
}

void Pen::StopSpeaking() {
    speaking = false;
    if (!isPointing()) blendToSpeech();
}

void Pen::Update(float dt, bool panelOpen) {
    if (penObject.alpha > 0) sprite->Update(dt);
    if (isPointing() && !sprite->Animating()) {
        blendToSpeech();
        ReturnHome();
    }
    atHome = isWithin(homeReach, home);
    if (speaking) penObject.alpha = 1;
    if (!speaking && !panelOpen) fadeOut();
    // Closing the panel turns events off. On an open panel they come back once the pen is near
    // home, and then stay on until it is sent elsewhere.
    receivingEvents = panelOpen && (receivingEvents || atHome);
    // Repeated at each step, so that objects added to the group later do not cover the pen.
    penObject.ToFront();

    if (follow) {
        target = follow->Position();
        setPosition(target);
    } else {
        glide(dt);
    }
    leanIntoView(dt);
}

void Pen::setPosition(Vec2 point) {
    penObject.SetPosition(point);
    accumulatedError = lastError = {};
}

bool Pen::isPointing() const {
    return sprite->AnimationName() == "left" || sprite->AnimationName() == "right";
}

void Pen::blendToSpeech() {
    sprite->BlendToAnimation(speaking ? Name("talk") : Name("idle"), blendTime);
}

void Pen::fadeOut() {
    if (penObject.alpha == 1) {
        penObject.alpha = 0;
        ReturnHome();
    }
    // ReturnHome leaves the target alone when the pen is already marked as at home, so it is set
    // here too.
    target = home;
}

void Pen::glide(float dt) {
    constexpr float proportionalGain = 7;
    constexpr float integralGain = 1.5F;

    // From a fresh start with an error of 100 and a step of 0.016, the sum is 700 + 2.4 - 100, and
    // the pen moves about 9.6.
    const Vec2 error = target - penObject.Position();
    // The callback is emptied before it runs, so it can call SetTarget with a new one that is not
    // wiped out afterwards.
    if (targetCallback && isWithin(targetReach, target)) std::exchange(targetCallback, {})();
    accumulatedError += error * dt;
    penObject.Translate((error * proportionalGain + accumulatedError * integralGain + lastError - error) * dt);
    lastError = error;
}

/// Near the top of the screen the pen tilts as it would in a hand, so that its face is not cut off.
void Pen::leanIntoView(float dt) {
    constexpr float leastUpright = 0.4F;
    constexpr float turnRate = 12;

    const float headroom = penObject.Y() - context.stage.viewport.Top();
    // Half the needed headroom gives a lean of 60 degrees. The lower limit stops it at about 66,
    // even with the nib above the top edge.
    const float lean = Degrees(std::acos(std::clamp(headroom / (penSize.y * penObject.scale.y), leastUpright, 1.0F)));
    penObject.SetRotation(std::lerp(penObject.Rotation(), lean, turnRate * dt));
}

bool Pen::isWithin(float reach, Vec2 point) const {
    return Rect::Around(point, Vec2{reach, reach} * 2).Contains(penObject.Position());
}

bool Pen::touch(const TouchEvent& event) {
    const bool ended = event.phase == TouchPhase::ended;
    // On its way home it still covers the letter, where a touch is meant for the dot that it has just shown.
    if (!receivingEvents || !isWithin(homeReach, home)) {
        // A tap while the pen speaks cuts the line short, yet is still passed on to whatever lies
        // below.
        if (speaking && ended && event.StayedWithin(longestTap)) context.soundPlayer.SkipDialogue();
        return false;
    }
    if (ended) {
        follow.Reset();
        if (listener) listener();
    }
    return true;
}

}  // namespace qalam
