#include "recognition/RecognitionTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterRecognitionTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vantor
