/*
 * Turns a text recipe, read line by line, into a Recipe. ReadRecipe hands each line to readLine,
 * which sets a field of the recipe or has readLayer build a Layer from space-separated key=value
 * settings. The helpers throw std::invalid_argument without knowing the file; ReadRecipe catches
 * it for each line and adds the file and the line. Layers keep the order of their lines, and
 * Synthesize seeds its chance by that order.
 */
#include "Recipe.h"

#include <charconv>
#include <map>

namespace bake {

namespace {

const std::map<std::string, Wave> waves = {
    {"sine", Wave::sine}, {"saw", Wave::saw}, {"noise", Wave::noise}, {"rumble", Wave::rumble}};

// Members that each key fills, in the order its values are written. The length of the list is also
// the number of values required: "vibrato=5,0.3" sets a rate and a depth, while "vibrato=5" is
// refused.
const std::map<std::string, std::vector<float Layer::*>> numberSettings = {
    {"for", {&Layer::duration}},
    {"gain", {&Layer::gain}},
    {"attack", {&Layer::attack}},
    {"release", {&Layer::release}},
    {"decay", {&Layer::decay}},
    {"vibrato", {&Layer::vibratoRate, &Layer::vibratoSemitones}},
    {"tremolo", {&Layer::tremoloRate, &Layer::tremoloDepth}},
    {"flutter", {&Layer::flutterRate, &Layer::flutterDepth}},
    {"q", {&Layer::q}},
    {"repeat", {&Layer::repeats, &Layer::repeatGap}},
    {"scatter", {&Layer::scatterCount, &Layer::scatterSpan}},
    {"vary", {&Layer::varySemitones}},
    {"dwindle", {&Layer::fadeOverSpan}},
};

// These keys take a list whose length is not checked. It replaces the default instead of extending
// it, so "at=0.5" drops the initial start at 0.
const std::map<std::string, std::vector<float> Layer::*> listSettings = {
    {"at", &Layer::starts},         {"swell", &Layer::swell},     {"pitch", &Layer::pitch},
    {"partials", &Layer::partials}, {"lowpass", &Layer::lowpass}, {"highpass", &Layer::highpass},
    {"bandpass", &Layer::bandpass},
};

float readNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars stops quietly at the first character it cannot use, so the check of `end` is what
    // refuses "3x".
    if (error != std::errc() || end != text.end()) throw std::invalid_argument("not a number: " + std::string(text));
    return number;
}

void readSetting(const std::string& setting, Layer& layer) {
    // Without an equals sign, find gives npos and npos + 1 wraps to 0. The whole setting is then
    // read as a number, so "loud" fails there.
    const std::size_t equals = setting.find('=');
    const std::string key = setting.substr(0, equals);
    std::vector<float> numbers;
    for (const std::string& text : Split(setting.substr(equals + 1), ',')) numbers.push_back(readNumber(text));

    if (listSettings.contains(key)) {
        layer.*listSettings.at(key) = numbers;
    } else if (numberSettings.contains(key) && numberSettings.at(key).size() == numbers.size()) {
        for (std::size_t i = 0; i < numbers.size(); ++i) layer.*numberSettings.at(key)[i] = numbers[i];
    } else {
        throw std::invalid_argument("no such setting: " + setting);
    }
}

Layer readLayer(Wave wave, const std::string& settings) {
    Layer layer{.wave = wave};
    for (const std::string& setting : Split(settings, ' ')) {
        if (!setting.empty()) readSetting(setting, layer);
    }
    if (layer.duration <= 0) throw std::invalid_argument("a layer needs for=SECONDS");
    // Both sides are booleans, equal just in the two wrong cases: a tone without a pitch, and a
    // noise with one. playNote chooses its generator by whether `pitch` is empty, so it relies on
    // this.
    if ((wave == Wave::sine || wave == Wave::saw) == layer.pitch.empty()) {
        throw std::invalid_argument("a tone needs a pitch, and a noise has none");
    }
    return layer;
}

void readLine(const std::string& line, Recipe& recipe) {
    const std::string word = line.substr(0, line.find(' '));
    // A bare "loop" has 4 characters and the rest would begin at 5, where substr throws. The
    // minimum makes the rest empty instead.
    const std::string rest = line.substr(std::min(line.size(), word.size() + 1));
    if (word == "length") {
        recipe.length = readNumber(rest);
    } else if (word == "loudness") {
        recipe.loudness = readNumber(rest);
    } else if (word == "loop") {
        recipe.loop = true;
    } else if (word == "tune") {
        recipe.tune = true;
    } else if (word == "effects") {
        recipe.effects = rest;
    } else if (waves.contains(word)) {
        recipe.layers.push_back(readLayer(waves.at(word), rest));
    } else {
        throw std::invalid_argument("no such word: " + word);
    }
}

}  // namespace

Recipe ReadRecipe(const Path& file) {
    Recipe recipe;
    for (const std::string& line : Split(ReadFile(file), '\n')) {
        try {
            if (!line.empty() && !line.starts_with('#')) readLine(line, recipe);
        } catch (const std::invalid_argument& problem) {
            throw ContentError(file, problem.what() + (", in: " + line));
        }
    }
    // Both fields start at 0, so a recipe that leaves out either line fails here too.
    if (recipe.length <= 0 || recipe.loudness >= 0) throw ContentError(file, "needs a length, and a loudness below 0");
    return recipe;
}

}  // namespace bake
