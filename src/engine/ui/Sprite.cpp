/*
 * Finds a picture's size, and for an SVG also its border and softness, from a few bytes or the
 * opening tag, without decoding the image. The first success is kept for later calls; a failure
 * throws and keeps nothing, so the next call reads again.
 */
#include "engine/ui/Sprite.h"

#include <charconv>
#include <string_view>

#include "engine/core/Guard.h"

namespace vantor {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::size_t PNG_WIDTH_AT = 16;
constexpr std::size_t PNG_HEIGHT_AT = 20;

float ReadBigEndian(std::string_view bytes, std::size_t at) {
    unsigned value = 0;
    // The `min` keeps `substr` from throwing on short data, which then yields 0 or a number from
    // fewer bytes.
    for (const char byte : bytes.substr(std::min(at, bytes.size()), 4)) {
        // The cast stops bytes from 0x80 up from being sign-extended over the higher bits. The
        // bytes 0, 0, 1, 44 give 256 + 44 = 300.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return static_cast<float>(value);
}

/// The numbers of one attribute of `tag`; those that it lacks are 0.
Vec4 ReadAttribute(std::string_view tag, const std::string& name) {
    Vec4 numbers(0);
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = " " + name + "=\"";
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) return numbers;

    const char* next = tag.data() + start + opening.size();
    const char* end = tag.data() + tag.size();
    for (int i = 0; i < Vec4::length(); ++i) {
        // Where no number follows, `from_chars` leaves both the position and the 0 as they were,
        // so "8 4" reads as 8, 4, 0, 0 and "120px" as 120.
        next = std::from_chars(next, end, numbers[i]).ptr;
        while (next != end && *next == ' ') ++next;
    }
    return numbers;
}

}  // namespace

const Sprite::Facts& Sprite::Header() const {
    if (_header) return *_header;

    const std::string bytes = Read();
    Facts facts;
    if (bytes.starts_with(PNG_SIGNATURE)) {
        facts.size = {ReadBigEndian(bytes, PNG_WIDTH_AT), ReadBigEndian(bytes, PNG_HEIGHT_AT)};
    } else if (const std::size_t start = bytes.find("<svg"); start != std::string::npos) {
        const std::string_view tag = std::string_view(bytes).substr(start, bytes.find('>', start) - start);
        facts = {
            {ReadAttribute(tag, "width").x, ReadAttribute(tag, "height").x}, ReadAttribute(tag, "data-border"), true};
        facts.isSoft = ReadAttribute(tag, "data-soft").x != 0;
        // XML holds no NUL, and the rasteriser would take one for the end of the picture.
        if (bytes.find("</svg>", start) == std::string::npos || bytes.find('\0') != std::string::npos) {
            throw AssetError(Path() + ": the SVG picture is cut short or damaged");
        }
    }
    // Written as a negation so that a NaN, which `from_chars` can read, is refused too.
    if (!(facts.size.x >= 1 && facts.size.y >= 1)) {
        throw AssetError(Path() + ": not an SVG or PNG picture with a width and a height");
    }
    return _header.emplace(facts);
}

}  // namespace vantor
