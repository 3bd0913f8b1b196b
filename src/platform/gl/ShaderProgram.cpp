/*
 * Turns one shader file into a linked GL program and feeds its uniforms. The source is read with
 * its includes pasted in, compiled once for each stage behind a generated header, then linked. The
 * constructor lists the active uniforms with their locations and types, and both the setters and
 * the material's values go through that list, so GL is not asked for names again. The setters
 * write to whichever program is in use, so Use comes first.
 */
#include "platform/gl/ShaderProgram.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"
#include "engine/graphics/Material.h"

namespace vantor {
namespace {

constexpr std::string_view INCLUDE = "#include \"";
// The top file has depth 0. The limit also ends the recursion when a file includes itself.
constexpr int DEEPEST_INCLUDE = 4;

using TextBuffer = std::array<char, 1024>;

// An include that is left standing is one that the compiler will complain of.
std::string ReadSource(std::string_view path, int depth = 0) {
    std::istringstream lines(Resources::Load<Shader>(path).Read());
    std::string source;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with(INCLUDE) && depth < DEEPEST_INCLUDE) {
            // In `#include "Sky.glsl"` the prefix takes 10 characters and the last quote is at 18,
            // which leaves 8 for the name.
            const std::string name = line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size());
            line = fmt::format("{}#line {}", ReadSource("shaders/" + name, depth + 1), number + 1);
        }
        source += line + '\n';
    }
    return source;
}

// Returns the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source, std::string_view variant) {
    const bool isVertex = stage == GL_VERTEX_SHADER;
    const std::string text = fmt::format(
        "#version 300 es\nprecision highp float;\n#define {}\n#define VARYING {}\n#define {}\n#line 1\n{}",
        isVertex ? "VERTEX" : "FRAGMENT", isVertex ? "out" : "in", variant.empty() ? "PLAIN" : variant, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so that it reads as an empty string when the stage compiles.
    TextBuffer complaint{};
    if (!compiled) glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(shader);
    return complaint.data();
}

GLuint Link(std::string_view path, std::string_view variant) {
    const std::string source = ReadSource(path);
    const GLuint program = glCreateProgram();
    // A failed stage does not stop the other, so one exception can carry the complaints of both.
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, source, variant);
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, source, variant);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    TextBuffer complaint{};
    glGetProgramInfoLog(program, complaint.size(), nullptr, complaint.data());
    glDeleteProgram(program);
    // The linker's log serves only when neither stage had a complaint, as when the outputs of one
    // do not match the inputs of the other.
    throw AssetError(fmt::format("{}: {}", path, complaints.empty() ? complaint.data() : complaints));
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view path, std::string_view variant) : _program(Link(path, variant)) {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        TextBuffer name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, name.size(), nullptr, &length, &type, name.data());
        const GLint location = glGetUniformLocation(_program, name.data());
        // Members of a uniform block have no location and are left out. GL lists an array with
        // `[0]` after its name, and it must be set under that name.
        if (location >= 0) _uniforms.push_back({name.data(), location, type});
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

void ShaderProgram::Use() const {
    glUseProgram(_program);
}

void ShaderProgram::Set(std::string_view name, int value) const {
    // Serves samplers too, whose value is the texture unit given to Texture::Bind.
    glUniform1i(Locate(name), value);
}

void ShaderProgram::Set(std::string_view name, float value) const {
    glUniform1f(Locate(name), value);
}

void ShaderProgram::Set(std::string_view name, Vec2 value) const {
    glUniform2f(Locate(name), value.x, value.y);
}

void ShaderProgram::Set(std::string_view name, Vec3 value) const {
    glUniform3f(Locate(name), value.x, value.y, value.z);
}

void ShaderProgram::Set(std::string_view name, Vec4 value) const {
    glUniform4f(Locate(name), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(std::string_view name, Color value) const {
    glUniform4f(Locate(name), value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(std::string_view name, const glm::mat3& value) const {
    glUniformMatrix3fv(Locate(name), 1, GL_FALSE, &value[0][0]);
}

void ShaderProgram::Set(std::string_view name, const Mat4& value) const {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0][0]);
}

void ShaderProgram::Apply(const Material& material) const {
    for (const auto& [name, location, type] : _uniforms) {
        if (!name.starts_with('_')) continue;
        // The type that GL reported picks the material's getter. A vec4 is read as a colour;
        // integers, samplers and vec2 are passed over and have to be set by name.
        switch (type) {
            case GL_FLOAT: Set(name, material.GetFloat(name)); break;
            case GL_FLOAT_VEC3: Set(name, material.GetVector(name)); break;
            case GL_FLOAT_VEC4: Set(name, material.GetColor(name)); break;
            case GL_FLOAT_MAT4: Set(name, material.GetMatrix(name)); break;
            default: break;
        }
    }
}

GLint ShaderProgram::Locate(std::string_view name) const {
    const auto found = std::ranges::find(_uniforms, name, &Uniform::name);
    // GL silently ignores a value for location -1.
    return found == _uniforms.end() ? -1 : found->location;
}

}  // namespace vantor
