#include "engine/physics/FixtureIndex.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <limits>

namespace qalam {
namespace {

/// Wide enough that most eyes search two columns or fewer, narrow enough that a column in a crowd holds few fixtures.
constexpr float preferredColumnWidth = 4;
/// Columns grow wider than that in a world spread so far that it would take more of them.
constexpr int mostColumns = 4096;

NearbyFixture nearbyFixture(const b2AABB& box, const b2FixtureProxy& proxy) {
    return {box,          box.GetCenter(), box.GetExtents(), proxy.fixture, proxy.fixture->GetBody(), proxy.childIndex,
            proxy.proxyId};
}

}  // namespace

void SearchTree(const b2BroadPhase& tree, const b2AABB& box, std::vector<NearbyFixture>& found) {
    struct Finder {
        bool QueryCallback(int proxy) {
            found.push_back(
                nearbyFixture(tree.GetFatAABB(proxy), *static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy))));
            return true;
        }

        const b2BroadPhase& tree;
        std::vector<NearbyFixture>& found;
    } finder{tree, found};
    tree.Query(&finder, box);
}

void FixtureIndex::Rebuild(const b2BroadPhase& tree) {
    constexpr float everywhere = std::numeric_limits<float>::max();
    fixtures.clear();
    SearchTree(tree, {{-everywhere, -everywhere}, {everywhere, everywhere}}, fixtures);
    numberOfProxy.clear();
    for (int number = 0; number < Size(); ++number) {
        const auto proxyId = static_cast<std::size_t>(fixtures[number].proxyId);
        if (proxyId >= numberOfProxy.size()) numberOfProxy.resize(proxyId + 1, -1);
        numberOfProxy[proxyId] = number;
    }
    layOutColumns();
    fileFixtures();
}

void FixtureIndex::layOutColumns() {
    float lowest = fixtures.empty() ? 0 : fixtures.front().box.lowerBound.x;
    float highest = lowest;
    for (const NearbyFixture& each : fixtures) {
        lowest = std::min(lowest, each.box.lowerBound.x);
        highest = std::max(highest, each.box.upperBound.x);
    }
    left = lowest;
    columnsAMetre = 1 / std::max(preferredColumnWidth, (highest - lowest) / mostColumns);
    columnCount = static_cast<int>((highest - lowest) * columnsAMetre) + 1;
}

// Counts each column's fixtures, turns the counts into where each column starts, and then files the fixtures,
// moving each column's start along as it fills; filled, each start stands where the next column's was.
void FixtureIndex::fileFixtures() {
    columnStarts.assign(static_cast<std::size_t>(columnCount) + 1, 0);
    spans.clear();
    for (const NearbyFixture& each : fixtures) {
        const Span span = spanOf(each.box);
        for (int column = span.first; column <= span.last; ++column) ++columnStarts[column + 1];
        spans.push_back(span);
    }
    for (std::size_t column = 1; column < columnStarts.size(); ++column)
        columnStarts[column] += columnStarts[column - 1];
    filed.resize(columnStarts.back());
    for (std::uint32_t number = 0; number < fixtures.size(); ++number) {
        for (int column = spans[number].first; column <= spans[number].last; ++column)
            filed[columnStarts[column]++] = {fixtures[number].box, number, spans[number].first};
    }
    for (std::size_t column = columnStarts.size() - 1; column > 0; --column)
        columnStarts[column] = columnStarts[column - 1];
    columnStarts[0] = 0;
}

std::span<const FixtureIndex::Filed> FixtureIndex::filedIn(int column) const {
    return std::span(filed).subspan(columnStarts[column], columnStarts[column + 1] - columnStarts[column]);
}

int FixtureIndex::columnOf(float x) const {
    const float column = (x - left) * columnsAMetre;
    // Written so that a position that is not a number falls in the first column.
    if (!(column > 0)) return 0;
    const int lastColumn = columnCount - 1;
    return column >= static_cast<float>(lastColumn) ? lastColumn : static_cast<int>(column);
}

bool FixtureIndex::Move(int proxyId, const b2AABB& box) {
    const auto id = static_cast<std::size_t>(proxyId);
    if (id >= numberOfProxy.size() || numberOfProxy[id] < 0) return false;
    const auto number = static_cast<std::size_t>(numberOfProxy[id]);
    const Span span = spanOf(box);
    if (span.first != spans[number].first || span.last != spans[number].last) return false;
    NearbyFixture& moved = fixtures[number];
    moved.box = box;
    moved.centre = box.GetCenter();
    moved.extents = box.GetExtents();
    for (int column = span.first; column <= span.last; ++column) {
        const auto first = filed.begin() + columnStarts[column];
        std::ranges::find(first, filed.begin() + columnStarts[column + 1], number, &Filed::number)->box = box;
    }
    return true;
}

// A fixture that reaches into several of the columns searched is taken from the first of them.
void FixtureIndex::Gather(const b2AABB& box, std::vector<NearbyFixture>& found) const {
    const Span searched = spanOf(box);
    for (int column = searched.first; column <= searched.last; ++column) {
        for (const Filed& each : filedIn(column)) {
            if (std::max(each.firstColumn, searched.first) != column) continue;
            if (b2TestOverlap(each.box, box)) found.push_back(fixtures[each.number]);
        }
    }
}

}  // namespace qalam
