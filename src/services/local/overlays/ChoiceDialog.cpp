/*
 * Opens a dialog from a template and links each button to its place in the list, which the
 * callback receives.
 */
#include "services/local/overlays/ChoiceDialog.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

namespace vantor {

ChoiceDialog& ChoiceDialog::Open(std::string_view templatePath, std::function<void(int)> onChosen) {
    auto& dialog = OpenOverlay<ChoiceDialog>(templatePath);
    for (int choice = 0; choice < std::ssize(dialog._choices); ++choice) {
        // An empty entry is skipped but still counts: in a list of button, nothing, button, the
        // last one reports 2.
        if (!dialog._choices[choice]) continue;
        dialog._choices[choice]->OnClick.Subscribe(&dialog, [&dialog, onChosen, choice] {
            dialog.Close();
            onChosen(choice);
        });
    }
    return dialog;
}

void ChoiceDialog::Describe(Fields& fields) {
    // Without a button nothing here could close the dialog, and the game would stay held.
    fields("_choices", _choices).Check(!_choices.empty(), "_choices", "must name a button");
}

}  // namespace vantor
