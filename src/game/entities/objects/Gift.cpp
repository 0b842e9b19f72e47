/*
 * Drops a pearl up to 20 units away on each axis once the entity is flagged for destruction.
 */
#include "game/behaviour/Expire.h"
#include "game/entities/Kind.h"

namespace qalam {

/// Turns into a pearl when its time is up.
class Gift final : public Entity {
public:
    using Entity::Entity;

private:
    static constexpr int scatter = 20;

    void CreateInteractions() override {
        interaction.AddBehaviour(expire, 1);
        interaction.AddBehaviour(&Gift::leavePearl, 1);
    }

    // Tests the flag rather than the timer, so another cause of destruction noticed here leaves a
    // pearl too.
    void leavePearl() {
        if (destroy)
            Produce("pearl", Position() + Vec2{random.Whole(-scatter, scatter), random.Whole(-scatter, scatter)});
    }

    qalam::Expire expire{*this};
};

template struct Kind<Gift>;

}  // namespace qalam
