/*
 * Checks text formatting, comparison and dates against tables of literal cases, chosen mostly at
 * the edges where a simpler rule would go wrong.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

namespace vantor {
namespace {

TEST(FormatTest, Numbers) {
    // 0.125 is exact in binary, so "0.13" shows a half rounding away from zero, and -0.001 must
    // lose its sign along with its digits.
    const std::pair<std::string, std::string> cases[] = {
        {Format::N0(999), "999"},          {Format::N0(1000), "1,000"},        {Format::N0(-123456), "-123,456"},
        {Format::Fixed(0.125, 2), "0.13"}, {Format::Fixed(-0.001, 2), "0.00"}, {Format::P0(0.875), "88%"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatTest, CaseIsIgnoredInLettersAlone) {
    // "@" and "`" differ only in the bit that separates upper from lower case, as do "[" and "{",
    // so flipping that bit without checking for a letter would match them.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"FALSE", "False", true}, {"Ahead ZIGZAG", "aHEAD zigzag", true},
        {"", "", true},           {"Arc", "Ar", false},
        {"@[", "`{", false},      {"True", "Trve", false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(EqualsIgnoringCase(a, b), equal) << a << " and " << b;
        EXPECT_EQ(EqualsIgnoringCase(b, a), equal) << b << " and " << a;
    }
}

TEST(FormatTest, DatesMakeTheRoundTripAndNonsenseIsRefused) {
    for (const char* text : {"2026-03-14T00:00:00.0000000+01:00", "2024-02-29T23:59:59.1234567-03:30"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToRoundTrip(), text);
    }
    for (const char* text : {"", "yesterday", "2026-02-30", "2026-03-14T25:00:00", "2026-03-14T00:00:00x", "2026-03-",
                             "2026-03-14T10:30:"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // One second carries through every field up to the year. The extra parentheses keep the commas
    // in the braces from splitting the macro's arguments.
    EXPECT_EQ((DateTime{2026, 12, 31, 23, 59, 59}.AddSeconds(1)), (DateTime{2027, 1, 1}));
}

}  // namespace
}  // namespace vantor
