#pragma once

#include "game/entities/flyers/Insect.h"

namespace qalam {

/// An insect that keeps low, and goes for the easily frightened animals that it sees below.
class Teaser : public Insect {
public:
    using Insect::Insect;

protected:
    /// Changes the target as the kind likes; it is brought low and near afterwards.
    virtual void Steer() = 0;

private:
    void CreateInteractions() final;
    void noticeVictim(const Sighting& seen);
    void chase();
    void keepLow();

    Ref<Animal> frightened;
};

}  // namespace qalam
