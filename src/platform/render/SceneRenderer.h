#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace vantor {

/// Draws what the main camera sees. It needs the window's context and the running engine for all its life.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Fills the window, which is `size` pixels large, and leaves it bound with depth test, culling and blending off.
    /// Without a camera it is only cleared, and the time goes into getting the shaders ready, one a frame.
    /// Throws `AssetError` for a shader that does not compile.
    void Draw(glm::ivec2 size, bool withGizmos);

private:
    class Passes;

    // Not made for the first frame of the splash, which then shows at once.
    std::unique_ptr<Passes> _passes;
    bool _hasDrawn = false;
};

}  // namespace vantor
