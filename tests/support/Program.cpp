/*
 * Runs a shell command through a pipe and gathers what it prints, line by line, in one string that
 * the waiting methods extend.
 */
#include "support/Program.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>
#include <utility>

#include "engine/system/Device.h"

namespace qalam {

Program::Program(std::string_view arguments, std::string_view videoDriver, const std::filesystem::path& program) {
    const std::filesystem::path path = program.empty() ? ResourceFolder().parent_path() / "qalam" : program;
    const std::string command = fmt::format(
        "cd '{0}' && echo $$ && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {1} XDG_DATA_HOME='{0}' "
        "XDG_RUNTIME_DIR='{0}' ALSOFT_DRIVERS=none timeout 60 '{2}' {3} 2>&1",
        folder.Path().string(), videoDriver, path.string(), arguments);
    pipe = popen(command.c_str(), "r");
    // The shell prints its process number, then exec hands that number on through env to timeout.
    // Taking this line out of the output leaves the program's own text.
    readLine();
    process = std::stoi(std::exchange(output, {}));
}

void Program::SignalAfter(std::string_view text, int signal) {
    while (output.find(text) == std::string::npos) {
        if (!readLine()) return;
    }
    kill(process, signal);
}

int Program::Status() {
    while (readLine()) {
    }
    // Reading to the end first keeps the program from blocking on a full pipe.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Program::readLine() {
    char line[BUFSIZ];
    if (!std::fgets(line, sizeof line, pipe)) return false;
    output += line;
    return true;
}

}  // namespace qalam
