/*
 * Reads and writes the table that ties labels to class indices, and builds it from a flat object
 * of label and number pairs. The converter does not use the JSON parser on its input: it strips
 * the braces, splits at commas and hands each piece to ParseMember, dropping those that do not
 * fit.
 */
#include "recognition/LabelMap.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "engine/assets/Json.h"

namespace vantor {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr int INDENT = 4;

std::string_view Trim(std::string_view text, std::string_view leading, std::string_view trailing) {
    // Text made up wholly of leading characters becomes empty here; find_last_not_of then gives
    // npos, and npos + 1 wraps to 0, so the result is empty too.
    text.remove_prefix(std::min(text.find_first_not_of(leading), text.size()));
    return text.substr(0, text.find_last_not_of(trailing) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters = WHITE_SPACE) {
    return Trim(text, characters, characters);
}

std::optional<LabelEntry> ParseMember(std::string_view member) {
    const std::size_t colon = member.find(':');
    if (colon == std::string_view::npos) return std::nullopt;

    LabelEntry entry{std::string(Trim(Trim(member.substr(0, colon)), "\""))};
    const std::string_view number = Trim(member.substr(colon + 1));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), entry.index);
    // The number must fill the whole value: for 1.5 parsing stops at the point, so the member is
    // dropped, as is one too large for an int.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return entry;
}

}  // namespace

LabelMapWrapper LabelMapWrapper::Parse(std::string_view json) {
    const Json root = Json::parse(json);
    LabelMapWrapper map;
    for (const Json& entry : root.at("entries").get_ref<const Json::array_t&>()) {
        const Json& index = entry.at("index");
        // Without this check get<int> would quietly turn 1.5 into 1.
        if (!index.is_number_integer()) throw std::runtime_error("an index is not an integer");
        map.entries.push_back({entry.at("label").get<std::string>(), index.get<int>()});
    }
    return map;
}

std::string LabelMapWrapper::ToJson() const {
    Json list = Json::array();
    for (const LabelEntry& entry : entries) list.push_back({{"label", entry.label}, {"index", entry.index}});
    return Json{{"entries", std::move(list)}}.dump(INDENT);
}

std::string LabelMapConverter::ConvertToLabelMapFormat(std::string_view text) {
    LabelMapWrapper map;
    // The piece after a trailing comma holds no colon, so ParseMember skips it.
    for (const auto member : Trim(Trim(text), "{", "}") | std::views::split(',')) {
        if (auto entry = ParseMember({member.begin(), member.end()})) map.entries.push_back(std::move(*entry));
    }
    return map.ToJson();
}

}  // namespace vantor
