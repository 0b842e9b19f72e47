#pragma once

#include <nlohmann/json.hpp>

#include "common/Files.h"

namespace bake {

/// One record of the catalogue, with the file that it came from and that is named after its type.
struct Record {
    Path file;
    nlohmann::json entries;

    std::string Type() const { return file.stem().string(); }

    /// By a path such as "physics/radius". Null when absent.
    const nlohmann::json& At(const std::string& path) const;
    bool Has(const std::string& path) const { return !At(path).is_null(); }

    /// Sets an entry that the file does not give.
    void FillIn(const std::string& path, nlohmann::json value);

    /// The game's class test: the name is one of the record's classes or physics classes, or its type.
    bool Is(std::string_view className) const;

    void Require(bool condition, const std::string& problem) const;
};

}  // namespace bake
