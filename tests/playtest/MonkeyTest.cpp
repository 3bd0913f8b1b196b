#include <gmock/gmock.h>

#include <functional>

#include "battle/fighter/Health.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/internet/InternetPanelObject.h"
#include "playtest/Autopilot.h"
#include "playtest/Monkey.h"

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float LONG_PLAY = 3600;       // seconds
constexpr float FEW_MINUTES = 10 * 60;  // by which the monkey must have asked for a way on, and for the fight's end

TEST(MonkeyTest, ASeedRepeatsItsRunWhichEndsInARunningFight) {
    const auto run = [](std::uint64_t seed) {
        std::string log;
        const LogListener listener([&](const LogLine& line) { log.append(line.text).push_back('\n'); });
        Driver driver({.video = Video::Off});
        Monkey(driver, seed).Play(30);
        EXPECT_TRUE(Autopilot::IsFighting());
        return log;
    };
    const std::string log = run(5);
    EXPECT_EQ(log, run(5));
    EXPECT_NE(log, run(6));
}

/// Only its double taps bring two clicks in one frame, and a minute of play brings some with most seeds.
TEST(MonkeyTest, NowAndThenItTapsTwiceInOneFrame) {
    bool tappedTwice = false;
    for (std::uint64_t seed = 1; seed <= 5 && !tappedTwice; ++seed) {
        Driver driver({.video = Video::Off});
        const Tracked listener;
        std::vector<Handle<Button>> heard;
        int clicksThisFrame = 0;
        driver.BeforeFrame.Subscribe(&listener, [&] { clicksThisFrame = 0; });
        driver.AfterFrame.Subscribe(&listener, [&] {
            tappedTwice = tappedTwice || clicksThisFrame > 1;
            for (Button* button : World::Current().FindAll<Button>()) {
                if (std::ranges::find(heard, Handle<Button>(button)) != heard.end()) continue;
                heard.emplace_back(button);
                button->OnClick.Subscribe(&listener, [&] { ++clicksThisFrame; });
            }
        });
        Monkey(driver, seed).Play(60);
    }
    EXPECT_TRUE(tappedTwice);
}

/// A restart that falls in a spell offline brings the new game up offline as well, and this happens within a couple of
/// minutes with most seeds.
TEST(MonkeyTest, NowAndThenARestartInASpellOfflineStartsTheNewGameOffline) {
    bool startedOffline = false;
    for (std::uint64_t seed = 1; seed <= 5 && !startedOffline; ++seed) {
        Driver driver({.video = Video::Off});
        int sessions = MonetizationPreferences::SessionCount.Get();
        const Tracked listener;
        driver.BeforeFrame.Subscribe(&listener, [&] {
            const int now = MonetizationPreferences::SessionCount.Get();
            const bool restarted = std::exchange(sessions, now) != now;
            startedOffline = startedOffline || (restarted && !driver.GetGame().Device().IsNetworkReachable());
        });
        Monkey(driver, seed).Play(120);
    }
    EXPECT_TRUE(startedOffline);
}

/// What the monkey is there for, each seen from the game's side: in a few minutes it restarts the game, leaves it in
/// the background, once for days, takes the connection away for spells that the game notices and that end by
/// themselves, and wins now and then.
TEST(MonkeyTest, RestartsGoesAwayForDaysGoesOfflineAndWinsInAFewMinutes) {
    constexpr float LONGEST_OFFLINE = 10;  // seconds of frames: a spell offline is one of seconds
    Driver driver({.video = Video::Off});
    const std::int64_t firstDay = Service<IClock>().LocalNow().DayNumber();
    bool wasAway = false;
    bool sawNoConnection = false;
    float offline = 0;
    float longestOffline = 0;
    const Tracked listener;
    driver.BeforeFrame.Subscribe(&listener, [&] {
        wasAway = wasAway || Engine::Current().IsInBackground();
        sawNoConnection = sawNoConnection || World::Current().FindFirst<InternetPanelObject>();
        offline = driver.GetGame().Device().IsNetworkReachable() ? 0 : offline + Driver::FRAME;
        longestOffline = std::max(longestOffline, offline);
    });
    Monkey(driver, 1).Play(FEW_MINUTES);

    EXPECT_GT(MonetizationPreferences::SessionCount.Get(), 1);
    EXPECT_TRUE(wasAway);
    EXPECT_GT(Service<IClock>().LocalNow().DayNumber(), firstDay);
    EXPECT_TRUE(sawNoConnection);
    EXPECT_LT(longestOffline, LONGEST_OFFLINE);
    EXPECT_GT(MonetizationPreferences::TotalLevelsCompleted.Get(), 0);
}

/// The rest of its repertoire, as the game feels it: a finger held down for seconds, one dragged off the screen, spells
/// without a finger, and frames that take no time or a long one while the game is in front.
TEST(MonkeyTest, HoldsDragsOffTheScreenLeavesTheGameAloneAndBringsOnEmptyAndLongFrames) {
    Driver driver({.video = Video::Off});
    float touching = 0;  // seconds
    float longestTouch = 0;
    float untouched = 0;
    float longestUntouched = 0;
    bool touchedTheEdge = false;
    bool emptyFrame = false;
    bool longFrame = false;
    const Tracked listener;
    driver.AfterFrame.Subscribe(&listener, [&] {
        const Pointer& pointer = Pointer::Current();
        touching = pointer.IsTouching() ? touching + Time::WallDelta() : 0;
        longestTouch = std::max(longestTouch, touching);
        untouched = pointer.IsTouching() || Engine::Current().IsInBackground() ? 0 : untouched + Time::WallDelta();
        longestUntouched = std::max(longestUntouched, untouched);
        const Vec2 at = pointer.Position();
        const Vec2 size = driver.ScreenSize();
        touchedTheEdge = touchedTheEdge ||
                         (pointer.IsTouching() && (at.x <= 0 || at.y <= 0 || at.x >= size.x - 1 || at.y >= size.y - 1));
        if (Engine::Current().IsInBackground()) return;
        emptyFrame = emptyFrame || Time::WallDelta() == 0;
        longFrame = longFrame || Time::WallDelta() > 3 * Driver::FRAME;
    });
    Monkey(driver, 1).Play(FEW_MINUTES / 2);

    EXPECT_GT(longestTouch, 2);
    EXPECT_GT(longestUntouched, 10) << "left alone for longer than a rewarded video";
    EXPECT_TRUE(touchedTheEdge);
    EXPECT_TRUE(emptyFrame);
    EXPECT_TRUE(longFrame);
}

/// Each spoils the game on every frame, and the monkey must fail within minutes, long before its play is over.
TEST(MonkeyTest, FailsSoonWhenNoWayLeadsToAFightOrTheFightNeverEnds) {
    const struct {
        std::function<void()> spoil;
        const char* failure;
    } cases[] = {
        // An overlay that stands over everything and offers nothing to tap.
        {[] {
             if (!Engine::Current().IsHeld()) Engine::Current().Hold();
         },
         "there is no way on to a fight"},
        // Nobody can be hurt.
        {[] {
             for (Health* health : World::Current().FindAll<Health>()) health->GodMode = true;
         },
         "the fight does not come to an end"},
    };
    for (const auto& [spoil, failure] : cases) {
        SCOPED_TRACE(failure);
        Driver driver({.video = Video::Off});
        float played = 0;
        const Tracked listener;
        driver.BeforeFrame.Subscribe(&listener, [&] {
            played += Driver::FRAME;
            spoil();
        });
        EXPECT_THAT([&] { Monkey(driver, 1).Play(LONG_PLAY); }, ThrowsMessage<PlaytestFailure>(HasSubstr(failure)));
        EXPECT_LT(played, FEW_MINUTES);
    }
}

}  // namespace
}  // namespace vantor
