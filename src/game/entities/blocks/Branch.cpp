#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// Sticks by its cut end, and juts out for birds to land on.
class Branch final : public Sticky {
public:
    explicit Branch(const Birth& birth) : Sticky(birth) {
        SetRays({{"right", {0.5F, 0.3F}, {0.5F, 0}}});
        sensor = Sensor{.centre = {0.4F, 0.1F}, .size = {0.2F, 2}};
    }
};

template struct Kind<Branch>;

}  // namespace qalam
