#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/AppState.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace vantor {

struct EngineSettings {
    std::filesystem::path dataFolder;  // the player's files; made when missing
    std::uint64_t seed = 0;
};

/// The running app: its world, clocks, generator, preferences and state, and the order of a frame. There is one at a
/// time. It knows no window: the host feeds it input, calls `RunFrame` and draws when asked to.
class Engine {
public:
    /// Reads the preferences. `clock` must outlive the engine, and is provided as the `IClock` service.
    Engine(EngineSettings settings, IClock& clock);

    /// Quits: tells the components, destroys every object, and writes the preferences.
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    /// Runs one frame that took `seconds`. Does nothing in the background.
    void RunFrame(float seconds);

    /// Going to the background writes the preferences.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return _inBackground; }

    /// Holds the game as if it were in the background, for an overlay that stands in for another app: time stands
    /// still, and only objects marked with `RunWhileHeld` take input and are updated. Holds are counted.
    void Hold();
    void Release();
    bool IsHeld() const { return _holds > 0; }

    /// Set once a broken asset has been met; the host should then stop and report failure.
    bool HasFailed() const { return _failed; }
    void Fail() { _failed = true; }

    AppStore& Store() { return *_store; }
    World& GetWorld() { return *_world; }
    Timeline& GetTimeline() { return _timeline; }
    RandomGenerator& Generator() { return _generator; }
    PreferenceStore& Prefs() { return _preferences; }
    const std::filesystem::path& DataFolder() const { return _settings.dataFolder; }

    /// The frames per second that the host paces itself to; 0 or less leaves the pace to the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Raised first in each frame that is not held, when no hook is running: the moment for swapping scenes.
    Event<> OnFrameStart;

    /// Raised when the frame is ready to be drawn.
    Event<> OnDraw;

    /// Raised with true when the app goes to the background or is held, and with false when it is neither any more.
    Event<bool> OnPauseChanged;

    /// Raised with true when the app goes to the background, and with false when it returns.
    Event<bool> OnBackgroundChanged;

private:
    void AdvanceTime(float seconds, bool held);
    void StepPhysics();
    void RunGameFrame();
    void RunHeldFrame();
    void RefreshPause();

    EngineSettings _settings;
    Timeline _timeline;
    RandomGenerator _generator;
    PreferenceStore _preferences;
    std::unique_ptr<AppStore> _store;
    std::unique_ptr<World> _world;
    int _targetFrameRate = 60;
    int _holds = 0;
    bool _inBackground = false;
    bool _paused = false;
    bool _failed = false;
};

}  // namespace vantor
