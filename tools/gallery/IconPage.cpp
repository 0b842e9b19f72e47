#include "engine/display/Image.h"
#include "gallery/ContactSheet.h"
#include "gallery/Frames.h"
#include "gallery/Pages.h"

namespace qalam {

void DrawIcons(Storage& storage, const PageRequest& request) {
    constexpr std::string_view folder = "icons/";
    constexpr Vec2 box{110, 90};
    const Frames frames(storage, "art/ui");
    ContactSheet sheet(request.zoom);
    for (const auto& [frame, region] : frames.byName) {
        if (!frame.starts_with(folder)) continue;
        const std::string name = frame.substr(folder.size());
        if (!IsListed(request.names, name)) continue;
        const float fit = std::min(box.x / region.source.w, box.y / region.source.h);
        sheet.AddCell(request.unlabelled ? "" : name, Rect::Around({}, box))
            .Add<Image>(region, region.source.Size() * fit);
    }
    sheet.Save(request.output);
}

}  // namespace qalam
