#pragma once

#include "game/entities/Entity.h"

namespace qalam {

/// Offers itself as a hiding place to a frog that hops by, one frog at a time.
class Haystack final : public Entity {
public:
    using Entity::Entity;

    void Persist(Archive& archive) override;
    void Loaded() override;

    /// The frog that hides in it, which sets and clears this itself.
    Ref<> frog;

private:
    void CreateInteractions() override;
    void offerHidingPlace(const Sighting& seen);
};

}  // namespace qalam
