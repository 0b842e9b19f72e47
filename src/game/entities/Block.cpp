#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// A plain building block, which sticks on all four sides.
class Block final : public Sticky {
public:
    using Sticky::Sticky;
};

template struct Kind<Block>;

}  // namespace qalam
