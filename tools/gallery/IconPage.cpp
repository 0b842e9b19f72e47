/*
 * Shows the wanted frames under "icons/" on one sheet, captioned with their names less that
 * prefix, or with nothing if the request is unlabelled. Each gets the same box around its cell's
 * origin, so the cells keep an even height.
 */
#include "gallery/ContactSheet.h"
#include "gallery/Pages.h"
#include "libs/Images.h"

namespace qalam {

void DrawIcons(Storage& storage, const PageRequest& request) {
    constexpr std::string_view folder = "icons/";
    constexpr Vec2 box{110, 90};
    const Images images(storage, request.sharp);
    ContactSheet sheet(request.zoom);
    for (const auto& [path, frame] : images.ui.Frames()) {
        if (!path.starts_with(folder)) continue;
        const std::string name = path.substr(folder.size());
        if (!request.Wants(name)) continue;
        Group& cell = sheet.NewCell();
        images.loadCropped(cell, path, box);
        sheet.Place(cell, Rect::Around({}, box), request.unlabelled ? "" : name);
    }
    sheet.Save(request.output);
}

}  // namespace qalam
