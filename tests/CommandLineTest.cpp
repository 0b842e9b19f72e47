/*
 * Each test starts the game with its own arguments and checks the exit status together with the
 * printed text. Status 2 stands for arguments the game refuses, 0 for help and for a run closed by
 * a signal, and 1 for a run without a display. Runs that open the game name a piece of its output
 * to go with the signal, so that the signal is tied to a known point of the start.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "support/Program.h"

namespace qalam {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(CommandLine, ABadOptionGetsOneLineThatNamesItAndStatusTwo) {
    for (const std::string arguments :
         {"--loud", "stray", "--size", "--size 800", "--size 0x600", "--size 800x600x2", "--size 9000x600", "--seed -1",
          "--seed ten", "--seed 99999999999999999999", "--device toaster", "--documents ''"}) {
        Program program(arguments);
        EXPECT_EQ(program.Status(), 2) << arguments;
        // The name is what stands before the first blank: "--size 800" gives "--size". "stray" has
        // no blank, so find returns npos and substr keeps it whole.
        const std::string option = arguments.substr(0, arguments.find(' '));
        // The pattern has to match the whole output, so a second line or a missing line end fails
        // too.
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
