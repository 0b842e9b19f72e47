#pragma once

namespace qalam {

class Entity;

/// Puts a free body back into the open world when its centre has left it. Physics cannot: what a quake, a finger or an
/// animal has pressed that deep into the ground or a wall stays wedged there, or comes out on the far side.
void RescueIfAstray(Entity& entity);

}  // namespace qalam
