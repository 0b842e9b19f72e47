#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// A girder, which sticks only by its ends.
class Steel final : public Sticky {
public:
    explicit Steel(const Birth& birth) : Sticky(birth) {
        SetRays({{"left", {-0.5F, 0}, {-0.25F, 0}}, {"right", {0.5F, 0}, {0.25F, 0}}});
    }
};

template struct Kind<Steel>;

}  // namespace qalam
