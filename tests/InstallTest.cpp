#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/display/Bitmap.h"
#include "engine/system/Device.h"
#include "support/Program.h"

namespace qalam {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::string_view appId = "game.qalam.Qalam";

/// The game installed under a prefix of its own, as a parent installs it, with the desktop's own checkers at hand.
class InstallTest : public testing::Test {
protected:
    void SetUp() override {
        // Only the game's part of the install, so that a parent's list of what was installed stays as it is.
        const fs::path build = ResourceFolder().parent_path();
        ASSERT_EQ(run(fmt::format("'{}' --install '{}' --component game --prefix '{}'", QALAM_CMAKE, build.string(),
                                  prefix.string())),
                  0)
            << output;
    }

    int run(const std::string& command) {
        output.clear();
        std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        char line[BUFSIZ];
        while (std::fgets(line, sizeof line, pipe)) output += line;
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string readEntry(std::string_view key) const {
        std::ifstream entry(prefix / fmt::format("share/applications/{}.desktop", appId));
        for (std::string line; std::getline(entry, line);) {
            if (line.starts_with(fmt::format("{}=", key))) return line.substr(key.size() + 1);
        }
        return {};
    }

    TemporaryFolder folder;
    // A blank, as many a home folder's name has.
    const fs::path prefix = folder.Path() / "a prefix";
    std::string output;
};

TEST_F(InstallTest, TheMenuEntryAndTheCatalogueRecordPassTheDesktopsCheckersAndNameWhatIsInstalled) {
    const fs::path entry = prefix / fmt::format("share/applications/{}.desktop", appId);
    EXPECT_EQ(run(fmt::format("desktop-file-validate '{}'", entry.string())), 0) << output;
    const fs::path record = prefix / fmt::format("share/metainfo/{}.metainfo.xml", appId);
    EXPECT_EQ(run(fmt::format("appstreamcli validate --no-net '{}'", record.string())), 0) << output;

    EXPECT_EQ(readEntry("Exec"), fmt::format("\"{}\"", (prefix / "bin/qalam").string()));
    EXPECT_EQ(readEntry("Icon"), appId);
    for (const int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const Bitmap icon = Bitmap::Load(prefix / fmt::format("share/icons/hicolor/{0}x{0}/apps/{1}.png", side, appId));
        EXPECT_EQ(icon.Size(), Vec2(side, side));
    }
}

TEST_F(InstallTest, TheInstalledGameFindsItsResourcesFromAnotherFolder) {
    Program program("--documents saves", "SDL_VIDEODRIVER=dummy", prefix / "bin/qalam");
    program.SignalAfter("Enter Main Menu", SIGTERM);
    EXPECT_EQ(program.Status(), 0) << program.output;
    EXPECT_THAT(program.output, HasSubstr("Enter Main Menu"));
}

}  // namespace
}  // namespace qalam
