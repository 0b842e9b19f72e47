#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Mask.h"
#include "engine/display/Owned.h"

namespace qalam {

/// Owns display objects and draws them back to front, in its own space.
class Group : public DisplayObject {
public:
    using Children = std::list<std::unique_ptr<DisplayObject>>;

    /// Makes an object in front of the others.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *object;
        adopt(std::move(object));
        return added;
    }

    // These take an object from whichever group holds it; its position stays the same number.
    void Insert(DisplayObject& object) { moveBefore(children.end(), object); }
    void InsertAtBack(DisplayObject& object) { moveBefore(children.begin(), object); }

    const Children& GetChildren() const { return children; }
    void Clear() { children.clear(); }

    Rect LocalBounds() const override;

    /// Nothing of the group shows outside its mask.
    std::optional<Mask> mask;

protected:
    void Draw(Canvas& canvas, const Affine& toContent, float opacity) const override;
    bool IsOnScreen(const Canvas&, const Affine&) const override { return true; }
    bool HitTest(Vec2 localPoint, HitList& childHits) override;

private:
    friend DisplayObject;

    void adopt(std::unique_ptr<DisplayObject> object);
    void moveBefore(Children::iterator place, DisplayObject& object);

    Children children;
};

}  // namespace qalam
