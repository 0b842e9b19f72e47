#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qalam {

class Storage;

/// What to put on a contact sheet, and where to save it.
struct PageRequest {
    /// None asks for all.
    std::vector<std::string> names;
    std::vector<std::string> animations;
    int frames = 8;
    bool unlabelled = false;
    float zoom = 1;
    std::filesystem::path output = "gallery.png";
};

/// Each animation as a strip of frames on a ground line.
void DrawRigs(Storage& storage, const PageRequest& request);

/// At the size at which the letter panel shows them.
void DrawIcons(Storage& storage, const PageRequest& request);

/// The templates of the letters, with numbered strokes and arrows.
void DrawGlyphs(Storage& storage, const PageRequest& request);

/// An empty list lets everything through.
bool IsListed(const std::vector<std::string>& list, std::string_view name);

}  // namespace qalam
