/*
 * Steers the view along the world and places the level's groups to match. PanTo, Pan and Focus set
 * up a target, which each update approaches, either on a timed curve or by a share of the
 * remaining distance. The clamped centre then decides the visible level, the groups' shift and the
 * markers for entities off screen. InstantPan and SetPosition move the centre at once, but the
 * groups follow at the next update.
 */
#include "game/Camera.h"

#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/Indicator.h"
#include "game/Level.h"
#include "game/Menu.h"
#include "game/entities/Entity.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

constexpr float halfView = contentWidth / 2;
constexpr float leftmostX = 387;
constexpr Vec2 startPosition{1024, 384};
constexpr float focusLead = 40;
constexpr float approachRate = 4;
constexpr float levelEntryLag = 140;
// The letter panel covers the left edge of the screen, so what counts as visible lies to the right of the centre.
constexpr float visibleShift = 70;
constexpr float visibleReach = 490;

}  // namespace

void Camera::Initialize() {
    // visibleLevel starts at 0 and the clamped centre gives at least 1, so this first update
    // enters a level.
    Update(0);
    SetPosition(startPosition);
}

void Camera::SetPosition(Vec2 position) {
    centre = position;
    targetX = position.x;
}

bool Camera::IsVisible(float x) const {
    // The visible range runs from 420 left of the centre to 560 right of it.
    return std::abs(x - centre.x - visibleShift) < visibleReach;
}

float Camera::ClampXToLevel(float x) const {
    // In a level too narrow for both limits, the left one wins.
    return std::max(leftmostX, std::min(x, game.GetLevel().GetMaxX() - halfView));
}

void Camera::Focus(Entity& entity) {
    focused = entity;
}

void Camera::Pan(float dx) {
    if (dx == 0) return;
    targetX = ClampXToLevel(targetX + dx);
    focused.Reset();
}

void Camera::InstantPan(float dx) {
    Pan(dx);
    if (dx != 0) centre.x = targetX;
}

void Camera::PanTo(float x) {
    targetX = x;
    timeElapsed = 0;
    transitionStart = centre.x;
    focused.Reset();
}

void Camera::PanToLevel(int level) {
    const float right = levelWidth * static_cast<float>(level);
    const float left = right - levelWidth;
    if (centre.x < left) return PanTo(left + halfView);
    PanTo(centre.x > right ? right - halfView : left + levelWidth / 2);
}

void Camera::Update(float dt) {
    approachTarget(dt);
    // The level changes where the centre is 140 to the right of the border, whichever way it
    // moves.
    const int level = static_cast<int>((centre.x - levelEntryLag) / levelWidth) + 1;
    if (std::exchange(visibleLevel, level) != level) enterLevel();
    placeGroups();
    updateIndicators(dt);
}

void Camera::approachTarget(float dt) {
    if (focused && focused->object) targetX = focused->X() - focusLead;
    if (timeElapsed < transitionTime) {
        // Time is added after the step, so the glide starts exactly at transitionStart; the last
        // small gap is closed by the branch below.
        centre.x = std::lerp(transitionStart, targetX, easing::outQuad(timeElapsed / transitionTime));
        timeElapsed += dt;
    } else {
        centre.x += (targetX - centre.x) * dt * approachRate;
    }
    centre.x = ClampXToLevel(centre.x);
}

void Camera::enterLevel() {
    UserData& data = game.data;
    Menu& menu = game.GetMenu();
    data.SetActiveLevel(visibleLevel);
    if (visibleLevel == 1) {
        data.PlayDialogueOnce("ZK-21");
        data.PlayDialogueOnce("ZK-22", {}, {}, game.Guard([&menu] { menu.SetPenTarget({150, 500}); }));
        if (game.GetLevel().GetMaxX() >= 2 * levelWidth) data.PlayDialogueOnce("ZK-29");
    } else if (visibleLevel == 2) {
        menu.AnimatePenOnce("left");
        data.PlayDialogueOnce("ZK-28");
    } else if (visibleLevel == 3) {
        menu.SetPenTarget({1100, 300});
        data.PlayDialogueOnce("ZK-30");
    }
}

void Camera::placeGroups() {
    const Vec2 shift = game.context.stage.viewport.visible.Size() / 2 + Vec2{0, yoffset} - centre;
    for (Group* group : {&game.backLevelGroup, &game.gameGroup, &game.frontLevelGroup}) group->SetPosition(shift);
}

void Camera::updateIndicators(float dt) {
    int onTheLeft = 0;
    int onTheRight = 0;
    for (const auto& entity : game.GetEntities()) {
        // An entity without an object counts as on screen, so X() is not asked of it below.
        entity->onScreen = !entity->object || IsVisible(entity->X());
        Indicator* indicator = entity->indicator.get();
        if (!indicator) continue;
        indicator->Update(dt);
        if (entity->onScreen) {
            indicator->Hide();
        } else if (entity->X() > centre.x) {
            indicator->Show(1, onTheRight++);
        } else {
            indicator->Show(-1, onTheLeft++);
        }
    }
}

}  // namespace qalam
