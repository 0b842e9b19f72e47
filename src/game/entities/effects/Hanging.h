#pragma once

#include "game/behaviour/Expire.h"

namespace qalam {

/// Something that hangs under the nearest perch, for as long as its record's `lifeTime`.
class Hanging : public Entity {
public:
    using Entity::Entity;

    void AttachToPerch(Entity& perchOwner) override;
    void Display(Group& parent, bool isNew) override;
    /// Only what has no perch can be moved.
    void MoveTo(Vec2 position) override;
    void Update(Step step) override;
    void Persist(Archive& archive) override;
    void Loaded() override { takeHold(); }

    float SecondsLeft() const { return expiry.lifeTime; }

protected:
    /// What it hung from has been removed.
    virtual void PerchGone() {}
    /// What it hung from has been moved away, or it was `Ripe`.
    virtual void LetGo() = 0;
    virtual bool Ripe() const { return false; }

    qalam::Expire expiry{*this};

private:
    const Perch* heldPerch() const { return perchEntity && perchEntity->perch ? &*perchEntity->perch : nullptr; }
    void takeHold();
    void checkHold();

    Ref<> perchEntity;
    Vec2 hangingPoint;
};

}  // namespace qalam
