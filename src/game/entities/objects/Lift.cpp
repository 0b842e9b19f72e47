/*
 * Cycles through the moods `up`, `goingdown`, `down` and `goingup`, while a kinematic platform
 * follows one slot of the animated sprite. The two moving stages end when their animation stops,
 * `up` ends after `stayTime`, and `down` lasts until a tap or a sighted animal calls `enter`. An
 * invisible rectangle carries the slot's position over from the picture to the platform's body.
 */
#include "engine/display/Shapes.h"
#include "game/Game.h"
#include "game/entities/Kind.h"
#include "userdata/BlockTypes.h"

namespace qalam {

/// Raises its platform when an animal steps on or the child taps it, waits, and comes down again.
class Lift final : public Entity {
public:
    explicit Lift(const Birth& birth) : Entity(birth) {
        data.defaultAnimation = "idle";
        mood = moods::up;
        collectsContacts = false;
    }

    void AddToPhysics() override {
        constexpr float plateHeight = 20;
        Entity::AddToPhysics();
        // Scales the mass to the base plate's share of the picture's height: a picture 100 high
        // keeps a fifth of it.
        mass *= plateHeight / data.height;
        addPlatform();
    }

    void Clicked() override {
        if (mood == moods::down) enter(moods::goingup);
    }

    // The platform rides on the picture, which must therefore be posed even where nobody is looking.
    void Update(Step step) override {
        onScreen = true;
        Entity::Update(step);
    }

    void Persist(Archive& archive) override {
        Entity::Persist(archive);
        archive("upTime", upTime, 0, stayTime);
    }

    void Loaded() override {
        // A mood that has no animation here falls back to `up`. `enter` starts the stage's
        // animation from its beginning, so a lift saved halfway up repeats the whole rise.
        enter(animations.Of(mood).Empty() ? moods::up : mood);
        lastMood = mood;
        followAnimation();
    }

private:
    static constexpr float stayTime = 2;
    /// The part of the picture that the platform rides on.
    static constexpr Name liftImage = "wood";

    std::vector<BodyElement> BodyElements() const override {
        BodyElement basePlate = Material();
        basePlate.polygon = Corners({-60, 50, 120, 20});
        return {basePlate};
    }

    void addPlatform() {
        // The order matters: the sprite is posed before its slot is read, and the rectangle is in
        // place before the body is built on it.
        sprite->SetAnimationPhase(0);
        liftRect = group->Add<Rectangle>(Vec2{20, 20});
        liftRect->isVisible = false;
        followAnimation();
        platform = std::make_unique<Body>(game.physics, *liftRect, *this, BodyType::kinematic);
        platform->AddElement({.polygon = {{-50, -10}, {50, -10}, {90, 10}, {-90, 10}},
                              .friction = 1,
                              .bounce = 0,
                              .filter = game.context.blockTypes.getFilter({classes::solid})});
        platform->SetFixedRotation(true);
    }

    void CreateInteractions() override {
        interaction.AddEye({"activator", {0, -1}, {0, 2}});
        interaction.AddReaction(classes::animal, &Lift::noticePassenger, 65);
        interaction.AddBehaviour(&Lift::followAnimation, 1);
        interaction.AddBehaviour(&Lift::cycle, 2);
    }

    void noticePassenger(const Sighting& /*seen*/) {
        if (mood != moods::down) return;
        enter(moods::goingup);
        PlaySound("lift");
    }

    // Only the height comes from the slot, so sideways movement in the animation does not shift
    // the platform.
    Vec2 GetLiftPosition() const { return Position() + Vec2{0, sprite->SlotPosition(liftImage).value().y}; }
    void followAnimation() { liftRect->SetPosition(GetLiftPosition()); }

    void cycle(Step step) {
        if (mood == moods::goingup && !sprite->Animating()) enter(moods::up);
        if (mood == moods::goingdown && !sprite->Animating()) enter(moods::down);
        // Time counts in `up` alone, beginning with the very step in which the lift arrives.
        // Clearing `upTime` afterwards gives the next stay its full 2 seconds.
        if (mood != moods::up || (upTime += step.dt) <= stayTime) return;
        upTime = 0;
        enter(moods::goingdown);
        PlaySound("lift");
    }

    void enter(Name stage) {
        mood = stage;
        // Played once instead of looped, because `cycle` takes a stopped animation as the end of a
        // moving stage.
        sprite->PlayAnimationOnce(animations.Of(stage));
        sprite->SetAnimationPhase(0);
    }

    /// Each is played once and without a blend, so they are not the entity's `moodAnimations`.
    const MoodAnimations animations{
        {moods::up, "idle"}, {moods::goingdown, "down"}, {moods::down, "off"}, {moods::goingup, "up"}};
    float upTime = 0;
    Owned<DisplayObject> liftRect;
    std::unique_ptr<Body> platform;
};

template struct Kind<Lift>;

}  // namespace qalam
