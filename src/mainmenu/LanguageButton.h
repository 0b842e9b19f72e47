#pragma once

#include <array>

#include "engine/display/Group.h"
#include "game/Context.h"

namespace qalam {

namespace languages {
inline constexpr Name arabic = "ar";
inline constexpr Name english = "en";
}  // namespace languages

/// Shows the current language, starting with the saved one; a tap moves on to the next.
class LanguageButton {
public:
    LanguageButton(Context& context, Group& parent, const Rect& area);

    Name Current() const { return choices[current].code; }
    void Save() const;

private:
    struct Choice {
        Name code;
        std::string_view frame;
    };
    static constexpr std::array choices{Choice{languages::arabic, "Arabic"}, Choice{languages::english, "ENG"}};

    void show(std::size_t choice);

    Storage& storage;
    Owned<Group> object;
    std::array<Handle<DisplayObject>, choices.size()> pictures;
    std::size_t current = 0;
};

}  // namespace qalam
