#pragma once

#include "engine/core/Vec2.h"
#include "game/World.h"

namespace qalam {

class Archive;
class Entity;

/// Whether the behaviours after this one run in this update.
enum class Flow { next, hold };

/// Lower runs first. Equal priorities run in the order in which they were added, unless `Before` says otherwise.
using Priority = float;
inline constexpr Priority defaultPriority = 100;

constexpr Priority Before(Priority priority) {
    return priority - 0.5F;
}

/// What an eye saw, or what touched the entity.
struct Sighting {
    /// The eye's name, `eyes::collisionBegan` or `eyes::collisionEnded`.
    const Name& source;
    Entity& other;
    Vec2 position;
    Vec2 normal;
};

/// A ready-made reaction: the class that it looks for, and what it notes when it finds one.
template <class Owner>
struct Reaction {
    Name className;
    void (*notice)(Owner&, const Sighting&);
};

/// A behaviour with state of its own. A kind keeps it as a member; once added, it is saved and released with the kind.
class Behaviour {
public:
    virtual Flow Run(Step step) = 0;
    virtual void Persist(Archive& /*archive*/) {}
    virtual void Loaded() {}
    /// Undoes whatever it has done to other entities.
    virtual void Destroy() {}

protected:
    ~Behaviour() = default;
};

}  // namespace qalam
