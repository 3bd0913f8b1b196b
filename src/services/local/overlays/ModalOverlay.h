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

/// Stands in for a screen of another app: the game is held from its creation until it closes.
class ModalOverlay : public Component {
protected:
    void OnCreate() override;

    /// Lets the game go on, and destroys the object.
    void Close();
};

}  // namespace vantor
