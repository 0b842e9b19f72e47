#pragma once

#include <box2d/box2d.h>

#include "engine/physics/PhysicsRecording.h"

namespace qalam {

/// A bare Box2D world that does again what a recording says the game's physics did, one ray cast at a time: the least
/// that the same work costs, for the game's time to be measured against.
class BareWorld {
public:
    explicit BareWorld(const PhysicsRecording& recording);

    /// Plays the requests up to the next mark, or to the end.
    void PlayToMark();
    /// How many rays answered otherwise since the last look, plus how many bodies stand elsewhere than they did in
    /// the game at the last mark.
    int Mismatches();

private:
    /// Turns contacts off where the game did.
    struct ContactDecisions final : b2ContactListener {
        void PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) override {
            if (!(*enabled)[next++]) contact->SetEnabled(false);
        }

        const std::vector<bool>* enabled = nullptr;
        std::size_t next = 0;
    };

    void play(const PhysicsRecording::MakeBody& request);
    void play(const PhysicsRecording::AddFixture& request);
    void play(const PhysicsRecording::RemoveBody& request);
    void play(const PhysicsRecording::Place& request);
    void play(const PhysicsRecording::Wake& request);
    void play(const PhysicsRecording::WakeNeighbours& request);
    void play(const PhysicsRecording::SetVelocity& request);
    void play(const PhysicsRecording::SetAngularVelocity& request);
    void play(const PhysicsRecording::Impulse& request);
    void play(const PhysicsRecording::SetType& request);
    void play(const PhysicsRecording::SetSensor& request);
    void play(const PhysicsRecording::SetFixedRotation& request);
    void play(const PhysicsRecording::SetGravityScale& request);
    void play(const PhysicsRecording::SetLinearDamping& request);
    void play(const PhysicsRecording::SetSleepingAllowed& request);
    void play(const PhysicsRecording::Join& request);
    void play(const PhysicsRecording::Unjoin& request);
    void play(const PhysicsRecording::Step& request);
    void play(const PhysicsRecording::Ray& request);
    void play(const PhysicsRecording::Mark& /*request*/) {}

    int posesAwry();

    const PhysicsRecording& recording;
    b2World world;
    ContactDecisions decisions;
    std::vector<b2Body*> bodies;
    std::vector<b2Joint*> joints;
    std::vector<PhysicsRecording::Answer> answers;
    std::size_t next = 0;
    std::size_t answersChecked = 0;
    std::size_t marks = 0;
    std::size_t marksChecked = 0;
};

}  // namespace qalam
