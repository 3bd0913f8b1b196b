#include "services/local/overlays/ModalOverlay.h"

#include "engine/core/Engine.h"

namespace vantor {

void ModalOverlay::OnCreate() {
    Object().RunWhileHeld();
    Engine::Current().Hold();
}

void ModalOverlay::Close() {
    // Deactivated at once, so that no second click of this frame can close it again.
    Object().SetActive(false);
    Object().Destroy();
    Engine::Current().Release();
}

}  // namespace vantor
