#include "game/entities/Kind.h"
#include "game/entities/objects/Programme.h"

namespace qalam {

/// Shows programmes in turns, except at night, and animals stop to watch. A tap starts or ends a show.
class TV final : public Entity {
public:
    explicit TV(const Birth& birth) : Entity(birth) {
        mood = moods::idle;
        moodAnimations = {{moods::idle, "idle"}, {moods::on, "on"}, {moods::off, "off"}};
    }

    void Clicked() override {
        mood = mood == moods::on ? moods::idle : moods::on;
        mood == moods::on ? programme.StartPlaying() : programme.StartPause();
    }

    void Persist(Archive& archive) override {
        Entity::Persist(archive);
        programme.Persist(archive, "showTime", "showOff");
    }

private:
    void CreateInteractions() override { interaction.AddBehaviour(&TV::followProgramme, 1); }

    void followProgramme(Step step) {
        const bool isNight = step.hour > 20 || step.hour < 4;
        mood = isNight || programme.IsPaused() ? moods::idle : moods::on;
        if (!isNight) programme.Advance(step.dt);
    }

    Programme programme{random, 2, 5};
};

template struct Kind<TV>;

}  // namespace qalam
