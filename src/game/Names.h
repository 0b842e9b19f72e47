/*
 * Gives the names that code compares entities against one spelling each, as compile-time constants
 * in two namespaces: what an entity counts as, and what it is doing. Apart from `any`, the text of
 * a constant equals its identifier, so a search for either finds both. The texts are data as well
 * as code: saving an entity writes out its type and its moods, and loading reads them back as
 * names. Changing a text therefore affects more than the code that uses the constant.
 */
#pragma once

#include "engine/core/Name.h"

namespace qalam {

/// The classes that the code looks for. An entity's type counts as one of its classes. See docs/catalogue.md.
namespace classes {
// The empty name, the one constant here without a text.
inline constexpr Name any;
inline constexpr Name allfood = "allfood";
// Loading a saved entity tests for this class: its members are snapped to the look direction that
// was saved. `smallanimal` and `poseAnimal` are separate names, not forms of this one.
inline constexpr Name animal = "animal";
inline constexpr Name appletree = "appletree";
inline constexpr Name ball = "ball";
inline constexpr Name beehive = "beehive";
inline constexpr Name big = "big";
inline constexpr Name birdtarget = "birdtarget";
inline constexpr Name block = "block";
inline constexpr Name blockable = "blockable";
inline constexpr Name bone = "bone";
inline constexpr Name bug = "bug";
inline constexpr Name bumpable = "bumpable";
inline constexpr Name cake = "cake";
// Separate from `ladder`, and written with a capital inside, unlike most of its neighbours. The
// text has to keep that spelling.
inline constexpr Name climbLadder = "climbLadder";
inline constexpr Name drum = "drum";
inline constexpr Name effect = "effect";
inline constexpr Name environment = "environment";
inline constexpr Name flyer = "flyer";
inline constexpr Name food = "food";
inline constexpr Name frightened = "frightened";
inline constexpr Name frog = "frog";
inline constexpr Name gazelle = "gazelle";
inline constexpr Name gem = "gem";
inline constexpr Name ground = "ground";
inline constexpr Name haystack = "haystack";
inline constexpr Name hill = "hill";
inline constexpr Name hippo = "hippo";
inline constexpr Name jumpable = "jumpable";
inline constexpr Name ladder = "ladder";
inline constexpr Name lavenders = "lavenders";
inline constexpr Name lightsource = "lightsource";
inline constexpr Name noThoughts = "noThoughts";
inline constexpr Name peaceful = "peaceful";
inline constexpr Name peacock = "peacock";
inline constexpr Name perch = "perch";
inline constexpr Name poseAnimal = "poseAnimal";
inline constexpr Name reactsToWind = "reactsToWind";
// A class like the others, not a `Color`.
inline constexpr Name red = "red";
inline constexpr Name river = "river";
// `moods::scary` has the same text. Only the namespace tells the class from the mood, so write the
// qualifier that fits the question being asked.
inline constexpr Name scary = "scary";
inline constexpr Name scenery = "scenery";
inline constexpr Name shade = "shade";
inline constexpr Name shore = "shore";
inline constexpr Name sleepy = "sleepy";
inline constexpr Name smallanimal = "smallanimal";
inline constexpr Name smellsgood = "smellsgood";
inline constexpr Name smelly = "smelly";
inline constexpr Name solid = "solid";
inline constexpr Name sticky = "sticky";
inline constexpr Name stinkycloud = "stinkycloud";
inline constexpr Name stump = "stump";
inline constexpr Name tasty = "tasty";
inline constexpr Name terrifying = "terrifying";
inline constexpr Name trampoline = "trampoline";
inline constexpr Name tree = "tree";
inline constexpr Name tv = "tv";
inline constexpr Name unfiltered = "unfiltered";
inline constexpr Name wall = "wall";
inline constexpr Name weather = "weather";
inline constexpr Name whistler = "whistler";
inline constexpr Name wind = "wind";
}  // namespace classes

/// What an entity is in the middle of. `moodAnimations` says what each looks like.
namespace moods {
// A mood need not have an animation: when a saved entity is restored and its mood maps to an empty
// name, no mood animation is started.
inline constexpr Name alert = "alert";
inline constexpr Name angry = "angry";
inline constexpr Name carrying = "carrying";
inline constexpr Name climbing = "climbing";
inline constexpr Name dance = "dance";
inline constexpr Name day = "day";
inline constexpr Name dead = "dead";
inline constexpr Name diving = "diving";
inline constexpr Name down = "down";
inline constexpr Name flying = "flying";
inline constexpr Name goingdown = "goingdown";
inline constexpr Name goingup = "goingup";
inline constexpr Name happy = "happy";
inline constexpr Name hide = "hide";
// Begins with a capital in the text too, as does `StopToEat`.
inline constexpr Name HideInShell = "HideInShell";
inline constexpr Name hover = "hover";
inline constexpr Name hunting = "hunting";
inline constexpr Name idle = "idle";
// `jump` and `jumping` are two moods, not two spellings of one. The same goes for `roll` and
// `rolling`, `stare` and `staring`, and `walk` and `walking`: code that sets one and tests for the
// other finds no match.
inline constexpr Name jump = "jump";
inline constexpr Name jumping = "jumping";
inline constexpr Name kick = "kick";
inline constexpr Name landed = "landed";
inline constexpr Name landing = "landing";
inline constexpr Name lookDown = "lookDown";
inline constexpr Name night = "night";
inline constexpr Name normal = "normal";
inline constexpr Name off = "off";
inline constexpr Name on = "on";
inline constexpr Name perched = "perched";
inline constexpr Name perching = "perching";
inline constexpr Name resting = "resting";
inline constexpr Name roar = "roar";
inline constexpr Name roll = "roll";
inline constexpr Name rolling = "rolling";
inline constexpr Name scared = "scared";
// Shares its text with `classes::scary`, but is held in an entity's mood.
inline constexpr Name scary = "scary";
inline constexpr Name sit = "sit";
inline constexpr Name sleeping = "sleeping";
inline constexpr Name spawned = "spawned";
inline constexpr Name stand = "stand";
inline constexpr Name stare = "stare";
inline constexpr Name staring = "staring";
inline constexpr Name StopToEat = "StopToEat";
inline constexpr Name up = "up";
inline constexpr Name walk = "walk";
inline constexpr Name walking = "walking";
inline constexpr Name wantsToHighJump = "wantsToHighJump";
inline constexpr Name wantsToJump = "wantsToJump";
}  // namespace moods

}  // namespace qalam
