/*
 * Runs command-line programs as child processes and passes sound to and from them through files in
 * a temporary folder. Speech and tunes are first recorded there, then convert sends the recording
 * through SoX and reads raw floats back into memory. The file names are fixed and each call
 * overwrites them, so calls on one Studio must not overlap. The folder lives as long as the
 * object.
 */
#include "Studio.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

#include "Phonemes.h"

namespace bake {

namespace {

/// Clears rumble, evens out loud and soft syllables, and trims the silence at both ends to a breath.
const std::string voiceEffects =
    "gain -n -6 highpass 90 compand 0.002,0.06 6:-70,-70,-45,-41,-22,-16,0,-9 0 -20 0.004 "
    "silence 1 0.002 -56d reverse silence 1 0.002 -56d reverse pad 0.03 0.15";

/// eSpeak's "s" is as loud as its vowels.
const std::string softerHiss = "treble -9 4500 ";

/// Flite murmurs faintly before it speaks.
const std::string skipMurmur = "silence 1 0.01 -48d ";

template <class Sample>
void writeRaw(const Path& file, const std::vector<Sample>& samples) {
    // Bare samples with no header, so whatever reads the file must be told their rate, channels
    // and format.
    WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)});
}

Path makeScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "qalam-sound-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

}  // namespace

// `recording` is built from `scratch`, which therefore has to be declared first in the class.
Studio::Studio() : scratch(makeScratchFolder()), recording(scratch / "recording.wav") {}

Studio::~Studio() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, as a destructor
    // must not throw.
    std::filesystem::remove_all(scratch, ignored);
}

Samples Studio::SpeakArabic(const std::string& vowelled) const {
    run({"espeak-ng", "-v", "ar+Annie", "-s", "130", "-a", "70", "-w", recording, Phonemes(vowelled)});
    // The effect strings are simply joined, so the space that ends `softerHiss` keeps its last
    // number apart from the next effect.
    return convert({recording}, softerHiss + voiceEffects);
}

Samples Studio::SpeakEnglish(const std::string& text) const {
    run({"flite", "-voice", "slt", "--setf", "duration_stretch=1.18", "--setf", "int_f0_target_mean=190", "--setf",
         "int_f0_target_stddev=32", "-t", text, "-o", recording});
    return convert({recording}, skipMurmur + voiceEffects);
}

Samples Studio::PlayTune(const Path& abc, const Path& soundFont) const {
    const Path midi = scratch / "tune.mid";
    run({"abc2midi", abc, "-o", midi});
    // abc2midi succeeds even when a bar does not add up.
    if (const std::string said = ReadFile(scratch / "log"); said.find(" in line") != std::string::npos) {
        throw ContentError(abc, said);
    }
    run({"fluidsynth", "-niq", "-R", "0", "-C", "0", "-r", std::to_string(sampleRate), "-O", "float", "-F", recording,
         soundFont, midi});
    return convert({recording}, "gain -n -6");
}

Samples Studio::Process(const Samples& sound, const std::string& effects) const {
    const Path input = scratch / "input.f32";
    writeRaw(input, sound);
    return convert({"-r", std::to_string(sampleRate), "-c", "1", input}, effects);
}

void Studio::WriteMp3(const Samples& sound, const Path& file) const {
    std::vector<std::int16_t> whole;
    // Expects samples within full scale, as 16 bits hold no more. A peak of 0.85 becomes 27852.
    for (const float sample : sound) whole.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    const Path input = scratch / "master.raw";
    writeRaw(input, whole);
    std::filesystem::create_directories(file.parent_path());
    run({"lame", "--quiet", "--noreplaygain", "-r", "-s", std::to_string(sampleRate), "-m", "m", "-V", "2", input,
         file});
}

// Starts a program without a shell, so spoken text with spaces or quotes stays one argument. Waits
// for it to end, and throws with its output if it fails.
void Studio::run(const Arguments& command) const {
    std::vector<char*> words;
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // program has been started.
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    const Path log = scratch / "log";
    posix_spawn_file_actions_t toLog;
    posix_spawn_file_actions_init(&toLog);
    posix_spawn_file_actions_addopen(&toLog, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the open action, so that errors join the output in the log.
    posix_spawn_file_actions_adddup2(&toLog, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words[0], &toLog, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&toLog);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // A nonzero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], ReadFile(log)));
    }
}

// Builds "sox -R INPUT -r 44100 -c 1 OUTPUT EFFECTS". SoX applies format options to the file that
// follows them, which is why Process puts its own before the input name. -R keeps SoX's random
// numbers the same from run to run.
Samples Studio::convert(Arguments input, const std::string& effects) const {
    const Path output = scratch / "output.f32";
    Arguments command = std::move(input);
    command.insert(command.begin(), {"sox", "-R"});
    command.insert(command.end(), {"-r", std::to_string(sampleRate), "-c", "1", output});
    for (const std::string& word : Split(effects, ' ')) command.push_back(word);
    run(command);

    const std::string bytes = ReadFile(output);
    Samples sound(bytes.size() / sizeof(float));
    std::memcpy(sound.data(), bytes.data(), bytes.size());
    return sound;
}

}  // namespace bake
