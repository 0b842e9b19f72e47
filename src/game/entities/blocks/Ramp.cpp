#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// A slope or a flight of stairs. Every second one rises to the left.
class Ramp final : public Sticky {
public:
    explicit Ramp(const Birth& birth) : Sticky(birth) {
        flipped = id % 2 == 0;
        SetRays({{"downleft", {-0.25F, 0.5F}, {0, 0.5F}},
                 {"downright", {0.25F, 0.5F}, {0, 0.5F}},
                 flipped ? Ray{"left", {-0.5F, 0}, {-0.25F, 0}} : Ray{"right", {0.5F, 0}, {0.25F, 0}}});
    }
};

template struct Kind<Ramp>;

}  // namespace qalam
