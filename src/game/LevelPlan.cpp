/*
 * Lays out, point by point, where the trees and the mountain can be climbed. Each call builds new
 * graphs and hands over their ownership; Level stores them when it initializes and finds them
 * again by name.
 */
#include "game/LevelPlan.h"

namespace qalam::plan {

// Links are positions in the graph's own list, counted from 1, so inserting a node shifts the
// numbers after it. They are written at both ends: in the home tree, node 2 lists 5 and node 5
// lists 2.
std::vector<std::unique_ptr<Climbable>> ClimbGraphs() {
    using enum Climbable::NodeType;
    // Accompanies the link between nodes 2 and 5 of the home tree, with the same value in both
    // directions.
    constexpr float twig = 10;
    std::vector<std::unique_ptr<Climbable>> graphs;
    const auto add = [&](Name name, std::vector<Climbable::Node> nodes) {
        graphs.push_back(std::make_unique<Climbable>(name, std::move(nodes)));
    };
    add("hometree", {{exit, {3950, 650}, {2}},
                     {node, {3950, 550}, {1, {5, twig}, 3, 4}},
                     {leaf, {3850, 480}, {2}},
                     {node, {4000, 300}, {2, 5}},
                     {node, {3950, 400}, {{2, twig}, 4}}});
    // A leaf ends a branch and has a single link: node 8 is reached from the exit by way of 2 and
    // 5.
    add("savanna-tree-1", {{exit, {9500, 700}, {2}},
                           {node, {9495, 680}, {1, 3, 5}},
                           {node, {9465, 650}, {2, 4}},
                           {leaf, {9420, 550}, {3}},
                           {node, {9505, 650}, {2, 6, 8}},
                           {node, {9530, 600}, {5, 7}},
                           {leaf, {9530, 550}, {6}},
                           {leaf, {9660, 570}, {5}}});
    add("savanna-tree-2", {{exit, {11800, 700}, {2}},
                           {node, {11785, 670}, {1, 3, 5}},
                           {node, {11865, 600}, {2, 4, 8}},
                           {leaf, {11900, 550}, {3}},
                           {node, {11710, 650}, {2, 6}},
                           {node, {11665, 615}, {5, 7, 9}},
                           {leaf, {11600, 610}, {6}},
                           {leaf, {11960, 570}, {3}},
                           {leaf, {11700, 590}, {6}}});
    // Nodes 1, 5 and 12 are exits. Unlike the savanna trees, this graph has loops, such as 4, 5,
    // 16, 15, 7 and back to 4, so a walk through it can return to its start without turning round.
    add("mountain", {{exit, {15200, 700}, {2}},
                     {node, {15300, 560}, {1, 3}},
                     {node, {15500, 530}, {2, 4, 6}},
                     {node, {15700, 560}, {3, 5, 7}},
                     {exit, {15750, 700}, {4, 16}},
                     {leaf, {15400, 430}, {3}},
                     {node, {15800, 420}, {4, 8, 15}},
                     {node, {15950, 320}, {7, 9}},
                     {node, {16030, 240}, {8, 10}},
                     {node, {16160, 340}, {9, 11}},
                     {node, {16200, 440}, {10, 12}},
                     {exit, {16250, 700}, {11, 13}},
                     {node, {16200, 640}, {12, 14, 17}},
                     {node, {16100, 480}, {13, 15}},
                     {node, {15950, 470}, {14, 7, 16}},
                     {node, {15800, 520}, {15, 5}},
                     {leaf, {15900, 630}, {13}}});
    return graphs;
}

}  // namespace qalam::plan
