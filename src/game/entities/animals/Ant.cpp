#include "engine/display/Group.h"
#include "game/Game.h"
#include "game/behaviour/Grip.h"
#include "game/entities/animals/AnimalKind.h"
#include "libs/sprite/Sprites.h"

namespace qalam {
namespace {

/// A column sets off this far left of where it is put: from the edge of the view.
constexpr Vec2 runUp{512, 0};
constexpr int evenlySpacedSeed = 11115;
constexpr Vec2 antSize{40, 20};
constexpr int halfLength = 50;

/// Five ants that take their orders as one sprite.
class Column final : public Sprite {
public:
    Column(Sprites& sprites, Group& flockGroup) : Sprite(flockGroup) {
        Random layout(evenlySpacedSeed);
        for (auto& ant : flock) {
            ant = sprites.LoadSprite(flockGroup, "art/ant.json", antSize, "walk");
            ant->SetAnimationTime(layout.Whole(1, 10));
            ant->MoveTo({layout.Whole(-halfLength, halfLength), 0});
        }
    }

    void MoveTo(Vec2 position) override { Sprite::MoveTo(position - runUp); }

    void Update(float dt, bool apply) override {
        for (auto& ant : flock) ant->Update(dt, apply);
    }

    void BlendToAnimation(Name name, float seconds, bool loop) override {
        for (auto& ant : flock) ant->BlendToAnimation(name, seconds, loop);
    }

private:
    std::array<std::unique_ptr<Sprite>, 5> flock;
};

}  // namespace

/// A column of ants that marches across the world from left to right, and carries off the first food it meets.
class Ant final : public Animal {
public:
    using Animal::Animal;

    void Display(Group& parent, bool /*isNew*/) override {
        group = parent;
        SetSprite(std::make_unique<Column>(game.context.sprites, parent.Add<Group>()));
    }

    void Loaded() override {
        Animal::Loaded();
        object->SetPosition(Position() + runUp);
        if (food) sprite->BlendToAnimation("carry", blendTime);
    }

private:
    static constexpr Vec2 marchingSpeed{50, 0};
    static constexpr float journeysEnd = 16500;
    static constexpr float blendTime = 0.25F;
    static constexpr float liftingRate = 4;

    void CreateInteractions() override {
        interaction.AddEye(eyes::FrontEye(1.5F));
        interaction.AddReaction(classes::food, &Ant::noticeFood, 80);
        interaction.ForgetEachUpdate(seeFood);
        interaction.AddBehaviour(&Ant::march, 90);
        interaction.Keep(food);
        actions->enabled = false;
        mood = lastMood;
    }

    void noticeFood(const Sighting& seen) { seeFood = seen.other; }

    void march(Step step) {
        // Set anew each time, since whoever picks the column up also stops it.
        if (!carrier) body->SetVelocity(marchingSpeed);
        if (food.Lost()) {
            food.Release();
            sprite->BlendToAnimation("walk", blendTime);
        }
        if (!food && seeFood && food.Take(*seeFood)) sprite->BlendToAnimation("carry", blendTime);
        if (food) shoulderFood(step.dt);
        if (X() <= journeysEnd) return;
        if (food) food->destroy = true;
        destroy = true;
    }

    void shoulderFood(float dt) {
        const float lyingFlat = food->data.width > food->data.height ? 0 : -90;
        food.HoldAt(Lerp(food->Position(), Position() - Vec2{0, data.height}, liftingRate * dt));
        food->object->SetRotation(std::lerp(food->object->Rotation(), lyingFlat, dt));
    }

    Ref<> seeFood;
    Grip food{*this, Grip::Hold::asSensor, "food", classes::food};
};

template struct Kind<Ant>;

}  // namespace qalam
