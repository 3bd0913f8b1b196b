#pragma once

#include <functional>
#include <vector>

#include "services/local/overlays/ModalOverlay.h"

namespace vantor {

class Button;

/// A dialog that any one of its "_choices" closes.
class ChoiceDialog final : public ModalOverlay {
public:
    /// `onChosen` gets the place of the button in the list, after the dialog has closed.
    static ChoiceDialog& Open(std::string_view templatePath, std::function<void(int choice)> onChosen);

    void Describe(Fields& fields) override;

private:
    std::vector<Handle<Button>> _choices;
};

}  // namespace vantor
