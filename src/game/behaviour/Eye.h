/*
 * Defines the rays that entities look along, and the names by which reactions tell what caused a
 * sighting. Each builder pairs a name with a start and a vector; its argument mostly sets the
 * reach. Positive y points down.
 */
#pragma once

#include "engine/core/Name.h"
#include "engine/core/Vec2.h"

namespace qalam {

/// A ray that an entity casts each update, in fractions of its width and height. x is mirrored when it looks left.
struct Eye {
    Name name;
    // An offset from the entity's origin: {0.5, -0.5} is half a width ahead and half a height up.
    Vec2 start;
    Vec2 vector;
};

namespace eyes {

// What a reaction finds in `Sighting::source`.
inline constexpr Name front = "front";
inline constexpr Name frontcenter = "frontcenter";
inline constexpr Name frontup = "frontup";
inline constexpr Name frontdown = "frontdown";
inline constexpr Name down = "down";
inline constexpr Name back = "back";
inline constexpr Name bug = "bug";
// These two name touches, not rays, so no builder uses them.
inline constexpr Name collisionBegan = "collision began";
inline constexpr Name collisionEnded = "collision ended";

// clang-format off
constexpr Eye FrontEye(float len = 1)                    { return {front,           {0, 0},        {len, 0.25F}}; }
constexpr Eye FrontCenterEye(float lx = 1, float ly = 1) { return {frontcenter,     {0.5F, 0.5F},  {lx, ly}}; }
constexpr Eye FrontTopBotEye(float len = 0.1F)           { return {"fronttop2bot",  {0.5F, -0.5F}, {len, 0.9F}}; }
constexpr Eye FrontUpEye(float len = 1)                  { return {frontup,         {0, -0.5F},    {len, -len}}; }
constexpr Eye FrontDownEye(float len = 1)                { return {frontdown,       {0, 0.5F},     {len, 0}}; }
constexpr Eye DownEye(float len = 1)                     { return {down,            {0, 0},        {0, len}}; }
// Shares its name with DownEye and CageEye, so a reaction cannot tell the three apart by source.
constexpr Eye LadderEye(float len = 0.5F)                { return DownEye(len); }
constexpr Eye CageEye(float len = 1)                     { return {down,            {0, -0.5F},    {0, len}}; }
constexpr Eye BackEye(float len = 1)                     { return {back,            {0, 0},        {-len, 0}}; }
constexpr Eye FrontDownBirdEye(float len = 1)            { return {"frontdownbird", {0, 0.5F},     {len, len}}; }
constexpr Eye BackDownBirdEye(float len = 1)             { return {"backdownbird",  {0, 0.5F},     {-len, len}}; }
// For an entity 40 wide and 20 high, this reaches 600 ahead and 600 up.
constexpr Eye BugEye()                                   { return {bug,             {0, 0},        {15, -30}}; }
// clang-format on

}  // namespace eyes
}  // namespace qalam
