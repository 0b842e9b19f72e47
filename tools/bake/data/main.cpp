/*
 * Runs the data bake from the command line: the first argument picks the product, the second names
 * the output, and the rest are inputs. The JSON is complete before writing starts, so refused
 * input leaves the output untouched.
 */
#include "data/Catalogue.h"
#include "data/JsonFile.h"

namespace bake {
namespace {

constexpr auto usage = R"(usage: bake-data copy OUTPUT FILE
       bake-data alphabet OUTPUT LETTERS
       bake-data catalogue OUTPUT LETTERS WORDS RESOURCES RECORD...)";

nlohmann::json bakeJson(const Arguments& arguments) {
    if (arguments.size() == 3 && arguments[0] == "copy") return ReadJsonFile(arguments[2]);
    if (arguments.size() == 3 && arguments[0] == "alphabet") return BakeAlphabet(ReadLetters(arguments[2]));
    if (arguments.size() >= 5 && arguments[0] == "catalogue") {
        // Five arguments without any record are accepted and give an empty list.
        const std::vector<Path> records(arguments.begin() + 5, arguments.end());
        return BakeCatalogue(records, ReadCurriculum(arguments[2], arguments[3]), Pictures(arguments[4]));
    }
    throw std::invalid_argument(usage);
}

void bakeData(const Arguments& arguments) {
    const std::string text = bakeJson(arguments).dump();
    WriteFile(arguments[1], text);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBaker(argc, argv, bake::bakeData);
}
