#include <gmock/gmock.h>

#include <sstream>

#include "playtest/Script.h"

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

TEST(DriverTest, AFailureNamesTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\njump", "test:3: jump: unknown command"},
        {"wait soon", "'soon' is not a number"},
        {"wait 1 2", "unexpected '2'"},
        {"tap \"No such thing\"", "nothing of that name is shown"},
        {"until log \"Session Count\"\nuntil log \"Session Count\" 1", "test:2: "},
    };
    Driver driver({.video = Video::Off});
    for (const auto& [script, complaint] : cases) {
        const std::string commands = script;
        EXPECT_THAT([&] { Play(driver, commands); }, ThrowsMessage<PlaytestFailure>(HasSubstr(complaint)));
    }
}

TEST(DriverTest, AnErrorOfTheGameFailsTheRunButOneOfTheServicesDoesNot) {
    Driver driver({.video = Video::Off});
    Log::Write(LogLevel::Error, "no fill", LogChannel::Services);
    EXPECT_NO_THROW(driver.Step());
    Log::Error("no floor");
    EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("no floor")));
}

}  // namespace
}  // namespace vantor
