/*
 * Assembles the game in one constructor and then runs it a frame at a time. Settings and device
 * come first, then the engine, whose store receives the device, inference and sound before
 * services start and the first scene loads. Drawing hangs on the engine's `OnDraw`, so `RunFrame`
 * leads to `Draw` without calling it.
 */
#include "app/Game.h"

#include "app/GameTypes.h"
#include "app/Installation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Screen.h"
#include "monetization/MonetizationInitializeOnLoad.h"
#include "platform/MixerOutput.h"
#include "platform/Window.h"
#include "platform/painter/UIPainter.h"
#include "services/local/LocalServices.h"

namespace vantor {
namespace {

// Null means silence: either the run is unattended or no output could be opened. Otherwise the
// sounds of each asset folder are preloaded, extra folders first.
std::unique_ptr<MixerOutput> OpenAudioOutput(const GameSettings& settings) {
    auto mixer = settings.unattended ? nullptr : MixerOutput::Open();
    if (!mixer) return nullptr;
    for (const auto& folder : Installation::AssetFolders(settings.extraAssetFolders)) {
        mixer->Preload(folder / "audio" / "sfx");
    }
    return mixer;
}

}  // namespace

Game::Game(const GameSettings& settings, IClock& clock, Window* window, Vec2 screenSize)
    : _types(GameTypes()),
      _localSettings(LocalSettings::Read(settings.dataFolder)),
      _device({.memoryMegabytes = _localSettings.memoryMB,
               .language = _localSettings.language,
               .offline = _localSettings.offline,
               .unattended = settings.unattended}),
      _audioOutput(OpenAudioOutput(settings)),
      _engine({settings.dataFolder, settings.seed}, clock),
      _window(window) {
    Screen::SetSize(screenSize);
    // Mounted before the first scene loads, with the registry that already holds the game's types.
    Resources::Current().Mount(Installation::AssetFolders(settings.extraAssetFolders), _types);

    _engine.Store().Provide<IDevice>(_device);
    _engine.Store().Provide<IInferenceRuntime>(_inference);
    if (_audioOutput) _engine.Store().Provide<IAudioOutput>(*_audioOutput);
    LocalServices::Start(_localSettings, settings.unattended ? ServicePace::Lockstep : ServicePace::FreeRunning);

    if (_window) _painter = std::make_unique<UIPainter>();
    _engine.OnDraw.Subscribe(this, [this] {
        if (_drawsEachFrame) Draw();
    });

    // The two calls stand on either side of the first scene's load, so their order matters.
    MonetizationInitializeOnLoad::Activate();
    Scenes::Current().LoadNow(settings.firstScene);
    MonetizationInitializeOnLoad::OnGameInitialized();
}

// Defined here because the header merely declares `MixerOutput` and `UIPainter`, and `unique_ptr`
// needs the whole type to delete one.
Game::~Game() = default;

void Game::RunFrame(float seconds) {
    _engine.RunFrame(seconds);
    if (_audioOutput) _audioOutput->DecodeNext();
}

void Game::Draw() {
    // `_painter` exists exactly when `_window` does, so this one test covers both.
    if (!_window) return;
    _sceneRenderer.Draw(_window->PixelSize(), _showsGizmos);
    _painter->Paint();
}

}  // namespace vantor
