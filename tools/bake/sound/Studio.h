#pragma once

#include "Samples.h"
#include "common/Files.h"

namespace bake {

/// Runs the outside programs that speak, play, filter and encode, in a scratch folder of its own.
class Studio {
public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    Samples SpeakArabic(const std::string& vowelled) const;
    Samples SpeakEnglish(const std::string& text) const;
    Samples PlayTune(const Path& abc, const Path& soundFont) const;

    /// `effects` is a chain of SoX effects.
    Samples Process(const Samples& sound, const std::string& effects) const;

    /// The file records the encoder's padding, so that it decodes to the same length and can loop without a gap.
    void WriteMp3(const Samples& sound, const Path& file) const;

private:
    void run(const Arguments& command) const;
    Samples convert(Arguments input, const std::string& effects) const;

    Path scratch;
    Path recording;
};

}  // namespace bake
