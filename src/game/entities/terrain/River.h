#pragma once

#include "game/entities/terrain/Ground.h"

namespace qalam {

/// A sloping bank of the river, or its bed, which shows no picture of its own.
class River final : public Ground {
public:
    enum class Piece { left, middle, right };

    River(Game& world, std::string_view image, float x, Piece piece)
        : Ground(world, piece == Piece::middle ? "" : image, x) {
        classes.Add(piece == Piece::middle ? classes::river : classes::shore);
        switch (piece) {
            case Piece::left:
                direction = 1;
                data.areas.physics = {{-128, -44}, {0, -35}, {0, 44}, {-128, 44}};
                break;
            case Piece::middle:
                data.physics->friction = 0.6F;
                data.areas.physics = {{-128, -35}, {128, -35}, {128, 44}, {-128, 44}};
                break;
            case Piece::right:
                direction = -1;
                data.areas.physics = {{0, -35}, {128, -44}, {128, 44}, {0, 44}};
                break;
        }
    }

    /// The side of a bank on which the water lies.
    int direction = 0;
};

}  // namespace qalam
