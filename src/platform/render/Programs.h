#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/graphics/Material.h"
#include "platform/gl/ShaderProgram.h"

namespace vantor {

/// The texture units at which the scene's shaders find their samplers.
namespace TextureUnit {
inline constexpr int SOURCE = 0;
inline constexpr int DEPTH = 1;
inline constexpr int SHADOWS = 2;
}  // namespace TextureUnit

/// The scene's programs, each compiled when it is first used.
class Programs {
public:
    /// Puts the program to use. Both texts must outlive this: they are literals, or belong to an asset.
    const ShaderProgram& Use(std::string_view path, std::string_view variant = {});

    /// Puts the material's program to use, with its parameters.
    const ShaderProgram& Use(const Material& material, std::string_view variant = {});

private:
    std::map<std::pair<std::string_view, std::string_view>, ShaderProgram> _programs;
};

/// Sets how colours with straight alpha are drawn from now on. Only what is opaque writes depth, and the target's
/// alpha is left alone.
void SetBlend(Blend blend);

/// The same for colours that are already multiplied by their alpha.
void SetPremultipliedBlend();

}  // namespace vantor
