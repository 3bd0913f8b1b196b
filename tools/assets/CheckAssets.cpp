/*
 * Checks every JSON asset below a folder, printing each distinct fault once, and throws at the end
 * if there was one.
 */
#include <fmt/core.h>

#include <set>

#include "app/Installation.h"
#include "assets/Commands.h"
#include "assets/Workbench.h"
#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"

namespace vantor {

void CheckAssets(std::filesystem::path folder) {
    if (folder.empty()) folder = Installation::AssetFolders().front();
    const Workbench workbench({folder});

    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // "ui/EventSystem.json" becomes "ui/EventSystem", with forward slashes on every platform.
        // The set sorts the names, so the order of checking does not hang on the file system.
        paths.insert(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }

    std::set<std::string> faults;  // a broken file also stops each one that refers to it, with the same words
    for (const std::string& path : paths) {
        try {
            Resources::Current().Check(path);
        } catch (const AssetError& fault) {
            if (faults.insert(fault.what()).second) fmt::print("{}\n", fault.what());
        }
    }
    // Counts distinct messages, not files: one broken asset that stops three others with its words
    // is one fault.
    if (!faults.empty()) throw std::runtime_error(fmt::format("{} of {} assets at fault", faults.size(), paths.size()));
    fmt::print("{} assets, no faults\n", paths.size());
}

}  // namespace vantor
