#include "game/entities/Kind.h"
#include "game/entities/objects/touches.h"

namespace qalam {

/// Rings when it is tapped, and at most once a second when animals bump into it.
class Bell final : public Entity {
public:
    using Entity::Entity;

    void Clicked() override { PlaySound("bell"); }

private:
    static constexpr float restTime = 1;

    void CreateInteractions() override { interaction.AddBehaviour(&Bell::ringWhenBumped, 1); }

    void ringWhenBumped(Step step) {
        bellTime.Tick(step.dt);
        if (bellTime || !WasTouchedBy(*this, classes::animal)) return;
        bellTime.Start(restTime);
        PlaySound("bell");
    }

    Countdown bellTime{restTime};
};

template struct Kind<Bell>;

}  // namespace qalam
