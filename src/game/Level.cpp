/*
 * Builds the fixed scenery from the tables in `plan` and keeps it for the visit. Initialize
 * creates the walls, ground, river, trees, vines and home perches; `pieces` owns them, while the
 * pointers to ground, vines, wall and water refer into it. Methods that use the movable wall or
 * the water need Initialize to have run, except GetMaxX, which falls back to one level's width.
 */
#include "game/Level.h"

#include "game/LevelPlan.h"
#include "game/entities/terrain/InvisiblePerch.h"
#include "game/entities/terrain/River.h"
#include "game/entities/terrain/RiverWater.h"
#include "game/entities/terrain/Vine.h"

namespace qalam {

// Stores the reference and builds nothing, since the game is itself still being constructed at
// this point.
Level::Level(Game& game) : game(game) {}

Level::~Level() = default;

// The returned reference stays valid as `pieces` grows, because the vector moves the owning
// pointers and not the pieces.
template <class Piece, class... Arguments>
Piece& Level::add(Group& group, Arguments&&... arguments) {
    auto piece = std::make_unique<Piece>(game, std::forward<Arguments>(arguments)...);
    Piece& added = *piece;
    pieces.push_back(std::move(piece));
    added.Display(group, false);
    return added;
}

template <class Piece, class... Arguments>
Piece& Level::addSolid(Arguments&&... arguments) {
    Piece& piece = add<Piece>(game.gameGroup, std::forward<Arguments>(arguments)...);
    piece.AddToPhysics();
    return piece;
}

// The order of these calls fixes each piece's place in `pieces`, and GetEntity takes an id to be
// that place counted from 1. Inserting or reordering pieces would make saved ids mean other
// pieces.
void Level::Initialize() {
    addOuterWalls();
    addGround();
    riverWater = &add<RiverWater>(game.gameGroup, plan::riverWater);
    for (const Rect& wall : plan::innerWalls) addSolid<Environment>(wall);
    addScenery();
    addHomePerches();
    climbables = plan::ClimbGraphs();
}

void Level::addOuterWalls() {
    for (const Rect& wall : plan::outerWalls) addSolid<Environment>(wall);
    movableWall = &addSolid<Environment>(plan::movableWall);
}

void Level::addGround() {
    const auto addTile = [&](std::string_view image, float x) {
        ground.push_back(&addSolid<Ground>(image, x));
        return x + Ground::size.x;
    };
    float x = 0;
    float levelEnd = 0;
    // `x` carries on across levels: if a tile overlaps the end of a level, the next landscape
    // starts where that tile stops. The river is laid only where a tile after a landscape's first
    // would start at exactly riverX.
    for (const plan::Landscape& landscape : plan::landscapes) {
        levelEnd += levelWidth;
        x = addTile(landscape.firstTile, x);
        while (x < levelEnd) x = x == plan::riverX ? addRiver(landscape.tile, x) : addTile(landscape.tile, x);
    }
    addTile(plan::landscapes.back().tile, x);
}

// For a tile width w, the three pieces are placed at x, x + w/2 and x + w. The result is x + 2w,
// so the river takes the room of two tiles.
float Level::addRiver(std::string_view image, float x) {
    for (const auto piece : {River::Piece::left, River::Piece::middle, River::Piece::right}) {
        ground.push_back(&addSolid<River>(image, x, piece));
        x += Ground::size.x / 2;
    }
    return x + Ground::size.x / 2;
}

void Level::addScenery() {
    for (const plan::Picture& tree : plan::trees) add<EnvironmentImage>(game.backLevelGroup, tree.image, tree.area);
    for (const Rect& vine : plan::vines) vines.push_back(&add<Vine>(game.frontLevelGroup, vine));
}

void Level::addHomePerches() {
    for (const plan::Ledge& ledge : plan::homePerches) {
        const Rect area{ledge.left, ledge.top, ledge.width, plan::perchHeight};
        AddPerch(*addSolid<InvisiblePerch>(area, ledge.rotation).perch);
    }
}

void Level::Update(float dt, float wind) {
    for (Vine* vine : vines) vine->ApplyWind(wind);
    riverWater->sprite->Update(dt, true);
}

void Level::SetTint(Color tint) {
    for (const auto& piece : pieces) piece->SetTint(tint);
}

void Level::toBack() {
    for (Ground* tile : ground) tile->object->ToBack();
    riverWater->object->ToFront();
}

void Level::SetMaxLevel(int level) {
    // Opening level 3 and then asking for 2 leaves the wall at three level widths.
    maxLevel = std::max(maxLevel, level);
    movableWall->object->SetX(levelWidth * static_cast<float>(maxLevel));
}

float Level::GetMaxX() const {
    return movableWall ? movableWall->X() : levelWidth;
}

// Ids of 0, below 0 or past the end give null, and so do pieces that are neither ground nor carry
// a perch.
Entity* Level::GetEntity(int id) const {
    Entity* piece = id >= 1 && id <= std::ssize(pieces) ? pieces[id - 1].get() : nullptr;
    return piece && (piece->Is(classes::ground) || piece->perch) ? piece : nullptr;
}

void Level::LiftGround(float height) {
    groundLift = height;
    for (Ground* tile : ground) tile->Lift(height);
    // Measured from the initial position, so lifts do not add up: 50 and then 80 leaves the water
    // 80 up, not 130.
    riverWater->MoveTo(riverWater->initialPosition - Vec2{0, height});
}

Perch* Level::FindNearestPerch(float x) const {
    constexpr float underTheMap = 60;
    // False sorts before true, so a perch in view beats a nearer hidden one: for x 1000, one in
    // view at 1400 gives (false, 400) and wins over a hidden one at 1010 with (true, 10). If all
    // are hidden, the nearest is still returned.
    const auto distance = [&](const Perch* perch) {
        const Vec2 place = perch->GetGamePosition();
        const bool isOutOfSight = place.y < game.SkyTop() + underTheMap;
        return std::pair(isOutOfSight, std::abs(place.x - x));
    };
    return perches.empty() ? nullptr : *std::ranges::min_element(perches, {}, distance);
}

void Level::RemoveClimbable(const Name& name) {
    // Destroys the graph, so a pointer to it from GetClimbable must not be used afterwards.
    std::erase_if(climbables, [&](const auto& graph) { return graph->name == name; });
}

Climbable* Level::GetClimbable(const Name& name) const {
    const auto found = std::ranges::find(climbables, name, &Climbable::name);
    return found != climbables.end() ? found->get() : nullptr;
}

}  // namespace qalam
