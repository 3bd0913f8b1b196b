/*
 * Reads paints such as "leaf|leaf*0.8" into a list of choices and later turns one of them into a
 * colour with the help of a palette.
 */
#include "engine/graphics/modelling/Paint.h"

#include <algorithm>
#include <charconv>

namespace vantor {

std::optional<Paint> Paint::Parse(std::string_view text) {
    Paint paint;
    // `<=` gives an empty text, or one that ends in '|', a last empty word. Each paint returned
    // thus has a choice, which the remainder in Resolve needs.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        std::string_view word = text.substr(start, end - start);
        start = end + 1;

        Choice& choice = paint._choices.emplace_back();
        if (const std::size_t star = word.find('*'); star != word.npos) {
            const char* last = word.data() + word.size();
            const auto [stop, error] = std::from_chars(word.data() + star + 1, last, choice.brightness);
            // Written as a negation so that NaN is refused too.
            if (error != std::errc() || stop != last || !(choice.brightness >= 0)) return std::nullopt;
            word = word.substr(0, star);
        }
        if (const auto literal = Color::Parse(word)) {
            choice.color = *literal;
        } else if (word.empty() || word.front() == '#') {
            return std::nullopt;
        } else {
            choice.slot = word;
        }
    }
    return paint;
}

std::string_view Paint::MissingSlot(const Palette& palette) const {
    for (const Choice& choice : _choices) {
        if (!choice.slot.empty() && !palette.contains(choice.slot)) return choice.slot;
    }
    return {};
}

Color Paint::Resolve(const Palette& palette, std::uint64_t pick) const {
    // With three choices, pick 5 takes the last: 5 % 3 = 2.
    const Choice& choice = _choices[pick % _choices.size()];
    return Brightened(choice.slot.empty() ? choice.color : palette.at(choice.slot), choice.brightness);
}

}  // namespace vantor
