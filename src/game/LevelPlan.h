#pragma once

#include <array>
#include <string_view>

#include "engine/core/Rect.h"
#include "game/Climbable.h"

/// Where the level's pieces stand. The order of each list fixes its pieces' ids, which saved worlds rely on.
namespace qalam::plan {

/// The pictures that one level's ground is tiled with.
struct Landscape {
    std::string_view firstTile;
    std::string_view tile;
};

/// A piece of scenery, and where it stands.
struct Picture {
    std::string_view image;
    Rect area;
};

/// A place in the scenery to perch on.
struct Ledge {
    float left;
    float top;
    float width;
    float rotation;
};

inline constexpr Rect outerWalls[] = {
    {-50, -50, 50, 868}, {16384, -50, 50, 868}, {-50, -500, 16484, 500}, {-50, 768, 16484, 500}};
inline constexpr Rect movableWall{4096, -50, 50, 868};
inline constexpr Rect innerWalls[] = {{0, 0, 200, 768}, {16284, 0, 200, 768}};

inline constexpr std::array<Landscape, 4> landscapes{{
    {"ground-block-left", "ground-block"},
    {"ground-block-beach-forest", "ground-block-forest"},
    {"ground-block-forest-savanna", "ground-block-savanna"},
    {"ground-block-savanna-mountain", "ground-block-mountain"},
}};

inline constexpr float riverX = 10240;
inline constexpr Vec2 riverWater{10144, 701};

inline constexpr Picture trees[] = {
    {"hometree_a", {3100, 0, 1005, 535}},
    {"hometree_b", {4105, 0, 456, 392}},
    {"hometree_bottom", {3501, 535, 835, 189}},
    {"savanna-tree-1", {9100, 395, 795, 329}},
    {"savanna-tree-2_a", {11100, 355, 516, 223}},
    {"savanna-tree-2_b", {11616, 355, 563, 223}},
    {"savanna-tree-2_bottom", {11551, 578, 391, 143}},
    {"mountaina", {15045, 339, 542, 421}},
    {"mountainb", {15587, 80, 797, 680}},
    {"mountaintree", {15317, 181, 63, 158}},
};

inline constexpr Rect vines[] = {
    {3410, 252, 4, 300}, {3210, 152, 4, 300}, {3910, 152, 4, 300}, {3610, 122, 4, 300},
    {3790, 122, 3, 400}, {3390, 162, 3, 360}, {3490, 122, 3, 500},
};

inline constexpr float perchHeight = 15;
inline constexpr Ledge homePerches[] = {
    {3610, 438, 170, 7},   {3710, 358, 65, 10},  {3417, 318, 40, 10},  {3290, 258, 90, 0},  {4210, 278, 90, -4},
    {4030, 370, 40, -4},   {9320, 540, 70, 0},   {9640, 555, 50, 0},   {11470, 520, 70, 5}, {11600, 600, 80, 0},
    {11910, 558, 100, -5}, {15225, 498, 130, 0}, {15265, 360, 130, 0}, {15355, 438, 70, 0}, {15945, 488, 70, -5},
    {16010, 360, 80, 0},   {15965, 180, 190, 3},
};

std::vector<std::unique_ptr<Climbable>> ClimbGraphs();

}  // namespace qalam::plan
