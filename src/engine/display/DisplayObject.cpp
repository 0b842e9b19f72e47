/*
 * Keeps an object's place within its parent and applies it to drawing, touches, transitions and
 * the physics body. Drawing hands the transform and alpha down from the parent, while a touch goes
 * the other way, through the inverse. The setters write to the body as well as the field, so moves
 * have to go through them. Transitions run on the scheduler of the stage at the root of the tree.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Canvas.h"
#include "engine/display/Stage.h"
#include "engine/physics/Body.h"

namespace qalam {
namespace {

/// Moves an object along a transition, from wherever it stands at the first step.
class Tween {
public:
    Tween(DisplayObject& object, const Transition& to) : object(object), to(to) {}

    void operator()(float time) {
        // Taken at the first step and not on construction, so moves made during a delay still
        // count.
        if (!from) from = {object.Position(), object.Rotation(), object.scale, object.alpha};
        // The last step bypasses the easing, and `std::lerp` is exact at 1, so the object lands
        // right on its target.
        const float done = time >= 1 ? 1 : to.easing(time);
        // Values that were not given stay untouched, so transitions of different properties can
        // run side by side.
        if (to.x) object.SetX(std::lerp(from->position.x, *to.x, done));
        if (to.y) object.SetY(std::lerp(from->position.y, *to.y, done));
        if (to.rotation) object.SetRotation(std::lerp(from->rotation, *to.rotation, done));
        if (to.xScale) object.scale.x = std::lerp(from->scale.x, *to.xScale, done);
        if (to.yScale) object.scale.y = std::lerp(from->scale.y, *to.yScale, done);
        if (to.alpha) object.alpha = std::lerp(from->alpha, *to.alpha, done);
    }

private:
    struct Start {
        Vec2 position;
        float rotation;
        Vec2 scale;
        float alpha;
    };

    DisplayObject& object;
    Transition to;
    std::optional<Start> from;
};

}  // namespace

void DisplayObject::SetPosition(Vec2 value) {
    position = value;
    if (body) body->place(value.x, value.y, std::nullopt);
}

void DisplayObject::SetX(float value) {
    position.x = value;
    if (body) body->place(value, std::nullopt, std::nullopt);
}

void DisplayObject::SetY(float value) {
    position.y = value;
    if (body) body->place(std::nullopt, value, std::nullopt);
}

void DisplayObject::SetRotation(float degrees) {
    rotation = degrees;
    if (body) body->place(std::nullopt, std::nullopt, degrees);
}

Affine DisplayObject::ToParent() const {
    Affine transform = Affine::From(position, rotation, scale);
    // Shifts the origin so that the pivot lands on the position. With a scale of 2, a pivot of
    // (10, 0) and a position of (100, 0), the origin becomes (80, 0), and the pivot maps to 80 +
    // 20 = 100.
    transform.origin -= transform.MapVector(pivot);
    return transform;
}

Affine DisplayObject::ToContent() const {
    return parent ? parent->ToContent() * ToParent() : ToParent();
}

// Climbs to the root, which has to be a `Stage`; otherwise the cast throws `std::bad_cast`.
Stage& DisplayObject::GetStage() {
    return parent ? parent->GetStage() : dynamic_cast<Stage&>(*this);
}

void DisplayObject::ToFront() {
    parent->Insert(*this);
}

void DisplayObject::ToBack() {
    parent->InsertAtBack(*this);
}

// Handles read as gone before the tree changes. The local pointer keeps the object alive while its
// entry is erased and destroys it on return, so a caller must not touch the object afterwards.
void DisplayObject::RemoveSelf() {
    Expire();
    const std::unique_ptr<DisplayObject> self = std::move(*placeInParent);
    parent->children.erase(placeInParent);
}

Ticket DisplayObject::TransitionTo(const Transition& to, Callback onComplete) {
    return GetStage().scheduler.Animate(*this, to.delay, to.time, Tween(*this, to), std::move(onComplete));
}

void DisplayObject::TransitionAndRemove(const Transition& to) {
    TransitionTo(to, [this] { RemoveSelf(); });
}

void DisplayObject::CancelTransitions() {
    GetStage().scheduler.CancelAll(*this);
}

void DisplayObject::Render(Canvas& canvas, const Affine& parentToContent, float parentAlpha) const {
    if (!isVisible || alpha <= 0 || fill.a <= 0) return;
    const Affine toContent = parentToContent * ToParent();
    if (!IsOnScreen(canvas, toContent)) return;
    canvas.blendMode = blendMode;
    // Alpha multiplies down the tree, 0.5 within 0.5 giving 0.25, and a value above 1 counts as 1.
    Draw(canvas, toContent, parentAlpha * std::min(alpha, 1.0F));
}

bool DisplayObject::IsOnScreen(const Canvas& canvas, const Affine& toContent) const {
    return canvas.Shows(toContent.MapBox(LocalBounds()));
}

// Takes the point in the parent's space. `isHitTestable` lets even a hidden object be hit.
bool DisplayObject::CollectHits(Vec2 point, HitList& hits) {
    if (!isHitTestable && (!isVisible || alpha <= 0)) return false;
    const Affine toParent = ToParent();
    // A flattened object is ruled out first, because `Unmap` would return the point unchanged and
    // could report a false hit.
    if (toParent.Determinant() == 0 || !HitTest(toParent.Unmap(point), hits)) return false;
    // Comes after whatever `HitTest` has added. An object without listeners is not listed but
    // still reports the hit to its caller.
    if (onTouch || onTap) hits.emplace_back(*this);
    return true;
}

}  // namespace qalam
