/*
 * Holds a shader's parameter values in one table per type and checks, on loading, that the
 * shader's source mentions each name from the file. Getters fall back to zero for a name without a
 * value; setters overwrite or add, without that check.
 */
#include "engine/graphics/Material.h"

#include <cctype>

#include "engine/assets/Fields.h"

namespace vantor {
namespace {

// The tables compare with std::less<>, so a string_view is looked up without building a
// std::string.
template <class Table, class T>
T ValueOr(const Table& table, std::string_view name, T fallback) {
    const auto found = table.find(name);
    return found == table.end() ? fallback : found->second;
}

// Looks up first so that a std::string is made only for a new name; later calls just assign.
template <class Table, class T>
void Store(Table& table, std::string_view name, const T& value) {
    if (const auto found = table.find(name); found != table.end()) {
        found->second = value;
    } else {
        table.emplace(name, value);
    }
}

// Looks for the name as a whole word: "_Rim" is found in "float _Rim;" but not in "float
// _RimPower;", where a letter follows. Before the name only a space or the start of the text
// counts.
bool Mentions(std::string_view source, std::string_view name) {
    for (auto at = source.find(name); at != source.npos; at = source.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const bool startsWord = at == 0 || source[at - 1] == ' ';
        // The cast matters because isalnum is undefined for negative char values, which non-ASCII
        // bytes can give.
        if (startsWord && (end == source.size() || !std::isalnum(static_cast<unsigned char>(source[end])))) return true;
    }
    return false;
}

}  // namespace

void Material::Describe(Fields& fields) {
    // Matrices are not among the fields; they come from SetMatrix alone.
    fields.Required("shader", _shader)("blend", _blend)("floats", _floats)("colors", _colors)("vectors", _vectors);
    if (!fields.IsLoading()) return;
    fields.Check(_shader != nullptr, "shader", "is missing");

    const std::string source = _shader->Read();
    const auto checkNames = [&](std::string_view field, const auto& table) {
        for (const auto& [name, value] : table) {
            fields.Check(Mentions(source, name), field, "has " + name + ", which the shader does not know");
        }
    };
    checkNames("floats", _floats);
    checkNames("colors", _colors);
    checkNames("vectors", _vectors);
}

float Material::GetFloat(std::string_view name) const {
    return ValueOr(_floats, name, 0.0f);
}

Color Material::GetColor(std::string_view name) const {
    return ValueOr(_colors, name, Color{0, 0, 0, 0});
}

Vec3 Material::GetVector(std::string_view name) const {
    return ValueOr(_vectors, name, Vec3(0));
}

Mat4 Material::GetMatrix(std::string_view name) const {
    // The fallback is the zero matrix, not the identity, so an unset transform collapses
    // everything to zero.
    return ValueOr(_matrices, name, Mat4(0));
}

void Material::SetFloat(std::string_view name, float value) {
    Store(_floats, name, value);
}

void Material::SetColor(std::string_view name, Color value) {
    Store(_colors, name, value);
}

void Material::SetMatrix(std::string_view name, const Mat4& value) {
    Store(_matrices, name, value);
}

}  // namespace vantor
