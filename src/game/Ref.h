#pragma once

#include "engine/core/Handle.h"

namespace qalam {

class Entity;

/// How one entity remembers another. It reads as null from the moment that the other is flagged `destroy`.
template <class Kind = Entity>
class Ref {
public:
    Ref() = default;
    Ref(Kind& entity) : handle(entity), isSet(true) {}

    /// Remembers an entity that has gone.
    static Ref Gone() {
        Ref ref;
        ref.isSet = true;
        return ref;
    }

    Kind* Get() const { return handle && !handle->destroy ? handle.Get() : nullptr; }
    Kind* operator->() const { return Get(); }
    Kind& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Is(const Entity& entity) const { return handle.Get() == &entity; }

    /// True from being given an entity until `Reset`, whatever became of that entity.
    bool IsSet() const { return isSet; }
    /// True when the remembered entity has gone.
    bool Lost() const { return isSet && !Get(); }
    /// Also gives an entity that is flagged, until the game has removed it.
    Kind* EvenIfFlagged() const { return handle.Get(); }
    void Reset() { *this = {}; }

private:
    Handle<Kind> handle;
    bool isSet = false;
};

}  // namespace qalam
