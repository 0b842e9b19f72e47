#include "game/entities/flyers/Teaser.h"

namespace qalam {

/// Follows its victim wherever it goes, until it has stung it.
class Wasp final : public Teaser {
public:
    using Teaser::Teaser;

    Vec2 GetRandomTarget() override { return LowTargetAhead(); }

private:
    void Steer() override {
        if (lastfrightened) flyTarget = lastfrightened->Position();
    }
};

template struct Kind<Wasp>;

}  // namespace qalam
