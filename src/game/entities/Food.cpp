#include "game/entities/Kind.h"

namespace qalam {

/// Lies where it is put until an animal eats it.
class Food final : public Entity {
public:
    using Entity::Entity;

    void Initialize() override { classes.Add(classes::food); }
};

template struct Kind<Food>;

}  // namespace qalam
