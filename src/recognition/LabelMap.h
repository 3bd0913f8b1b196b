#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct LabelEntry {
    std::string label;  // a pattern's name
    int index = 0;      // the network's class
};

/// The label map's file: `{"entries": [{"label": "Oval", "index": 0}, ...]}`.
struct LabelMapWrapper {
    std::vector<LabelEntry> entries;

    /// Throws for text of any other form.
    static LabelMapWrapper Parse(std::string_view json);

    /// Pretty-printed.
    std::string ToJson() const;
};

namespace LabelMapConverter {

/// Turns the flat object that training scripts tend to write, `{"Oval": 0, "Diagonal": 1}`, into a label map's JSON.
/// Members whose value is no integer are skipped. Labels may not hold a comma or a colon.
std::string ConvertToLabelMapFormat(std::string_view text);

}  // namespace LabelMapConverter
}  // namespace vantor
