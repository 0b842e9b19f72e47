#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qalam {

/// Every request that a physics world was asked, in Box2D's own terms and in order, with what its rays answered and
/// where its bodies stood at each mark: enough for a bench to do the same work on a bare world, and to check that
/// it was the same. Bodies and joints are numbered in the order they were made.
struct PhysicsRecording {
    struct MakeBody {
        b2BodyType type;
        b2Vec2 position;
        float angle;
    };
    struct AddFixture {
        int body;
        float radius;
        std::vector<b2Vec2> corners;
        float density;
        float friction;
        float restitution;
        bool isSensor;
        b2Filter filter;
    };
    struct RemoveBody {
        int body;
    };
    struct Place {
        int body;
        b2Vec2 position;
        float angle;
    };
    struct Wake {
        int body;
    };
    struct WakeNeighbours {
        int body;
    };
    struct SetVelocity {
        int body;
        b2Vec2 velocity;
    };
    struct SetAngularVelocity {
        int body;
        float velocity;
    };
    struct Impulse {
        int body;
        b2Vec2 impulse;
        std::optional<b2Vec2> point;
    };
    struct SetType {
        int body;
        b2BodyType type;
    };
    /// Of the elements that collide with something.
    struct SetSensor {
        int body;
        bool sensor;
    };
    struct SetFixedRotation {
        int body;
        bool fixed;
    };
    struct SetGravityScale {
        int body;
        float scale;
    };
    struct SetLinearDamping {
        int body;
        float damping;
    };
    struct SetSleepingAllowed {
        int body;
        bool allowed;
    };
    struct Join {
        bool weld;
        int first;
        int second;
        b2Vec2 anchor;
    };
    struct Unjoin {
        int joint;
    };
    struct Step {};
    /// `ignored` is -1 for none.
    struct Ray {
        b2Vec2 from;
        b2Vec2 to;
        int ignored;
    };
    /// A line drawn between two samples of a bench.
    struct Mark {};

    using Request = std::variant<MakeBody, AddFixture, RemoveBody, Place, Wake, WakeNeighbours, SetVelocity,
                                 SetAngularVelocity, Impulse, SetType, SetSensor, SetFixedRotation, SetGravityScale,
                                 SetLinearDamping, SetSleepingAllowed, Join, Unjoin, Step, Ray, Mark>;

    /// What a ray met; `body` is -1 for nothing.
    struct Answer {
        int body = -1;
        b2Vec2 point{0, 0};
        b2Vec2 normal{0, 0};

        friend bool operator==(const Answer&, const Answer&) = default;
    };
    /// Where a body stood at a mark, in the order of the world's own list.
    struct Pose {
        int body;
        b2Vec2 position;
        float angle;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    // How the world steps.
    b2Vec2 gravity{0, 0};
    float timeStep = 0;
    int velocityIterations = 0;
    int positionIterations = 0;

    std::vector<Request> requests;
    std::vector<Answer> answers;
    /// One for each contact that Box2D asked about before solving it, in the order it asked.
    std::vector<bool> contactsEnabled;
    /// The poses of one mark follow each other; `markStarts` says where each mark's poses begin.
    std::vector<Pose> poses;
    std::vector<std::size_t> markStarts;

    // While recording: the number of each body and joint still in the world.
    std::unordered_map<const b2Body*, int> bodyNumbers;
    std::unordered_map<const b2Joint*, int> jointNumbers;
    int bodiesMade = 0;
    int jointsMade = 0;

    int NumberOf(const b2Body* body) const { return body ? bodyNumbers.at(body) : -1; }
};

}  // namespace qalam
