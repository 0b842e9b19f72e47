#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/Sound.h"
#include "libs/DialogueQueue.h"
#include "libs/SoundWorld.h"

namespace qalam {

struct PlayOptions;

/// Makes every sound of the game: ambience, effects and, as a `DialogueQueue`, the spoken lines.
class SoundPlayer final : public DialogueQueue {
public:
    explicit SoundPlayer(Audio& output);

    void LoadSounds();

    /// The world that sounds with a source belong to, until `Exit`.
    void SetGame(SoundWorld& world) { game = &world; }

    /// Cross-fades to an endless background, unless it is the one last asked for.
    void PlayAmbience(Name name);

    /// Lets the next `PlayAmbience` start even the one last asked for, which `Exit` has silenced.
    void ForgetAmbience() { lastAmbienceSound = {}; }

    /// A sound with a source plays only while the camera shows it, and the animals nearby hear it.
    /// When nothing plays, the channel names nothing and `onComplete` never runs.
    Channel PlayOnce(Name name, const SoundSource* source = nullptr, std::function<void()> onComplete = {});

    /// Plays until the channel is stopped. Nothing when the source is off screen or no channel is free.
    std::optional<Channel> PlayLooped(Name name, const SoundSource* source = nullptr);

    /// Does nothing once the channel's sound has ended.
    void Stop(Channel channel);

    /// Drops the spoken lines, fades everything out and forgets the world.
    void Exit();
    void Dispose();

private:
    struct NamedSound {
        Name name;
        Sound sound;
    };

    void releaseSounds();
    std::optional<Channel> play(Name name, PlayOptions playback);
    bool isInEarshot(const SoundSource* source) const;
    void emit(Name name, const SoundSource* source);

    std::vector<NamedSound> sounds;
    Name lastAmbienceSound;
    Channel lastAmbienceChannel;
    SoundWorld* game = nullptr;
};

}  // namespace qalam
