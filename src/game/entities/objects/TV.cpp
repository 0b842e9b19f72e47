/*
 * Works out the mood afresh from the hour and a `Programme` on each run of `followProgramme`. A
 * tap therefore has to change the programme as well as the mood, or the next run would undo it.
 */
#include "game/TimeOfDay.h"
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
        if (mood == moods::on) {
            mood = moods::idle;
            programme.StartPause();
        } else {
            mood = moods::on;
            programme.StartPlaying();
        }
    }

    void Persist(Archive& archive) override {
        Entity::Persist(archive);
        programme.Persist(archive, "showTime", "showOff");
    }

private:
    void CreateInteractions() override { interaction.AddBehaviour(&TV::followProgramme, 1); }

    void followProgramme(Step step) {
        const bool isNight = step.hour > TimeOfDay::dusk || step.hour < TimeOfDay::dawn;
        mood = isNight || programme.IsPaused() ? moods::idle : moods::on;
        // The programme stands still at night, so a show with 3 s left in the evening still has 3
        // s in the morning.
        if (!isNight) programme.Advance(step.dt);
    }

    Programme programme{random, 2, 5};
};

template struct Kind<TV>;

}  // namespace qalam
