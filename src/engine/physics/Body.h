#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/physics/BodySettings.h"

class b2Body;

namespace qalam {

class Body;
class DisplayObject;
class PhysicsWorld;

/// One side's view of two bodies touching. Points are in the world's units, and elements count from 1.
struct Contact {
    enum class Phase { began, ended, touching };

    Phase phase;
    Body& other;
    Vec2 point;
    /// Where this side's body stood at that moment.
    Vec2 ownPosition;
    int ownElement;
    int otherElement;
};

/// Whoever a body belongs to.
class BodyOwner {
public:
    /// Asked in the middle of a step, so it may only look. False lets the two pass through each other for that step.
    virtual bool AllowsContact(const Contact& /*contact*/) const { return true; }
    /// After the step, for each contact that began or ended.
    virtual void Collision(const Contact& /*contact*/) {}
    /// After the step, for each solid contact in it, if the body `reportsTouching`.
    virtual void preCollision(const Contact& /*contact*/) {}

protected:
    ~BodyOwner() = default;
};

/// A rigid body that carries a display object. Move it by moving that object. Speeds are in units a second.
class Body final : public Trackable {
public:
    Body(PhysicsWorld& world, DisplayObject& object, BodyOwner& owner, BodyType type);
    ~Body();

    void AddElement(const BodyElement& element);
    BodyOwner& Owner() const { return owner; }

    /// Where the simulation has the body; its display object runs up to half a step behind.
    Vec2 Position() const { return current.position; }
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Zeroes both velocities.
    void Stop();

    /// In kg·m/s, at the centre of mass or at a point of the world.
    void ApplyImpulse(Vec2 impulse);
    void ApplyImpulse(Vec2 impulse, Vec2 point);

    BodyType Type() const;
    void SetType(BodyType type);
    bool IsSensor() const;
    /// Leaves alone the elements that collide with nothing.
    void SetSensor(bool sensor);
    bool IsFixedRotation() const;
    void SetFixedRotation(bool fixed);
    float GravityScale() const;
    void SetGravityScale(float scale);
    /// Air resistance: the share of its speed that it loses each second.
    void SetLinearDamping(float damping);
    bool IsSleepingAllowed() const;
    void SetSleepingAllowed(bool allowed);

    // Which of its owner's hooks the body calls, besides `Collision`.
    bool filtersContacts = false;
    bool reportsTouching = false;

private:
    friend DisplayObject;
    friend PhysicsWorld;
    friend class Joint;

    struct Pose {
        Vec2 position;
        float rotation = 0;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    /// Notes a request for the bench, this body's number first.
    template <class Request, class... Values>
    void record(Values... values) const;
    void place(std::optional<float> x, std::optional<float> y, std::optional<float> rotation);
    void wakeNeighbours();
    void showHalfway();
    void show(const Pose& pose);

    PhysicsWorld& world;
    Handle<DisplayObject> object;
    BodyOwner& owner;
    b2Body* body = nullptr;
    Pose current;
    float solvedAngle = 0;
    int elementCount = 0;
    bool isBehind = false;
};

}  // namespace qalam
