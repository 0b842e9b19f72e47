#pragma once

#include "engine/physics/Joint.h"
#include "game/entities/Entity.h"

namespace qalam {

/// A building block. Dropped beside another, or on the ground, it lines up with it and is welded on.
class Sticky : public Entity {
public:
    /// Looks out of one side for a partner. In fractions of the block's size, from its centre.
    struct Ray {
        Name name;
        Vec2 start;
        Vec2 direction;
        /// Serves only this block's own sticking: nothing sticks to that side.
        bool isPrivate = false;
    };

    static constexpr Ray upRay{"up", {0, -0.5F}, {0, -0.5F}, false};
    static constexpr Ray downRay{"down", {0, 0.5F}, {0, 0.5F}, false};
    static constexpr Ray leftRay{"left", {-0.5F, 0}, {-0.5F, 0}, false};
    static constexpr Ray rightRay{"right", {0.5F, 0}, {0.5F, 0}, false};

    explicit Sticky(const Birth& birth);

    void Dragged() override { Disjoint(); }
    void Dropped() override { stickIfPossible(); }
    void Persist(Archive& archive) override;
    void Loaded() override;
    void Destroy(bool instant) override;

    Entity* JointTarget() const { return joint ? jointTarget.Get() : nullptr; }
    /// Breaks this block's own weld, if it has one.
    void Disjoint();
    /// `Disjoint`, for an entity that may not be a sticky block.
    static void Loosen(Entity& entity);

protected:
    struct Hit {
        Entity* entity;
        std::size_t ray;
        Vec2 start;
        Vec2 position;
    };

    /// Replaces the four rays, with a free slot for each.
    void SetRays(std::vector<Ray> rays);
    const Ray& RayOf(const Hit& hit) const { return stickyRays[hit.ray]; }

    virtual void stickIfPossible();
    std::optional<Hit> getNearestSticky() const;
    void AppendToBlock(const Hit& hit);
    std::vector<BodyElement> BodyElements() const override;

    /// An extra area that only rays notice, by its centre and size in fractions of the block's size.
    struct Sensor {
        Vec2 centre;
        Vec2 size;
    };
    std::optional<Sensor> sensor;

private:
    /// The rays as they lie in the world, in units.
    std::vector<Ray> RotateRays() const;
    std::vector<Hit> castFreeRays() const;
    /// Where the first of the other's free, public rays meets this block.
    std::optional<Hit> isInStickableSide(const Sticky& other) const;
    bool IsConnectedToObject(const Entity& other) const;
    void lineUpWith(const Entity& target);
    void weldTo(Entity& target, Vec2 anchor);
    void RemoveFromJointTable(const Entity& entity);
    void DisjointAll();

    std::vector<Ray> stickyRays;
    std::vector<Ref<>> raysSlot;
    Ref<> jointTarget;
    std::optional<Joint> joint;
};

}  // namespace qalam
