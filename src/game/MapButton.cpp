/*
 * Builds one level's button out of pictures stacked in a group of its own: glow, map, perhaps a
 * lock, and a row of stars. How it looks follows from the stage stored in the player's letter
 * data, which is read afresh on demand, so `Refresh` has to run after that data changes.
 * `highlighted` links the methods: `Refresh` sets it when a lock comes off, `Update` pulses the
 * glow while it holds, and a tap clears it and sends the camera to the level.
 */
#include "game/MapButton.h"

#include "game/Camera.h"
#include "game/Game.h"
#include "libs/Images.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

constexpr std::array<std::string_view, levelCount> mapNames{"minimap-beach", "minimap-forest", "minimap-savanna",
                                                            "minimap-mountain"};
constexpr Vec2 mapSize{110, 70};
constexpr Vec2 glowSize{146, 106};
constexpr Vec2 lockSize{42, 42};
constexpr float starSize = 24;
constexpr int starCount = 4;

void light(DisplayObject& picture, bool lit) {
    picture.fill = lit ? colors::white : Color{90, 90, 90};
    picture.alpha = lit ? 1 : 0.5F;
}

}  // namespace

MapButton::MapButton(Game& game, Group& parent, int level, Vec2 position)
    : game(game),
      level(level),
      group(parent.Add<Group>()),
      glow(*game.context.images.load(*group, "minimapglow", glowSize)),
      map(game.context.images.loadCropped(*group, mapNames[level - 1], mapSize)) {
    const Images& images = game.context.images;
    group->SetPosition(position);
    glow.alpha = 0;
    // The lock exists only if the level is locked now, so the `Refresh` below cannot mistake a
    // level that was open from the start for one that has just opened.
    if (stage() == lockedStage) {
        lockIMG = images.loadCropped(*group, "lock", lockSize);
        lockIMG->alpha = 0.8F;
    }
    for (int star = 0; star < starCount; ++star) {
        stars.push_back(images.load(*group, "battlestar", {starSize, starSize}));
        // Centres the row on the group's origin: four stars of 24 units stand at x = -36, -12, 12
        // and 36.
        stars.back()->SetPosition({(static_cast<float>(star) - (starCount - 1) / 2.0F) * starSize, mapSize.y / 2});
    }
    Refresh();
    group->onTouch = [this](const TouchEvent& touch) {
        // What counts is where the touch began; where it ended is not looked at.
        if (touch.phase != TouchPhase::ended || !group->BoundsInParent().Contains(touch.start)) return false;
        // Cleared before the fade starts, because `Update` would otherwise overwrite the glow's
        // alpha.
        highlighted = false;
        glow.TransitionTo({.time = 200, .alpha = 0});
        this->game.GetCamera().PanToLevel(this->level);
        return false;
    };
}

LevelStage MapButton::stage() const {
    // Levels count from 1, the list from 0.
    return game.data.Letters().GetLevelData()[level - 1];
}

void MapButton::Refresh() {
    const bool open = stage() != lockedStage;
    if (open && lockIMG) {
        lockIMG.Remove();
        highlighted = true;
    }
    light(map, open);
    // A star lights once the stage is past it: stage 3 lights stars 1 and 2.
    for (int star = 1; star <= starCount; ++star) light(*stars[star - 1], stage() > star);
}

void MapButton::Update(double time) {
    constexpr double pulseRate = 4;
    // Maps the sine from -1..1 to an alpha of 0..1, so the pulse starts half lit at time 0.
    if (highlighted) glow.alpha = static_cast<float>(std::sin(pulseRate * time) + 1) / 2;
}

}  // namespace qalam
