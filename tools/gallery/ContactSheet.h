#pragma once

#include <deque>
#include <string>

#include "engine/display/Stage.h"
#include "engine/display/Texture.h"

namespace qalam {

/// A stage that fills with captioned cells like a page with words, and is saved as one picture.
class ContactSheet {
public:
    explicit ContactSheet(float pixelsPerUnit) : zoom(pixelsPerUnit) {}

    /// An empty group, to be filled and then placed.
    Group& NewCell() { return stage.Add<Group>(); }

    /// Moves the group so that `content`, a box in its own space, lies in the next free place.
    void Place(Group& group, const Rect& content, const std::string& caption);

    /// The text is centred on its position.
    DisplayObject& AddLabel(Group& group, const std::string& text, Color color);

    void Save(const std::filesystem::path& file);

private:
    float zoom;
    std::deque<Texture> labels;
    Stage stage;
    Vec2 cursor;
    Vec2 extent;
};

}  // namespace qalam
