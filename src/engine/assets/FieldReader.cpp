/*
 * Reads fields by walking a JSON tree with a stack of levels: EnterField or EnterItem pushes a
 * node, a Transfer reads the topmost one, and Leave pops it. Each level remembers the addresses of
 * the members asked for, and EndRecord rejects the others. Faults end in Throw, with a field path
 * rebuilt from the stack. References to objects are only queued here, for the caller to bind
 * later. The levels point into the document, so it must outlive the reader and stay unchanged
 * meanwhile.
 */
#include "engine/assets/FieldReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"

namespace vantor {
namespace {

// Far beyond any length, time or force of the game, and small enough to be multiplied a few times without overflow.
constexpr double LARGEST_FLOAT = 1e6;

}  // namespace

FieldReader::FieldReader(const Json& node, std::string path, std::string field)
    : _path(std::move(path)), _rootField(std::move(field)), _levels{{&node, {}, 0, {}}} {}

void FieldReader::Read(const std::function<void(Fields&)>& describe) {
    BeginRecord();
    // Only the root of a file may carry "type" without being asked for it. When it is absent a
    // null pointer is noted, which matches no member.
    if (_rootField.empty()) _levels.back().visited.push_back(Member("type"));
    describe(*this);
    EndRecord();
}

// Marks the members as visited, so that EndRecord does not reject what the other reader is to
// check.
const Json& FieldReader::TakeRecord() {
    for (const Json& member : Node()) _levels.back().visited.push_back(&member);
    return Node();
}

const Json* FieldReader::TakeObject(std::string_view name) {
    if (!EnterField(name)) return nullptr;
    const Json& member = Node();
    Expect(member.is_object(), "an object");
    // The pointer stays good after this, since leaving drops the level and not the node in the
    // document.
    Leave();
    return &member;
}

// For "levels/Dojo_1", "children.Head" and "unknown field" the message is "levels/Dojo_1.json:
// children.Head: unknown field".
void FieldReader::Throw(std::string_view path, std::string_view field, std::string_view complaint) {
    throw AssetError(fmt::format("{}.json: {}{}{}", path, field, field.empty() ? "" : ": ", complaint));
}

// A null member counts as absent, so the field keeps its default.
const Json* FieldReader::Member(std::string_view name) const {
    const auto found = Node().find(name);
    return found == Node().end() || found->is_null() ? nullptr : &*found;
}

bool FieldReader::Has(std::string_view name) const {
    return Member(name) != nullptr;
}

bool FieldReader::HasText(std::string_view name) const {
    return Has(name) && Member(name)->is_string();
}

bool FieldReader::EnterField(std::string_view name) {
    const Json* member = Member(name);
    if (!member) return false;
    // Noted on the parent's level, so this must come before the push that makes the member the
    // topmost one.
    _levels.back().visited.push_back(member);
    _levels.push_back({member, name, 0, {}});
    return true;
}

// Unlike a field entered by name, an item may be null, which is why Link and Reference test for
// it.
void FieldReader::EnterItem(std::size_t index) {
    _levels.push_back({&Node()[index], {}, index, {}});
}

void FieldReader::Reject(std::string_view name, std::string_view complaint) {
    Throw(_path, FieldPath(name), complaint);
}

void FieldReader::Expect(bool holds, std::string_view what) {
    if (!holds) Reject({}, fmt::format("must be {}", what));
}

std::string FieldReader::FieldPath(std::string_view last) const {
    std::string path = _rootField;
    const auto append = [&](std::string_view name) { path.append(path.empty() ? "" : ".").append(name); };
    // The first level is the root node, which _rootField already names. With the root field
    // "children.Door", the levels "points" and item 2, and "x" as last, the result is
    // "children.Door.points[2].x".
    for (const Level& level : std::span(_levels).subspan(1)) {
        if (level.name.empty()) {
            path += fmt::format("[{}]", level.index);
        } else {
            append(level.name);
        }
    }
    if (!last.empty()) append(last);
    return path;
}

std::size_t FieldReader::BeginList(std::size_t) {
    Expect(Node().is_array(), "a list");
    return Node().size();
}

std::vector<std::string> FieldReader::BeginMap(std::vector<std::string> keys) {
    BeginRecord();
    keys.clear();
    for (const auto& member : Node().items()) {
        // The caller evaluates map[key] before the field is entered, so a null member handed back
        // here would still create an entry.
        if (!member.value().is_null()) keys.push_back(member.key());
    }
    return keys;
}

int FieldReader::Choice(int, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, Text());
    // Names may have empty gaps, which an empty text would match. With "A", "" and "C", the text
    // "C" gives 2, while "" is rejected with "must be one of A, C".
    if (found == names.end() || found->empty()) {
        std::vector<std::string_view> known(names.begin(), names.end());
        std::erase(known, std::string_view());
        Reject({}, fmt::format("must be one of {}", fmt::join(known, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

Asset* FieldReader::Link(const Asset*, const AssetKind& kind) {
    if (Node().is_null()) return nullptr;
    Resources& resources = Resources::Current();
    if (Node().is_object() && !kind.isFile) {
        // The inline asset is described by this same reader at its present level, so its faults
        // carry the full field path and its references join the same queue.
        return &resources.LoadInline(Node(), _path, kind, [this](Asset& asset) {
            asset.Describe(*this);
            EndRecord();
        });
    }
    if (!resources.Exists(Text(), kind)) Reject({}, fmt::format("there is no asset '{}'", Text()));
    Asset& asset = resources.LoadAny(Text(), kind);
    // Fields casts the result to the expected class without a check of its own, so another type
    // has to be stopped here.
    if (!kind.accepts(asset)) Reject({}, fmt::format("'{}' is an asset of another type", Text()));
    return &asset;
}

void FieldReader::BeginRecord() {
    Expect(Node().is_object(), "an object");
}

void FieldReader::EndRecord() {
    const std::vector<const Json*>& visited = _levels.back().visited;
    for (auto member = Node().begin(); member != Node().end(); ++member) {
        if (!member->is_null() && std::ranges::find(visited, &*member) == visited.end()) {
            Reject(member.key(), "unknown field");
        }
    }
}

void FieldReader::Reference(Binder bind) {
    if (Node().is_null()) return;
    if (Text().empty()) Reject({}, "names no object");
    // The field path is taken now, because the levels it is built from are gone by the time the
    // reference is bound. The binder refers to the handle itself, which must not move until then.
    _references.push_back({Text(), FieldPath(), std::move(bind)});
}

void FieldReader::Numbers(std::span<float> numbers) {
    if (!Node().is_array() || Node().size() != numbers.size()) {
        Reject({}, fmt::format("must be a list of {} numbers", numbers.size()));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Going through the levels lets a fault name the item, and the float limit applies to each
        // number.
        EnterItem(i);
        Transfer(numbers[i]);
        Leave();
    }
}

void FieldReader::Transfer(bool& value) {
    Expect(Node().is_boolean(), "true or false");
    value = Node().get<bool>();
}

void FieldReader::Transfer(int& value) {
    // Compared as a double, so that a value too large for an int is seen before it is narrowed.
    // The limits are symmetric: 2147483647 and -2147483647 pass, -2147483648 does not, and neither
    // does 3.0.
    Expect(Node().is_number_integer() && std::abs(Node().get<double>()) <= std::numeric_limits<int>::max(),
           "a whole number");
    value = Node().get<int>();
}

void FieldReader::Transfer(float& value) {
    Expect(Node().is_number(), "a number");
    // Checked before narrowing, since a number such as 1e300 does not fit a float.
    Expect(std::abs(Node().get<double>()) <= LARGEST_FLOAT, "between minus and plus a million");
    value = Node().get<float>();
}

void FieldReader::Transfer(double& value) {
    Expect(Node().is_number(), "a number");
    value = Node().get<double>();
}

void FieldReader::Transfer(std::string& value) {
    value = Text();
}

void FieldReader::Transfer(Color& value) {
    if (Node().is_array()) {
        float channels[4];
        Numbers(channels);
        value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    const std::optional<Color> parsed = Node().is_string() ? Color::Parse(Text()) : std::nullopt;
    Expect(parsed.has_value(), "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or four numbers");
    value = *parsed;
}

const std::string& FieldReader::Text() {
    Expect(Node().is_string(), "a text");
    return Node().get_ref<const std::string&>();
}

}  // namespace vantor
