#pragma once

#include "engine/core/Random.h"
#include "engine/display/Group.h"
#include "engine/physics/Body.h"
#include "game/Archive.h"
#include "game/Names.h"
#include "game/Perch.h"
#include "game/behaviour/InteractionManager.h"
#include "game/entities/MoodAnimations.h"
#include "libs/SoundWorld.h"
#include "libs/sprite/Sprite.h"

namespace qalam {

class Game;
class Indicator;

/// What every entity is constructed from.
struct Birth {
    Game& game;
    const BlockType& record;
    int id;
};

/// Anything in the world: an animal, a block, an effect, a piece of the ground.
/// The game calls `Initialize`, `Display`, `SetGame`, `AddToPhysics` and `MoveTo`; after a load, `Persist` and
/// `Loaded`; then `Update` sixty times a second; and `Destroy` just before it deletes the entity.
class Entity : public Trackable, public BodyOwner, public SoundSource {
public:
    /// A contact that began or ended since the last update.
    struct Touch {
        Ref<> target;
        Vec2 position;
        bool began;
    };

    explicit Entity(const Birth& birth);
    virtual ~Entity();

    static Entity& Of(const Body& body) { return static_cast<Entity&>(body.Owner()); }

    virtual void Initialize() {}
    /// `isNew` is true for what the child has just earned.
    virtual void Display(Group& parent, bool isNew);
    /// The entity is displayed and about to join the world.
    virtual void SetGame() {}
    virtual void AddToPhysics();
    virtual void MoveTo(Vec2 position);
    virtual void Update(Step step);
    /// Lists the fields that survive a save. An override calls its base's first.
    virtual void Persist(Archive& archive);
    /// Every entity of a saved world has been restored.
    virtual void Loaded() { interaction.Loaded(); }
    /// An override undoes what the kind has done to others, and then calls its base's.
    virtual void Destroy(bool instant);

    virtual void Clicked() {}
    /// The child has let go of it.
    virtual void Dropped() {}
    /// The child has moved it.
    virtual void Dragged() {}
    virtual void AttachToPerch(Entity& /*perchOwner*/) {}
    /// Null when the wind has ended.
    virtual void ReactToWind(Entity* /*wind*/) {}

    /// Hands the game what `Produce` made.
    std::unique_ptr<Entity> GetSpawned() { return std::move(offspring); }

    bool Is(const Name& className) const { return classes.Has(className) || className == type || className.Empty(); }
    Vec2 Position() const { return object ? object->Position() : Vec2{}; }
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    float Radius() const { return data.physics ? data.physics->radius : 0; }
    /// Whether the other is less than that far away on each axis.
    bool IsNear(const Entity& other, Vec2 reach) const {
        return Rect::Around(Position(), reach * 2).Contains(other.Position());
    }
    float DistanceInX(float x) const { return std::abs(x - X()); }
    bool Faces(float x) const { return Sign(x - X()) == lookDirection; }
    bool FacesAwayFrom(float x) const { return Sign(x - X()) == -lookDirection; }
    /// Mirrors an offset or an impulse when the entity looks left.
    Vec2 Forward(Vec2 vector) const { return {vector.x * static_cast<float>(lookDirection), vector.y}; }
    void Flip() { lookDirection = -lookDirection; }
    /// Turns the picture at once to where the entity looks.
    void SnapToLookDirection();
    bool FarFromHome() const;

    /// Heard only while the camera shows the entity, and then also by the animals nearby.
    void PlaySound(const Name& sound) const;
    Vec2 SoundPosition() const override { return Position(); }
    void SpawnSplat(Vec2 screenPosition, Vec2 size) const;
    /// Ends the wait of an earned block: it takes its true size and becomes opaque.
    void FinishZoom();
    /// For the log.
    std::string ToString() const;

    Game& game;
    Random& random;
    const int id;
    const Name type;
    /// The entity's own copy of its record.
    BlockType data;
    ClassSet& classes = data.classes;

    std::unique_ptr<Sprite> sprite;
    /// The sprite's display object, which carries the body. Null for a command that shows nothing.
    Handle<DisplayObject> object;
    Handle<Group> group;
    std::unique_ptr<Body> body;
    std::optional<Perch> perch;
    std::unique_ptr<Indicator> indicator;
    InteractionManager interaction{*this};

    Name mood;
    Name lastMood = moods::spawned;
    MoodAnimations moodAnimations;
    /// 1 for right, -1 for left.
    int lookDirection = 1;
    /// The drawing is shown mirrored. A kind sets it before `Display`.
    bool flipped = false;

    /// The body's velocity at the start of this update.
    Vec2 speed;
    /// The smoothed speed on each axis, without its sign.
    Vec2 averageDelta;
    /// What impulses are scaled by; about an eleventh of the body's kilograms.
    float mass = 1;
    float homeX = 0;
    std::vector<Touch> collisions;
    /// Where an entity that another has produced is spawned.
    Vec2 spawnPoint;

    /// Whoever is holding it, or has its tongue on it. The mark goes with the holder.
    Ref<> carrier;
    bool eaten = false;
    bool onScreen = true;
    bool activated = false;
    /// Asks the game to remove the entity, shrinking away unless `instantDestroy` is set too.
    bool destroy = false;
    bool instantDestroy = false;

protected:
    /// Adds eyes, reactions and behaviours, once the body exists.
    virtual void CreateInteractions() {}
    /// The body's pieces: by default from the record's areas, its radius or else its size.
    virtual std::vector<BodyElement> BodyElements() const;
    /// After the behaviours, before the sprite is posed.
    virtual void Settle(Step /*step*/) {}
    virtual void FaceLookDirection();
    void Collision(const Contact& contact) override;

    /// The record's density, friction, bounce and filter, without a shape.
    BodyElement Material() const;
    /// Makes a sprite the entity's own; its display object carries the body from then on.
    void SetSprite(std::unique_ptr<Sprite> replacement);
    void ZoomTransition(float zoom);
    /// Makes an entity that the game spawns at that point after this update.
    Entity& Produce(const Name& childType, Vec2 position);
    /// 1 when the picture looks right and -1 when it looks left; in between while it turns.
    float PictureDirection() const { return flipped ? -object->scale.x : object->scale.x; }

    /// Entities that never read `collisions` turn this off.
    bool collectsContacts = true;

private:
    Vec2 restingScale() const;
    void showSmokePuff();
    void measureMovement(float dt);
    void blendToMood();

    Owned<DisplayObject> smokePuff;
    std::unique_ptr<Entity> offspring;
    std::optional<Vec2> lastPosition;
};

}  // namespace qalam
