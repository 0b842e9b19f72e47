/*
 * Reads the command line into one PageRequest and runs the subcommand that was named, which draws
 * from that request. The drawing happens inside the parse, through the subcommands' callbacks, so
 * errors from either end up in the handlers at the bottom and set the exit code.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/system/Storage.h"
#include "gallery/Pages.h"

int main(int argc, char** argv) {
    using namespace qalam;
    Storage storage(QALAM_RESOURCES, {});
    PageRequest request;

    CLI::App app("Draws contact sheets of Qalam's content, as the game shows it.");
    // Exactly one subcommand must be given. Subcommands take over the fallthrough setting when
    // they are added, so it is set first; it lets shared options follow the subcommand, as in "rig
    // NAME -o sheet.png".
    app.require_subcommand(1)->fallthrough();
    app.add_option("-o,--output", request.output, "The PNG to write")->capture_default_str();
    app.add_option("-z,--zoom", request.zoom, "Pixels to a unit of the stage")->check(CLI::Range(0.25, 8.0));
    // The leading "!" makes the flag store false, which turns off the default of true.
    app.add_flag("!--low", request.sharp, "Draw from the low-resolution sheets");

    CLI::App* rig = app.add_subcommand("rig", "Each animation as a strip of frames");
    // Required here because DrawRigs walks this list and would draw no strips for an empty one.
    rig->add_option("names", request.names)->required();
    // Without the ban on extra arguments the option would also swallow the rig names that follow
    // it.
    rig->add_option("-a,--animations", request.animations, "Only these, parted by commas")
        ->delimiter(',')
        ->allow_extra_args(false);
    // The lower bound also keeps RigPage from dividing by zero frames.
    rig->add_option("-f,--frames", request.frames, "Frames to a strip")->check(CLI::Range(1, 32));
    rig->callback([&] { DrawRigs(storage, request); });

    CLI::App* icons = app.add_subcommand("icons", "The blocks' icons");
    icons->add_option("names", request.names);
    icons->add_flag("--unlabelled", request.unlabelled, "Leave the names out");
    icons->callback([&] { DrawIcons(storage, request); });

    CLI::App* glyphs = app.add_subcommand("glyphs", "The letters' templates, with numbered strokes and arrows");
    glyphs->add_option("names", request.names);
    glyphs->callback([&] { DrawGlyphs(storage, request); });

    bool byLetter = false;
    CLI::App* lineup =
        app.add_subcommand("lineup", "The letters' templates at one scale on one baseline, beside the alif");
    lineup->add_option("names", request.names);
    lineup->add_flag("--by-letter", byLetter, "A line for each letter's forms, not for each form");
    // The flag is read when the callback runs, after parsing has filled it.
    lineup->callback([&] { (byLetter ? DrawLineupByLetter : DrawLineupByForm)(storage, request); });

    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        Log("error: {}", error.what());
        return 1;
    }
}
