#include "game/entities/flyers/Mosquito.h"

namespace qalam {

/// Flies as the mosquito does; the greater `weight` of its record makes it jerkier.
class Fly final : public Mosquito {
public:
    using Mosquito::Mosquito;
};

template struct Kind<Fly>;

}  // namespace qalam
