/*
 * Gives one small animal a ride of about ten seconds, on top of the holding and releasing that the
 * base class offers. `Keep` first draws the animal towards the centre while `climbTime` runs, then
 * hands over to `spin`, which derives the pace of both sprites from `cagedTime`. `spin` ends the
 * ride itself by calling `Release`, and a separate behaviour puts the empty wheel back to rest.
 */
#include "game/entities/Kind.h"
#include "game/entities/objects/Enclosure.h"

namespace qalam {

/// Takes in a small animal, which runs faster and faster, slows down again and walks on.
class Hamsterwheel final : public Enclosure {
public:
    explicit Hamsterwheel(const Birth& birth) : Enclosure(birth, "cagedEntity") {}

    void Persist(Archive& archive) override {
        Enclosure::Persist(archive);
        archive("climbTime", climbTime, movingInTime);
        archive("cagedTime", cagedTime, 0, maxCageTime);
    }

    void Loaded() override {
        Enclosure::Loaded();
        if (Animal* runner = Captive()) runner->persistent.canSleep = false;
    }

private:
    static constexpr float movingInTime = 0.2F;
    static constexpr float maxCageTime = 10;
    /// The runner's pace grows by 1 a second up to this, and falls as fast towards the end.
    static constexpr float topPace = 0.4F * maxCageTime;
    /// The wheel turns against the runner.
    static constexpr float turnsPerPace = -0.2F;

    void CreateInteractions() override {
        Enclosure::CreateInteractions();
        interaction.AddBehaviour(&Hamsterwheel::restWhenEmpty, 50);
        mood = moods::off;
        moodAnimations = {{moods::off, "off"}, {moods::on, "on"}};
    }

    bool Admits(const Animal& animal) const override {
        return !animal.Is(classes::big) && animal.mood != moods::sleeping;
    }

    void TakeIn(Animal& animal) override {
        animal.persistent.canSleep = false;
        climbTime.Start(movingInTime);
        cagedTime = 0;
        setPace(animal, 0);
    }

    void Keep(Animal& animal, float dt) override {
        animal.AI.stop = true;
        if (!climbTime) return spin(animal, dt);
        if (!climbTime.Tick(dt)) HoldAt(Lerp(animal.Position(), Position(), dt));
    }

    void spin(Animal& runner, float dt) {
        mood = moods::on;
        HoldAt(Position());
        cagedTime += dt;
        // The smallest of the three values shapes the ride: the pace is 2 after 2 s, stays at 4
        // from 4 s to 6 s, and is down to 1 after 9 s.
        setPace(runner, std::min({cagedTime, topPace, maxCageTime - cagedTime}));
        if (cagedTime >= maxCageTime) Release();
    }

    void setPace(Animal& runner, float pace) {
        runner.sprite->SetSpeed(pace);
        // Pace 4 with a `lookDirection` of 1 turns the wheel at -0.8.
        sprite->SetSpeed(turnsPerPace * pace * static_cast<float>(runner.lookDirection));
    }

    void LetOut(Animal& animal) override {
        animal.sprite->SetSpeed(1);
        animal.body->Stop();
        animal.AI.stop = false;
        animal.persistent.canSleep = true;
        cagedTime = 0;
        sprite->PlayAnimationOnce("off");
    }

    void restWhenEmpty() {
        // With an animal inside, speed and mood belong to `TakeIn` and `spin`; without this test
        // the wheel would be put back to rest in mid-ride.
        if (Captive()) return;
        mood = moods::off;
        sprite->SetSpeed(1);
    }

    Countdown climbTime;
    float cagedTime = 0;
};

template struct Kind<Hamsterwheel>;

}  // namespace qalam
