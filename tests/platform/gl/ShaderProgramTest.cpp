#include "platform/gl/ShaderProgram.h"

#include <gmock/gmock.h>

#include "engine/core/Guard.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class ShaderProgramTest : public EngineTest {
protected:
    Window window{glm::ivec2(16, 16)};
};

// So that a modder is sent to the line that is wrong, and not to one near it.
TEST_F(ShaderProgramTest, AComplaintNamesTheLineOfTheFileAfterAnInclude) {
    WriteAsset("shaders/Part.glsl", "uniform float uPart;\nuniform float uOther;\n");
    WriteAsset("shaders/Broken.glsl", "#include \"Part.glsl\"\n\nfloat broken = ;\n");
    EXPECT_THAT([] { ShaderProgram("shaders/Broken.glsl", ""); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("0:3(")));
}

// A file that includes itself, as a modder's copy and rename easily does, is reported and does not recurse forever.
TEST_F(ShaderProgramTest, AFileThatIncludesItselfIsAComplaint) {
    WriteAsset("shaders/Loop.glsl", "#include \"Loop.glsl\"\nvoid main() {}\n");
    EXPECT_THAT([] { ShaderProgram("shaders/Loop.glsl", ""); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("shaders/Loop.glsl: ")));
}

// Both stages compile, but they do not fit together: the complaint is the linker's.
TEST_F(ShaderProgramTest, StagesThatDoNotFitTogetherAreAComplaintThatSaysWhy) {
    WriteAsset("shaders/Unfit.glsl", R"(#ifdef VERTEX
void main() { gl_Position = vec4(0); }
#else
in vec3 vNeverWritten;
out vec4 color;
void main() { color = vec4(vNeverWritten, 1); }
#endif
)");
    EXPECT_THAT([] { ShaderProgram("shaders/Unfit.glsl", ""); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("vNeverWritten")));
}

}  // namespace
}  // namespace vantor
