/*
 * Loads and saves whole documents through `Storage`, as text or JSON, and draws random indexes by
 * weight. Both loaders share `read`, which logs why nothing came back.
 */
#include "libs/utils.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/Log.h"

namespace qalam {
namespace {

std::optional<std::string> read(const Storage& storage, std::string_view path, Folder folder) {
    auto text = storage.Read(path, folder);
    if (!text) LogLine(storage.Resolve(path, folder) ? "no file!" : "no path!");
    return text;
}

}  // namespace

std::optional<std::string> loadFile(const Storage& storage, std::string_view path, Folder folder) {
    Log("loading file {}", path);
    return read(storage, path, folder);
}

Json loadJSON(Storage& storage, std::string_view path, Folder folder) {
    Log("loading json {}", path);
    const auto text = read(storage, path, folder);
    return text ? ParseJson(*text) : Json::object();
}

bool saveFile(Storage& storage, std::string_view path, std::string_view text) {
    return storage.Write(path, text);
}

bool saveJSON(Storage& storage, std::string_view path, const Json& value) {
    return saveFile(storage, path, EncodeJson(value));
}

std::optional<std::size_t> WeightedRandom(std::span<const double> weights, Random& random) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (total <= 0) return std::nullopt;

    // With weights 1, 2 and 1, a draw of 3 falls to 2 after the first weight and to 0 after the
    // second, so index 1 is chosen.
    double draw = total < 1 ? total * (1 - random.Real(0, 1)) : random.Int(1, static_cast<int>(total));
    std::size_t lastWeighted = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) lastWeighted = i;
        draw -= weights[i];
        if (draw <= 0) return i;
    }
    // Reached only when rounding leaves a trace of the draw after the last weight. Falling back to
    // the last positive weight keeps a trailing entry of weight 0 from being chosen.
    return lastWeighted;
}

}  // namespace qalam
