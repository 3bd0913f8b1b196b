/*
 * Checks that a material may set a parameter only if its shader's text names it. Each case writes
 * a small shader or material as an asset, loads it through Resources and reads the value or the
 * AssetError.
 */
#include "engine/graphics/Material.h"

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using MaterialTest = EngineTest;

TEST_F(MaterialTest, TakesOnlyTheParametersThatTheShaderNamesAsWholeWords) {
    WriteAsset("Sway.glsl", "_Lean in degrees\n//   _SwaySpeed  radians a second\n");
    WriteAsset("Known.json", R"({"type": "Material", "shader": "Sway.glsl", "floats": {"_Lean": 2, "_SwaySpeed": 3}})");
    EXPECT_EQ(Resources::Load<Material>("Known").GetFloat("_SwaySpeed"), 3);

    // Each of these occurs inside _Lean or _SwaySpeed, so a plain search of the text would wrongly
    // accept it.
    for (const char* name : {"SwaySpeed", "Speed", "_Sway", "Lean"}) {
        const std::string path = std::string("Unknown") + name;
        WriteAsset(path + ".json",
                   fmt::format(R"({{"type": "Material", "shader": "Sway.glsl", "floats": {{"{}": 1}}}})", name));
        EXPECT_THAT([&] { Resources::Load<Material>(path); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("which the shader does not know")))
            << name;
    }
    // Colours and vectors are checked as floats are, and the message must say which of the two
    // fields holds the unknown name.
    for (const auto& [field, value] : {std::pair("colors", R"("#FFFFFF")"), {"vectors", "[0, 1, 0]"}}) {
        const std::string path = std::string("Unknown") + field;
        WriteAsset(
            path + ".json",
            fmt::format(R"({{"type": "Material", "shader": "Sway.glsl", "{}": {{"_Tint": {}}}}})", field, value));
        EXPECT_THAT([&] { Resources::Load<Material>(path); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(std::string(field) + ": has _Tint")));
    }
}

}  // namespace
}  // namespace vantor
