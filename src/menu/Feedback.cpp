/*
 * Picks a spoken line for each occasion and hands it to the sound player, either to wait its turn
 * through queue or to cut in through interrupt.
 */
#include "menu/Feedback.h"

#include <array>

#include "engine/core/Random.h"
#include "game/Context.h"
#include "libs/SoundPlayer.h"

namespace qalam {
namespace {

constexpr std::array letmeshowyou{"ZK-3", "ZK-4", "ZK-5", "ZK-6"};
constexpr std::array withoutme{"ZK-7", "ZK-8", "ZK-9"};
constexpr std::array tryagain{"ZK-11", "ZK-12", "ZK-13"};
constexpr std::array goodjob{"ZK-14", "ZK-15", "ZK-16", "ZK-17", "ZK-18", "ZK-19"};
constexpr std::string_view asInLine = "ZK-35";

}  // namespace

Feedback::Feedback(const Context& context, Group& group)
    : context(context), stars(group.Add<SuccessStars>(context.images)) {}

void Feedback::LetMeShowYou(Callback onEnd) {
    // The position moves on before it is used, so the first line is ZK-4 and ZK-3 comes fourth.
    letmeshowyoupos = (letmeshowyoupos + 1) % letmeshowyou.size();
    queue(letmeshowyou[letmeshowyoupos], std::move(onEnd));
}

void Feedback::TryWithoutMe(Callback onEnd) {
    queue(context.random.Pick(withoutme), std::move(onEnd));
}

void Feedback::TryLetter(const std::string& letterSound, const std::string& blockSound) {
    // Three separate lines that play as one sentence, so they must be queued in this order.
    queue("items/" + letterSound);
    queue(asInLine);
    queue("items/" + blockSound);
}

void Feedback::GoodJob() {
    interrupt(context.random.Pick(goodjob));
}

void Feedback::TryAgain() {
    interrupt(context.random.Pick(tryagain));
}

void Feedback::StopTalking() {
    context.soundPlayer.StopDialogue();
}

void Feedback::queue(std::string_view line, Callback onEnd) {
    // The callback runs whether or not the line was played, so a caller that waits for it can go
    // on; it may also be empty.
    const auto onDone = [onEnd](bool /*played*/) {
        if (onEnd) onEnd();
    };
    context.soundPlayer.PlayDialogue(line, {.onDone = Guard(onDone)});
}

void Feedback::interrupt(std::string_view line) {
    context.soundPlayer.PlayDialogue(line, {.stopFirst = true});
}

}  // namespace qalam
