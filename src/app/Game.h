#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "platform/DesktopDevice.h"
#include "platform/OpenCvInference.h"
#include "platform/render/SceneRenderer.h"
#include "services/local/LocalFiles.h"

namespace vantor {

class MixerOutput;
class UIPainter;
class Window;

struct GameSettings {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    std::string firstScene = "Splash";
    std::vector<std::filesystem::path> extraAssetFolders;  // searched before the shipped one

    /// Run by a tool on a virtual clock: no sound, no browser, and threads in lockstep: the run repeats exactly.
    bool unattended = false;
};

/// The whole game put together: the engine, the platform and the outside services, from start to quit.
class Game final : public Tracked {
public:
    /// Starts the game in its first scene. Without a window nothing is drawn. Throws `AssetError`.
    Game(const GameSettings& settings, IClock& clock, Window* window, Vec2 screenSize);
    ~Game() override;

    void RunFrame(float seconds);

    /// Draws the game as it stands. Each frame does this, unless `SetDrawsEachFrame` turns that off.
    void Draw();
    void SetDrawsEachFrame(bool draws) { _drawsEachFrame = draws; }
    void SetShowsGizmos(bool shows) { _showsGizmos = shows; }

    Engine& GetEngine() { return _engine; }
    DesktopDevice& Device() { return _device; }

private:
    TypeRegistry _types;
    LocalSettings _localSettings;
    DesktopDevice _device;
    OpenCvInference _inference;
    std::unique_ptr<MixerOutput> _audioOutput;  // null when the game is silent

    // What the engine is provided with stands above it, and what reads the engine below.
    Engine _engine;

    Window* _window;
    SceneRenderer _sceneRenderer;
    std::unique_ptr<UIPainter> _painter;  // null without a window
    bool _drawsEachFrame = true;
    bool _showsGizmos = false;
};

}  // namespace vantor
