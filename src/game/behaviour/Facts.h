#pragma once

#include <optional>

#include "engine/core/Name.h"
#include "engine/core/Vec2.h"
#include "game/Ref.h"

namespace qalam {

/// What an animal has noticed since its last update. Reactions and other entities write; behaviours read.
struct Facts {
    bool wallInFront = false;
    bool wallAbove = false;
    bool seeEdge = false;
    bool jumpableInFront = false;
    bool backToTheWall = false;
    bool seelight = false;
    bool smell = false;
    bool touched = false;
    bool backToScary = false;
    bool ListenMusic = false;
    /// Keeps the animal from walking in this update.
    bool stop = false;
    /// The eye that saw `scary`.
    Name scaredEye;
    /// Where a bell rang.
    std::optional<Vec2> bell;

    Ref<> scary;
    Ref<> Terrifying;
    Ref<> tasty;
    Ref<> food;
    Ref<> bug;
    Ref<> gem;
    Ref<> pushableBlock;
    Ref<> kickable;
    Ref<> kickball;
    Ref<> SeeCake;
    Ref<> WatchingTV;
    Ref<> Smelling;
    /// A ladder that offers itself.
    Ref<> Climbable;
    /// A haystack that offers itself to a frog.
    Ref<> haystack;
    /// The owner of a perch.
    Ref<> perch;
};

}  // namespace qalam
