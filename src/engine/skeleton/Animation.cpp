/*
 * Samples an animation's timelines into poses and blends finished poses. Playhead first brings the
 * seconds played into the animation's range, the At methods sample each property at that time
 * against the setup pose, and Mixed weighs two such results.
 */
#include "engine/skeleton/Animation.h"

namespace qalam {
namespace {

constexpr auto between = [](auto from, auto to, float way) { return from + (to - from) * way; };

constexpr auto betweenColors = [](Color from, Color to, float way) {
    return Color{between(from.r, to.r, way), between(from.g, to.g, way), between(from.b, to.b, way),
                 between(from.a, to.a, way)};
};

constexpr auto held = [](int from, int, float) { return from; };

}  // namespace

BonePose BoneTimelines::At(float time, const BonePose& setup) const {
    // Bone keys are offsets from the setup pose, so the unkeyed values 0, 0 and 1 leave it as it
    // is. A key of 10 degrees on a setup of 30 gives 40, while scales multiply.
    return {.position = setup.position + translate.At(time, {0, 0}, between),
            .rotation = setup.rotation + rotate.At(time, 0, between),
            .scale = setup.scale * scale.At(time, {1, 1}, between)};
}

SlotPose SlotTimelines::At(float time, const SlotPose& setup) const {
    // Slot keys replace the setup values instead of adding to them. An attachment is an index, so
    // `held` keeps the earlier key's value rather than blending two indices.
    return {.attachment = attachment.At(time, setup.attachment, held),
            .color = color.At(time, setup.color, betweenColors)};
}

float Animation::Playhead(float seconds, bool loop) const {
    // A duration of 0 skips the Modulo, which would divide by zero. When looping, 2.5 seconds of a
    // 2-second animation give 0.5; otherwise the clamp holds the last moment.
    return std::clamp(loop && duration > 0 ? Modulo(seconds, duration) : seconds, 0.0F, duration);
}

BonePose Mixed(const BonePose& from, const BonePose& to, float weight) {
    // Brings the turn into the half circle either side of 0. From 10 to 350 degrees, 340 + 180
    // wraps to 160, and less 180 that is a turn of -20 instead of 340.
    const float shorterTurn = Modulo(to.rotation - from.rotation + 180, 360) - 180;
    return {.position = Lerp(from.position, to.position, weight),
            .rotation = from.rotation + shorterTurn * weight,
            .scale = Lerp(from.scale, to.scale, weight)};
}

SlotPose Mixed(const SlotPose& from, const SlotPose& to, float weight) {
    return {.attachment = weight < 0.5F ? from.attachment : to.attachment,
            .color = betweenColors(from.color, to.color, weight)};
}

}  // namespace qalam
