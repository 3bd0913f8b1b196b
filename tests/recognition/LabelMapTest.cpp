/*
 * Checks the conversion of a flat object of labels and indices into the list of entries that
 * LabelMapWrapper parses.
 */
#include "recognition/LabelMap.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using LabelMapConverter::ConvertToLabelMapFormat;

TEST(LabelMapConverter, KeepsTheMembersWithAnIntegerIndex) {
    // Only Oval and Diagonal survive. The others have a value that is no number, a fraction, a
    // colon inside the name or no value at all, and none of them stops the members after it.
    const std::string flat = R"( {"Oval": 0, "Bad": x, "Half": 1.5, "a:b": 2, "Lone",
                                  "Diagonal" : 3 } )";
    const auto entries = LabelMapWrapper::Parse(ConvertToLabelMapFormat(flat)).entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].label, "Oval");
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_EQ(entries[1].label, "Diagonal");
    EXPECT_EQ(entries[1].index, 3);

    for (const char* empty : {"", " ", "{}"}) EXPECT_EQ(ConvertToLabelMapFormat(empty), "{\n    \"entries\": []\n}");
}

}  // namespace
}  // namespace vantor
