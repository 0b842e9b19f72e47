#pragma once

#include "engine/core/Name.h"
#include "engine/core/Vec2.h"

namespace qalam {

/// Something in the world that sounds come from.
class SoundSource {
public:
    virtual Vec2 SoundPosition() const = 0;

protected:
    ~SoundSource() = default;
};

/// The world as the sound player knows it: what the camera shows, and who is listening.
class SoundWorld {
public:
    virtual bool IsVisible(Vec2 position) const = 0;
    virtual void EmitSound(Name sound, Vec2 position) = 0;

protected:
    ~SoundWorld() = default;
};

}  // namespace qalam
