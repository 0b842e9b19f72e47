#pragma once

#include "engine/display/Group.h"

namespace qalam {

class Animal;

enum class Thought { hungry, hungerAlert, sleepy };

/// What floats over an animal's head: one thought bubble at a time, and the sign of sleep.
class Thoughts {
public:
    explicit Thoughts(Animal& animal) : animal(animal) {}

    /// A thought that is already waiting or showing is dropped.
    void PushMessage(Thought thought);
    void Update(float dt);
    std::optional<Thought> Showing() const { return messageBox ? std::optional(message) : std::nullopt; }
    bool ShowsSleep() const { return static_cast<bool>(zIcon); }

private:
    void ShowMessage();
    void HideMessage();
    void drawThought(Vec2 centre);
    void drawFood(Vec2 position, float size);
    void floatSleepIcon();

    Animal& animal;
    std::vector<Thought> messages;
    Owned<Group> messageBox;
    Thought message = Thought::hungry;
    float messageTime = 0;
    bool hidingMessage = false;
    Owned<DisplayObject> zIcon;
};

}  // namespace qalam
