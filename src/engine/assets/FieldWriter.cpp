/*
 * Builds a JSON tree from the same Describe calls that loading uses. Entering a field or item
 * creates its node and makes it the topmost level, and the matching Transfer fills it in.
 */
#include "engine/assets/FieldWriter.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace vantor {
namespace {

/// The double that is written as the float is: 0.15 and not 0.15000000596046448.
Json Shortest(float value) {
    // JSON has no form for infinity or NaN, and parsing their text would throw, so they become 0.
    return std::isfinite(value) ? Json::parse(fmt::format("{}", value)) : Json(0);
}

}  // namespace

Json FieldWriter::Write(const std::function<void(Fields&)>& describe) {
    Json root = Json::object();
    FieldWriter writer(root);
    describe(writer);
    return root;
}

bool FieldWriter::EnterField(std::string_view name) {
    // The member is created as null and stays so when nothing is written, as for an empty
    // optional. Adding a member can move its siblings, but their levels have been popped by then.
    _levels.push_back(&Node()[std::string(name)]);
    return true;
}

void FieldWriter::EnterItem(std::size_t index) {
    // Indexing past the end of the array makes it grow by a null item.
    _levels.push_back(&Node()[index]);
}

std::size_t FieldWriter::BeginList(std::size_t size) {
    Node() = Json::array();
    return size;
}

std::vector<std::string> FieldWriter::BeginMap(std::vector<std::string> keys) {
    BeginRecord();
    return keys;
}

int FieldWriter::Choice(int value, std::span<const std::string_view> names) {
    // A negative value turns into a huge index and, like one past the names, leaves null.
    if (static_cast<std::size_t>(value) < names.size()) Node() = names[value];
    return value;
}

Asset* FieldWriter::Link(const Asset* asset, const AssetKind&) {
    if (asset) Node() = asset->Path();
    return nullptr;
}

void FieldWriter::BeginRecord() {
    Node() = Json::object();
}

void FieldWriter::Numbers(std::span<float> numbers) {
    // Appending turns the fresh null node into an array.
    for (float number : numbers) Node().push_back(Shortest(number));
}

void FieldWriter::Transfer(bool& value) {
    Node() = value;
}

void FieldWriter::Transfer(int& value) {
    Node() = value;
}

void FieldWriter::Transfer(float& value) {
    Node() = Shortest(value);
}

void FieldWriter::Transfer(double& value) {
    Node() = value;
}

void FieldWriter::Transfer(std::string& value) {
    Node() = value;
}

void FieldWriter::Transfer(Color& value) {
    float channels[] = {value.r, value.g, value.b, value.a};
    Numbers(channels);
}

}  // namespace vantor
