/*
 * Follows one touch from pick-up to drop. BlockTouch picks up a block when the touch begins,
 * carries it while the finger moves and drops it when the touch is over; the block's body is
 * kinematic in between, so that gravity does not pull it away. Update scrolls the camera while the
 * block is near a side, and touches on the view itself go to dragView, which pans. The block's
 * methods share pickedBlock, which is null while nothing is held.
 */
#include "game/Dragging.h"

#include "engine/display/Stage.h"
#include "game/Camera.h"
#include "game/Game.h"
#include "game/entities/Entity.h"
#include "libs/SoundPlayer.h"

namespace qalam {
namespace {

constexpr float leftPanZone = 300;
constexpr float rightPanZone = 200;
// The corner that holds the bin pans later, so that a block can be brought to it.
constexpr float binCorner = 130;
constexpr float panPerUnit = 0.05F;
constexpr float leftmostX = 200;

// Physics pushes a box out of the ground, but a tall thing that cannot tip over would stay stuck in it, or drop
// through.
void standOnGround(Entity& block) {
    const float standingY = groundY - block.data.height / 2 - block.data.spriteOffset.y;
    if (block.body->IsFixedRotation() && block.Y() > standingY) block.object->SetY(standingY);
}

}  // namespace

Dragging::Dragging(Game& game) : game(game), trash(game) {
    game.view.onTouch = [this](const TouchEvent& touch) { return dragView(touch); };
}

Dragging::~Dragging() {
    // The handler captures this, so it must not outlive the object.
    game.view.onTouch = nullptr;
}

bool Dragging::BlockTouch(Entity& block, const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began && !block.destroy) pickUp(block, touch.position);
    if (pickedBlock != &block) return false;
    if (touch.phase == TouchPhase::moved) carry(touch.position);
    return !touch.IsOver() || drop(touch);
}

void Dragging::pickUp(Entity& block, Vec2 finger) {
    pickedBlock = &block;
    game.context.stage.touches.SetFocus(*block.object);
    // Keeping the offset stops the block from jumping to the finger. Gripped 10 right of its
    // centre, it lies at 140 when the finger reaches 150.
    touchOffset = game.gameGroup.ContentToLocal(finger) - block.Position();
    game.Activate(block);
    block.body->Stop();
    block.body->SetType(BodyType::kinematic);
    trash.ShowTrash(Trash::faint);
}

void Dragging::carry(Vec2 finger) {
    pickedBlock->body->Stop();
    pickedBlock->object->SetPosition(game.gameGroup.ContentToLocal(finger) - touchOffset);
    pickedBlock->Dragged();
    trash.Hover(finger);
}

bool Dragging::drop(const TouchEvent& touch) {
    // Runs before release(), which clears pickedBlock.
    keepInsideWorld();
    Entity& block = *pickedBlock;
    release();
    // A touch that is over without having ended never bins the block and skips Dropped(), but the
    // body still becomes dynamic again.
    const bool ended = touch.phase == TouchPhase::ended;
    if (ended && trash.isObjectWithinTrash(touch.position)) {
        game.context.soundPlayer.PlayOnce("trash");
        trash.StartShakeTrash();
        block.destroy = true;
        return true;
    }
    standOnGround(block);
    if (ended) block.Dropped();
    block.body->SetType(BodyType::dynamic);
    if (touch.IsTap()) block.Clicked();
    return !touch.IsTap();
}

void Dragging::Forget(const Entity& entity) {
    if (pickedBlock == &entity) release();
}

void Dragging::release() {
    // The entity must still have its object here, even when Forget() is called during removal.
    game.context.stage.touches.ReleaseFocus(*std::exchange(pickedBlock, nullptr)->object);
    trash.HideTrash();
}

void Dragging::Update(float dt) {
    if (pickedBlock) panNearEdges();
    trash.TrashShakeUpdate(dt);
}

void Dragging::panNearEdges() {
    Camera& camera = game.GetCamera();
    const Vec2 onScreen = pickedBlock->object->ContentPosition();
    const float toRightEdge = contentWidth - onScreen.x;
    const bool nearBin = toRightEdge >= binCorner && onScreen.y <= game.context.stage.viewport.Top() + binCorner;
    const float before = camera.GetCenter().x;
    // A block 100 from the right edge pans by (200 - 100) * 0.05 = 5 in each update, whatever dt
    // is.
    if (toRightEdge < rightPanZone && !nearBin) camera.InstantPan((rightPanZone - toRightEdge) * panPerUnit);
    if (onScreen.x < leftPanZone) camera.InstantPan((onScreen.x - leftPanZone) * panPerUnit);
    // Moves the block by the distance that the camera really went after clamping, so it stays
    // under the finger.
    pickedBlock->object->Translate({camera.GetCenter().x - before, 0});
    keepInsideWorld();
}

// Beyond the ceiling, where a mouse can reach, a block would be lost as surely as under the floor.
void Dragging::keepInsideWorld() {
    const Vec2 position = pickedBlock->Position();
    pickedBlock->object->SetPosition({std::clamp(position.x, leftmostX, game.RightEdge()),
                                      position.y > worldHeight ? worldHeight - 1 : std::max(0.0F, position.y)});
}

bool Dragging::dragView(const TouchEvent& touch) {
    const bool sameFinger = viewDrag && viewDrag->start == touch.start;
    if (touch.phase != TouchPhase::began && !touch.IsOver() && sameFinger) {
        // Uses the previous position: a finger moving 30 left pans the camera 30 right.
        game.GetCamera().Pan(viewDrag->position.x - touch.position.x);
    }
    if (touch.phase == TouchPhase::began || sameFinger) viewDrag = touch;
    if (touch.IsOver()) viewDrag.reset();
    return false;
}

}  // namespace qalam
