#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "game/Ref.h"
#include "game/behaviour/Behaviour.h"
#include "game/behaviour/Eye.h"

namespace qalam {

/// What one entity perceives and how it responds: eyes and contacts trigger reactions, which note facts for behaviours.
class InteractionManager {
public:
    explicit InteractionManager(Entity& owner) : owner(owner) {}

    /// Adds ready-made sets: functions that take the owner and fill its interactions.
    template <class... Owners>
    void Add(void (*... sets)(Owners&)) {
        (sets(as<Owners>()), ...);
    }

    /// Replaces an eye of the same name.
    void AddEye(const Eye& eye);

    /// `notice` takes a `Sighting`: a method of the owner's kind or a lambda.
    template <class Notice>
    void AddReaction(const Name& className, Notice notice, Priority priority = defaultPriority) {
        eyeReactions.push_back({className, bind(notice), priority});
        eyeFilter.Add(className);
    }
    template <class Notice>
    void AddCollisionReaction(const Name& className, Notice notice, Priority priority = defaultPriority) {
        contactReactions.push_back({className, bind(notice), priority});
        contactFilter.Add(className);
    }
    template <class Owner>
    void AddReaction(const Reaction<Owner>& reaction, Priority priority = defaultPriority) {
        AddReaction(reaction.className, reaction.notice, priority);
    }
    template <class Owner>
    void AddCollisionReaction(const Reaction<Owner>& reaction, Priority priority = defaultPriority) {
        AddCollisionReaction(reaction.className, reaction.notice, priority);
    }

    /// `act` is a method of the owner's kind, a library function or a lambda. It may take the `Step` and return a
    /// `Flow`.
    template <class Act>
    requires(!std::derived_from<Act, Behaviour>) void AddBehaviour(Act act, Priority priority = defaultPriority) {
        behaviours.push_back({asStep(bind(act)), priority});
    }
    void AddBehaviour(Behaviour& behaviour, Priority priority = defaultPriority);

    /// Saves, restores and releases a behaviour with the owner, for a kind that runs it from a step of its own.
    void Keep(Behaviour& behaviour) { kept.push_back(&behaviour); }

    /// Resets a struct of the kind's own facts after every update.
    template <class Facts>
    void ForgetEachUpdate(Facts& facts) {
        forgetters.emplace_back([&facts] { facts = {}; });
    }

    /// Puts everything in order of priority. Nothing is added afterwards.
    void Create();

    /// One update: the contacts' reactions, then those of the eyes, then the behaviours until one holds.
    void Run(Step step);
    void ForgetFacts();

    void Persist(Archive& archive);
    void Loaded();
    void Destroy();

private:
    struct ReactionEntry {
        Name className;
        std::function<void(const Sighting&)> notice;
        Priority priority;
    };
    /// What any of a list of reactions can match, so that a sighting none of them can match costs one test.
    struct ReactionFilter {
        std::uint64_t classBits = 0;
        bool matchesAll = false;

        void Add(const Name& className);
        bool MayMatch(const Entity& other) const;
    };
    struct BehaviourEntry {
        std::function<Flow(Step)> act;
        Priority priority;
    };
    struct Triggered {
        const ReactionEntry* reaction;
        Sighting sighting;
    };

    template <class Kind>
    Kind& as() {
        return dynamic_cast<Kind&>(owner);
    }

    template <class Kind, class Result, class... Arguments>
    auto bind(Result (Kind::*method)(Arguments...)) {
        return [&kind = as<Kind>(), method](Arguments... arguments) { return (kind.*method)(arguments...); };
    }
    template <class Kind, class Result, class... Arguments>
    auto bind(Result (*function)(Kind&, Arguments...)) {
        return [&kind = as<Kind>(), function](Arguments... arguments) { return function(kind, arguments...); };
    }
    template <class Lambda>
    Lambda bind(Lambda lambda) {
        return lambda;
    }

    template <class Act>
    static auto asStep(Act act) {
        static_assert(std::invocable<Act> || std::invocable<Act, Step>, "a lambda takes the Step or nothing");
        if constexpr (std::invocable<Act>) {
            return asStep([act](Step) { return act(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Act, Step>>) {
            return [act](Step step) {
                act(step);
                return Flow::next;
            };
        } else {
            return act;
        }
    }

    void ObserveCollisions();
    void Observe();
    void Act();
    void Behave(Step step);
    void trigger(const std::vector<ReactionEntry>& reactions, const ReactionFilter& filter, const Sighting& sighting);

    Entity& owner;
    std::vector<Eye> eyes;
    // What the eyes see in one update.
    std::vector<Ray> rays;
    std::vector<std::optional<RayHit>> sightings;
    std::vector<ReactionEntry> eyeReactions;
    std::vector<ReactionEntry> contactReactions;
    ReactionFilter eyeFilter;
    ReactionFilter contactFilter;
    std::vector<BehaviourEntry> behaviours;
    std::vector<Triggered> triggered;
    std::vector<Behaviour*> kept;
    std::vector<std::function<void()>> forgetters;
};

}  // namespace qalam
