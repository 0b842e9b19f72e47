#include "game/entities/flyers/Teaser.h"

namespace qalam {

/// Darts to where it saw an animal, startles it, and drifts off.
class Firefly final : public Teaser {
public:
    using Teaser::Teaser;

private:
    void Steer() override {
        if (ReachedTarget()) flyTarget = RoamingTarget();
    }
};

template struct Kind<Firefly>;

}  // namespace qalam
