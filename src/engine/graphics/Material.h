#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantor {

/// A GLSL ES file of `assets/shaders` that holds both stages of a program.
class Shader final : public FileAsset {};

/// How what is drawn combines with what lies behind it.
enum class Blend { Opaque, Alpha, Additive };

/// A shader and values for its named parameters, which each shader lists at its top:
///
///     { "type": "Material", "shader": "shaders/Toon.glsl", "floats": { "_Rim": 0.5 },
///       "colors": { "_OutlineColor": "#1E1645" }, "vectors": {}, "blend": "Opaque" }
///
/// A parameter without a value is zero. One that the shader does not mention is a fault of the file.
class Material final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Never null for a loaded material.
    const Shader* GetShader() const { return _shader; }
    Blend GetBlend() const { return _blend; }

    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vec3 GetVector(std::string_view name) const;
    Mat4 GetMatrix(std::string_view name) const;

    /// These allocate only the first time that a name is set.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetMatrix(std::string_view name, const Mat4& value);

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    const Shader* _shader = nullptr;
    Blend _blend = Blend::Opaque;
    Table<float> _floats;
    Table<Color> _colors;
    Table<Vec3> _vectors;
    Table<Mat4> _matrices;
};

}  // namespace vantor
