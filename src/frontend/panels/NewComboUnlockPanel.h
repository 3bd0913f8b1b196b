#pragma once

#include <string_view>

#include "frontend/UIPanel.h"

namespace vantor {

class Button;
class Image;
class Sprite;
class Text;

/// A popup that names a new combo and shows how it is drawn.
class NewComboUnlockPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    void Inject(std::string_view comboName, const Sprite* drawingPreview);

private:
    void OnCreate() override;

    Handle<Text> _comboNameText;
    Handle<Image> _comboDrawingPreview;
    Handle<Button> _gotItButton;
};

}  // namespace vantor
