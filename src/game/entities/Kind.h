#pragma once

#include "game/EntityFactory.h"
#include "game/entities/Entity.h"
#include "libs/utils.h"

namespace qalam {

// A kind's file includes this and ends with `template struct Kind<Lion>;`, so that the factory needs no header of it.
template <class T>
std::unique_ptr<Entity> Kind<T>::Make(const Birth& birth) {
    return clone<T>(birth);
}

}  // namespace qalam
