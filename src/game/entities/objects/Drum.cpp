#include "game/entities/Kind.h"
#include "game/entities/objects/touches.h"

namespace qalam {

/// Sounds when it is tapped, and when an animal meets or leaves it.
class Drum final : public Entity {
public:
    using Entity::Entity;

    void Clicked() override { PlaySound("drum"); }

private:
    void CreateInteractions() override { interaction.AddBehaviour(&Drum::soundWhenBumped, 1); }

    void soundWhenBumped() {
        if (WasTouchedBy(*this, classes::animal)) PlaySound("drum");
    }
};

template struct Kind<Drum>;

}  // namespace qalam
