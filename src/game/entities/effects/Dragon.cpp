#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Traveller.h"

namespace qalam {

/// Flies across the sky, scaring the animals that it passes; breathes fire when it is tapped.
class Dragon final : public Traveller {
public:
    using Traveller::Traveller;

    void Clicked() override {
        if (sprite->AnimationName() != attack) sprite->BlendToAnimationOnce(attack, rearingTime);
    }

    void Update(Step step) override {
        if (sprite->HasEnded(attack)) sprite->BlendToAnimation("fly", recoveryTime);
        sprite->Update(step.dt);
        Travel(step.dt);
        FrightenAnimalsBelow();
    }

private:
    static constexpr Name attack = "attack";
    static constexpr float rearingTime = 0.5F;
    static constexpr float recoveryTime = 0.2F;
};

template struct Kind<Dragon>;

}  // namespace qalam
