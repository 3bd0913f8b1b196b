/*
 * Looks the menu path up among the registered asset types, creates an asset of the matching type
 * and writes its fields as JSON under the type's default file name.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "assets/Commands.h"
#include "assets/Workbench.h"
#include "engine/assets/FieldWriter.h"

namespace vantor {

void NewAsset(const std::string& menuPath) {
    const Workbench workbench;
    std::string menus;
    for (const auto& [typeName, type] : workbench.Types().AssetTypes()) {
        if (type.menuPath.empty()) continue;
        // Collected along the way for the error at the end, which is reached only when no type
        // matched, so the list is complete by then.
        menus += "\n  " + type.menuPath;
        if (type.menuPath != menuPath) continue;

        const std::filesystem::path file = type.defaultFileName + ".json";
        if (std::filesystem::exists(file)) throw std::runtime_error(file.string() + " exists already");
        Json document{{"type", typeName}};
        const std::unique_ptr<Asset> asset = type.kind.create();
        // Described straight after its creation, the asset yields its default values.
        document.update(FieldWriter::Write([&](Fields& fields) { asset->Describe(fields); }));
        if (const auto error = WriteFileAtomically(file, document.dump(2) + "\n")) {
            throw std::system_error(error, file.string());
        }
        fmt::print("{}\n", file.string());
        return;
    }
    throw std::runtime_error("there is no menu '" + menuPath + "'. There are:" + menus);
}

}  // namespace vantor
