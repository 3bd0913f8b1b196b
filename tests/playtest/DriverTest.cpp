#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "playtest/Script.h"
#include "support/ChildProcess.h"

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

void Play(Driver& driver, const std::string& commands) {
    std::istringstream lines(commands);
    Script(driver).Run(lines, "test");
}

TEST(DriverTest, TheWholeGameRepeatsItselfForOneSeedWithOrWithoutVideo) {
    const auto run = [](std::uint64_t seed, Video video) {
        std::string log;
        const LogListener listener([&](const LogLine& line) { log.append(line.text).push_back('\n'); });
        Driver driver({.game{.seed = seed}, .size{90, 160}, .video = video});
        Play(driver, "reach-fight\nbot on\nwait 12\n");
        return log;
    };
    const std::string log = run(7, Video::Off);
    EXPECT_THAT(log, HasSubstr("hit window opened"));
    EXPECT_EQ(log, run(7, Video::EveryFrame));
    EXPECT_NE(log, run(8, Video::Off));
}

/// Whoever plays alongside a script hears of each frame before it runs, and whoever measures it once it has run.
TEST(DriverTest, EachFrameIsAnnouncedBeforeItRunsAndOnceItHasRun) {
    Driver driver({.video = Video::Off});
    std::vector<std::pair<std::string, std::uint64_t>> heard;
    const Tracked listener;
    driver.BeforeFrame.Subscribe(&listener, [&] { heard.emplace_back("before", Time::FrameCount()); });
    driver.AfterFrame.Subscribe(&listener, [&] { heard.emplace_back("after", Time::FrameCount()); });
    const std::uint64_t first = Time::FrameCount();
    driver.Wait(2 * Driver::FRAME);
    const std::vector<std::pair<std::string, std::uint64_t>> expected{
        {"before", first}, {"after", first + 1}, {"before", first + 1}, {"after", first + 2}};
    EXPECT_EQ(heard, expected);
}

/// A wait gives up once its time has run out, to the frame: what holds only a frame later fails it.
TEST(DriverTest, AWaitGivesUpAsItsTimeRunsOut) {
    Driver driver({.video = Video::Off});
    const auto framesOn = [start = Time::FrameCount()](std::uint64_t frames) {
        return [=] { return Time::FrameCount() >= start + frames; };
    };
    EXPECT_FALSE(driver.WaitUntil(framesOn(1), 0));
    EXPECT_FALSE(driver.WaitUntil(framesOn(4), 2 * Driver::FRAME));
    EXPECT_TRUE(driver.WaitUntil(framesOn(3), Driver::FRAME));
}

/// With video, each frame is drawn to the screen; for stills, none is until a screenshot asks for one.
TEST(DriverTest, VideoDrawsEachFrameAndStillsOnlyWhatAScreenshotNeeds) {
    const glm::ivec2 size{90, 160};
    for (const Video video : {Video::ScreenshotsOnly, Video::EveryFrame}) {
        SCOPED_TRACE(video == Video::EveryFrame ? "video" : "stills");
        Driver driver({.size = size, .video = video});
        // The screen may hold what an earlier game in this process drew, so it is painted one colour first.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        driver.Wait(1);
        std::vector<std::uint32_t> screen(static_cast<std::size_t>(size.x * size.y));  // RGBA
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, screen.data());
        constexpr std::uint32_t MAGENTA = 0xffff00ff;  // RGBA bytes, read as a little-endian word
        const bool isUntouched = std::ranges::all_of(screen, [](std::uint32_t pixel) { return pixel == MAGENTA; });
        EXPECT_EQ(isUntouched, video == Video::ScreenshotsOnly) << std::hex << screen.front();
    }
}

TEST(DriverTest, AFailureNamesTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\njump", "test:3: jump: unknown command"},
        {"wait soon", "'soon' is not a number"},
        {"wait 1 2", "unexpected '2'"},
        {"tap \"No such thing\"", "nothing of that name is shown"},
        {"until log \"Session Count\"\nuntil log \"Session Count\" 1", "test:2: "},
        {"wait", "an argument is missing"},
        {"tap \"Fight", "a quote is not closed"},
        {"bot maybe", "expected on or off, not 'maybe'"},
        {"stroke \"Right Hand\" 0.3 1", "expected X,Y, not '1'"},
        {"include no_such.steps", "cannot read no_such.steps"},
        {"repeat twice steps/win_fight.steps", "expected levels or worlds, not 'twice'"},
        {"until soon MainMenu", "expected shown, gone or log, not 'soon'"},
        {"stroke \"Right Hand\" 0.3 1,1", "no player with such a limb is shown"},
        {"reach-fight\npreference SavedWorldIndex 9\nsaved-level 1", "test:3: saved-level 1: it is level 26"},
        {"tap \"No such fighter\"", "nothing of that name is shown"},  // now with a camera on the fight
    };
    Driver driver({.video = Video::Off});
    for (const auto& [script, complaint] : cases) {
        const std::string commands = script;
        EXPECT_THAT([&] { Play(driver, commands); }, ThrowsMessage<PlaytestFailure>(HasSubstr(complaint)));
    }
}

/// Each command that checks the game, on a line that holds and on one that does not, from the splash to the menu: a
/// check that let everything pass, or nothing, fails here.
TEST(DriverTest, EachCheckPassesWhatHoldsAndFailsWhatDoesNot) {
    const std::pair<const char*, const char*> cases[] = {
        {"saved-level 1", "there is no campaign"},  // the splash has none
        {"include tests/playtests/steps/splash_to_menu.steps", nullptr},
        {"until shown MainMenu 0", nullptr},
        {"until shown LevelComplete 1", "not so after 1 s"},
        {"until gone LevelComplete 0", nullptr},
        {"until gone MainMenu 1", "not so after 1 s"},
        {"stored TutorialComplete 1", nullptr},
        {"stored TutorialComplete 0", "it is 1"},
        {"stored NoSuchPreference 0", "there is no such preference"},
        {"preference Share 0.5\nstored Share 0.5", nullptr},
        {"stored Share 1", "it is 0.5"},
        {"saved-level 1", nullptr},
        {"saved-level 2", "it is level 1"},
        // The second level of the third world, after two of five levels each.
        {"preference SavedWorldIndex 2\npreference SavedLevelIndex 1\nsaved-level 12", nullptr},
        {"saved-level 11", "it is level 12"},
    };
    Driver driver({.video = Video::Off});
    for (const auto& [script, complaint] : cases) {
        SCOPED_TRACE(script);
        const std::string commands = script;
        if (!complaint) {
            EXPECT_NO_THROW(Play(driver, commands));
        } else {
            EXPECT_THAT([&] { Play(driver, commands); }, ThrowsMessage<PlaytestFailure>(HasSubstr(complaint)));
        }
    }

    // A preference keeps the kind that its value has.
    Play(driver, "preference Count 7\npreference Share 0.25\npreference Greeting \"good day\"");
    EXPECT_EQ(Prefs().GetInt("Count"), 7);
    EXPECT_EQ(Prefs().GetFloat("Share"), 0.25f);
    EXPECT_EQ(Prefs().GetString("Greeting"), "good day");
}

// So a benchmark's frame times hold the frame's drawing, and not the one before.
TEST(DriverTest, ADrawnFrameIsFinishedWhenItsStepReturns) {
    Driver driver({.size{270, 480}, .video = Video::EveryFrame});
    for (int frame = 0; frame < 10; ++frame) {
        driver.Step();
        GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        EXPECT_EQ(glClientWaitSync(drawn, 0, 0), GL_ALREADY_SIGNALED) << "frame " << frame;
        glDeleteSync(drawn);
    }
}

TEST(DriverTest, AnErrorOfTheGameFailsTheRunButOneOfTheServicesDoesNot) {
    const TemporaryFolder folder;
    Driver driver({.size{90, 160}, .video = Video::ScreenshotsOnly});
    Log::Write(LogLevel::Error, "no fill", LogChannel::Services);
    EXPECT_NO_THROW(driver.Step());
    Log::Error("no floor");
    EXPECT_THAT([&] { driver.Restart(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("no floor")))
        << "a restart does not wait for a frame to report what went wrong";
    EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("no floor")));
    EXPECT_THAT([&] { driver.Screenshot(folder.Path() / "last.png"); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("no floor")))
        << "nor does a screenshot, which many a script ends with";
}

TEST(DriverTest, TheCommandLineRefusesAForgottenValueAndASeedOrASizeOutOfRange) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--data-dir", "--no-video"}, "--data-dir: '--no-video' is an option, not a value"},
        {{"--scene", "--keep-going"}, "--scene: '--keep-going' is an option, not a value"},
        {{"--assets", "--stills"}, "--assets: '--stills' is an option, not a value"},
        {{"--assets", "mods", "more"}, "The following argument was not expected: -"},
        {{"--size", "8x8"}, "--size: Value 8 not in range 16 to 8192"},
        {{"--seed", "99999999999999999999"}, "--seed: '99999999999999999999' is not a whole number from 0 to "},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
    };
    const TemporaryFolder folder;
    for (auto [arguments, complaint] : cases) {
        arguments.push_back("-");
        ChildProcess driver("vantor-playtest", arguments, folder.Path());
        const std::optional<int> status = driver.Wait(60);
        ASSERT_TRUE(status && WIFEXITED(*status)) << driver.Output();
        EXPECT_NE(WEXITSTATUS(*status), EXIT_SUCCESS);
        EXPECT_THAT(driver.Output(), HasSubstr(complaint));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    ChildProcess largest("vantor-playtest", {"--seed", "18446744073709551615", "--no-video", "-"}, folder.Path());
    EXPECT_EQ(largest.Wait(60), 0) << largest.Output();

    // A seed with a leading nought is read in decimal, not octal.
    std::ofstream(folder.Path() / "monkey.playtest") << "monkey 3\n";
    const auto play = [&](const std::string& seed) {
        ChildProcess run("vantor-playtest",
                         {"--seed", seed, "--no-video", "--data-dir", "data" + seed, "monkey.playtest"}, folder.Path());
        EXPECT_EQ(run.Wait(60), 0) << run.Output();
        return run.Output();
    };
    const std::string padded = play("010");
    EXPECT_TRUE(padded == play("10")) << "010 plays as 10";
    EXPECT_TRUE(padded != play("8")) << "and not as 8";
}

/// A run that draws off the screen is still stopped as any program is, by a Ctrl-C, the end of a terminal or a time
/// limit of the soak: its window leaves those signals to the system.
TEST(DriverTest, ARunWithVideoEndsAtOnceWhenTheSystemTellsItToStop) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TemporaryFolder folder;
        std::ofstream(folder.Path() / "long.playtest") << "wait 600\n";
        // A run that a signal ends leaves its data behind, so it keeps them in the test's folder.
        ChildProcess driver("vantor-playtest", {"--size", "90x160", "--data-dir", "data", "long.playtest"},
                            folder.Path());
        ASSERT_TRUE(driver.WaitForOutput("Session Count", 60)) << driver.Output();
        driver.Signal(signal);
        const std::optional<int> status = driver.Wait(60);
        ASSERT_TRUE(status && WIFSIGNALED(*status)) << driver.Output();
        EXPECT_EQ(WTERMSIG(*status), signal);
    }
}

}  // namespace
}  // namespace vantor
