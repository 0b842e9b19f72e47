/*
 * GoTo and Reload only store a visit; ApplyPendingChange later leaves the current scene, gives the
 * next one a new group on the stage and enters it. A second GoTo before then replaces the first. A
 * scene is made when it is first looked up and stays in its entry, so its own fields carry over
 * between visits.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Name.h"
#include "engine/display/Stage.h"
#include "engine/system/Scene.h"

namespace qalam {

/// Shows one scene at a time. A change is only asked for, and happens between events.
template <class Parameters>
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene<Parameters>>()>;

    explicit SceneManager(Stage& stage) : stage(stage) {}

    void Register(Name name, Factory create) { entries.push_back({name, std::move(create)}); }
    void GoTo(Name name, Parameters parameters = {}) { pending = Visit{name, std::move(parameters)}; }

    /// Leaves the scene and enters it again, so that it lays itself out afresh.
    void Reload() {
        // A pending GoTo wins over a reload, and the copied visit keeps the parameters of the last
        // entry.
        if (!pending && current) pending = visit;
    }

    void ApplyPendingChange() {
        if (!pending) return;
        Leave();
        // The request is cleared before Enter runs, so a GoTo made inside Enter stays pending for
        // the next call.
        visit = *std::exchange(pending, std::nullopt);
        view = stage.Add<Group>();
        current = &find(visit.name);
        current->Enter(*view, visit.parameters);
    }

    void Leave() {
        // The pointer is null before Exit runs, so a repeated Leave cannot call Exit twice.
        if (current) std::exchange(current, nullptr)->Exit();
        view.Remove();
        stage.touches.Forget();
    }

    Scene<Parameters>* Current() const { return current; }
    Name CurrentName() const { return visit.name; }

private:
    struct Entry {
        Name name;
        Factory create;
        std::unique_ptr<Scene<Parameters>> scene;
    };
    struct Visit {
        Name name;
        Parameters parameters;
    };

    Scene<Parameters>& find(Name name) {
        const auto entry = std::ranges::find(entries, name, &Entry::name);
        Require(entry != entries.end(), "there is no scene {}", name.Text());
        if (!entry->scene) entry->scene = entry->create();
        return *entry->scene;
    }

    Stage& stage;
    Owned<Group> view;
    std::vector<Entry> entries;
    Scene<Parameters>* current = nullptr;
    Visit visit;
    std::optional<Visit> pending;
};

}  // namespace qalam
