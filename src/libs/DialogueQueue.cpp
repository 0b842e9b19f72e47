/*
 * Plays one line at a time, each started by the end or failure of the one before it.
 * `queuePlaying` is the gate: while it is true, new lines wait in `playQueue`. Both `finish` and
 * `fail` lead to `playNext`, which lowers the gate once nothing waits.
 */
#include "libs/DialogueQueue.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace qalam {

namespace {

constexpr int firstDialogueChannel = 3;

template <class T>
T takeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void DialogueQueue::SetLanguage(std::string_view code) {
    Log("sound player language: {}", code);
    language = code;
}

DialogueResult DialogueQueue::PlayDialogue(std::string_view id, DialogueOptions options) {
    Log("queueing dialogue {}", id);
    if (options.stopFirst) StopDialogue();
    Line line{std::string(id), std::move(options)};
    if (queuePlaying) {
        playQueue.push_back(std::move(line));
        return DialogueResult::queued;
    }
    // Raised before `start`, so that a line requested from within `onStart` is queued instead of
    // starting at the same time.
    queuePlaying = true;
    // A failed line has already handed over to the next waiting one, so the queue may be speaking
    // even then.
    return start(line) ? DialogueResult::started : DialogueResult::failed;
}

void DialogueQueue::SkipDialogue() {
    audio.Stop(dialogueChannel);
}

void DialogueQueue::StopDialogue() {
    Log("STOP DIALOGUE");
    SkipDialogue();
    ClearQueue();
}

void DialogueQueue::ClearQueue() {
    Log("CLEARING QUEUE");
    // A line that one of these callbacks queues is dropped with the rest.
    while (!playQueue.empty()) {
        // Taken off before its callback runs, so a nested `ClearQueue` cannot report it twice.
        const Line line = takeFirst(playQueue);
        if (line.options.onDone) line.options.onDone(false);
    }
}

std::string DialogueQueue::fileOf(const Line& line) const {
    // In Arabic "ZK-3" gives "sounds/dialogue-ar/ZK-3.mp3", while "items/lion" gives
    // "sounds/items/lion.mp3".
    if (line.id.find('/') != std::string::npos) return fmt::format("sounds/{}.mp3", line.id);
    return fmt::format("sounds/dialogue-{}/{}.mp3", language, line.id);
}

bool DialogueQueue::start(const Line& line) {
    if (line.options.onStart) line.options.onStart();
    const std::string file = fileOf(line);
    Log("Playing dialogue {}", file);
    if (pen) pen->StartSpeaking();

    const std::optional stream = audio.LoadStream(file);
    if (!stream) return fail(line, "loading failed!");
    // The callback holds a copy of the line, because the caller's may be a temporary that is gone
    // by then.
    const std::optional channel = audio.Play(
        *stream, {.firstChannel = firstDialogueChannel, .onComplete = Guard([this, line] { finish(line); })});
    if (!channel) return fail(line, "playing failed!");
    dialogueChannel = *channel;
    return true;
}

bool DialogueQueue::fail(const Line& line, std::string_view message) {
    LogLine(message);
    if (line.options.onFail) line.options.onFail();
    // Checked after `onFail`, so a line queued there keeps the pen speaking.
    if (playQueue.empty() && pen) pen->StopSpeaking();
    playNext();
    return false;
}

void DialogueQueue::finish(const Line& line) {
    Log("dialogue {} played!", line.id);
    if (pen) pen->StopSpeaking();
    // The gate is still up here: a line that `onDone` requests joins the queue, behind those
    // already waiting.
    if (line.options.onDone) line.options.onDone(true);
    playNext();
}

void DialogueQueue::playNext() {
    queuePlaying = !playQueue.empty();
    if (queuePlaying) start(takeFirst(playQueue));
}

}  // namespace qalam
