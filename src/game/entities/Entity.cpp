/*
 * Turns a type record into a displayed, simulated thing and steps it through each update.
 * `Display` has to come before `AddToPhysics`, since the body is built on the sprite's display
 * object. `Update` measures movement first, lets the behaviours run on it, blends to the animation
 * of the resulting mood and only then poses the sprite. Contacts gather in `collisions` between
 * updates and are dropped at the end of each one.
 */
#include "game/entities/Entity.h"

#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/Indicator.h"
#include "game/Level.h"
#include "game/entities/Kind.h"
#include "libs/Images.h"
#include "libs/SoundPlayer.h"
#include "libs/sprite/Sprites.h"

namespace qalam {
namespace {

constexpr float homeRange = 1024;
constexpr float moodBlendTime = 0.5F;
constexpr float slowestTurningSpeed = 15;
constexpr float puffSize = 200;
constexpr float unitsPerMass = 10000;

// Animals weigh by their own `weight` or a circle of their radius, other things by their box: 200
// by 100 at density 1 gives 2.
float massOf(const BlockType& data) {
    const BlockType::Physics physics = data.physics.value_or(BlockType::Physics{});
    if (!data.classes.Has(classes::animal)) return data.width * data.height * physics.density / unitsPerMass;
    return data.weight.value_or(pi * physics.radius * physics.radius * physics.density / unitsPerMass);
}

}  // namespace

Entity::Entity(const Birth& birth)
    : game(birth.game), random(game.context.random), id(birth.id), type(birth.record.type), data(birth.record) {}

Entity::~Entity() = default;

void Entity::Display(Group& parent, bool isNew) {
    group = parent;
    SetSprite(
        game.context.sprites.LoadSprite(parent, data.filename, data.Size(), data.defaultAnimation, data.spriteOffset));
    Require(static_cast<bool>(object), "{} has no picture", type.Text());
    if (!data.loopAnimation) sprite->SetLoop(false);
    SnapToLookDirection();
    if (data.pickable) {
        object->alpha = 0;
        // The zoom enlarges the picture until its longer side is about 200, but at least twofold:
        // 50 by 80 gets 2.5, and 200 by 200 gets 2.
        ZoomTransition(std::max(2.0F, std::min(puffSize / data.width, puffSize / data.height)));
    }
    if (isNew && !Is(classes::effect)) showSmokePuff();
}

void Entity::SetSprite(std::unique_ptr<Sprite> replacement) {
    sprite = std::move(replacement);
    // `object` has to follow each change of sprite, and stays empty when the sprite shows nothing.
    object = sprite->GetDisplayObject() ? Handle(*sprite->GetDisplayObject()) : Handle<DisplayObject>();
}

Vec2 Entity::restingScale() const {
    // Two mirrorings cancel out: a flipped drawing that looks left has a positive x scale.
    return Forward({flipped ? -1.0F : 1.0F, 1});
}

void Entity::SnapToLookDirection() {
    // Only the sign changes, so a picture that is zoomed at the moment keeps its size.
    if (object) object->scale.x = std::copysign(object->scale.x, restingScale().x);
}

void Entity::ZoomTransition(float zoom) {
    const Vec2 resting = restingScale();
    DisplayObject& shown = *object;
    shown.TransitionTo({.time = 400, .xScale = resting.x * zoom, .yScale = resting.y * zoom, .alpha = 1},
                       [&shown, resting] {
                           shown.TransitionTo({.time = 250, .xScale = resting.x, .yScale = resting.y, .alpha = 0.5F});
                       });
}

void Entity::FinishZoom() {
    // Running transitions must stop first, or they would go on changing the alpha and scale set
    // below.
    object->CancelTransitions();
    object->alpha = 1;
    object->scale = restingScale();
}

void Entity::showSmokePuff() {
    smokePuff = *game.context.images.load(*group, "battlepuff", {puffSize, puffSize});
    smokePuff->TransitionAndRemove({.time = 300, .xScale = 2, .yScale = 2, .alpha = 0});
}

void Entity::MoveTo(Vec2 position) {
    if (smokePuff) smokePuff->SetPosition(position);
    if (sprite) sprite->MoveTo(position);
    // Forgetting the last position keeps a jump out of `averageDelta`; the next update measures a
    // move of 0.
    lastPosition.reset();
}

BodyElement Entity::Material() const {
    BodyElement material = data.physics.value_or(BlockType::Physics{});
    // The radius is cleared so that polygon pieces carry none; `BodyElements` puts it back for a
    // round body.
    material.radius = 0;
    return material;
}

std::vector<BodyElement> Entity::BodyElements() const {
    // The first shape available wins: the record's several polygons, its single outline, a circle
    // if there is a radius, or else a box of its size. Only the single outline is mirrored here
    // for a flipped drawing.
    std::vector<std::vector<Vec2>> polygons = data.areas.multibodies;
    if (polygons.empty() && !data.areas.physics.empty()) {
        polygons.push_back(data.areas.physics);
        for (Vec2& corner : polygons.front()) corner.x *= flipped ? -1 : 1;
    }
    if (polygons.empty() && Radius() == 0) polygons.push_back(Corners(Rect::Around({}, data.Size())));

    // At least one element is made, because a round body has no polygon to count.
    std::vector<BodyElement> elements(std::max<std::size_t>(1, polygons.size()), Material());
    if (polygons.empty()) elements.front().radius = Radius();
    for (std::size_t i = 0; i < polygons.size(); ++i) elements[i].polygon = polygons[i];
    return elements;
}

void Entity::AddToPhysics() {
    Require(static_cast<bool>(object), "sprite displayobject nil!");
    const BlockType::Physics physics = data.physics.value_or(BlockType::Physics{});
    mass = massOf(data);
    body = std::make_unique<Body>(game.physics, *object, *this, physics.bodyType);
    for (const BodyElement& element : BodyElements()) body->AddElement(element);
    body->SetFixedRotation(physics.fixedRotation);
    body->SetLinearDamping(physics.linearDamping);
    if (data.areas.perch) {
        classes.Add(classes::perch);
        perch.emplace(*data.areas.perch, *this);
    }
    // Body, mass and perch are all in place by now, so a kind's override may use them; what it
    // adds is then created by the next call.
    CreateInteractions();
    interaction.Create();
}

void Entity::Collision(const Contact& contact) {
    Entity& other = Of(contact.other);
    if (!collectsContacts || other.Is(classes::environment)) return;
    collisions.push_back({other, contact.point, contact.phase == Contact::Phase::began});
}

void Entity::Update(Step step) {
    // `Destroy` resets the body, so this check also keeps a destroyed entity from being stepped.
    if (!activated || destroy || !body) return;
    measureMovement(step.dt);
    interaction.Run(step);
    blendToMood();
    Settle(step);
    // This comes after `Settle` so that overrides can still compare the old mood with the new one.
    lastMood = mood;
    sprite->Update(step.dt, onScreen);
    collisions.clear();
    interaction.ForgetFacts();
    FaceLookDirection();
}

void Entity::measureMovement(float dt) {
    constexpr float memory = 7;
    // Below this the average is as good as 0, and would otherwise decay into denormal numbers, which are slow.
    constexpr float negligible = 1e-6F;
    speed = body->Velocity();
    const Vec2 moved = Position() - lastPosition.value_or(Position());
    lastPosition = Position();
    // Each update keeps seven eighths of the average and adds one eighth of the new speed: from 0
    // at a steady 80 units a second it goes to 10, then 18.75. A zero step is skipped to avoid
    // dividing by it.
    if (dt > 0) averageDelta = (averageDelta * memory + Vec2{std::abs(moved.x), std::abs(moved.y)} / dt) / (memory + 1);
    if (averageDelta.x < negligible) averageDelta.x = 0;
    if (averageDelta.y < negligible) averageDelta.y = 0;
}

void Entity::blendToMood() {
    if (mood == lastMood) return;
    if (const Name animation = moodAnimations.Of(mood); !animation.Empty())
        sprite->BlendToAnimation(animation, moodBlendTime);
}

void Entity::FaceLookDirection() {
    // The exact comparison holds only for a picture fully turned the wrong way at scale 1; the
    // minimum speed keeps small jitters from flipping it.
    const bool looksTheOtherWay = PictureDirection() == static_cast<float>(-lookDirection);
    if (looksTheOtherWay && std::abs(speed.x) >= slowestTurningSpeed && !sprite->Flipping())
        sprite->FlipX(static_cast<float>(lookDirection));
}

bool Entity::FarFromHome() const {
    return DistanceInX(homeX) > homeRange;
}

Entity& Entity::Produce(const Name& childType, Vec2 position) {
    // There is room for one offspring: producing another before `GetSpawned` has taken the first
    // deletes the first.
    offspring = game.CreateEntity(childType);
    offspring->spawnPoint = position;
    return *offspring;
}

void Entity::PlaySound(const Name& sound) const {
    game.context.soundPlayer.PlayOnce(sound, this);
}

void Entity::SpawnSplat(Vec2 screenPosition, Vec2 size) const {
    DisplayObject& splat = *game.context.images.load(game.view, "splat", size);
    splat.SetPosition(screenPosition);
    splat.SetRotation(random.Whole(0, 360));
    splat.alpha = 0;
    game.context.soundPlayer.PlayOnce("splat");
    splat.TransitionTo({.time = 500, .alpha = 1, .easing = easing::outExpo});
    // The wait of at least 2500 ms lets the 500 ms fade-in finish before the fade-out begins.
    splat.TransitionAndRemove({.time = 1000, .delay = random.Whole(2500, 5500), .alpha = 0});
}

std::string Entity::ToString() const {
    std::string names;
    for (const Name& name : classes) names.append(names.empty() ? "" : ",").append(name.Text());
    return fmt::format("#{} {} [{}]:{} ({})", id, type.Text(), names, mood.Text(), lastMood.Text());
}

void Entity::Persist(Archive& archive) {
    // The kind and the id decide it, and the body is already shaped to match; so it is written but never read back.
    if (flipped && !archive.IsLoading()) archive("flipped", flipped);
    interaction.Persist(archive);
}

void Entity::Destroy(bool instant) {
    destroy = true;
    // Behaviours and perch are taken down while the body still exists, and the body goes before
    // the sprite whose display object it was built on.
    interaction.Destroy();
    if (perch) game.GetLevel().RemovePerch(*perch);
    body.reset();
    if (object) object->onTouch = nullptr;
    if (sprite) sprite->removeSelf(instant);
}

template struct Kind<Entity>;

}  // namespace qalam
