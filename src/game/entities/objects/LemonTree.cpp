#include "game/Game.h"
#include "game/WorldMemory.h"
#include "game/entities/Kind.h"
#include "game/entities/objects/FruitTree.h"

namespace qalam {

/// Grows lemons. All lemon trees count down one wait together.
class LemonTree final : public FruitTree {
public:
    explicit LemonTree(const Birth& birth) : FruitTree(birth, "lemon", "lastLemon") {
        if (!game.memory.lemonTime) game.memory.lemonTime = DrawWait();
    }

private:
    float& Wait() override { return *game.memory.lemonTime; }
};

template struct Kind<LemonTree>;

}  // namespace qalam
