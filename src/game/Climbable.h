#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Name.h"
#include "engine/core/Vec2.h"

namespace qalam {

class Entity;

/// The ways up a tree, a ladder or a rock: nodes, counted from 1, and one-way links between them.
class Climbable final : public Trackable {
public:
    /// Creatures get on and off at an exit, and may turn back at a leaf.
    enum class NodeType { exit, node, leaf };

    struct Link {
        Link(int to, float sizeLimit = 50) : to(to), sizeLimit(sizeLimit) {}

        int to;
        /// The largest radius that may use the link.
        float sizeLimit;
    };

    struct Node {
        NodeType type;
        Vec2 position;
        std::vector<Link> links;
    };

    /// With a parent, which must remove the graph from the level when it goes, positions are relative to it.
    Climbable(Name name, std::vector<Node> nodes, const Entity* parent = nullptr)
        : name(name), nodes(std::move(nodes)), parent(parent) {}

    bool HasNode(int index) const { return index >= 1 && index <= std::ssize(nodes); }
    const Node& GetNode(int index) const { return nodes[index - 1]; }
    Vec2 GetNodePosition(int index) const;

    /// The first exit within reach of a creature at that point.
    std::optional<int> ClosestGround(Vec2 creature) const;

    const Name name;

private:
    std::vector<Node> nodes;
    const Entity* parent;
};

}  // namespace qalam
