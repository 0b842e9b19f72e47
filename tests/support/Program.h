#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/TemporaryFolder.h"

namespace qalam {

/// A program started in a folder of its own on a machine with no display, GPU or sound card, and its output.
class Program {
public:
    /// The game as it is built, unless another program is named.
    explicit Program(std::string_view arguments, std::string_view videoDriver = "SDL_VIDEODRIVER=dummy",
                     const std::filesystem::path& program = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Sends the signal once the output holds the text, unless the program has ended before.
    void SignalAfter(std::string_view text, int signal);

    /// Waits for the end. -1 when the program was killed.
    int Status();

    std::string output;

private:
    bool readLine();

    TemporaryFolder folder;
    std::FILE* pipe = nullptr;
    int process = 0;
};

}  // namespace qalam
