/*
 * Keeps the children in one list whose order is their depth: drawn first to last, hit-tested last
 * to first.
 */
#include "engine/display/Group.h"

#include "engine/display/Canvas.h"

namespace qalam {

void Group::adopt(std::unique_ptr<DisplayObject> object) {
    DisplayObject& child = *object;
    child.parent = this;
    child.placeInParent = children.insert(children.end(), std::move(object));
}

void Group::moveBefore(Children::iterator place, DisplayObject& object) {
    // Splicing moves the list node itself, so `placeInParent` stays valid in the new list;
    // `object.parent` must still name the old group here.
    children.splice(place, object.parent->children, object.placeInParent);
    object.parent = this;
}

Rect Group::LocalBounds() const {
    std::optional<Rect> bounds;
    for (const auto& child : children) {
        const Rect box = child->BoundsInParent();
        // A child without extent, such as an empty group, must not stretch the box to its
        // position.
        if (box.w > 0 || box.h > 0) bounds = bounds ? bounds->United(box) : box;
    }
    return bounds.value_or(Rect{});
}

void Group::Draw(Canvas& canvas, const Affine& toContent, float opacity) const {
    if (mask) canvas.PushClip(mask->Edges(toContent));
    for (const auto& child : children) child->Render(canvas, toContent, opacity);
    if (mask) canvas.PopClip();
}

bool Group::HitTest(Vec2 localPoint, HitList& childHits) {
    bool hit = false;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // `|=` asks each child even after a hit, so `childHits` gets them all.
        hit |= (*child)->CollectHits(localPoint, childHits);
    }
    return hit;
}

}  // namespace qalam
