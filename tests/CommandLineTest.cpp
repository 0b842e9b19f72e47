#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

#include "engine/system/Device.h"
#include "support/TemporaryFolder.h"

namespace qalam {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// The real program, started in a folder of its own on a machine with no display, GPU or sound card.
class Program {
public:
    explicit Program(std::string_view arguments, std::string_view videoDriver = "SDL_VIDEODRIVER=dummy") {
        const std::string command = fmt::format(
            "cd '{0}' && echo $$ && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {1} XDG_DATA_HOME='{0}' "
            "XDG_RUNTIME_DIR='{0}' ALSOFT_DRIVERS=none timeout 60 '{2}' {3} 2>&1",
            folder.Path().string(), videoDriver, (ResourceFolder().parent_path() / "qalam").string(), arguments);
        pipe = popen(command.c_str(), "r");
        readLine();
        process = std::stoi(std::exchange(output, {}));
    }

    void SignalAfter(std::string_view text, int signal) {
        while (output.find(text) == std::string::npos) {
            if (!readLine()) return;
        }
        kill(process, signal);
    }

    /// Waits for the end. -1 when the program was killed.
    int Status() {
        while (readLine()) {
        }
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

private:
    bool readLine() {
        char line[BUFSIZ];
        if (!std::fgets(line, sizeof line, pipe)) return false;
        output += line;
        return true;
    }

    TemporaryFolder folder;
    std::FILE* pipe = nullptr;
    pid_t process = 0;
};

TEST(CommandLine, ABadOptionGetsOneLineThatNamesItAndStatusTwo) {
    for (const std::string arguments :
         {"--loud", "stray", "--size", "--size 800", "--size 0x600", "--size 800x600x2", "--size 9000x600", "--seed -1",
          "--seed ten", "--seed 99999999999999999999", "--device toaster", "--documents ''"}) {
        Program program(arguments);
        EXPECT_EQ(program.Status(), 2) << arguments;
        const std::string option = arguments.substr(0, arguments.find(' '));
        EXPECT_THAT(program.output, MatchesRegex("qalam: [^\n]*" + option + "[^\n]*\n"));
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    Program program("--help");
    EXPECT_EQ(program.Status(), 0);
    for (const char* option : {"--documents DIR", "--size WxH", "--fullscreen", "--seed N", "--device NAME"}) {
        EXPECT_THAT(program.output, HasSubstr(option));
    }
}

TEST(CommandLine, TheGameOpensWithoutGpuOrSoundAndASignalClosesItInGoodOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Program program("--size 800x600 --seed 7 --device android --documents saves");
        program.SignalAfter("play ambience title", signal);
        EXPECT_EQ(program.Status(), 0) << program.output;
        EXPECT_THAT(program.output, HasSubstr("no sound device"));
        EXPECT_THAT(program.output, HasSubstr("loaded sheet art/ui1.png"));
    }
}

TEST(CommandLine, WithoutADisplayItSaysSoInsteadOfRunningUnseen) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "the console of this machine may serve as a display";
    Program program("", /*videoDriver=*/"");
    program.SignalAfter("play ambience title", SIGTERM);
    EXPECT_EQ(program.Status(), 1);
    EXPECT_THAT(program.output, HasSubstr("display"));
}

}  // namespace
}  // namespace qalam
