/*
 * Registers the recognition components with the type registry, each under a string equal to its
 * class name, which therefore has to follow a rename.
 */
#include "recognition/RecognitionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "recognition/GestureRecorder.h"
#include "recognition/MLPatternClassifier.h"
#include "recognition/PatternDebugOverlay.h"

namespace vantor {

void RegisterRecognitionTypes(TypeRegistry& types) {
    types.AddComponent<GestureRecorder>("GestureRecorder");
    types.AddComponent<MLPatternClassifier>("MLPatternClassifier");
    types.AddComponent<PatternDebugOverlay>("PatternDebugOverlay");
}

}  // namespace vantor
