#pragma once

#include <vector>

#include "engine/display/Group.h"

namespace qalam {

/// Every object of a kind inside a group and its groups, back to front.
template <class T>
std::vector<T*> DescendantsOf(const Group& group) {
    std::vector<T*> found;
    for (const auto& child : group.GetChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            std::ranges::copy(DescendantsOf<T>(*inner), std::back_inserter(found));
        }
    }
    return found;
}

/// Those of them that stand at one point of the stage.
template <class T>
std::vector<T*> DescendantsAt(const Group& group, Vec2 position) {
    std::vector<T*> found = DescendantsOf<T>(group);
    std::erase_if(found, [&](const T* object) { return (object->ContentPosition() - position).Length() > 0.1F; });
    return found;
}

/// The box around an object on the stage.
inline Rect BoundsOnStage(const DisplayObject& object) {
    return object.ToContent().MapBox(object.LocalBounds());
}

/// Whether two boxes do more than touch.
inline bool Collide(const Rect& a, const Rect& b) {
    return a.Grown(-0.1F).Overlaps(b);
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect roomy = outer.Grown(0.1F);
    return roomy.Contains({inner.x, inner.y}) && roomy.Contains({inner.Right(), inner.Bottom()});
}

}  // namespace qalam
