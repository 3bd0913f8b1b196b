/*
 * Parses text in two passes: one that only measures nesting and finds faults, and one that builds
 * the value once the first has let the text through.
 */
#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

namespace vantor {

namespace {

constexpr int DEEPEST_NESTING = 32;

/// Walks the text without building anything, and stops at the first fault or at too deep a level.
class DepthCheck final : public Json::json_sax_t {
public:
    // Objects and lists count together: the 32nd open level passes, and the 33rd returns false,
    // which ends the parse.
    bool start_object(std::size_t) override { return ++_depth <= DEEPEST_NESTING; }
    bool start_array(std::size_t) override { return ++_depth <= DEEPEST_NESTING; }
    bool end_object() override { return _depth-- > 0; }
    bool end_array() override { return _depth-- > 0; }
    // Returning false makes a fault come back as a failed parse and not as an exception.
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }

private:
    int _depth = 0;
};

}  // namespace

Json ParseUntrustedObject(std::string_view text) {
    DepthCheck check;
    // Must come before the real parse, which builds the tree whatever its depth.
    if (!Json::sax_parse(text, &check)) return nullptr;
    Json parsed = Json::parse(text);
    if (!parsed.is_object()) return nullptr;
    return parsed;
}

}  // namespace vantor
