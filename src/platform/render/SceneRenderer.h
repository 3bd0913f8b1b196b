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
    /// Without a camera it is only cleared. Throws `AssetError` for a shader that does not compile.
    void Draw(glm::ivec2 size, bool withGizmos);

private:
    class Passes;

    std::unique_ptr<Passes>
        _passes;  // made for the first frame with a scene to show, so that the splash starts at once
};

}  // namespace vantor
