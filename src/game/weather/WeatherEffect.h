#pragma once

#include "engine/core/Random.h"
#include "engine/display/Group.h"
#include "engine/display/Viewport.h"
#include "game/Context.h"
#include "game/World.h"

namespace qalam {

class Game;

/// One ingredient of the weather. It fades in over five seconds when it is started, and out when it is stopped.
class WeatherEffect {
public:
    WeatherEffect(Context& context, std::vector<Name> types) : context(context), types(std::move(types)) {}
    virtual ~WeatherEffect() = default;

    bool Serves(const Name& weather) const { return std::ranges::find(types, weather) != types.end(); }
    /// With a game, the effect may act on its animals.
    void Start(Game* world);
    void Stop();
    /// Once an update, running or not.
    void Draw(Group& parent, float dt);
    /// Takes the effect off the stage; its strength stays for the next visit.
    virtual void Destroy();

    /// Shifts the content against the camera's movement.
    virtual void Move(float /*dx*/) {}
    /// The factor by which the effect darkens the world.
    virtual float GetTint() const { return 1; }
    float Strength() const { return alpha; }

protected:
    static constexpr int planeCount = 10;
    /// How far off the screen a piece may start.
    static constexpr int margin = 20;

    /// A quantity that grows with nearness: its value on the farthest plane, and what each nearer plane adds.
    struct ByDepth {
        float farthest;
        float perPlane;
    };

    /// One of many pictures, which are dealt out over ten planes by their numbers.
    struct Piece {
        DisplayObject* picture;
        int number;

        float Of(ByDepth quantity) const {
            return quantity.farthest + quantity.perPlane * static_cast<float>(number % planeCount);
        }
    };

    /// Fills a new `group`.
    virtual void Create() = 0;
    virtual void Update(float dt) = 0;

    const Piece& AddPiece(std::string_view image, Vec2 size, Vec2 position);
    /// Nearer pieces move further.
    void ShiftPieces(float dx);
    float Overcast() const { return 1 - overcastShade * alpha; }
    /// Anywhere across the screen.
    float RandomX() const { return context.random.Whole(1, static_cast<int>(contentWidth) + margin) - margin; }

    Context& context;
    Game* game = nullptr;
    Owned<Group> group;
    std::vector<Piece> pieces;
    float alpha = 0;

private:
    static constexpr float transitionMax = 5;
    static constexpr float overcastShade = 0.2F;

    std::vector<Name> types;
    float transition = transitionMax;
    float transitionStart = 0;
    float transitionEnd = 0;
};

}  // namespace qalam
