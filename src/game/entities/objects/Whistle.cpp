#include "game/entities/Kind.h"
#include "game/entities/objects/touches.h"

namespace qalam {

/// Sounds when an animal that knows how to blow it comes by.
class Whistle final : public Entity {
public:
    using Entity::Entity;

private:
    void CreateInteractions() override { interaction.AddBehaviour(&Whistle::soundWhenBlown, 1); }

    void soundWhenBlown() {
        if (WasTouchedBy(*this, classes::whistler)) PlaySound("whistle");
    }
};

template struct Kind<Whistle>;

}  // namespace qalam
