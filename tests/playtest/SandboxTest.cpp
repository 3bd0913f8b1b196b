/*
 * Plays the Sandbox scene with a fixed seed, knocks its figure over with one scripted stroke, and
 * checks the fall, the revival, the repeatability of log and picture, and the allocations of
 * drawing. Only the video mode differs between the drivers, so runs can be compared with each
 * other.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "allocations/AllocationCount.h"
#include "battle/fighter/Health.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "playtest/Script.h"

namespace vantor {
namespace {

DriverSettings Sandbox(Video video) {
    return {
        .game{.seed = 7, .firstScene = "Sandbox", .extraAssetFolders{"tests/assets"}}, .size{180, 320}, .video = video};
}

void Play(Driver& driver, const std::string& commands) {
    std::istringstream lines(commands);
    Script(driver).Run(lines, "test");
}

void KnockOver(Driver& driver) {
    Play(driver, "wait 0.2\nstroke \"Right Hand\" 0.25 1.5,0.1 3,0\nuntil log \"Enemy died\" 2\n");
}

TEST(SandboxTest, TheFigureFallsAsARagdollAndTheButtonStandsItUp) {
    Driver driver(Sandbox(Video::Off));
    Health& health = *World::Current().Find("Enemy")->Get<Health>();
    // A reference to the live object, so each later read of its position gives the height at that
    // moment.
    const SceneObject& head = *health.Object().Find("Head");
    World::Current().Find("Button")->Get<Button>()->OnClick.Subscribe(&health, &Health::Revive);

    KnockOver(driver);
    driver.Wait(2.5f);
    EXPECT_LT(head.Position().y, 0.5f);

    Play(driver, "tap Button\nwait 2.5\n");
    EXPECT_GT(head.Position().y, 1);
}

TEST(SandboxTest, OneSeedGivesOneLogAndOnePictureHoweverOftenItIsDrawn) {
    const auto run = [](Video video) {
        std::string log;
        // Listening begins before the driver is made, so the lines of the start are compared too.
        // The returned pair copies the log before the driver goes, which keeps the lines of its
        // shutdown out.
        const LogListener listener([&](const LogLine& line) { log.append(line.text).push_back('\n'); });
        const TemporaryFolder folder;
        Driver driver(Sandbox(video));
        KnockOver(driver);
        driver.Wait(0.3f);
        const std::filesystem::path shot = folder.Path() / "shots" / "last.png";  // a folder made as it is saved
        driver.Screenshot(shot);
        return std::pair(log, ReadFile(shot).value());
    };
    const auto [log, picture] = run(Video::EveryFrame);
    const auto [twinLog, twinPicture] = run(Video::ScreenshotsOnly);
    EXPECT_EQ(log, twinLog);
    // Compared as a plain truth, because EXPECT_EQ would print the bytes of both pictures on
    // failure.
    EXPECT_TRUE(picture == twinPicture);
}

TEST(SandboxTest, DrawingASteadyFrameAllocatesNothing) {
    Driver driver(Sandbox(Video::EveryFrame));
    // What the first frames allocate falls before the count begins.
    driver.Wait(0.5f);
    const std::size_t before = AllocationCount();
    driver.Wait(0.5f);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace vantor
