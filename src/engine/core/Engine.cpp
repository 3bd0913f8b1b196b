/*
 * Drives the app frame by frame: it advances the clocks, then runs the systems, component updates
 * and drawing in a fixed order. A held frame takes a shorter path with game time standing still,
 * and in the background no frame runs. Being held and being in the background merge into one
 * paused state, which is announced only when it changes. One engine can exist at a time, reached
 * through `current`.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace vantor {
namespace {

// Past this many steps in a frame, physics falls behind the clock instead of making the next frame longer still.
constexpr int MOST_STEPS_PER_FRAME = 16;

constinit Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineSettings settings, IClock& clock)
    : _settings(std::move(settings)),
      _generator(_settings.seed),
      _preferences(_settings.dataFolder),
      _store(std::make_unique<AppStore>()),
      _world(std::make_unique<World>()) {
    if (current) throw std::logic_error("an engine is running already");
    // Set only after the check, so a refused second engine leaves the running one in place.
    current = this;
    _store->Provide<IClock>(clock);
}

Engine::~Engine() {
    _world->NotifyQuit();
    // Objects go before the store, so that their `OnDestroy` hooks can still use app state;
    // preferences are written last to catch what either of them changed.
    _world->DestroyAll();
    _store->Clear();
    _preferences.FlushNow();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

void Engine::RunFrame(float seconds) {
    if (_inBackground) return;
    // Read once, so a hold or release in the middle of the frame changes the path only from the
    // next one.
    const bool held = IsHeld();
    AdvanceTime(seconds, held);
    if (held) {
        RunHeldFrame();
    } else {
        RunGameFrame();
    }
    _world->DestroyDoomed();
    _preferences.Flush();
}

void Engine::RunGameFrame() {
    Guarded("scene loading", [this] { OnFrameStart.Raise(); });
    _world->StartComponents(false);
    _store->RunSystems(Phase::Input);
    // Physics steps before the updates, which therefore see this frame's contacts.
    StepPhysics();
    _world->Update(false);
    _world->_routines.RunAfterUpdates();
    _store->RunSystems(Phase::Animation);
    _store->RunSystems(Phase::Tweens);
    _world->LateUpdate(false);
    // The camera moves after animation, tweens and late updates, so it frames where things ended
    // up in this frame.
    _store->RunSystems(Phase::CameraRig);
    _store->RunSystems(Phase::Effects);
    _store->RunSystems(Phase::Layout);
    Guarded("drawing", [this] { OnDraw.Raise(); });
    _world->_routines.RunEndOfFrame();
}

void Engine::RunHeldFrame() {
    _store->RunSystems(Phase::Input);
    _world->Update(true);
    _world->LateUpdate(true);
    _store->RunSystems(Phase::Layout);
    Guarded("drawing", [this] { OnDraw.Raise(); });
}

void Engine::AdvanceTime(float seconds, bool held) {
    ++_timeline.frame;
    _timeline.wallDelta = std::clamp(seconds, 0.0f, Timeline::LONGEST_FRAME);
    // While held, real and game time stop but `wallDelta` and the frame count go on. Otherwise a
    // frame of 0.02 s at a scale of 0.5 gives a `realDelta` of 0.02 and a `delta` of 0.01.
    _timeline.realDelta = held ? 0 : _timeline.wallDelta;
    _timeline.delta = _timeline.realDelta * _timeline.scale;
    _timeline.realNow += _timeline.realDelta;
    _timeline.now += _timeline.delta;
}

void Engine::StepPhysics() {
    _timeline.unstepped += _timeline.delta;
    // A contact may change the step or the scale, so each turn reads them again.
    for (int steps = 0; steps < MOST_STEPS_PER_FRAME && _timeline.fixedStep > 0 && _timeline.scale > 0; ++steps) {
        // What is left carries over: with a step of 0.02, 0.055 s make two steps and leave 0.015
        // for the next frame.
        if (_timeline.unstepped < _timeline.fixedStep) return;
        _timeline.unstepped -= _timeline.fixedStep;
        _store->RunSystems(Phase::Physics);
    }
    // Reached at the step limit or when the step or scale is 0; the backlog is dropped so that it
    // cannot pile up.
    _timeline.unstepped = 0;
}

void Engine::SetInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    RefreshPause();
    Guarded("a change of background", [&] { OnBackgroundChanged.Raise(inBackground); });
    // Comes after the events, so that what their handlers store is written too.
    if (inBackground) _preferences.FlushNow();
}

void Engine::Hold() {
    ++_holds;
    RefreshPause();
}

void Engine::Release() {
    // A release without a hold is ignored instead of cancelling a later one.
    _holds = std::max(_holds - 1, 0);
    RefreshPause();
}

void Engine::RefreshPause() {
    const bool paused = _inBackground || IsHeld();
    // Going to the background while held changes nothing here, so listeners hear of one pause and,
    // once both causes are gone, one return.
    if (std::exchange(_paused, paused) == paused) return;
    Guarded("a change of pause", [&] { OnPauseChanged.Raise(paused); });
    _world->NotifyPause(paused);
}

}  // namespace vantor
