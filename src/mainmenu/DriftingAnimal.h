#pragma once

#include <memory>

#include "game/Context.h"
#include "libs/sprite/Sprite.h"

namespace qalam {

struct BlockType;

/// The two waves, each from -1 to 1, that everything behind the main menu rides on.
struct Sway {
    float slow = 0;
    float fast = 0;
};

/// An animal that tumbles across the main menu, and comes in again at the other side.
class DriftingAnimal {
public:
    /// Far animals are smaller and slower, and pass behind the near ones.
    enum class Distance { near, far };

    DriftingAnimal(Context& context, Group& parent, const BlockType& kind, Distance distance);

    void Drift(float milliseconds, Sway sway);

private:
    void launch(float x);

    Context& context;
    Distance distance;
    std::unique_ptr<Sprite> sprite;
    float speed = 0;
};

}  // namespace qalam
