/*
 * Reads a motion file line by line into animations for one rig. The first word of a line picks the
 * reader method, and track lines add to the animation in `current` until another one starts, a
 * plan is used or the file ends. A `use` line runs a second reader over a plan and takes over its
 * animations. Order matters, since `extend` and `like` only find animations that came before them.
 */
#include "art/MotionFile.h"

#include "art/MotionLine.h"

namespace bake {
namespace {

using Motions = std::map<std::string, Motion>;

/// Reads one motion file, a rig's own or a plan, for one rig.
class MotionReader {
public:
    // A plan may name parts that the rig lacks, but may not use further plans.
    enum class Kind { own, plan };

    MotionReader(const Rig& forRig, Path folder, Kind ofKind, Parameters tuning = {})
        : rig(forRig), planFolder(std::move(folder)), kind(ofKind), unusedTuning(std::move(tuning)) {}

    Motions Read(const Path& file) {
        int number = 0;
        for (const std::string& text : Split(ReadFile(file), '\n')) {
            // The line refers to `parameters` itself, so it sees what earlier lines declared.
            // Blank lines have no words and are passed over.
            MotionLine line(text, {file, ++number}, parameters);
            if (!line.AtEnd()) readLine(line);
            if (!line.AtEnd()) line.source.Fail("did not expect " + line.TakeWord());
        }
        // No further line comes to close the last animation.
        finishAnimation();
        return taken;
    }

private:
    void readLine(MotionLine& line) {
        if (line.Accept("param")) return declareParameter(line);
        if (line.Accept("use")) return usePlan(line);
        if (line.Accept("animation")) return startAnimation(line);
        if (line.Accept("extend")) return extendAnimation(line);
        if (!current) line.source.Fail(line.TakeWord() + " stands outside any animation");
        if (line.Accept("like")) return copyTracks(line);
        if (line.Accept("grounded")) return ground(line);
        addTrack(line);
    }

    void declareParameter(MotionLine& line) {
        const std::string name = line.TakeWord();
        parameters[name] = line.TakeNumber();
        // The user's value replaces the default. Extracting it leaves in `unusedTuning` just the
        // names that the plan did not declare, which `usePlan` then reports.
        if (const auto tuned = unusedTuning.extract(name)) parameters[name] = tuned.mapped();
    }

    void usePlan(MotionLine& line) {
        finishAnimation();
        if (kind == Kind::plan) line.source.Fail("a plan cannot use another");
        const Path file = planFolder / (line.TakeWord() + ".motion");
        if (!std::filesystem::exists(file)) line.source.Fail("unknown plan " + file.stem().string());

        Parameters tuning;
        std::vector<std::string> only;
        // After `only`, plain words name animations, while NAME=VALUE is accepted on either side
        // of it: "speed=2 only walk run" tunes one parameter and takes two animations.
        for (bool listing = false; !line.AtEnd();) {
            listing |= line.Accept("only");
            const std::vector<std::string> halves = Split(line.TakeWord(), '=');
            if (halves.size() == 2) {
                tuning[halves[0]] = line.Number(halves[1]);
            } else if (listing) {
                only.push_back(halves[0]);
            } else {
                line.source.Fail("expected `only` or NAME=VALUE, not " + halves[0]);
            }
        }

        MotionReader plan(rig, planFolder, Kind::plan, tuning);
        const Motions offered = plan.Read(file);
        if (!plan.unusedTuning.empty()) line.source.Fail("unknown parameter " + plan.unusedTuning.begin()->first);
        take(offered, only, line.source);
    }

    // Names are checked first, so a misspelt one fails. What is taken replaces an earlier
    // animation of the same name, and its source becomes the `use` line.
    void take(const Motions& offered, const std::vector<std::string>& only, const Source& source) {
        for (const std::string& name : only) {
            if (!offered.contains(name)) source.Fail("the plan has no animation " + name);
        }
        for (auto [name, motion] : offered) {
            motion.source = source;
            const bool wanted = only.empty() || std::ranges::count(only, name) > 0;
            (wanted ? taken : passedOver)[name] = motion;
        }
    }

    void startAnimation(MotionLine& line) {
        finishAnimation();
        current = Motion{.name = line.TakeWord(), .seconds = line.TakeSeconds(), .source = line.source};
    }

    // Works on a copy under the same name, which replaces the original when finished. An animation
    // that `only` left out is thereby taken after all. The length stays unless a new one is given.
    void extendAnimation(MotionLine& line) {
        finishAnimation();
        current = takeEarlierAnimation(line);
        current->source = line.source;
        if (!line.AtEnd()) current->seconds = line.TakeSeconds();
    }

    void finishAnimation() {
        if (current) taken[current->name] = *current;
        current.reset();
    }

    // Copied tracks replace those set so far, and lines further down can replace them in turn.
    void copyTracks(MotionLine& line) {
        const Motion& model = takeEarlierAnimation(line);
        for (const auto& [target, track] : model.tracks) current->tracks.insert_or_assign(target, track);
        if (!model.groundedOn.empty()) current->groundedOn = model.groundedOn;
    }

    // Replaces any earlier grounding, even a copied one. With no part named, or none that the rig
    // has, the root is used.
    void ground(MotionLine& line) {
        current->groundedOn.clear();
        while (!line.AtEnd()) {
            if (const auto part = takePart(line)) current->groundedOn.push_back(*part);
        }
        if (current->groundedOn.empty()) current->groundedOn = {Rig::root};
    }

    void addTrack(MotionLine& line) {
        const std::optional<std::size_t> part = takePart(line);
        // Taken even when the part is missing, so that the words are used up and mistakes in them
        // still fail.
        const auto [property, track] = line.TakeTrack();
        if (part) current->tracks.insert_or_assign({*part, property}, track);
    }

    std::optional<std::size_t> takePart(MotionLine& line) const {
        const std::string name = line.TakeWord();
        const std::optional<std::size_t> part = rig.Find(name);
        if (!part && kind == Kind::own) line.source.Fail("unknown part " + name);
        return part;
    }

    const Motion& takeEarlierAnimation(MotionLine& line) const {
        const std::string name = line.TakeWord();
        if (taken.contains(name)) return taken.at(name);
        if (passedOver.contains(name)) return passedOver.at(name);
        line.source.Fail("no animation " + name + " comes before this line");
    }

    const Rig& rig;
    Path planFolder;
    Kind kind;
    Parameters unusedTuning;
    Parameters parameters;
    Motions taken;
    /// Left out by `only`, but still good to build on.
    Motions passedOver;
    std::optional<Motion> current;
};

}  // namespace

// The animations come out sorted by name, not in the order of the file.
std::vector<Motion> ReadMotions(const Path& file, const Path& planFolder, const Rig& rig) {
    std::vector<Motion> motions;
    for (const auto& [name, motion] : MotionReader(rig, planFolder, MotionReader::Kind::own).Read(file)) {
        motions.push_back(motion);
    }
    return motions;
}

}  // namespace bake
