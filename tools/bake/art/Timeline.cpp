/*
 * Poses a rig at even steps and at each key of a motion, then thins the samples of one channel
 * down to what straight lines between them need. The map sorts the poses by fraction and holds
 * each fraction once. Thinning depends on both, as it divides by the distance between two
 * fractions.
 */
#include "art/Timeline.h"

namespace bake {
namespace {

constexpr float posesPerSecond = 120;

/// Adds the samples that are needed between the two ends of `stretch`, and the last one (Douglas and Peucker).
void thinOut(std::span<const Sample> stretch, float tolerance, std::vector<Sample>& kept) {
    const Sample& first = stretch.front();
    const Sample& last = stretch.back();
    const auto stray = [&](const Sample& sample) {
        const float way = (sample.fraction - first.fraction) / (last.fraction - first.fraction);
        return (sample.value - Lerp(first.value, last.value, way)).Length();
    };
    // The ends lie on the line, so a sample that strays too far is an inner one and both halves
    // get shorter.
    const auto worst = std::ranges::max_element(stretch, {}, stray);
    if (stretch.size() == 2 || stray(*worst) <= tolerance) return kept.push_back(last);
    // Both halves share the worst sample, but only this call adds it, as its last.
    thinOut({stretch.begin(), worst + 1}, tolerance, kept);
    thinOut({worst, stretch.end()}, tolerance, kept);
}

}  // namespace

Timeline::Timeline(const Rig& rig, const Motion& motion) : setup(rig) {
    const auto poseAt = [&](float fraction) { poses.try_emplace(fraction, rig, motion, fraction); };
    const float steps = std::ceil(motion.seconds * posesPerSecond);
    // Half a second gives 60 steps and thus 61 poses, with both ends included.
    for (float step = 0; step <= steps; ++step) poseAt(step / steps);
    for (const auto& [target, track] : motion.tracks) {
        if (const Keys* keyed = std::get_if<Keys>(&track)) {
            // A key may fall between two steps, and its peak would be cut off without a pose of
            // its own.
            for (const Keys::Key& key : keyed->keys) poseAt(key.fraction);
        }
    }
}

std::vector<Sample> Timeline::Follow(std::size_t part, Channel channel, float tolerance) const {
    std::vector<Sample> samples;
    for (const auto& [fraction, pose] : poses) samples.push_back({fraction, channel(pose[part])});
    const auto staysAt = [&](Vec2 value) {
        return std::ranges::all_of(samples,
                                   [&](const Sample& sample) { return (sample.value - value).Length() <= tolerance; });
    };
    if (staysAt(channel(setup[part]))) return {};
    std::vector<Sample> kept{samples.front()};
    // A channel that holds one value away from the setup pose needs just a single key.
    if (!staysAt(samples.front().value)) thinOut(samples, tolerance, kept);
    return kept;
}

std::vector<std::pair<float, bool>> Timeline::Appearances(std::size_t part) const {
    std::vector<std::pair<float, bool>> changes;
    for (const auto& [fraction, pose] : poses) {
        if (changes.empty() || changes.back().second != pose[part].shown)
            changes.emplace_back(fraction, pose[part].shown);
    }
    // A single entry that differs from the setup pose is kept, since the part must be switched at
    // the start.
    if (changes.size() == 1 && changes.front().second == setup[part].shown) return {};
    return changes;
}

}  // namespace bake
