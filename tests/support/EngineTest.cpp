/*
 * Gives each test an engine of its own, with a simulated clock and device and a temporary folder
 * for assets and data. Time moves only through RunFrames, on which RunSeconds and RunUntil build.
 * A log listener collects lines for the whole test, and Game errors that nobody has taken fail the
 * test at its end.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Guard.h"

namespace vantor {

EngineTest::EngineTest()
    : _listener([this](const LogLine& line) {
          // Lines can be logged from other threads, so both lists are guarded by the mutex.
          const std::lock_guard lock(_logMutex);
          _lines.emplace_back(line.text);
          if (line.level == LogLevel::Error && line.channel == LogChannel::Game) _errors.emplace_back(line.text);
      }) {
    RegisterEngineTypes(types);
    RestartApp();
}

EngineTest::~EngineTest() {
    // Quitting first lets errors logged during the shutdown count too.
    QuitApp();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "unexpected error in the log: " << error;
}

void EngineTest::RestartApp() {
    // The old engine must be gone before the new one is made. The data folder stays, so
    // preferences outlive the restart.
    QuitApp();
    engine = std::make_unique<Engine>(EngineSettings{DataFolder(), 1}, clock);
    engine->Store().Provide<IDevice>(device);
    Resources::Current().Mount({_folder.Path() / "assets", VANTOR_SOURCE_DIR "/tests/assets",
                                VANTOR_SOURCE_DIR "/assets", VANTOR_BUILT_ASSETS_DIR},
                               types);
}

void EngineTest::RunFrames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(secondsEach);
        engine->RunFrame(secondsEach);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame, since a quotient that falls just short of a whole number would
    // otherwise lose one.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first frame and again after the last: a limit of three
    // frames gives four tests.
    for (long frames = std::lround(limit / FRAME); !condition(); --frames) {
        if (frames == 0) return false;
        RunFrames(1);
    }
    return true;
}

SceneObject& EngineTest::NewObject(std::string name, SceneObject* parent) {
    return World::Current().Create(std::move(name), parent);
}

SceneObject& EngineTest::Spawn(const std::string& json) {
    // A new name for each call keeps one spawned asset from being taken for another. The first
    // call writes Spawned1Body.json with the given text and Spawned1.json, a template that extends
    // it, so the text need not state a type.
    const std::string path = "Spawned" + std::to_string(++_spawned);
    WriteAsset(path + "Body.json", json);
    WriteAsset(path + ".json", R"({"type": "Template", "extends": ")" + path + R"(Body"})");
    return Resources::Load<Template>(path).Instantiate();
}

std::string EngineTest::RefusalOf(std::string_view component, std::string_view fields) {
    try {
        // The doubled braces stand for single ones, and the fields are passed without braces, as
        // in "_fontSize": 0.
        Spawn(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", component, fields));
        return "";
    } catch (const AssetError& error) {
        return error.what();
    }
}

void EngineTest::WriteAsset(const std::string& fileName, const std::string& content) {
    ASSERT_FALSE(WriteFileAtomically(_folder.Path() / "assets" / fileName, content));
}

int EngineTest::CountLogged(std::string_view text) const {
    const std::lock_guard lock(_logMutex);
    // Counts lines, not occurrences, from the start of the test and across restarts.
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(_logMutex);
    // Emptying the list means that errors a test has taken do not fail it in the destructor.
    return std::exchange(_errors, {});
}

}  // namespace vantor
