#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "userdata/BlockOffer.h"

namespace qalam {

/// The letter panel and its pen, as the world knows them.
class Menu {
public:
    virtual void Display(bool instant) = 0;
    virtual std::vector<BlockOffer> GetIconList() const = 0;
    virtual void SetIcons(std::vector<BlockOffer> offers) = 0;
    /// Returns the new state.
    virtual bool ToggleClickToSpawn() = 0;

    virtual void AnimatePenOnce(Name animation) = 0;
    virtual void SetPenTarget(Vec2 target) = 0;

protected:
    ~Menu() = default;
};

}  // namespace qalam
