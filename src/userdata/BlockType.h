#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BodySettings.h"
#include "engine/system/Json.h"
#include "userdata/ClassSet.h"

namespace qalam {

/// One record of the catalogue: something that a child can earn. docs/catalogue.md explains each entry.
struct BlockType {
    enum class Layer { none, weather, background, foreground, game, front, back };

    /// The settings that every element of the body shares, and those of the body as a whole.
    struct Physics : BodyElement {
        BodyType bodyType = BodyType::dynamic;
        bool fixedRotation = false;
        float linearDamping = 0;
        /// Counts the polygons of `multibodies` from 1.
        std::optional<int> mainElement;
        std::vector<Name> filteredClasses;
    };

    struct PerchArea {
        /// From the entity's centre to the area's.
        Vec2 offset;
        Vec2 size;
        float rot = 0;
    };

    /// Shapes around the entity's centre. A list is empty when the record does not give it.
    struct Areas {
        std::vector<std::vector<Vec2>> multibodies;
        /// A rectangle in the file becomes its four corners.
        std::vector<Vec2> physics;
        std::optional<PerchArea> perch;
    };

    Name type;
    /// Includes the physics classes.
    ClassSet classes;
    std::vector<Name> physicsClasses;
    std::optional<Physics> physics;
    Areas areas;

    // Earning it
    Name letter;
    int rank = 1;
    std::string sound;

    // Its picture
    std::string image;
    std::string filename;
    float width = 0;
    float height = 0;
    Name defaultAnimation;
    Vec2 spriteOffset;
    bool loopAnimation = true;
    bool useIconInMenu = false;
    /// The scale of its picture in the letter panel: -1 mirrors an axis.
    Vec2 flip{1, 1};

    // Entering the world
    bool pickable = false;
    Layer layer = Layer::none;
    bool alwaysBack = false;
    int level = 0;
    float spawnX = 0;
    float spawnY = 0;
    bool gameEffect = false;
    bool perchSpawn = false;

    // Living there
    std::optional<float> lifeTime;
    std::optional<float> hungerTime;
    Name foodClass;
    std::optional<float> weight;
    std::optional<float> power;
    std::optional<float> bounce;
    std::optional<float> climbingSpeed;
    std::optional<float> climbingRotation;

    // Commands
    Name weatherType;
    std::optional<float> maxWind;
    float weatherTime = 0;
    float targetTime = 0;
    int targetPhase = 0;

    /// Reads a member of "data/blocks.json". The collision filter is left to the catalogue.
    static BlockType FromJson(Name type, const Json& record);

    Vec2 Size() const { return {width, height}; }
};

}  // namespace qalam
