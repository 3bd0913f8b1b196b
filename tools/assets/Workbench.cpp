/*
 * Sets up an engine on a temporary data folder, provides it with a device and an inference
 * runtime, and mounts the game's assets. The classifier is then loaded on request by running
 * frames.
 */
#include "assets/Workbench.h"

#include "app/GameTypes.h"
#include "app/Installation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "recognition/MLPatternClassifier.h"

namespace vantor {

Workbench::Workbench(std::vector<std::filesystem::path> extraFolders)
    : _types(GameTypes()), _device({.unattended = true}), _engine({_dataFolder.Path()}, _clock) {
    _engine.Store().Provide<IDevice>(_device);
    _engine.Store().Provide<IInferenceRuntime>(_inference);
    Resources::Current().Mount(Installation::AssetFolders(std::move(extraFolders)), _types);
}

MLPatternClassifier& Workbench::LoadClassifier() {
    std::string error;
    // Listens before the template is loaded, so that an error logged there counts too. Of several
    // errors the last one is thrown.
    const LogListener listener([&error](const LogLine& line) {
        if (line.level == LogLevel::Error) error = line.text;
    });
    SceneObject& object = Resources::Load<Template>("ML/Classifier").Instantiate();
    _engine.RunFrame(0);  // the model
    _engine.RunFrame(0);  // its labels
    if (!error.empty()) throw std::runtime_error(error);
    return *object.Get<MLPatternClassifier>();
}

}  // namespace vantor
