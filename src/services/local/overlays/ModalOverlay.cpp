#include "services/local/overlays/ModalOverlay.h"

#include <utility>

#include "engine/core/Engine.h"

namespace vantor {

void ModalOverlay::OnCreate() {
    Hold();
}

void ModalOverlay::Hold() {
    Object().RunWhileHeld();
    if (!std::exchange(_holds, true)) Engine::Current().Hold();
}

void ModalOverlay::Close() {
    // Deactivated at once, so that no second click of this frame can close it again.
    Object().SetActive(false);
    Object().Destroy();
    if (std::exchange(_holds, false)) Engine::Current().Release();
}

}  // namespace vantor
