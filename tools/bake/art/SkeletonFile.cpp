/*
 * Turns a rig and its motions into one JSON text, with the setup pose first and then an object for
 * each animation. An AnimationWriter lets its Timeline sample the motion and writes keys for the
 * channels that leave the setup pose. On the way, lengths are scaled from the drawing to the
 * stage, and y and angles change sign because y points upwards in the skeleton.
 */
#include "art/SkeletonFile.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "art/Timeline.h"

namespace bake {
namespace {

using Json = nlohmann::json;

constexpr float angleTolerance = 0.08F;
constexpr float shiftTolerance = 0.05F;
constexpr float scaleTolerance = 0.001F;
constexpr float alphaTolerance = 0.005F;

/// Without the noise of a float's last digits.
double tidy(float number) {
    // Keeps four decimals as a double: the float nearest 0.3, about 0.30000001, comes out as 0.3.
    return std::round(number * 1e4) / 1e4;
}

/// Drawings have y downwards, skeletons upwards.
Json point(Vec2 onStage) {
    return {{"x", tidy(onStage.x)}, {"y", tidy(-onStage.y)}};
}

Json bones(const Rig& rig) {
    Json list = Json::array();
    // Lists each bone after its parent, so a reader can resolve the name at once.
    for (const std::size_t index : rig.ParentsFirst()) {
        const Part& part = rig.parts[index];
        const Part& parent = rig.parts[part.parent];
        // Positions are relative to the parent's pivot. The root is its own parent and gets no
        // offset.
        Json bone = point((part.pivot - parent.pivot) * rig.scale);
        bone["name"] = part.name;
        if (index != Rig::root) bone["parent"] = parent.name;
        list.push_back(bone);
    }
    return list;
}

Json attachment(const Rig& rig, const Part& part) {
    const Rect frame = rig.Frame(part);
    // The frame is already in units of the stage, while the pivot still has to be scaled.
    Json region = point(frame.Centre() - part.pivot * rig.scale);
    region["width"] = frame.w;
    region["height"] = frame.h;
    return region;
}

Json setupPose(const Rig& rig) {
    Json skeleton = {{"bones", bones(rig)}};
    std::optional<Rect> bounds;
    for (const Part& part : rig.parts) {
        if (part.outline.empty()) continue;
        Json slot = {{"name", part.name}, {"bone", part.name}};
        // A hidden part keeps its slot and its skin entry, so that an animation can bring it in.
        // It only starts without an attachment and does not widen the bounds.
        if (!part.hidden) {
            slot["attachment"] = rig.FrameName(part);
            // The first visible frame is united with itself, so the bounds do not take in the
            // origin by accident.
            bounds = rig.Frame(part).United(bounds.value_or(rig.Frame(part)));
        }
        skeleton["slots"].push_back(slot);
        skeleton["skins"]["default"][part.name][rig.FrameName(part)] = attachment(rig, part);
    }
    skeleton["width"] = tidy(bounds.value().w);
    skeleton["height"] = tidy(bounds.value().h);
    return skeleton;
}

/// Turns one animation into keyed timelines.
class AnimationWriter {
public:
    AnimationWriter(const Rig& animated, const Motion& written)
        : rig(animated), motion(written), timeline(rig, motion) {}

    Json Write() {
        for (std::size_t part = 0; part < rig.parts.size(); ++part) {
            keyBone(part);
            if (!rig.parts[part].outline.empty()) keySlot(part);
        }
        // Has to come before the duration is set, since that alone would make the object
        // non-empty.
        if (animation.empty()) motion.source.Fail("nothing moves in the animation " + motion.name);
        animation["duration"] = tidy(motion.seconds);
        return animation;
    }

private:
    void keyBone(std::size_t part) {
        const auto rotation = [](const PartPose& pose) { return Vec2{pose.rotation}; };
        const auto shift = [](const PartPose& pose) { return pose.shift; };
        const auto scale = [](const PartPose& pose) { return pose.scale; };
        for (const auto& [fraction, value] : timeline.Follow(part, rotation, angleTolerance)) {
            addKey("bones", part, "rotate", fraction, {{"angle", tidy(-value.x)}});
        }
        // The tolerance is meant on the stage but compared in the drawing's units: at a scale of
        // 0.5, 0.05 becomes 0.1.
        for (const auto& [fraction, value] : timeline.Follow(part, shift, shiftTolerance / rig.scale)) {
            addKey("bones", part, "translate", fraction, point(value * rig.scale));
        }
        for (const auto& [fraction, value] : timeline.Follow(part, scale, scaleTolerance)) {
            addKey("bones", part, "scale", fraction, {{"x", tidy(value.x)}, {"y", tidy(value.y)}});
        }
    }

    void keySlot(std::size_t part) {
        const auto alpha = [](const PartPose& pose) { return Vec2{pose.alpha}; };
        for (const auto& [fraction, value] : timeline.Follow(part, alpha, alphaTolerance)) {
            // Pose clamps alpha to 0 to 1, so two hex digits are enough: 0.5 gives 127.5, rounded
            // to 128, and the colour ffffff80.
            addKey("slots", part, "color", fraction,
                   {{"color", fmt::format("ffffff{:02x}", std::lround(value.x * 255))}});
        }
        // A null name takes the attachment away.
        for (const auto& [fraction, shown] : timeline.Appearances(part)) {
            addKey("slots", part, "attachment", fraction,
                   {{"name", shown ? Json(rig.FrameName(rig.parts[part])) : Json()}});
        }
    }

    void addKey(const char* section, std::size_t part, const char* channel, float fraction, Json key) {
        key["time"] = tidy(fraction * motion.seconds);
        // The brackets create missing levels on first use, so a part without keys leaves no trace
        // and Write can tell an animation in which nothing moves.
        animation[section][rig.parts[part].name][channel].push_back(std::move(key));
    }

    const Rig& rig;
    const Motion& motion;
    // Members are initialised in the order of declaration, and the timeline is built from the two
    // above.
    Timeline timeline;
    Json animation = Json::object();
};

}  // namespace

std::string SkeletonText(const Rig& rig, const std::vector<Motion>& motions) {
    Json skeleton = setupPose(rig);
    Json& animations = skeleton["animations"] = Json::object();
    for (const Motion& motion : motions) animations[motion.name] = AnimationWriter(rig, motion).Write();
    return skeleton.dump();
}

}  // namespace bake
