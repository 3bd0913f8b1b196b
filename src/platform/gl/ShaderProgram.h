#pragma once

#include <GLES3/gl3.h>

#include <glm/mat3x3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantor {

class Material;

/// A linked program. Its file is compiled twice, with VERTEX and with FRAGMENT defined, in high precision and without
/// a version line of its own. In it `VARYING` is `out` or `in` as the stage needs, and `#include "Name.glsl"` reads
/// another file of `assets/shaders`.
class ShaderProgram {
public:
    /// `path` is an asset's, such as "shaders/Sky.glsl"; `variant`, if any, is defined as well. Throws `AssetError`,
    /// with the compiler's complaint.
    explicit ShaderProgram(std::string_view path, std::string_view variant = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;

    /// For the program in use. A name that it lacks is passed over, since the compiler drops what has no effect.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vec2 value) const;
    void Set(std::string_view name, Vec3 value) const;
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, Color value) const;
    void Set(std::string_view name, const glm::mat3& value) const;
    void Set(std::string_view name, const Mat4& value) const;

    /// Gives every uniform whose name starts with an underscore the material's value.
    void Apply(const Material& material) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    GLint Locate(std::string_view name) const;

    GLuint _program;
    std::vector<Uniform> _uniforms;
};

}  // namespace vantor
