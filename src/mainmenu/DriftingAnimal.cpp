/*
 * Moves one animal across the menu, driven by the two waves of the sway. `Drift` shifts and turns
 * it on each call, and once it is far enough off the screen, `launch` places it beyond the
 * opposite edge with a new height, angle and speed.
 */
#include "mainmenu/DriftingAnimal.h"

#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "libs/sprite/Sprites.h"
#include "userdata/BlockType.h"

namespace qalam {
namespace {

constexpr int entryMargin = 100;
constexpr float exitMargin = 200;
constexpr int topMargin = 50;
constexpr int bottomMargin = 40;

constexpr int slowestSpeed = 10;
constexpr int middleSpeed = 30;
constexpr int fastestSpeed = 60;
constexpr float lifeSizeSpeed = 40;

// For each millisecond and each unit of speed.
constexpr float travelRate = 1.0F / 50;
constexpr float turnRate = 1.0F / 100;
constexpr float bobPerUpdate = 10;

}  // namespace

DriftingAnimal::DriftingAnimal(Context& context, Group& parent, const BlockType& kind, Distance distance)
    : context(context),
      distance(distance),
      sprite(context.sprites.LoadSprite(parent, kind.filename, kind.Size(), kind.defaultAnimation)) {
    launch(context.random.Whole(-entryMargin, static_cast<int>(contentWidth)));
    sprite->GetDisplayObject()->scale.x *= -1;
}

void DriftingAnimal::Drift(float milliseconds, Sway sway) {
    DisplayObject& object = *sprite->GetDisplayObject();
    // With speed 40, 20 milliseconds and a slow wave of 0.5, the push is 400, which moves the
    // animal by 8 and turns it by 4. A negative wave moves and turns it backwards, so it can leave
    // on either side.
    const float push = speed * milliseconds * sway.slow;
    object.Translate({push * travelRate, sway.fast * bobPerUpdate});
    object.SetRotation(object.Rotation() + push * turnRate);
    // Animals enter 100 outside the edge but leave at 200, so a new arrival is not at once taken
    // for one that has left.
    if (object.X() > contentWidth + exitMargin) launch(-entryMargin);
    if (object.X() <= -exitMargin) launch(contentWidth + entryMargin);
}

void DriftingAnimal::launch(float x) {
    Random& random = context.random;
    DisplayObject& object = *sprite->GetDisplayObject();
    object.SetPosition({x, random.Whole(topMargin, static_cast<int>(context.stage.viewport.Height()) - bottomMargin)});
    object.SetRotation(random.Whole(-180, 180));
    if (distance == Distance::far) object.ToBack();
    speed =
        distance == Distance::far ? random.Whole(slowestSpeed, middleSpeed) : random.Whole(middleSpeed, fastestSpeed);
    // Size follows speed: 10 gives a scale of 0.25, 40 gives 1 and 60 gives 1.5.
    object.scale = Vec2{speed, speed} / lifeSizeSpeed;
}

}  // namespace qalam
