#pragma once

#include "game/entities/Entity.h"

namespace qalam {

/// Removes an entity when its record's `lifeTime` is spent. Without one, it lives for ever.
class Expire final : public Behaviour {
public:
    explicit Expire(Entity& entity) : lifeTime(entity.data.lifeTime.value_or(forever)), entity(entity) {}

    Flow Run(Step step) override {
        if (entity.data.lifeTime && (lifeTime -= step.dt) <= 0) entity.destroy = true;
        return Flow::next;
    }
    void Persist(Archive& archive) override {
        archive("lifeTime", lifeTime, 0, entity.data.lifeTime.value_or(forever));
    }

    /// Seconds left.
    float lifeTime;

private:
    static constexpr float forever = Archive::largest;

    Entity& entity;
};

}  // namespace qalam
