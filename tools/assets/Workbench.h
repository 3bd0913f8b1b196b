#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "platform/DesktopDevice.h"
#include "platform/OpenCvInference.h"

namespace vantor {

class MLPatternClassifier;

/// An engine with the game's types and assets and no scene, for a command to work in. It leaves no files behind.
class Workbench {
public:
    /// `extraFolders` are searched before the shipped assets.
    explicit Workbench(std::vector<std::filesystem::path> extraFolders = {});

    /// Starts the game's stroke classifier and runs the frames that it needs to load. Throws when it logs an error.
    MLPatternClassifier& LoadClassifier();

    Engine& GetEngine() { return _engine; }
    const TypeRegistry& Types() const { return _types; }

private:
    TemporaryFolder _dataFolder;
    TypeRegistry _types;
    VirtualClock _clock;
    DesktopDevice _device;
    OpenCvInference _inference;
    Engine _engine;
};

}  // namespace vantor
