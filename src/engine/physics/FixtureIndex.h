#pragma once

#include <box2d/b2_collision.h>

#include <cstdint>
#include <span>
#include <vector>

class b2BroadPhase;
class b2Body;
class b2Fixture;

namespace qalam {

/// A fixture near a place, with the box that Box2D's tree keeps for it. The fixture itself is only looked at once a
/// ray comes near that box, and whose it is is kept at hand.
struct NearbyFixture {
    b2AABB box;
    b2Vec2 centre;
    b2Vec2 extents;
    b2Fixture* fixture;
    const b2Body* body;
    /// Which part of the fixture's shape it is.
    int child;
    int proxyId;
};

/// Appends the fixtures whose boxes in the tree meet `box`, in the order that the tree's walks visit them.
void SearchTree(const b2BroadPhase& tree, const b2AABB& box, std::vector<NearbyFixture>& found);

/// The fixtures of Box2D's tree filed in columns across the world, each with the box that the tree keeps for it, so
/// that those around a place are found without walking the tree. It holds while the tree keeps the same fixtures
/// and every box that it keeps stays in the columns that it was filed in.
class FixtureIndex {
public:
    /// Files the fixtures of the tree as it stands.
    void Rebuild(const b2BroadPhase& tree);
    /// Takes the box that the tree now keeps for a fixture. False if the box has left the columns it was filed in,
    /// and the index no longer holds.
    bool Move(int proxyId, const b2AABB& box);
    /// Appends the fixtures whose boxes meet `box`, in no particular order.
    void Gather(const b2AABB& box, std::vector<NearbyFixture>& found) const;
    int Size() const { return static_cast<int>(fixtures.size()); }

private:
    /// The first and the last column that a fixture reaches into.
    struct Span {
        int first;
        int last;
    };

    /// A fixture filed in a column, with what a search looks at first kept at hand.
    struct Filed {
        b2AABB box;
        std::uint32_t number;
        int firstColumn;
    };

    void layOutColumns();
    void fileFixtures();
    int columnOf(float x) const;
    std::span<const Filed> filedIn(int column) const;
    Span spanOf(const b2AABB& box) const { return {columnOf(box.lowerBound.x), columnOf(box.upperBound.x)}; }

    std::vector<NearbyFixture> fixtures;
    std::vector<Span> spans;
    /// Which of `fixtures` each of the tree's proxies is, or -1.
    std::vector<int> numberOfProxy;
    /// Where the first column starts, in metres, and how many columns there are to a metre.
    float left = 0;
    float columnsAMetre = 1;
    int columnCount = 1;
    /// Where each column's fixture numbers start in `filed`, and where the last one ends.
    std::vector<std::uint32_t> columnStarts;
    /// The fixtures whose boxes reach into each column, column after column.
    std::vector<Filed> filed;
};

}  // namespace qalam
