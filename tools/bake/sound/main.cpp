/*
 * Bakes one MP3 from a recipe or a spoken text, or prints the phonemes of a text. RunBaker is
 * given bakeSound, which picks the mode from the number and values of the arguments. Then cook or
 * speak produces the samples and sets their final loudness, and WriteMp3 encodes them.
 */
#include <fmt/core.h>

#include "Phonemes.h"
#include "Recipe.h"
#include "Studio.h"
#include "Synthesizer.h"

namespace bake {

namespace {

constexpr const char* usage =
    "usage: bake-sound OUT.mp3 recipe FILE SOUNDFONT | OUT.mp3 arabic TEXT | OUT.mp3 english TEXT | phonemes TEXT";

constexpr float speechLoudness = -13;

/// Low enough that no effect clips on its way through SoX.
constexpr float workingLoudness = -26;
// Silence added before the effects, giving an echo or the like room to ring out.
constexpr double effectTailSeconds = 3;

Samples cook(const Studio& studio, const Path& file, const Path& soundFont) {
    const Recipe recipe = ReadRecipe(file);
    Samples sound = Synthesize(recipe.layers);
    // The tune is read from beside the recipe, under the same name with .abc, and mixed in before
    // the effects so that they apply to it too.
    if (recipe.tune) MixInto(sound, studio.PlayTune(Path(file).replace_extension(".abc"), soundFont), 0, 1);
    if (!recipe.effects.empty()) {
        SetLoudness(sound, workingLoudness);
        sound.resize(sound.size() + SamplesIn(effectTailSeconds));
        sound = studio.Process(sound, recipe.effects);
    }
    // A loop keeps its tail by adding it to the start, and gets no fades, which would leave a dip
    // at the joint. Other sounds are cut or padded to length first, so that the fade falls on the
    // final end.
    if (recipe.loop) {
        WrapAround(sound, SamplesIn(recipe.length));
    } else {
        sound.resize(SamplesIn(recipe.length));
        SoftenEnds(sound);
    }
    // Comes last because effects, cutting and wrapping all change the level. It throws if nothing
    // audible is left.
    SetLoudness(sound, recipe.loudness);
    return sound;
}

// The handler covers the whole body, so a failure in a program or in levelling names the text
// being spoken.
Samples speak(const Studio& studio, const std::string& language, const std::string& text) try {
    Samples speech = language == "arabic" ? studio.SpeakArabic(text) : studio.SpeakEnglish(text);
    SetLoudness(speech, speechLoudness);
    return speech;
} catch (const std::runtime_error& problem) {
    throw std::runtime_error(fmt::format("\"{}\": {}", text, problem.what()));
}

void bakeSound(const Arguments& arguments) {
    const Studio studio;
    if (arguments.size() == 2 && arguments[0] == "phonemes") {
        fmt::print("{}\n", Phonemes(arguments[1]));
    } else if (arguments.size() == 4 && arguments[1] == "recipe") {
        studio.WriteMp3(cook(studio, arguments[2], arguments[3]), arguments[0]);
    } else if (arguments.size() == 3 && (arguments[1] == "arabic" || arguments[1] == "english")) {
        studio.WriteMp3(speak(studio, arguments[1], arguments[2]), arguments[0]);
    } else {
        throw std::runtime_error(usage);
    }
}

}  // namespace

}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBaker(argc, argv, bake::bakeSound);
}
