#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qalam {

class Storage;

/// What to put on a contact sheet, and where to save it.
struct PageRequest {
    bool Wants(std::string_view name) const { return names.empty() || std::ranges::count(names, name) > 0; }
    bool WantsAnimation(std::string_view name) const {
        return animations.empty() || std::ranges::count(animations, name) > 0;
    }

    std::vector<std::string> names;
    std::vector<std::string> animations;
    int frames = 8;
    bool unlabelled = false;
    /// Draws from the high-resolution sheets.
    bool sharp = true;
    float zoom = 1;
    std::filesystem::path output = "gallery.png";
};

/// Each animation as a strip of frames on a ground line.
void DrawRigs(Storage& storage, const PageRequest& request);

/// All at one size, as a child has to tell them apart.
void DrawIcons(Storage& storage, const PageRequest& request);

/// The templates of the letters, with numbered strokes and arrows.
void DrawGlyphs(Storage& storage, const PageRequest& request);

/// Every letter in one form on a line, each line beside the isolated alif on one baseline at one scale.
void DrawLineupByForm(Storage& storage, const PageRequest& request);

/// A letter's forms on a line, beside the isolated alif on one baseline at one scale.
void DrawLineupByLetter(Storage& storage, const PageRequest& request);

}  // namespace qalam
