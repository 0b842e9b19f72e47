#include "game/TimeOfDay.h"
#include "game/entities/Kind.h"

namespace qalam {

/// Shines from dusk to dawn.
class Streetlamp final : public Entity {
public:
    using Entity::Entity;

    // The night would dim its light along with everything else.
    void SetGame() override {
        sprite->customTint = [this](Color tint) { sprite->TintPicture(mood == moods::night ? colors::white : tint); };
    }

private:
    void CreateInteractions() override {
        interaction.AddBehaviour(&Streetlamp::followTheClock, 1);
        moodAnimations = {{moods::day, "day"}, {moods::night, "night"}};
    }

    void followTheClock(Step step) {
        if (step.hour > TimeOfDay::dusk || step.hour < TimeOfDay::dawn) mood = moods::night;
        if (step.hour > TimeOfDay::dawn && step.hour < TimeOfDay::dusk) mood = moods::day;
    }
};

template struct Kind<Streetlamp>;

}  // namespace qalam
