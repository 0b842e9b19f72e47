/*
 * Builds SkeletonData from parsed JSON, reading bones, then slots with their attachments, then
 * animations, since each section names things from the ones before. Reader keeps maps from names
 * to indices while it works, and the finished data refers by index alone. Missing or mistyped
 * numbers and texts fall back to defaults, while unknown names, malformed colours, unknown curves
 * and unordered keys are stopped by Require. The upward y axis is turned over here, which negates
 * y positions and angles.
 */
#include "engine/skeleton/SkeletonFile.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace qalam {
namespace {

float number(const Json& object, std::string_view key, float absent = 0) {
    // A missing key and a value of the wrong type both end as `absent`, because Member gives null
    // for the one and ReadNumber gives nothing for either.
    return ReadNumber(Member(object, key)).value_or(absent);
}

// The view points into the JSON value, which must outlive it. A missing text and an empty one look
// the same to callers.
std::string_view text(const Json& object, std::string_view key) {
    return ReadText(Member(object, key)).value_or("");
}

Vec2 readSize(const Json& object) {
    return {number(object, "width"), number(object, "height")};
}

Vec2 readPosition(const Json& object) {
    return {number(object, "x"), -number(object, "y")};
}

BonePose readPose(const Json& object) {
    return {.position = readPosition(object),
            .rotation = -number(object, "rotation"),
            .scale = {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
}

Color readColor(const Json& object) {
    const std::string_view digits = text(object, "color");
    if (digits.empty()) return colors::white;
    std::uint32_t rgba = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), rgba, 16).ptr;
    // from_chars stops at the first character that is no hex digit, so `end` catches "ff80zz00"
    // and the length catches "fff". Eight digits fill exactly 32 bits and cannot overflow.
    Require(digits.size() == 8 && end == digits.end(), "bad colour {}", digits);
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff); };
    // Red is in the highest byte: "ff8000ff" gives 255, 128, 0 and 255.
    return {channel(24), channel(16), channel(8), channel(0)};
}

Curve readCurve(const Json& key) {
    const std::string_view name = text(key, "curve");
    if (name == "smooth") return Curve::smooth;
    if (name == "stepped") return Curve::stepped;
    Require(name.empty() || name == "linear", "unknown curve {}", name);
    return Curve::linear;
}

template <class ReadValue>
auto readTimeline(const Json& keys, ReadValue readValue) {
    // The type of the timeline follows from what `readValue` returns, so a reader that returns an
    // int makes a timeline of ints.
    Timeline<decltype(readValue(keys))> timeline;
    for (const Json& key : Elements(keys)) {
        timeline.keys.push_back({number(key, "time"), readValue(key), readCurve(key)});
    }
    // Timeline::At searches by halves and needs this order. Equal times pass and make a jump: from
    // that moment on, the later key counts.
    Require(std::ranges::is_sorted(timeline.keys, {}, [](const auto& key) { return key.time; }), "keys out of order");
    return timeline;
}

BoneTimelines readBoneTimelines(const Json& bone) {
    const auto readAngle = [](const Json& key) { return -number(key, "angle"); };
    // An axis left out counts as 1, which keeps the setup pose's scale on that axis.
    const auto readScale = [](const Json& key) { return Vec2{number(key, "x", 1), number(key, "y", 1)}; };
    return {.rotate = readTimeline(Member(bone, "rotate"), readAngle),
            .translate = readTimeline(Member(bone, "translate"), readPosition),
            .scale = readTimeline(Member(bone, "scale"), readScale)};
}

/// Builds the data, turning the names by which the file's sections refer to each other into indices.
class Reader {
public:
    SkeletonData Read(const Json& file) {
        data.size = readSize(file);
        for (const Json& bone : Elements(Member(file, "bones"))) addBone(bone);
        Require(!data.bones.empty(), "no bones");
        // Only the skin called "default" is read. Without it Member gives null, the slots get no
        // attachments, and a slot that names one is stopped by `find`.
        const Json& skin = Member(Member(file, "skins"), "default");
        for (const Json& slot : Elements(Member(file, "slots"))) addSlot(slot, skin);
        const Json& animations = Member(file, "animations");
        for (const auto name : Keys(animations)) addAnimation(name, Member(animations, name));
        // A member is not moved from by itself on return, hence the explicit move. It leaves the
        // reader's data spent, so a Reader serves for one file.
        return std::move(data);
    }

private:
    using Indices = std::map<std::string_view, std::size_t>;

    static std::size_t find(const Indices& indices, std::string_view name, std::string_view what) {
        Require(indices.contains(name), "unknown {} {}", what, name);
        return indices.at(name);
    }

    int findAttachment(std::size_t slot, std::string_view name) const {
        // No name means that the slot shows nothing, in the setup pose as well as in a key that
        // hides the picture.
        return name.empty() ? SlotPose::empty : static_cast<int>(find(attachmentsOfSlot[slot], name, "attachment"));
    }

    void addBone(const Json& bone) {
        const std::string_view parent = text(bone, "parent");
        data.bones.push_back({.setup = readPose(bone)});
        // The bone's own name is registered only after this look-up, so a parent must come earlier
        // in the file. Skeleton::placeBones depends on that order.
        if (!parent.empty()) data.bones.back().parent = find(bones, parent, "bone");
        bones[text(bone, "name")] = data.bones.size() - 1;
    }

    void addSlot(const Json& slot, const Json& skin) {
        const std::string_view name = text(slot, "name");
        const std::size_t index = slots[name] = data.slots.size();
        // Must come before the slot is built, because findAttachment looks in the entry that this
        // adds at `index`.
        attachmentsOfSlot.push_back(addAttachments(Member(skin, name)));
        data.slots.push_back({.name = Name(name),
                              .bone = find(bones, text(slot, "bone"), "bone"),
                              .setup = {findAttachment(index, text(slot, "attachment")), readColor(slot)}});
    }

    // Puts one slot's pictures into the list shared by all slots and returns the names for that
    // slot alone. Two slots can therefore use the same name for different pictures.
    Indices addAttachments(const Json& attachments) {
        Indices added;
        for (const auto name : Keys(attachments)) {
            const Json& attachment = Member(attachments, name);
            const BonePose pose = readPose(attachment);
            added[name] = data.attachments.size();
            data.attachments.push_back(
                {std::string(name), readSize(attachment), Affine::From(pose.position, pose.rotation, pose.scale)});
        }
        return added;
    }

    void addAnimation(std::string_view name, const Json& source) {
        // Starting blank gives every bone and slot an entry, so only the keyed ones need filling
        // in. Bones and slots must all have been read by now, since their numbers set the sizes.
        Animation& animation = data.animations.emplace_back(data.BlankAnimation());
        animation.name = Name(name);
        // A negative duration would give the clamp in Playhead an upper limit below its lower one.
        animation.duration = std::max(number(source, "duration"), 0.0F);
        const Json& keyedBones = Member(source, "bones");
        for (const auto bone : Keys(keyedBones)) {
            animation.bones[find(bones, bone, "bone")] = readBoneTimelines(Member(keyedBones, bone));
        }
        const Json& keyedSlots = Member(source, "slots");
        for (const auto slot : Keys(keyedSlots)) {
            const std::size_t index = find(slots, slot, "slot");
            animation.slots[index] = readSlotTimelines(index, Member(keyedSlots, slot));
        }
    }

    SlotTimelines readSlotTimelines(std::size_t slot, const Json& source) const {
        // Names are looked up among this slot's own attachments, so a key cannot show a picture
        // that belongs to another slot.
        const auto readAttachment = [&](const Json& key) { return findAttachment(slot, text(key, "name")); };
        return {.attachment = readTimeline(Member(source, "attachment"), readAttachment),
                .color = readTimeline(Member(source, "color"), readColor)};
    }

    SkeletonData data;
    // The keys of these maps are views into the JSON, so the file must outlive the reader. The
    // finished data holds its own strings and names.
    Indices bones;
    Indices slots;
    std::vector<Indices> attachmentsOfSlot;
};

}  // namespace

SkeletonData ReadSkeleton(const Json& file) {
    return Reader().Read(file);
}

}  // namespace qalam
