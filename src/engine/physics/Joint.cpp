/*
 * Makes a Box2D joint between two bodies and destroys it again, writing both down while the world
 * has a recording.
 */
#include "engine/physics/Joint.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsRecording.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"

namespace qalam {
namespace {

template <class Definition>
b2Joint* join(b2Body* first, b2Body* second, Vec2 anchor) {
    Definition definition;
    // Works out the anchor in each body's own frame from where the bodies stand now, so they must
    // be in place beforehand.
    definition.Initialize(first, second, ToMetres(anchor));
    return first->GetWorld()->CreateJoint(&definition);
}

}  // namespace

Joint::Joint(Kind kind, Body& a, Body& b, Vec2 anchor)
    : first(a),
      second(b),
      joint(kind == Kind::weld ? join<b2WeldJointDef>(a.body, b.body, anchor)
                               : join<b2RevoluteJointDef>(a.body, b.body, anchor)) {
    if (PhysicsRecording* recording = a.world.recording) {
        // Numbers are not reused: after two joints are made and one goes, the next is still number
        // 2.
        recording->jointNumbers[joint] = recording->jointsMade++;
        recording->requests.emplace_back(PhysicsRecording::Join{kind == Kind::weld, recording->NumberOf(a.body),
                                                                recording->NumberOf(b.body), ToMetres(anchor)});
    }
}

Joint::~Joint() {
    // A body takes its joints with it.
    if (!first || !second) return;
    if (PhysicsRecording* recording = first->world.recording) {
        recording->requests.emplace_back(PhysicsRecording::Unjoin{recording->jointNumbers.at(joint)});
        // Forgotten before Box2D frees the joint, since a later one may get the same address.
        recording->jointNumbers.erase(joint);
    }
    first->body->GetWorld()->DestroyJoint(joint);
}

}  // namespace qalam
