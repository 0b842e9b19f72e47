#pragma once

#include "engine/core/Vec2.h"
#include "game/Ref.h"

namespace qalam {

class Game;

/// Decides which stretch of the world the screen shows, and points at the animals outside it.
class Camera {
public:
    explicit Camera(Game& game) : game(game) {}

    void Initialize();
    void Update(float dt);

    Vec2 GetCenter() const { return centre; }
    /// From 1 for the beach to 4 for the mountain.
    int VisibleLevel() const { return visibleLevel; }
    bool IsVisible(float x) const;

    void SetPosition(Vec2 position);
    /// Follows an entity until the next pan.
    void Focus(Entity& entity);
    /// Glides there in one second.
    void PanTo(float x);
    void PanToLevel(int level);
    void Pan(float dx);
    void InstantPan(float dx);
    /// Shifts the world on the screen, for a quake.
    void offsetY(float dy) { yoffset = dy; }
    float YOffset() const { return yoffset; }

private:
    static constexpr float transitionTime = 1;

    float ClampXToLevel(float x) const;
    void approachTarget(float dt);
    void enterLevel();
    void placeGroups();
    void updateIndicators(float dt);

    Game& game;
    Vec2 centre{512, 384};
    float targetX = centre.x;
    Ref<> focused;
    float timeElapsed = transitionTime;
    float transitionStart = 0;
    float yoffset = 0;
    int visibleLevel = 0;
};

}  // namespace qalam
