#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Hides from predators. Now and then, or when it is tapped, it rolls and bowls over whoever is in its way.
class Snail final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override { noticed.clicked = !WakeIfAsleep(); }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("timeSinceStartScary", hidingTime, cautionTime);
        archive("timeToRoll", timeToRoll, 0, longestPause);
        archive("IsRolling", IsRolling);
        archive("rollingTimer", rollingTimer, longestRoll);
    }

private:
    static constexpr float dangerDistance = 50;
    static constexpr float cautionTime = 1;
    static constexpr float bowlingDistance = 100;
    static constexpr int shortestPause = 5;
    static constexpr int longestPause = 35;
    static constexpr float longestRoll = 5;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking);
        interaction.AddEye(eyes::FrontTopBotEye());
        interaction.AddReaction(classes::animal, &Snail::bowlOver, 40);
        interaction.AddReaction(classes::scary, &Snail::noticePredator, 65);
        interaction.ForgetEachUpdate(noticed);
        interaction.AddBehaviour(&Snail::hide, -5);
        interaction.AddBehaviour(&Snail::rollNowAndThen, Before(40));
        moodAnimations = {{moods::climbing, "sleep"}, {moods::normal, "walk"}, {moods::HideInShell, "hidden"},
                          {moods::sleeping, "sleep"}, {moods::idle, "idle"},   {moods::roll, "rolling"}};
    }

    void noticePredator(const Sighting& seen) {
        const bool level = seen.source == eyes::front || seen.source == eyes::back;
        noticed.seeScary |= level && !IsRolling && DistanceInX(seen.position.x) < dangerDistance;
    }

    void bowlOver(const Sighting& seen) {
        constexpr float lift = 20;
        constexpr Vec2 blow{0, -50};
        // Degrees a second: about one somersault before it lands.
        constexpr float tumble = 190;
        Animal& other = *Animal::From(seen.other);
        if (!IsRolling || seen.source != eyes::front || DistanceInX(seen.position.x) >= bowlingDistance ||
            !other.Ground())
            return;
        other.LeaveGround();
        other.object->SetY(other.Y() - lift);
        actions->Throw(other, blow);
        other.body->SetFixedRotation(false);
        other.body->SetAngularVelocity(tumble * static_cast<float>(lookDirection));
    }

    Flow hide(Step step) {
        hidingTime.Tick(step.dt);
        if (noticed.seeScary) hidingTime.Start(cautionTime);
        if (!hidingTime) {
            EndMood(moods::HideInShell);
            return Flow::next;
        }
        mood = moods::HideInShell;
        actions->Brake();
        return Flow::hold;
    }

    void rollNowAndThen(Step step) {
        if (IsRolling) {
            rollingTimer ? keepRolling(step.dt) : stopRolling();
        } else if ((timeToRoll -= step.dt) <= 0 || noticed.clicked) {
            startRolling();
        }
    }

    void startRolling() {
        timeToRoll = random.Whole(shortestPause, longestPause);
        IsRolling = true;
        mood = moods::roll;
        rollingTimer.Start(sprite->AnimationDuration() + 0.2F);
    }

    void keepRolling(float dt) {
        rollingTimer.Tick(dt);
        body->ApplyImpulse(Forward({0.7F * data.power.value_or(0) * mass, 0}));
    }

    void stopRolling() {
        IsRolling = false;
        mood = moods::normal;
        actions->MultiplySpeed({0.1F, 1});
    }

    struct {
        bool seeScary = false;
        bool clicked = false;
    } noticed;
    Countdown hidingTime;
    float timeToRoll = random.Whole(shortestPause, longestPause);
    bool IsRolling = false;
    Countdown rollingTimer;
};

template struct Kind<Snail>;

}  // namespace qalam
