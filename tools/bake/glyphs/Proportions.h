#pragma once

#include <map>
#include <optional>

#include "Glyph.h"

namespace bake {

/// How high a form stands above the baseline and how deep it hangs below it, as shares of the isolated alif's height.
struct Stance {
    double height = 0;
    double depth = 0;
};

/// What a form's stance is held to: a printed Naskh face's, or a teacher's where the hand rightly differs.
struct Reference {
    Stance print;
    std::optional<double> handHeight;
    std::optional<double> handDepth;
    std::string reason;

    Stance Expected() const { return {handHeight.value_or(print.height), handDepth.value_or(print.depth)}; }
};

/// Keyed by the letter's name followed by the form's, as the templates are.
using References = std::map<std::string, Reference>;

/// The face's table, as `measure-naskh` makes it, and beside it the figures set by hand, with their reasons.
References ReadReferences(const Path& print, const Path& hand);

/// A form's stance beside its reference.
struct StanceFinding {
    std::string form;
    Stance measured;
    Reference reference;
    bool holds = false;
};

/// One of the relations a teacher looks at first, for one form.
struct RelationFinding {
    std::string rule;
    std::string form;
    std::string value;
    std::string limit;
    bool holds = false;
};

struct ProportionFindings {
    std::vector<StanceFinding> stances;
    std::vector<RelationFinding> relations;

    bool AllHold() const;
    /// Tables to read in a terminal: every form's stance, then every relation.
    std::string Table() const;
};

/// How far a form's height or depth may be from its reference, as a share of the alif.
inline constexpr double stanceTolerance = 0.15;

/// Throws `ContentError` when a form the check needs is missing.
ProportionFindings CheckProportions(const std::vector<Glyph>& glyphs, const References& references);

}  // namespace bake
