#pragma once

#include "game/Breeze.h"
#include "game/Sky.h"

namespace qalam {

/// Everything behind the level (the sky and the parallax layers), with the wind, the weather and the ambience.
class Background {
public:
    explicit Background(Game& game);
    ~Background();

    void Update(float dt);
    void SetTint(Color tint);

    /// Only weather that was `spawned` frightens animals with its lightning.
    void SetWeather(const Name& name, bool spawned, std::optional<float> strongestWind = {});
    const Name& CurrentWeather() const { return currentWeather; }
    void SetWind(float wind) { breeze.target = wind; }
    float CurrentWind() const { return breeze.currentwind; }

    /// Puts an effect beside the moon (level 0) or on a parallax layer, and returns where the point lies in that space.
    Vec2 Insert(int level, DisplayObject& object, Vec2 point);
    /// An x of the world in the space of a parallax layer. Level -1 moves with the world.
    float ScaleX(float x, int level) const { return level < 0 ? x : x * layers.at(level - 1).speed; }

    Sky sky;

private:
    struct Layer {
        float speed;
        Group& group;
        Group& pieces;
        Group& attached;
    };

    void scroll();

    float drawWeather(float dt);
    void chooseAmbience();

    Game& game;
    Group& cloudLayer;
    std::vector<Layer> layers;
    Name currentWeather = weathers::clear;
    Breeze breeze;
    std::optional<float> lastCameraX;
};

}  // namespace qalam
