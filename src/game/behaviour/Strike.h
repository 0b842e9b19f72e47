#pragma once

#include <functional>
#include <string_view>

#include "game/Countdown.h"
#include "game/Ref.h"
#include "game/behaviour/Behaviour.h"

namespace qalam {

class Animal;

/// A kick, a punch or a butt: the animation starts at once, and the blow lands a moment later.
class Strike final : public Behaviour {
public:
    struct Style {
        Name animation;
        /// Only an entity of this class is taken back from a save.
        Name victimClass;
        std::string_view victimKey;
        std::string_view timerKey = "animTimer";
    };

    /// Is given null when the victim has gone meanwhile, or there never was one.
    using Blow = std::function<void(Entity* victim)>;

    Strike(Animal& animal, const Style& style, Blow blow) : animal(animal), style(style), blow(std::move(blow)) {}

    void Start(Entity* target, float seconds);
    /// The blow lands that far through the animation.
    void StartAtFraction(Entity* target, float fraction);
    bool HasVictim() const { return victim.IsSet(); }
    /// The blow will not land, and another can start at once.
    void CallOff() {
        victim.Reset();
        timer.Stop();
    }
    bool VictimGone() const { return victim.Lost(); }
    bool IsShowing() const;

    Flow Run(Step step) override;
    void Persist(Archive& archive) override;

private:
    Animal& animal;
    Style style;
    Blow blow;
    Ref<> victim;
    Countdown timer;
};

}  // namespace qalam
