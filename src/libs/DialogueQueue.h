#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/Channel.h"
#include "engine/core/Handle.h"
#include "libs/Speaker.h"

namespace qalam {

class Audio;

/// What to do around a spoken line. A callback may run long after it was given: wrap it in its owner's `Guard`.
struct DialogueOptions {
    /// Gets true when the line has ended (played out, skipped or stopped), false when it was dropped unplayed.
    std::function<void(bool)> onDone;

    /// Stops the line now playing and drops the waiting ones first.
    bool stopFirst = false;

    /// Runs right before the line starts.
    std::function<void()> onStart;

    /// Runs in place of `onDone` when the line cannot be loaded or played.
    std::function<void()> onFail;
};

enum class DialogueResult { started, failed, queued };

/// Plays spoken lines one after another, in the chosen language.
class DialogueQueue : public Trackable {
public:
    explicit DialogueQueue(Audio& output) : audio(output) {}

    /// The pen must be taken back, with null, before it is destroyed.
    void SetPen(Speaker* speaker) { pen = speaker; }

    /// "ar" or "en".
    void SetLanguage(std::string_view code);

    /// An id such as "ZK-3" is a line of the chosen language; one such as "items/lion" is the same in every language.
    DialogueResult PlayDialogue(std::string_view id, DialogueOptions options = {});

    /// Ends the line now playing, so that the next one follows.
    void SkipDialogue();

    /// Ends the line now playing and drops the waiting ones.
    void StopDialogue();
    void ClearQueue();

    /// True from the start of a line until the queue has run empty.
    bool IsSpeaking() const { return queuePlaying; }

protected:
    Audio& audio;

private:
    struct Line {
        std::string id;
        DialogueOptions options;
    };

    std::string fileOf(const Line& line) const;
    bool start(const Line& line);
    bool fail(const Line& line, std::string_view message);
    void finish(const Line& line);
    void playNext();

    std::deque<Line> playQueue;
    bool queuePlaying = false;
    Channel dialogueChannel;
    std::string language = "ar";
    Speaker* pen = nullptr;
};

}  // namespace qalam
