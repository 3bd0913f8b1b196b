#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/FakeDevice.h"

namespace vantor {

/// A running engine without a window, on a virtual clock and with a data folder of its own.
///
/// Assets are looked for among those that the test wrote, then in `tests/assets`, then in the shipped ones. `types`
/// holds the engine's types; a derived fixture adds its own. An error in the log that the test did not claim with
/// `TakeErrors` fails it.
class EngineTest : public testing::Test, public Tracked {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits and starts again on the same data folder. Services other than the clock and the device are gone after it.
    void RestartApp();
    void QuitApp() { engine.reset(); }

    void RunFrames(int count, float secondsEach = FRAME);
    void RunSeconds(float seconds);

    /// Runs until the condition holds; false when it still does not after `limit` seconds.
    bool RunUntil(const std::function<bool()>& condition, float limit = 30);

    SceneObject& NewObject(std::string name = "Object", SceneObject* parent = nullptr);

    /// A copy of the template written as `json`, which may leave out "type".
    SceneObject& Spawn(const std::string& json);

    /// Why a lone component of the type is refused when its asset holds `fields`; empty when it is taken.
    std::string RefusalOf(std::string_view component, std::string_view fields);

    /// `fileName` has its extension.
    void WriteAsset(const std::string& fileName, const std::string& content);

    /// The number of lines so far that hold `text`.
    int CountLogged(std::string_view text) const;
    bool Logged(std::string_view text) const { return CountLogged(text) > 0; }
    std::vector<std::string> TakeErrors();

    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }

    TypeRegistry types;
    VirtualClock clock;
    FakeDevice device;
    std::unique_ptr<Engine> engine;

private:
    TemporaryFolder _folder;
    mutable std::mutex _logMutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    LogListener _listener;
    int _spawned = 0;
};

}  // namespace vantor
