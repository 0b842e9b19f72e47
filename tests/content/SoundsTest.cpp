/*
 * Decodes every file under the sounds folder and measures its peak and its loudness. Files
 * directly in the folder are held to a quieter range, while those in its subfolders are speech,
 * which must be louder and may not begin or end in silence. The spoken items must also match the
 * names used by the alphabet and the block catalogue exactly. A second test lays the end of each
 * loop against its start and looks for a gap or a click at the seam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/Decoder.h"
#include "engine/system/Device.h"
#include "userdata/Alphabet.h"
#include "userdata/BlockTypes.h"

namespace qalam {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

constexpr std::size_t rate = 44100;
constexpr int pensLines = 25;

/// The spoken name of every letter and of every type in the catalogue.
std::set<std::string> spokenNames() {
    Storage storage(ResourceFolder(), {});
    const Alphabet alphabet(storage);
    const BlockTypes catalogue(storage);
    // A set, so a name shared by several letters or types is counted once, just as it needs only
    // one file.
    std::set<std::string> names;
    for (const AlphabetEntry& letter : alphabet.Letters()) names.insert(letter.sound);
    for (const BlockType& block : catalogue.List()) names.insert(block.sound);
    return names;
}

// The buffer has the size the decoder announces, and the read must fill it, so a file that breaks
// off early fails here.
Samples decode(const fs::path& file) {
    Decoder decoder = Decoder::Open(file).value();
    Samples samples(decoder.SampleCount());
    EXPECT_EQ(decoder.Read(samples).size(), samples.size()) << file;
    return samples;
}

/// RMS in decibels, from every seventh sample.
double levelOf(std::span<const std::int16_t> samples) {
    // Only one sample in seven is added up, so the sum is multiplied by the stride again before it
    // is divided by the full count.
    constexpr std::size_t stride = 7;
    double energy = 0;
    const std::int16_t* const first = samples.data();
    for (std::size_t i = 0, count = samples.size(); i < count; i += stride) energy += first[i] * first[i];
    // Full scale is 0 dB: a constant INT16_MAX gives 0, and half of that about -6. Pure silence
    // gives minus infinity, which fails every lower limit below.
    return 10 * std::log10(energy * stride / samples.size()) - 20 * std::log10(INT16_MAX);
}

/// The level of the loudest fifth of a second.
double loudnessOf(std::span<const std::int16_t> samples) {
    const std::size_t window = std::min(rate / 5, samples.size());
    double loudest = -100;
    // Windows of 8820 samples advance by 4410, so a short sound cut by the edge of one window lies
    // nearer the middle of the next.
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 2) {
        loudest = std::max(loudest, levelOf(samples.subspan(start, window)));
    }
    return loudest;
}

TEST(Sounds, EveryFileIsAudibleAndUnclippedAndSpeechIsTheLoudest) {
    const fs::path sounds = ResourceFolder() / "sounds";
    std::map<std::string, int> spokenFiles;
    std::set<std::string> spokenItems;
    for (const auto& entry : fs::recursive_directory_iterator(sounds)) {
        if (entry.is_directory()) continue;
        SCOPED_TRACE(entry.path());
        const Samples samples = decode(entry);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The lowest sample is negated as an int, because 32768 does not fit in 16 bits.
        EXPECT_LT(std::max<int>(-lowest, highest), 0.97 * INT16_MAX);

        const double loudness = loudnessOf(samples);
        if (entry.path().parent_path() == sounds) {
            EXPECT_GT(loudness, -35);
            EXPECT_LT(loudness, -18);
        } else {
            ++spokenFiles[entry.path().parent_path().filename()];
            if (entry.path().parent_path().filename() == "items") spokenItems.insert(entry.path().stem());
            // This floor lies half a decibel above the ceiling for the other sounds, which is what
            // makes any speech louder than all of them.
            EXPECT_GT(loudness, -17.5);
            EXPECT_GT(levelOf(std::span(samples).first(rate / 4)), -45) << "starts with silence";
            EXPECT_GT(levelOf(std::span(samples).last(rate * 2 / 5)), -50) << "ends with silence";
        }
    }
    const std::set<std::string> names = spokenNames();
    // Whole maps are compared, so a missing or an extra folder fails as well. The count also
    // notices two item files that differ only in extension, which the set of stems would merge.
    EXPECT_EQ(spokenFiles,
              (decltype(spokenFiles){
                  {"dialogue-ar", pensLines}, {"dialogue-en", pensLines}, {"items", static_cast<int>(names.size())}}));
    EXPECT_EQ(spokenItems, names);
}

TEST(Sounds, LoopsJoinWithoutAGapOrAClick) {
    for (const std::string name : {"day", "night", "rain", "title", "splashing"}) {
        SCOPED_TRACE(name);
        const Samples loop = decode(ResourceFolder() / "sounds" / (name + ".mp3"));
        // The loops last whole seconds, so samples left over come from padding.
        EXPECT_EQ(loop.size() % rate, 0u) << "the encoder's padding is being played";

        constexpr int reach = rate / 20;
        // The last 2205 samples are followed by the first 2205, so join[reach - 1] and join[reach]
        // are the two sides of the seam.
        Samples join(loop.end() - reach, loop.end());
        join.insert(join.end(), loop.begin(), loop.begin() + reach);
        EXPECT_GT(levelOf(std::span(join).subspan(reach - 200, 400)), levelOf(loop) - 20);

        // A click is a sharper turn in the wave than any near it.
        int atSeam = 0;
        int nearby = 0;
        for (int i = 1; i + 1 < 2 * reach; ++i) {
            int& sharpest = std::abs(i - reach) <= 2 ? atSeam : nearby;
            // The second difference is zero on a straight slope: 10, 20, 30 gives 0, while 10, 20,
            // 90 gives 60.
            sharpest = std::max(sharpest, std::abs(join[i - 1] - 2 * join[i] + join[i + 1]));
        }
        EXPECT_LE(atSeam, 1.5 * nearby);
    }
}

}  // namespace
}  // namespace qalam
