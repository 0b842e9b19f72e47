/*
 * Decides between music and silence from the hour, a `Programme` and taps. `followProgramme`
 * applies the decision on each run through `setPlaying` and `fallSilent`, which change `mood` and
 * `channel` together. After a tap, `toggleTime` holds the chosen state for four seconds, during
 * which neither the night nor the programme counts and the programme stands still.
 */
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
        setPlaying(mood != moods::on);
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
    static constexpr Hour openingHour = 3;
    static constexpr Hour closingHour = 22;

    void CreateInteractions() override { interaction.AddBehaviour(&Radio::followProgramme, 1); }

    void followProgramme(Step step) {
        // Both limits are strict: 22 and 3 still count as day, 22.5 and 2.5 as night.
        const bool isNight = step.hour > closingHour || step.hour < openingHour;
        if (toggleTime) {
            toggleTime.Tick(step.dt);
        } else if (isNight && !programme.IsPaused()) {
            // A pause runs on at night, but the turn of play that follows it is held here,
            // unspent, until morning.
            fallSilent();
        } else {
            setPlaying(!programme.IsPaused());
            programme.Advance(step.dt);
        }
    }

    void setPlaying(bool on) {
        if (!on) return fallSilent();
        mood = moods::on;
        // Emitted on each call while the radio is on, whereas the player is started only when
        // there is no channel yet.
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
