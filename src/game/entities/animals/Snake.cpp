#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Spins when it is tapped. Flees big animals and a running television.
class Snake final : public Animal {
public:
    using Animal::Animal;

    /// At midday, and for two hours in every eight that differ from snake to snake.
    bool SleepyTime(Hour hour) const override {
        return (hour > 10 && hour < 14) || Modulo(static_cast<float>(id) + hour, 8) < 2;
    }

    void Clicked() override {
        if (!WakeIfAsleep()) rotationBump = -360 * static_cast<float>(lookDirection);
    }

private:
    static constexpr Eye noseEye{eyes::front, {0.5F, 0.2F}, {0.5F, 0}};
    static constexpr Eye tailEye{eyes::back, {-0.5F, 0}, {-1, 0}};
    static constexpr float degreesPerSecond = 1000;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking);
        interaction.AddEye(noseEye);
        interaction.AddEye(tailEye);
        interaction.AddReaction(classes::tv, &Snake::noticeTV, 50);
        interaction.AddReaction(reactions::SeeBigAnimal, 65);
        interaction.AddBehaviour(&Snake::spin, Before(-10));
        interaction.AddBehaviour(behaviours::EscapeScary, 70);
    }

    void noticeTV(const Sighting& seen) {
        if (seen.other.mood == moods::on) reactions::NoteScary(*this, seen);
    }

    void spin(Step step) {
        if (rotationBump == 0) return;
        const float most = degreesPerSecond * step.dt;
        rotationBump -= std::clamp(rotationBump, -most, most);
        object->SetRotation(-rotationBump);
    }

    /// Degrees still to turn.
    float rotationBump = 0;
};

template struct Kind<Snake>;

}  // namespace qalam
