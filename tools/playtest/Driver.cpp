/*
 * Runs the game frame by frame on a clock that Step moves forward. Waits, presses, moves and taps
 * all come down to Step, which raises an event on either side of the frame and then checks for
 * errors. The log listener feeds Record, which keeps the lines for FindInLog and the first error
 * for ThrowOnError.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Pointer.h"

namespace vantor {
namespace {

constexpr float TAP_SECONDS = 0.05f;

long FramesIn(float seconds) {
    // Rounded, because a quotient such as 0.05 / FRAME may fall just short of 3, and truncation
    // would then lose a frame.
    return std::lround(seconds / Driver::FRAME);
}

}  // namespace

Driver::Driver(DriverSettings settings)
    : _settings(std::move(settings)), _listener([this](const LogLine& line) { Record(line); }) {
    _settings.game.unattended = true;
    // The driver owns the folder, so it outlasts the game that Restart replaces.
    if (_settings.game.dataFolder.empty()) _settings.game.dataFolder = _temporaryFolder.emplace().Path();
    if (_settings.video != Video::Off) _window.emplace(_settings.size);
    Restart();
}

Driver::~Driver() = default;

void Driver::Restart() {
    // Without this, the new game would be built while the old one still existed, as the assignment
    // destroys the old one last.
    _game.reset();
    _game = std::make_unique<Game>(_settings.game, _clock, _window ? &*_window : nullptr, ScreenSize());
    _game->SetDrawsEachFrame(_settings.video == Video::EveryFrame);
    ThrowOnError();
}

void Driver::Step(float seconds) {
    BeforeFrame.Raise();
    _clock.Advance(seconds);
    _game->RunFrame(seconds);
    if (_settings.video == Video::EveryFrame) _window->Finish();
    // Raised ahead of the check, so that listeners also get the frame that logged an error.
    AfterFrame.Raise();
    ThrowOnError();
}

void Driver::Wait(float seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Tested before the first step and again after the last: 0.4 s allows 24 steps and 25 tests.
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Press(Vec2 position) {
    // Remembers the position in passing, for Release to lift the finger where it last was.
    Pointer::Current().Post({PointerEvent::Kind::Down, _pointer = position});
    Step();
}

void Driver::Move(Vec2 position) {
    Pointer::Current().Post({PointerEvent::Kind::Move, _pointer = position});
    Step();
}

void Driver::Release() {
    Pointer::Current().Post({PointerEvent::Kind::Up, _pointer});
    Step();
}

void Driver::Tap(Vec2 position) {
    Press(position);
    // This is 3 frames, so a whole tap takes 5.
    Wait(TAP_SECONDS);
    Release();
}

bool Driver::FindInLog(std::string_view text) {
    const auto found = std::find_if(_log.begin() + static_cast<std::ptrdiff_t>(_searchedLines), _log.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    if (found == _log.end()) return false;
    // After a match at index 4 the next search starts at 5, so one line cannot satisfy two calls.
    _searchedLines = static_cast<std::size_t>(found - _log.begin()) + 1;
    return true;
}

void Driver::Screenshot(const std::filesystem::path& file) {
    if (!_window) return Log::Warning("[Playtest] No video, so no {}.", file.string());
    std::error_code ignored;  // saving reports a folder that could not be made
    std::filesystem::create_directories(file.parent_path(), ignored);
    _game->Draw();
    _window->SaveScreenshot(file);
    ThrowOnError();
}

void Driver::Record(const LogLine& line) {
    if (_keepsLog) _log.emplace_back(line.text);
    // The error is just noted here, since throwing would unwind through the code that logged it.
    // Step throws once the frame is over.
    if (line.level == LogLevel::Error && line.channel == LogChannel::Game && !_firstError) _firstError = line.text;
}

void Driver::ThrowOnError() {
    // The error is not cleared, so once it is set each further check throws again, even after a
    // Restart.
    if (_firstError && !_settings.keepsGoing) throw PlaytestFailure("an error was logged: " + *_firstError);
    if (_game->GetEngine().HasFailed()) throw PlaytestFailure("an asset is broken");
}

}  // namespace vantor
