/*
 * Spells vowelled Arabic words as phonemes with the stress marked. Each word is read into letters
 * with their marks, said as a list of phonemes, and spelled out once the stressed vowel is found.
 * Two things link a word to its neighbours: whether the one before ended in a vowel, which
 * silences the article's own, and whether a pause follows, which changes a final ta marbuta. Text
 * that cannot be spoken throws.
 */
#include "Phonemes.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "common/Files.h"

namespace bake {

namespace {

// From 0x64B the marks run fathatan, dammatan, kasratan, fatha, damma, kasra, shadda, sukun. Both
// addMark and readWord count on that order.
constexpr char32_t fathatan = 0x64B, kasratan = 0x64D, fatha = 0x64E;
constexpr char32_t shadda = 0x651, sukun = 0x652, daggerAlif = 0x670;
constexpr char32_t alif = U'ا', alifMaqsura = U'ى', alifMadda = U'آ', taMarbuta = U'ة';
constexpr char32_t lam = U'ل', waw = U'و', ya = U'ي', arabicComma = U'،';

// Alif maqsura has no entry, since it does not stand for a consonant; say has to turn it away
// before sayLetter looks it up.
const std::map<char32_t, std::string_view> consonants = {
    {U'ء', "?"},  {U'أ', "?"},  {U'إ', "?"}, {U'ؤ', "?"}, {U'ئ', "?"},  {U'آ', "?"}, {U'ا', "?"},
    {U'ب', "b"},  {U'ت', "t"},  {U'ة', "t"}, {U'ث', "T"}, {U'ج', "dZ"}, {U'ح', "H"}, {U'خ', "X"},
    {U'د', "d"},  {U'ذ', "D"},  {U'ر', "R"}, {U'ز', "z"}, {U'س', "s"},  {U'ش', "S"}, {U'ص', "s["},
    {U'ض', "dH"}, {U'ط', "t["}, {U'ظ', "Z"}, {U'ع', "A"}, {U'غ', "Q"},  {U'ف', "f"}, {U'ق', "q"},
    {U'ك', "k"},  {U'ل', "l"},  {U'م', "m"}, {U'ن', "n"}, {U'ه', "h"},  {U'و', "w"}, {U'ي', "j"}};

/// These darken the vowel after them.
constexpr std::u32string_view emphatics = U"صضطظ";

/// Doubled, these are held for longer, where the others are said twice.
constexpr std::u32string_view stops = U"بتجدضطقك";

/// A letter with the marks written on it.
struct Letter {
    char32_t shape = 0;
    char vowel = 0;
    bool doubled = false;
    bool nunated = false;
    bool closed = false;
    bool lengthened = false;

    // Nunated and lengthened need no test, as a vowel is set along with either.
    bool Bare() const { return !vowel && !doubled && !closed; }
};

struct Word {
    std::vector<Letter> letters;
    std::string punctuation;
};

struct Phoneme {
    std::string name;
    bool vowel = false;
    bool lengthened = false;
};

/// A word as it is said. Its stem, which takes the stress, starts after the article.
struct Spoken {
    std::vector<Phoneme> phonemes;
    std::size_t stem = 0;
};

/// Arabic takes two bytes a character in UTF-8; all else that may appear takes one.
char32_t takeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const bool wide = first >= 0xC0 && text.size() > 1;
    // The two bytes D9 8E give 0x19 << 6 | 0x0E, which is 0x64E, the fatha.
    const char32_t character = wide ? (first & 0x1F) << 6 | (text[1] & 0x3F) : first;
    text.remove_prefix(wide ? 2 : 1);
    return character;
}

void addMark(Letter& letter, char32_t mark) {
    constexpr std::string_view vowels = "aui";
    if (mark == shadda) {
        letter.doubled = true;
    } else if (mark == sukun) {
        letter.closed = true;
    } else if (mark == daggerAlif) {
        letter.vowel = 'a';
        letter.lengthened = true;
    } else {
        // What is left is a vowel mark, nunated or plain, and each set of three runs in the order
        // a, u, i. Kasratan is 0x64D - 0x64B = 2, so it gives 'i' with an n to follow.
        letter.nunated = mark <= kasratan;
        letter.vowel = vowels[mark - (letter.nunated ? fathatan : fatha)];
    }
}

Word readWord(std::string_view text) {
    Word word;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        const bool isMark = (character >= fathatan && character <= sukun) || character == daggerAlif;
        // A mark with no letter before it matches none of the branches below and ends in the
        // throw.
        if (isMark && !word.letters.empty()) {
            addMark(word.letters.back(), character);
        } else if (character == alifMadda) {
            word.letters.push_back({.shape = character, .vowel = 'a', .lengthened = true});
        } else if (consonants.contains(character) || character == alifMaqsura) {
            word.letters.push_back({.shape = character});
        } else if (character == arabicComma || character == '.' || character == '!') {
            word.punctuation = character == arabicComma ? ',' : static_cast<char>(character);
        } else {
            throw std::runtime_error(fmt::format("U+{:04X} cannot be spoken", static_cast<unsigned>(character)));
        }
    }
    if (word.letters.empty()) throw std::runtime_error("a word has no letters");
    return word;
}

bool isArticle(const std::vector<Letter>& letters, std::size_t i) {
    return i + 2 < letters.size() && letters[i].shape == alif && letters[i].Bare() && letters[i + 1].shape == lam &&
           !letters[i + 1].vowel;
}

/// Whether `letter` only draws out the vowel of the one before it. So does the doubled ya that ends an adjective.
bool lengthens(const Letter& letter, const Letter& before) {
    if (letter.vowel || letter.closed) return false;
    if (letter.shape == alif || letter.shape == alifMaqsura) return before.vowel == 'a';
    return (letter.shape == waw && before.vowel == 'u') || (letter.shape == ya && before.vowel == 'i');
}

void sayLetter(const Letter& letter, bool atPause, std::vector<Phoneme>& phonemes) {
    const bool breathed = letter.shape == taMarbuta && !letter.vowel && atPause;
    const std::string consonant(breathed ? "h" : consonants.at(letter.shape));
    phonemes.push_back({consonant});
    if (letter.doubled) phonemes.push_back({stops.find(letter.shape) != stops.npos ? ":" : consonant});
    if (!letter.vowel) return;
    const bool dark = emphatics.find(letter.shape) != emphatics.npos;
    phonemes.push_back({fmt::format("{}{}", letter.vowel, dark ? "." : ""), true, letter.lengthened});
    if (letter.nunated) phonemes.push_back({"n"});
}

/// The article's vowel is heard only when no vowel comes before it, and its lam melts into a doubled letter.
void sayArticle(const Letter& next, bool afterVowel, Spoken& spoken) {
    if (!afterVowel) spoken.phonemes.push_back({"a", true});
    if (!next.doubled) spoken.phonemes.push_back({"l"});
    // What comes before this, a prefix included, is left out when the stress is placed.
    spoken.stem = spoken.phonemes.size();
}

Spoken say(const std::vector<Letter>& letters, bool afterVowel, bool atPause) {
    Spoken spoken;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (isArticle(letters, i)) {
            sayArticle(letters[i + 2], afterVowel || i > 0, spoken);
            // Skips the lam; the loop's own step then reaches the letter after it.
            ++i;
        } else if (i > 0 && lengthens(letters[i], letters[i - 1])) {
            // The last phoneme is the vowel of the letter before, unless that letter is nunated.
            // Then it is the n, and the alif is silent.
            spoken.phonemes.back().lengthened = !letters[i - 1].nunated;
        } else if (letters[i].shape == alifMaqsura || (letters[i].Bare() && i + 1 < letters.size())) {
            // A bare letter that draws out no vowel passes only as the last of its word.
            throw std::runtime_error("a letter has neither a vowel nor a sukun");
        } else {
            sayLetter(letters[i], atPause, spoken.phonemes);
        }
    }
    return spoken;
}

/// The last syllable when it is overlong, else the one before when that is long, else the one before that.
std::size_t stressedVowel(const Spoken& spoken) {
    std::vector<std::size_t> vowels;
    for (std::size_t i = spoken.stem; i < spoken.phonemes.size(); ++i) {
        if (spoken.phonemes[i].vowel) vowels.push_back(i);
    }
    if (vowels.empty()) throw std::runtime_error("a word has no vowel");
    // Asking further back than the first vowel gives the first, so a word of one vowel is stressed
    // on it.
    const auto fromEnd = [&](std::size_t n) { return vowels[vowels.size() - std::min(n, vowels.size())]; };
    const auto isLong = [&](std::size_t vowel, std::size_t next) {
        // Counts the phonemes between this vowel and the next, or the end, and adds one for a long
        // vowel. In k i t a: b the last vowel has 5 - 3 - 1 + 1 = 2, so it is stressed. In k a t a
        // b a the last has 0 and the middle one 1, so the stress falls on the first.
        return next - vowel - 1 + spoken.phonemes[vowel].lengthened >= 2;
    };
    if (isLong(fromEnd(1), spoken.phonemes.size())) return fromEnd(1);
    return vowels.size() > 2 && !isLong(fromEnd(2), fromEnd(1)) ? fromEnd(3) : fromEnd(2);
}

std::string spell(const Spoken& spoken) {
    const std::size_t stressed = stressedVowel(spoken);
    std::string spelling;
    for (std::size_t i = 0; i < spoken.phonemes.size(); ++i) {
        const Phoneme& phoneme = spoken.phonemes[i];
        // The phonemes k i t a: b come out as k|i|t|'a:|b|.
        spelling += fmt::format("{}{}{}|", i == stressed ? "'" : "", phoneme.name, phoneme.lengthened ? ":" : "");
    }
    return spelling;
}

}  // namespace

std::string Phonemes(std::string_view vowelled) {
    const std::vector<std::string> texts = Split(vowelled, ' ');
    std::string line = "[[";
    bool afterVowel = false;
    for (const std::string& text : texts) {
        const Word word = readWord(text);
        // Compares addresses, not text, so an earlier word that is spelled like the last is not
        // taken for it.
        const bool last = &text == &texts.back();
        const bool atPause = last || !word.punctuation.empty();
        const Spoken spoken = say(word.letters, afterVowel, atPause);
        line += spell(spoken) + (atPause ? "]]" + word.punctuation + (last ? "" : " [[") : " ");
        // After a pause the next word starts afresh, and an article at its head keeps its vowel.
        afterVowel = !atPause && spoken.phonemes.back().vowel;
    }
    return line;
}

}  // namespace bake
