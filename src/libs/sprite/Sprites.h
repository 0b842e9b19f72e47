#pragma once

#include <map>

#include "libs/sprite/SkeletalSprite.h"

namespace qalam {

class Images;
class Storage;
struct SkeletonData;

/// Makes sprites, reading each skeleton file only once. It must outlive them and their display objects.
class Sprites {
public:
    Sprites(const Storage& files, const Images& pictures);
    ~Sprites();

    /// A skeletal sprite when the name holds "json", otherwise that frame, which needs only a size.
    std::unique_ptr<Sprite> LoadSprite(Group& group, std::string_view file, Vec2 size, Name animation = {},
                                       Vec2 offset = {}, float speed = 1);

    /// Plays "idle" unless another animation is named.
    std::unique_ptr<SkeletalSprite> LoadSkeletal(Group& group, std::string_view file, Vec2 size, Name animation = {},
                                                 Vec2 offset = {}, float speed = 1);

    static bool IsSkeletal(std::string_view file);
    const SkeletonData& SkeletonOf(std::string_view file);

    /// A line "FILE: NAME" for each animation that was asked for and does not exist.
    std::vector<std::string> UnknownAnimations() const;

private:
    Figure& figureOf(std::string_view file);

    const Storage& storage;
    const Images& images;
    std::map<std::string, std::unique_ptr<Figure>, std::less<>> figures;
};

}  // namespace qalam
