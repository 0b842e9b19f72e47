#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// A log, which sticks only above and below.
class Wood final : public Sticky {
public:
    explicit Wood(const Birth& birth) : Sticky(birth) { SetRays({downRay, upRay}); }
};

template struct Kind<Wood>;

}  // namespace qalam
