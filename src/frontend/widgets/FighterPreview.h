#pragma once

#include "engine/core/Handle.h"

namespace vantor {

struct CharacterDefinition;
class Fields;
class SceneObject;

/// The 3-D side of a menu: the stage, and on it at most one copy of a fighter's look-only model.
class FighterPreview {
public:
    /// Declares its fields among those of the panel that holds it.
    void DescribeIn(Fields& fields);

    /// Brings up the stage and replaces the model. No fighter, or one without a model, leaves the stage empty.
    void Show(const CharacterDefinition* character);

    /// Takes away the model and the stage.
    void Hide();

private:
    void DestroyModel();

    Handle<SceneObject> _stage;
    Handle<SceneObject> _previewSpawnPoint;
    Handle<SceneObject> _activePreviewInstance;
};

}  // namespace vantor
