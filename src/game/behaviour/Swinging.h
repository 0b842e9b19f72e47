#pragma once

#include <optional>

#include "game/Countdown.h"
#include "game/Ref.h"
#include "game/behaviour/Behaviour.h"

namespace qalam {

class Animal;

/// Leaps up to a perch overhead, hangs from it for a while and drops again.
class Swinging final : public Behaviour {
public:
    explicit Swinging(Animal& animal) : animal(animal) {}

    /// Gives the animal an eye for the perches above it.
    void AddPerchReaction(Priority priority);
    /// Hangs from the top of the screen.
    void LeapIntoTheAir();
    bool IsUnderWay() const { return leapTime || hangTime; }

    Flow Run(Step step) override;
    void Persist(Archive& archive) override;
    void Loaded() override;

private:
    void noticePerch(const Sighting& seen);
    void leapToPerch(Entity& perch);
    void startLeap(Vec2 target);
    void leap(float dt);
    Flow hang(float dt);
    void letGo();

    Animal& animal;
    /// A perch that the child can move; the level's own are not remembered.
    Ref<> gamePerch;
    /// It never swings from the same perch twice in a row.
    std::optional<int> lastPerchId;
    Vec2 from;
    Vec2 perchPos;
    Countdown leapTime;
    Countdown hangTime;
};

}  // namespace qalam
