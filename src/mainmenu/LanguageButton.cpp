/*
 * Loads one picture per language into the same group and makes just the current one visible, so
 * that a tap merely moves an index, which reaches storage when Save is called.
 */
#include "mainmenu/LanguageButton.h"

#include "engine/core/Log.h"
#include "libs/Images.h"
#include "libs/utils.h"

namespace qalam {
namespace {

constexpr std::string_view languageFile = "language";

}  // namespace

LanguageButton::LanguageButton(Context& context, Group& parent, const Rect& area)
    : storage(context.storage), object(parent.Add<Group>()) {
    const auto saved = loadFile(storage, languageFile, Folder::documents);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        pictures[i] = context.images.loadCropped(*object, choices[i].frame, area.Size());
        // A saved text that matches neither code leaves current at 0, which is Arabic.
        if (saved == choices[i].code.Text()) current = i;
    }
    show(current);

    object->SetPosition(area.Centre());
    object->onTap = [this](const TouchEvent&) {
        // The remainder wraps the index round: 0, 1, 0.
        show((current + 1) % choices.size());
        Log("language now: {}", Current().Text());
        return true;
    };
}

void LanguageButton::Save() const {
    saveFile(storage, languageFile, Current().Text());
}

void LanguageButton::show(std::size_t choice) {
    current = choice;
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->isVisible = i == current;
}

}  // namespace qalam
