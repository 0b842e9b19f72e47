#include "game/entities/flyers/FlyerKind.h"

namespace qalam {

/// Climbs high and dives: for food, for a tap, and every few seconds for the joy of it.
class Falcon final : public Bird {
public:
    using Bird::Bird;

    void Clicked() override {
        diveTime = 0;
        // From any lower there is no room to dive, and it never climbs much higher.
        diveY = Y() > usualDiveY && Y() < pullOutY ? Y() : usualDiveY;
    }

    void Persist(Archive& archive) override {
        Bird::Persist(archive);
        archive("diveTime", diveTime, -1, longestPause);
    }

private:
    static constexpr float climbY = 150;
    static constexpr float usualDiveY = 200;
    static constexpr float pullOutY = 450;
    /// How far it drifts forward for each unit that it falls.
    static constexpr float glide = 0.25F;
    static constexpr int shortestPause = 2;
    static constexpr int longestPause = 5;

    void CreateInteractions() override {
        Bird::CreateInteractions();
        interaction.AddEye(eyes::FrontDownEye(8));
        interaction.AddBehaviour(&Falcon::prepareDive, 70);
        interaction.AddBehaviour(&Falcon::dive, 80);
        moodAnimations = {{moods::flying, "fly"},   {moods::diving, "dive"},    {moods::perched, "idle"},
                          {moods::walking, "walk"}, {moods::sleeping, "sleep"}, {moods::idle, "idle"}};
    }

    void prepareDive(Step step) {
        if (mood != moods::flying || !flyTarget) return;
        if (lastFood) {
            stoopAt(lastFood->Position());
        } else if (diveTime >= 0) {
            diveTime -= step.dt;
        } else if (Y() >= diveY) {
            flyTarget->y = climbY;
        } else {
            mood = moods::diving;
            diveY = usualDiveY;
        }
    }

    // It climbs to a point short of the food, because it keeps its forward speed as it falls.
    void stoopAt(Vec2 food) {
        flyTarget = {food.x - static_cast<float>(lookDirection) * (food.y - Y()) * glide, climbY};
        if (Y() < usualDiveY) mood = moods::diving;
    }

    void dive() {
        if (mood != moods::diving) return;
        flight.TurnTowards(X() + speed.x);
        if (Y() <= pullOutY && !Ground()) return;
        mood = moods::flying;
        flyTarget = GetRandomTarget();
        diveTime = random.Whole(shortestPause, longestPause);
    }

    float diveTime = longestPause;
    /// A dive that is due starts above this height.
    float diveY = usualDiveY;
};

template struct Kind<Falcon>;

}  // namespace qalam
