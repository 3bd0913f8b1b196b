#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/Window.h"

namespace vantor {

/// A playtest did not go as it should.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Video { Off, ScreenshotsOnly, EveryFrame };

struct DriverSettings {
    GameSettings game;  // an empty data folder means a fresh one that is thrown away afterwards
    glm::ivec2 size{540, 960};
    Video video = Video::EveryFrame;
    bool keepsGoing = false;  // past a logged error, as the game itself does; a broken asset still ends the run
};

/// Runs the real game on a virtual 60 Hz clock, with no display, and works it through the pointer as a player would.
/// Whatever runs frames throws a `PlaytestFailure` once the engine or the game has logged an error.
class Driver {
public:
    static constexpr float FRAME = 1.0f / 60;

    explicit Driver(DriverSettings settings);
    ~Driver();

    Game& GetGame() { return *_game; }
    Vec2 ScreenSize() const { return _settings.size; }
    std::uint64_t Seed() const { return _settings.game.seed; }
    const std::filesystem::path& DataFolder() const { return _settings.game.dataFolder; }

    /// Quits the game and starts it again on the same data folder.
    void Restart();

    /// One frame, drawn to the end if it is drawn at all.
    void Step(float seconds = FRAME);
    void Wait(float seconds);

    /// Steps until the condition holds; false when it still does not after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Positions are in pixels. Each of these takes a frame.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();

    void Tap(Vec2 position);

    /// Looks for `text` in the lines after the one last found, and moves on past it.
    bool FindInLog(std::string_view text);

    /// Stops keeping lines for `FindInLog`, for a run that measures memory.
    void DiscardLog() { _keepsLog = false; }

    void Screenshot(const std::filesystem::path& file);

    /// Raised before each frame, for whoever plays alongside the script.
    Event<> BeforeFrame;

    /// Raised when the frame has been run and drawn, for whoever measures it.
    Event<> AfterFrame;

private:
    void Record(const LogLine& line);
    void ThrowOnError();

    DriverSettings _settings;
    std::optional<TemporaryFolder> _temporaryFolder;
    std::vector<std::string> _log;
    std::size_t _searchedLines = 0;
    bool _keepsLog = true;
    std::optional<std::string> _firstError;
    LogListener _listener;
    VirtualClock _clock;
    std::optional<Window> _window;
    std::unique_ptr<Game> _game;
    Vec2 _pointer{0};
};

}  // namespace vantor
