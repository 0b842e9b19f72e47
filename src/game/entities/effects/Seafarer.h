#pragma once

#include "game/entities/effects/Traveller.h"

namespace qalam {

/// A traveller that needs water: the sea, and the river that runs on behind the forest.
class Seafarer : public Traveller {
public:
    using Traveller::Traveller;

    void Display(Group& parent, bool isNew) override;
    /// Earned inland, it sets out on the last stretch of the river, and the camera goes there.
    void MoveTo(Vec2 position) override;

protected:
    /// The y that lies that far above the bottom of the screen.
    float AboveBottom(float height) const;

private:
    float JourneysEnd() const override;

    bool justEarned = false;
};

}  // namespace qalam
