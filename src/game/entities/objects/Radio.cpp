#include "game/Game.h"
#include "game/entities/Kind.h"
#include "game/entities/objects/Programme.h"
#include "libs/SoundPlayer.h"

namespace qalam {

/// Plays music in turns, except at night, for the animals nearby to dance to. A tap switches it over for a while.
class Radio final : public Entity {
public:
    explicit Radio(const Birth& birth) : Entity(birth) {
        mood = moods::off;
        moodAnimations = {{moods::off, "off"}, {moods::on, "on"}};
    }

    void Clicked() override {
        mood == moods::on ? fallSilent() : play();
        toggleTime.Start(switchedTime);
    }

    void Persist(Archive& archive) override {
        Entity::Persist(archive);
        programme.Persist(archive, "musicTime", "musicOff");
    }

    void Loaded() override {
        if (mood == moods::on) startMusic();
    }

    void Destroy(bool instant) override {
        fallSilent();
        Entity::Destroy(instant);
    }

private:
    static constexpr Name music = "radio";
    static constexpr float switchedTime = 4;

    void CreateInteractions() override { interaction.AddBehaviour(&Radio::followProgramme, 1); }

    void followProgramme(Step step) {
        const bool isNight = step.hour > 22 || step.hour < 3;
        if (toggleTime) {
            toggleTime.Tick(step.dt);
        } else if (isNight && !programme.IsPaused()) {
            fallSilent();
        } else {
            programme.IsPaused() ? fallSilent() : play();
            programme.Advance(step.dt);
        }
    }

    void play() {
        mood = moods::on;
        game.EmitSound(music, Position());
        if (!channel) startMusic();
    }

    void startMusic() { channel = game.context.soundPlayer.PlayOnce(music, this); }

    void fallSilent() {
        mood = moods::off;
        if (channel) game.context.soundPlayer.Stop(*channel);
        channel.reset();
    }

    Programme programme{random, 4, 9};
    Countdown toggleTime;
    /// Set for the whole of a turn, even one that began out of earshot.
    std::optional<Channel> channel;
};

template struct Kind<Radio>;

}  // namespace qalam
