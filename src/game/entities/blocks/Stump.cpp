#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// Takes root in the ground and nowhere else. Other blocks may stick on top of it.
class Stump final : public Sticky {
public:
    explicit Stump(const Birth& birth) : Sticky(birth) { SetRays({upRay, roots}); }

private:
    static constexpr Ray roots{downRay.name, downRay.start, downRay.direction, true};

    void stickIfPossible() override {
        const auto hit = JointTarget() ? std::nullopt : getNearestSticky();
        if (hit && RayOf(*hit).name == roots.name && hit->entity->Is(classes::ground)) AppendToBlock(*hit);
    }
};

template struct Kind<Stump>;

}  // namespace qalam
