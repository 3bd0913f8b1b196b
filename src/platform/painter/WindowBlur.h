#pragma once

#include <optional>

#include "platform/gl/RenderTarget.h"
#include "platform/gl/ShaderProgram.h"

namespace vantor {

/// Makes a blurred copy of the window. It works on a small image, so it costs the same at any window size.
class WindowBlur {
public:
    WindowBlur();

    /// The copy, bottom row first; good until the next call.
    const Texture& Capture();

private:
    void Smear(const RenderTarget& from, const RenderTarget& to, Vec2 direction) const;

    ShaderProgram _program;
    std::optional<RenderTarget> _image;
    std::optional<RenderTarget> _scratch;
};

}  // namespace vantor
