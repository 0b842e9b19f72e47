#pragma once

#include <string_view>

#include "engine/core/Vec2.h"
#include "game/Ref.h"
#include "game/behaviour/Behaviour.h"

namespace qalam {

/// Holds on to another entity, and gives it back to physics as it was when it lets go or its holder goes.
/// Hand it to `InteractionManager::Keep`.
class Grip final : public Behaviour {
public:
    /// What is done to the body while it is held.
    enum class Hold { asItIs, asSensor, asKinematicSensor };

    /// Only an entity of `heldClass` is taken back from a save.
    Grip(Entity& holder, Hold hold, std::string_view key, const Name& heldClass)
        : holder(holder), hold(hold), key(key), heldClass(heldClass) {}

    /// Marks the entity with its `carrier`. False when somebody else has it, or it has no body.
    bool Take(Entity& entity);
    void Release();
    /// Puts it there, at rest.
    void HoldAt(Vec2 position);

    Entity* Get() const { return held.Get(); }
    Entity* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// What it held has gone; `Release` forgets it.
    bool Lost() const { return held.Lost(); }

    Flow Run(Step /*step*/) override { return Flow::next; }
    void Persist(Archive& archive) override;
    void Loaded() override;
    void Destroy() override { Release(); }

private:
    Entity& holder;
    Hold hold;
    std::string_view key;
    Name heldClass;
    Ref<> held;
};

}  // namespace qalam
