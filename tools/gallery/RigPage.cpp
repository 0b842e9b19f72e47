#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Canvas.h"
#include "engine/display/Shapes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFile.h"
#include "gallery/ContactSheet.h"
#include "gallery/Frames.h"
#include "gallery/Pages.h"

namespace qalam {
namespace {

constexpr float gap = 6;
constexpr float groundDepth = 5;
constexpr Color sand{222, 186, 120};

/// A skeleton that stands still in one pose.
class Figure final : public DisplayObject {
public:
    Figure(const Skeleton& posed, const Frames& frames) : skeleton(posed), parts(frames) {}

    Rect LocalBounds() const override { return skeleton.Bounds(); }

private:
    void Draw(Canvas& canvas, const Affine& toContent, float) const override {
        for (const Skeleton::Picture& picture : skeleton.Pictures()) {
            const SkeletonData::Attachment& part = skeleton.Data().attachments[picture.attachment];
            canvas.DrawImage(parts.byName.at(part.name), toContent * picture.placement, Rect::Around({}, part.size),
                             picture.color);
        }
    }

    Skeleton skeleton;
    const Frames& parts;
};

std::vector<Skeleton> posesOf(const SkeletonData& rig, const Animation& animation, int count) {
    std::vector<Skeleton> poses(count, Skeleton(rig));
    for (int i = 0; i < count; ++i) poses[i].Apply(animation, animation.duration * i / count, false);
    return poses;
}

void addStrip(ContactSheet& sheet, const std::string& caption, const std::vector<Skeleton>& poses,
              const Frames& parts) {
    // The game stands a figure on the bottom of its setup pose.
    const float ground = Skeleton(poses.front().Data()).Bounds().Bottom();
    Rect reach{poses.front().Bounds().x, ground, 0, groundDepth};
    for (const Skeleton& pose : poses) reach = reach.United(pose.Bounds());

    constexpr float narrowestStrip = 200;
    const float step = std::max(reach.w + gap, narrowestStrip / poses.size());
    const Rect strip{reach.x, reach.y, step * poses.size(), reach.h};
    Group& cell = sheet.AddCell(caption, strip);
    cell.Add<Rectangle>(Rect{strip.x, ground, strip.w, groundDepth}, sand);
    for (std::size_t i = 0; i < poses.size(); ++i) cell.Add<Figure>(poses[i], parts).SetX(step * i);
}

SkeletonData loadRig(const Storage& storage, const std::string& name) {
    const std::optional<std::string> text = storage.Read("art/" + name + ".json", Folder::resources);
    Require(text.has_value(), "there is no rig {}", name);
    return ReadSkeleton(ParseJson(*text));
}

}  // namespace

void DrawRigs(Storage& storage, const PageRequest& request) {
    const Frames parts(storage, "art/parts");
    std::deque<SkeletonData> rigs;
    ContactSheet sheet(request.zoom);
    for (const std::string& name : request.names) {
        const SkeletonData& rig = rigs.emplace_back(loadRig(storage, name));
        for (const Animation& animation : rig.animations) {
            if (!IsListed(request.animations, animation.name.Text())) continue;
            const std::string caption = fmt::format("{} {} {:g} s", name, animation.name.Text(), animation.duration);
            addStrip(sheet, caption, posesOf(rig, animation, request.frames), parts);
        }
    }
    sheet.Save(request.output);
}

}  // namespace qalam
