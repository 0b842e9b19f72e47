#pragma once

#include "engine/audio/Channel.h"
#include "game/entities/Animal.h"

namespace qalam {

/// Bathes in the river, rejoices in the rain, gulps its food from afar and gives frogs a ride.
class Hippo final : public Animal {
public:
    using Animal::Animal;

    void Initialize() override { flipped = true; }
    /// It bathes where it stands, in make-believe water.
    void Clicked() override { river = Water{Y() - 5, false}; }
    void Persist(Archive& archive) override;
    void Loaded() override;
    void Destroy(bool instant) override;

    /// Where a rider sits.
    Vec2 Back() const { return Position() + Forward(data.Size() * Vec2{0.2F, -0.5F}); }

    /// Its rider, who sets and clears this.
    Ref<> frog;

private:
    struct Water {
        float surface;
        bool splashes;
    };

    void CreateInteractions() override;
    void Settle(Step step) override;
    void noticeRiver(const Sighting& seen);
    Flow enjoyRain(Step step);
    Flow bathe(Step step);
    void startBath(const Water& water);
    void splash(float dt);
    void endBath();
    void gulpFood(Step step);
    Flow standStill(Step step);
    void stopSplashingSound();
    void AddParticles();

    std::optional<Water> river;
    /// While this runs, it ignores the river.
    Countdown RiverReset;
    /// Seconds left to stand still, in the bath or over a meal.
    float stopBump = 0;
    float splashTime = 0;
    bool chilling = false;
    float riverY = 0;
    /// Its pace before the bath, which it takes up again so as not to think itself stuck.
    Vec2 oldAverage;
    Countdown eatingTimer;
    bool riverParticles = false;
    std::optional<Channel> splashChannel;
};

}  // namespace qalam
