#include "assets/Workbench.h"

#include "app/GameTypes.h"
#include "app/Installation.h"
#include "engine/assets/Resources.h"

namespace vantor {

Workbench::Workbench(std::vector<std::filesystem::path> extraFolders)
    : _types(GameTypes()), _device({.unattended = true}), _engine({_dataFolder.Path()}, _clock) {
    _engine.Store().Provide<IDevice>(_device);
    Resources::Current().Mount(Installation::AssetFolders(std::move(extraFolders)), _types);
}

}  // namespace vantor
