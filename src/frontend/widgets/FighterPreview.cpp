#include "frontend/widgets/FighterPreview.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "progression/CharacterDefinition.h"

namespace vantor {

void FighterPreview::DescribeIn(Fields& fields) {
    fields("_stage", _stage)("_previewSpawnPoint", _previewSpawnPoint);
}

void FighterPreview::Show(const CharacterDefinition* character) {
    if (_stage) _stage->SetActive(true);
    DestroyModel();
    if (!character || !character->PreviewPrefab || !_previewSpawnPoint) return;

    SceneObject& point = *_previewSpawnPoint;
    _activePreviewInstance = &character->PreviewPrefab->Instantiate(point.Position(), point.Rotation(), &point);
}

void FighterPreview::Hide() {
    if (_stage) _stage->SetActive(false);
    DestroyModel();
}

void FighterPreview::DestroyModel() {
    if (!_activePreviewInstance) return;
    // Destruction waits for the end of the frame, which would draw the old model inside the new one.
    _activePreviewInstance->SetActive(false);
    _activePreviewInstance->Destroy();
    _activePreviewInstance = nullptr;
}

}  // namespace vantor
