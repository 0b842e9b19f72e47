#include "engine/physics/Joint.h"

#include <box2d/box2d.h>

#include "engine/physics/Units.h"

namespace qalam {
namespace {

template <class Definition>
b2Joint* join(b2Body* first, b2Body* second, Vec2 anchor) {
    Definition definition;
    definition.Initialize(first, second, ToMetres(anchor));
    return first->GetWorld()->CreateJoint(&definition);
}

}  // namespace

Joint::Joint(Kind kind, Body& a, Body& b, Vec2 anchor)
    : first(a),
      second(b),
      joint(kind == Kind::weld ? join<b2WeldJointDef>(a.body, b.body, anchor)
                               : join<b2RevoluteJointDef>(a.body, b.body, anchor)) {}

Joint::~Joint() {
    // A body takes its joints with it.
    if (first && second) first->body->GetWorld()->DestroyJoint(joint);
}

}  // namespace qalam
