#pragma once

#include <map>
#include <optional>
#include <set>

#include "common/Files.h"

namespace bake {

/// What a record needs to know of a frame or a skeleton.
struct Picture {
    double width = 0;
    double height = 0;
    bool isSkeleton = false;
    std::set<std::string> animations;
};

/// The baked art that records can name.
class Pictures {
public:
    explicit Pictures(Path resources);

    /// By the name of a frame of the interface sheets, or by the path of a skeleton file.
    std::optional<Picture> Find(const std::string& name) const;

private:
    void readSheet(const Path& descriptor);

    Path resources;
    std::map<std::string, Picture> frames;
};

}  // namespace bake
