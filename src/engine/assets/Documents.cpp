/*
 * Turns asset paths into JSON documents with their inheritance worked out. Get answers from the
 * cache or parses the file, and Expand then goes through the tree from the inside out, handing an
 * object that has "extends" to Inherit. Inherit calls Get for the base, so the base arrives
 * already expanded and a chain of bases is followed by recursion. Meanwhile _expanding holds the
 * paths being worked on, which is how a circle is noticed.
 */
#include "engine/assets/Documents.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Files.h"

namespace vantor {
namespace {

std::string Join(const std::string& field, const std::string& name) {
    return field.empty() ? name : field + "." + name;
}

// Goes on below a match as well, so that a namesake deeper down is counted and the patch is
// refused as ambiguous.
void CollectDescendants(Json& object, const std::string& name, std::vector<Json*>& found) {
    const auto children = object.find("children");
    if (children == object.end() || !children->is_object()) return;
    for (auto child = children->begin(); child != children->end(); ++child) {
        if (child.key() == name) found.push_back(&*child);
        CollectDescendants(*child, name, found);
    }
}

}  // namespace

Documents::Documents(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

Documents::~Documents() = default;

std::optional<std::filesystem::path> Documents::Locate(std::string_view fileName) const {
    // Normalizing first folds inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const std::filesystem::path relative = std::filesystem::path(fileName).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    // Folders are tried in order, so a file in an earlier one hides its namesake in a later one.
    for (const auto& folder : _folders) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

const Json& Documents::Get(std::string_view path) {
    if (const auto known = _documents.find(path); known != _documents.end()) return *known->second;

    const std::string name(path);
    Json document = Parse(name);
    _expanding.push_back(name);
    try {
        Expand(document, name, {});
    } catch (...) {
        _expanding.pop_back();
        throw;
    }
    _expanding.pop_back();
    // Stored only once expansion has succeeded, so a faulty file is tried anew at the next call.
    return *_documents.emplace(name, std::make_unique<Json>(std::move(document))).first->second;
}

Json Documents::Parse(const std::string& path) const {
    const auto file = Locate(path + ".json");
    const auto text = file ? ReadFile(*file) : std::nullopt;
    if (!text) FieldReader::Throw(path, {}, "there is no such file");
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        FieldReader::Throw(path, {}, reason.substr(reason.find(' ') + 1));  // without the library's error number
    }
}

void Documents::Expand(Json& node, const std::string& path, const std::string& field) {
    if (!node.is_structured()) return;
    for (auto& member : node.items()) {
        if (member.value().is_structured()) Expand(member.value(), path, Join(field, member.key()));
    }
    if (node.is_object() && node.contains("extends")) node = Inherit(std::move(node), path, field);
}

Json Documents::Inherit(Json node, const std::string& path, const std::string& field) {
    const std::string extendsField = Join(field, "extends");
    if (!node["extends"].is_string()) FieldReader::Throw(path, extendsField, "must be a text");
    const std::string basePath = node["extends"];
    if (!Locate(basePath + ".json")) FieldReader::Throw(path, extendsField, "there is no asset '" + basePath + "'");
    if (std::ranges::count(_expanding, basePath) > 0) FieldReader::Throw(path, extendsField, "leads back to itself");

    Json merged = Get(basePath);
    if (!merged.is_object()) FieldReader::Throw(basePath, {}, "must be an object");
    // Below the root, FieldReader does not expect a "type" and would report the inherited one as
    // an unknown field.
    if (!field.empty()) merged.erase("type");

    const Json patches = node.value("patch", Json::object());
    if (!patches.is_object()) FieldReader::Throw(path, Join(field, "patch"), "must be an object");
    node.erase("extends");
    node.erase("patch");
    merged.merge_patch(node);

    for (const auto& patch : patches.items()) {
        // Searched afresh for each patch: a merge can add or remove children, and ordered JSON
        // keeps its members in a vector, so earlier pointers may dangle. The node's own members
        // are merged by now, so a patch can reach a child that they added.
        std::vector<Json*> targets;
        CollectDescendants(merged, patch.key(), targets);
        if (targets.size() != 1) {
            FieldReader::Throw(path, Join(field, "patch." + patch.key()), "must name exactly one descendant");
        }
        targets.front()->merge_patch(patch.value());
    }
    return merged;
}

}  // namespace vantor
