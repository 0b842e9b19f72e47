#pragma once

#include <list>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/display/Transition.h"
#include "engine/input/Events.h"
#include "engine/system/Scheduler.h"

namespace qalam {

class Body;
class Canvas;
class DisplayObject;
class Group;
class Stage;

enum class BlendMode { normal, add, multiply };

/// Returns true to consume the event.
using TouchHandler = std::function<bool(const TouchEvent&)>;
using HitList = std::vector<Handle<DisplayObject>>;

/// Anything on the stage. Its group owns it: make one with `Group::Add`, and keep a `Handle` or an `Owned` to it.
class DisplayObject : public Trackable {
public:
    virtual ~DisplayObject() = default;

    Vec2 Position() const { return position; }
    float X() const { return position.x; }
    float Y() const { return position.y; }
    /// Degrees clockwise.
    float Rotation() const { return rotation; }

    // Each of these writes just its own property through to the object's body, if it has one.
    void SetPosition(Vec2 value);
    void SetX(float value);
    void SetY(float value);
    void SetRotation(float degrees);
    void Translate(Vec2 offset) { SetPosition(position + offset); }

    /// The box around what the object draws, before it is scaled, turned and placed.
    virtual Rect LocalBounds() const = 0;
    Rect BoundsInParent() const { return ToParent().MapBox(LocalBounds()); }
    /// The size with the object's own scale, whichever way it is mirrored or turned.
    Vec2 ScaledSize() const { return LocalBounds().Size() * Vec2{std::abs(scale.x), std::abs(scale.y)}; }

    Affine ToParent() const;
    Affine ToContent() const;
    Vec2 LocalToContent(Vec2 point) const { return ToContent().Map(point); }
    Vec2 ContentToLocal(Vec2 point) const { return ToContent().Unmap(point); }
    Vec2 ContentPosition() const { return LocalToContent(pivot); }

    Group* Parent() const { return parent; }
    Stage& GetStage();
    void ToFront();
    void ToBack();

    /// Destroys the object and all that it holds, at once. Safe from inside its own handlers and transitions.
    void RemoveSelf();

    /// The transition belongs to this object: removing the object cancels it, and `onComplete` never runs.
    Ticket TransitionTo(const Transition& to, Callback onComplete = {});
    void TransitionAndRemove(const Transition& to);
    void CancelTransitions();

    /// Draws the object unless it is hidden or off the screen.
    void Render(Canvas& canvas, const Affine& parentToContent, float parentAlpha) const;

    /// Appends what lies under a point of the parent, front to back. Returns whether anything does.
    bool CollectHits(Vec2 point, HitList& hits);

    Vec2 scale{1, 1};
    /// The reference point: the local point that stands at the position, and about which the object turns and scales.
    Vec2 pivot;
    float alpha = 1;
    /// Fills a shape and tints a picture; a group ignores it.
    Color fill;
    BlendMode blendMode = BlendMode::normal;
    bool isVisible = true;
    /// Takes touches even while it is invisible or its alpha is 0.
    bool isHitTestable = false;
    TouchHandler onTouch;
    TouchHandler onTap;

protected:
    /// `toContent` maps local points to the stage; `opacity` is the alpha of this object times that of its groups.
    virtual void Draw(Canvas& canvas, const Affine& toContent, float opacity) const = 0;
    virtual bool IsOnScreen(const Canvas& canvas, const Affine& toContent) const;
    virtual bool HitTest(Vec2 localPoint, HitList& /*childHits*/) { return LocalBounds().Contains(localPoint); }

    Color FadedFill(float opacity) const { return {fill.r, fill.g, fill.b, fill.a * opacity}; }

private:
    friend Body;
    friend Group;

    Vec2 position;
    float rotation = 0;
    Body* body = nullptr;
    Group* parent = nullptr;
    std::list<std::unique_ptr<DisplayObject>>::iterator placeInParent;
};

}  // namespace qalam
