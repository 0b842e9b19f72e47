/*
 * Takes the peacock out of the physics to visit a perch, and puts it back afterwards. noticePerch
 * offers a perch other than the last one, startHop records both ends of the flight, hop moves the
 * bird until flyTime runs out, and perchTime then measures the show. Either timer running means
 * that it is perched, which roost, visitPerch and Loaded all go by. leavePerch stops both and
 * gives the body back.
 */
#include "engine/display/Easing.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Hops onto perches to show off its tail, and fans it at predators to frighten them away.
class Peacock final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override { clicked = !WakeIfAsleep(); }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("lastPerch", lastPerch, classes::perch);
        archive("flyTime", flyTime, hopTime);
        archive("flyOrigin", flyOrigin);
        archive("flyTarget", flyTarget);
        archive("perchTime", perchTime, showTime);
    }

    void Loaded() override {
        Animal::Loaded();
        // The timers are saved but this class does not save the body's type, so a peacock stored
        // in flight or on its perch has to be taken out of the physics again.
        if (perched()) leavePhysics();
    }

private:
    static constexpr float hopTime = 0.5F;
    static constexpr float showTime = 2.5F;
    static constexpr float blendTime = 0.25F;
    static constexpr float nodOffTime = 0.05F;
    static constexpr float heightOverPerch = 40;
    static constexpr float perchSlack = 20;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping);
        interaction.AddReaction(classes::perch, &Peacock::noticePerch, 60);
        interaction.AddReaction(reactions::seeTV, 65);
        interaction.AddReaction(reactions::SeeScary, 65);
        interaction.ForgetEachUpdate(clicked);
        interaction.AddBehaviour(&Peacock::roost, -1);
        interaction.AddBehaviour(&Peacock::fanTailInFright, 30);
        interaction.AddBehaviour(&Peacock::visitPerch, 70);
        interaction.AddBehaviour(behaviours::watchTV, Before(90));
        moodAnimations[moods::scared] = "walk-2";
    }

    bool perched() const { return flyTime || perchTime; }

    void noticePerch(const Sighting& seen) {
        if (!lastPerch.Is(seen.other)) AI.perch = seen.other;
    }

    // Asleep on a perch, it stays there until it is woken, or the perch goes or is moved.
    Flow roost() {
        if (mood != moods::sleeping || !perched() || hasLostPerch()) return Flow::next;
        // lastMood differs when sleep has just begun, so the blend is not restarted in every
        // update of the doze.
        if (lastMood != moods::sleeping) sprite->BlendToAnimation("sleep", nodOffTime);
        return Flow::hold;
    }

    void fanTailInFright() {
        if (AI.scary || clicked) {
            mood = moods::scared;
        } else {
            EndMood(moods::scared);
        }
    }

    Flow visitPerch(Step step) {
        if (AI.perch && !flyTime && Ground()) startHop();
        if (!perched()) return Flow::next;
        if (lastPerch && flyTime) {
            hop(step.dt);
        } else if (hasLostPerch() || perchTime.Tick(step.dt)) {
            leavePerch();
        }
        return Flow::hold;
    }

    void startHop() {
        // This has to come before placeOnPerch, which reads lastPerch.
        lastPerch = AI.perch;
        leavePhysics();
        sprite->BlendToAnimation("tail-open", blendTime, false);
        flyTime.Start(hopTime);
        flyOrigin = Position();
        flyTarget = placeOnPerch();
    }

    void hop(float dt) {
        if (flyTime.Tick(dt)) {
            actions->ForceTurnAround();
            return perchTime.Start(showTime);
        }
        // With 0.25 of the 0.5 seconds left, progress is 0.5. The bird is then halfway across, but
        // the usual outExpo curve has it about 97% of the way in height, so it rises steeply and
        // then glides in.
        const float progress = 1 - *flyTime.left / hopTime;
        object->SetPosition(flyOrigin + (flyTarget - flyOrigin) * Vec2{progress, easing::outExpo(progress)});
    }

    // The child may hold a perch lower than the peacock can stand.
    Vec2 placeOnPerch() const {
        const Vec2 branch = lastPerch->perch->GetNearestLocation(Position());
        // Smaller y is higher, so min takes the higher place. With groundY 500 and a radius of 30,
        // a branch at 490 gives 450, and one at 530 gives 470 instead of 490.
        return {branch.x, std::min(branch.y - heightOverPerch, groundY - Radius())};
    }

    bool hasLostPerch() const {
        // An empty perch has to be ruled out first, since placeOnPerch dereferences it. After
        // that, a landing place that has shifted by 15 keeps the bird, and one that has shifted by
        // 21 on either axis loses it.
        if (!lastPerch) return true;
        const Vec2 shift = placeOnPerch() - flyTarget;
        return std::abs(shift.x) > perchSlack || std::abs(shift.y) > perchSlack;
    }

    void leavePhysics() {
        body->SetType(BodyType::kinematic);
        body->SetSensor(true);
        // A kinematic body would go on moving at its last velocity, so that has to be cleared.
        body->Stop();
    }

    void leavePerch() {
        // With either timer left running, perched() would stay true and visitPerch would go on
        // holding the bird.
        flyTime.Stop();
        perchTime.Stop();
        body->SetType(BodyType::dynamic);
        body->SetSensor(false);
        sprite->BlendToAnimation("tail-close", blendTime, false);
        sprite->BlendToAnimation("walk", blendTime);
    }

    bool clicked = false;
    /// It never hops onto the same perch twice in a row.
    Ref<> lastPerch;
    Countdown flyTime;
    Countdown perchTime;
    Vec2 flyOrigin;
    Vec2 flyTarget;
};

template struct Kind<Peacock>;

}  // namespace qalam
