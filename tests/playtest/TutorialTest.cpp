/*
 * Lets simulated pupils with different seeds play the tutorial by copying the stroke that the hand
 * shows, with random errors of size, angle, place and speed. Each pupil owns a driver and tries a
 * step again until it is praised, and the test counts the steps passed at the first try.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/line/LinePath.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "playtest/Driver.h"
#include "playtest/Shown.h"
#include "tutorial/TutorialHandPointer.h"
#include "tutorial/TutorialManager.h"

namespace vantor {
namespace {

constexpr int PUPILS = 20;
constexpr int MOST_TRIES = 3;

/// A new player who copies the hand carelessly: too short or too long, tilted, beside the limb, shaky, at any speed,
/// and either at once or after watching for a while.
class Pupil {
public:
    explicit Pupil(std::uint64_t seed) : _driver({.game = {.seed = seed}, .video = Video::Off}), _random(seed) {}

    bool StartLesson() {
        if (!_driver.WaitUntil([] { return IsShown("AcceptButton"); }, 1)) return false;
        _driver.Tap(*CenterOfShown("AcceptButton"));
        return _driver.WaitUntil([] { return IsShown("SkipButton"); }, 30);
    }

    /// Draws one stroke and waits until the lesson goes on; true when that is with another step.
    bool Try() {
        // About three tries in ten begin almost at once, and the others after half a second to
        // five seconds.
        _driver.Wait(_random.Value() < 0.3f ? 0.1f : _random.Range(0.5f, 5.0f));
        Draw(LinePath(Distort(World::Current().FindFirst<TutorialHandPointer>()->ShownStroke())));
        if (!_driver.WaitUntil([] { return IsShown("Feedback"); }, 3)) return false;
        // Read before the wait below, since the praise disappears with the feedback.
        const bool praised = IsShown("Great!");
        EXPECT_TRUE(_driver.WaitUntil([] { return !IsShown("Feedback"); }, 5));
        return praised;
    }

private:
    std::vector<Vec3> Distort(const std::vector<Vec3>& shown) {
        const float size = _random.Range(0.65f, 1.2f);
        const Quat tilt = AngleAxis(_random.Range(-14.0f, 14.0f), FORWARD);
        const Vec3 start = shown.front() + Scatter(0.35f);
        const LinePath path(shown);
        std::vector<Vec3> points;
        // Eleven points, from share 0 to 1. The limit lies above 1 because ten additions of 0.1 in
        // float come out slightly over it, and the end of the stroke would be lost.
        for (float share = 0; share < 1.01f; share += 0.1f) {
            const Vec3 offset = path.GetPositionAtDistance(share * path.TotalLength()) - shown.front();
            // Scaling and tilting apply to the offset from the first point, so they leave the
            // start in place: at size 0.65, a point 2 units away comes to 1.3.
            points.push_back(start + tilt * offset * size + Scatter(0.05f));
        }
        return points;
    }

    void Draw(const LinePath& path) {
        const auto pixelAt = [&](float distance) {
            return Camera::Main()->WorldToScreenPoint(path.GetPositionAtDistance(distance));
        };
        const float stride = _random.Range(2.0f, 14.0f) * Driver::FRAME;
        _driver.Press(pixelAt(0));
        // The stride is added before the pixel is taken, so the last move is asked for at or
        // beyond the end of the path.
        for (float distance = 0; distance < path.TotalLength();) _driver.Move(pixelAt(distance += stride));
        _driver.Release();
    }

    Vec3 Scatter(float reach) { return {_random.Range(-reach, reach), _random.Range(-reach, reach), 0}; }

    Driver _driver;
    RandomGenerator _random;
};

TEST(TutorialTest, ACarelessPupilPassesEveryStepMostlyAtTheFirstTry) {
    std::map<std::string, int> firstTryPasses;
    for (int seed = 1; seed <= PUPILS; ++seed) {
        Pupil pupil(seed);
        ASSERT_TRUE(pupil.StartLesson());
        while (const TutorialStepSO* step = TutorialManager::Instance()->CurrentStep()) {
            int tries = 1;
            while (!pupil.Try()) ASSERT_LE(++tries, MOST_TRIES) << step->Name() << ", seed " << seed;
            // Adding 0 still makes an entry, so a step that nobody passes at once is checked below
            // and fails.
            firstTryPasses[step->Name()] += tries == 1;
        }
    }
    // Without this, a lesson that ended before its first step would pass with nothing checked.
    EXPECT_GE(firstTryPasses.size(), 5u);
    // At least 17 of the 20 pupils must pass each step at the first try.
    for (const auto& [step, passes] : firstTryPasses) EXPECT_GE(passes, PUPILS * 0.85) << step;
}

}  // namespace
}  // namespace vantor
