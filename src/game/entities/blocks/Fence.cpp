#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// Sticks to the ground and to its neighbours, but takes nothing on top.
class Fence final : public Sticky {
public:
    explicit Fence(const Birth& birth) : Sticky(birth) {
        SetRays({leftRay, rightRay, {"bottom", downRay.start, downRay.direction}});
    }
};

template struct Kind<Fence>;

}  // namespace qalam
