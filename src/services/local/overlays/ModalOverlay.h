#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace vantor {

/// A copy of the template at `path` that outlives scene loads, as what an SDK draws does; and the `T` on its root.
template <class T>
T& OpenOverlay(std::string_view path) {
    SceneObject& object = Resources::Load<Template>(path).Instantiate();
    object.KeepAcrossScenes();
    if (T* overlay = object.Get<T>()) return *overlay;
    throw AssetError(std::string(path) + ".json: components: its root lacks the overlay's component");
}

/// Stands in for a screen of another app: the game is held from its creation, or from when it shows if it was made
/// ahead, until it closes.
class ModalOverlay : public Component {
protected:
    /// Holds the game. An overlay that is made ahead overrides this, and calls `Hold` when it shows.
    void OnCreate() override;
    void Hold();

    /// Lets the game go on, if it was held, and destroys the object.
    void Close();

private:
    bool _holds = false;
};

}  // namespace vantor
