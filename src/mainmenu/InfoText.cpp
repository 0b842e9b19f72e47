/*
 * Reads the rows of the parents' guide from the JSON file for the platform. Each field falls back
 * to its own default, so a row with gaps still becomes a row.
 */
#include "mainmenu/InfoText.h"

#include <nlohmann/json.hpp>

#include "libs/utils.h"

namespace qalam {
namespace {

constexpr float usualFontSize = 22;

InfoTextRow readRow(const Json& saved) {
    InfoTextRow row;
    row.entext = ReadText(Member(saved, "entext")).value_or("");
    row.artext = ReadText(Member(saved, "artext")).value_or("");
    row.fontSize = ReadNumber(Member(saved, "fontSize"), 1).value_or(usualFontSize);
    // An icon that cannot be read as text keeps its place as an empty name, so the others do not
    // move up.
    for (const Json& icon : Elements(Member(saved, "icons"))) row.icons.emplace_back(ReadText(icon).value_or(""));
    row.stretchImage = ReadBool(Member(saved, "stretchImage")).value_or(false);
    return row;
}

}  // namespace

std::vector<InfoTextRow> LoadInfoText(Storage& storage, Platform platform) {
    const Json file =
        loadJSON(storage, platform == Platform::android ? "data/InfoTextAndroid.json" : "data/InfoText.json");
    std::vector<InfoTextRow> rows;
    for (const Json& row : Elements(file)) rows.push_back(readRow(row));
    return rows;
}

}  // namespace qalam
