/*
 * Keeps travellers on the water: one placed too near the shore, or beyond it, is moved back to
 * start one content width before it.
 */
#include "game/entities/effects/Seafarer.h"

#include "engine/display/Stage.h"
#include "game/Background.h"
#include "game/Camera.h"
#include "game/Game.h"

namespace qalam {
namespace {

/// Where the water ends on its layer of content/data/backgroundlayers.json.
constexpr float shore = 4150;
constexpr float shortestVoyage = 800;

}  // namespace

void Seafarer::Display(Group& parent, bool isNew) {
    Traveller::Display(parent, isNew);
    justEarned = isNew;
}

void Seafarer::MoveTo(Vec2 position) {
    Traveller::MoveTo(position);
    // Beyond 3350 fewer than 800 units of water would be left.
    if (point.x <= shore - shortestVoyage) return;
    point.x = shore - contentWidth;
    Show();
    // The point lies on a background layer, so the camera needs it converted.
    const float parallax = game.GetBackground().ScaleX(1, data.level);
    if (justEarned) game.GetCamera().PanTo(point.x / parallax + contentWidth / 2);
}

float Seafarer::AboveBottom(float height) const {
    return game.context.stage.viewport.Bottom() - height;
}

float Seafarer::JourneysEnd() const {
    return shore;
}

}  // namespace qalam
