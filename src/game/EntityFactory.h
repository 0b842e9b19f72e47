#pragma once

#include <memory>

namespace qalam {

class Entity;
struct Birth;

/// Makes the entities of one class. Defined in "game/entities/Kind.h".
template <class T>
struct Kind {
    static std::unique_ptr<Entity> Make(const Birth& birth);
};

/// Makes an entity of the kind that the record's type names, or else of the plain kind for its classes.
std::unique_ptr<Entity> MakeEntity(const Birth& birth);

}  // namespace qalam
