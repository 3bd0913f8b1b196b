/*
 * Answers from macros fixed when the program is built; the caller's folders stay ahead of the two
 * built-in ones.
 */
#include "app/Installation.h"

namespace vantor {

std::string_view Installation::Version() {
    return VANTOR_VERSION;
}

std::vector<std::filesystem::path> Installation::AssetFolders(std::vector<std::filesystem::path> first) {
    first.insert(first.end(), {VANTOR_SOURCE_DIR "/assets", VANTOR_BUILT_ASSETS_DIR});
    return first;
}

}  // namespace vantor
