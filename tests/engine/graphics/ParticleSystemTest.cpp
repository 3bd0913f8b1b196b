/*
 * Spawns particle systems from fragments of JSON, steps the engine by a set number of frames or
 * seconds, and checks the particles that are alive at the end. Make() wraps the fragment into a
 * scene object and hands back its component, which the scene goes on running while the test reads
 * it. Several tests repeat one stretch of time in coarse and fine frames to show that the result
 * hangs on time and not on the frame count. Long lifetimes such as five seconds keep particles
 * from dying before they are counted.
 */
#include "engine/graphics/ParticleSystem.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace vantor {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // `fields` is the inside of a JSON object, without its braces; the three braces added at the
    // end close the component, the component list and the object.
    ParticleSystem& Make(const std::string& fields) {
        return *Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}}").Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsTheSameNumberAtAnyFrameRate) {
    // Each count is what one second must yield. A rate of 20 for 0.52 s gives 10.4, so 10. Runs of
    // 0.07 s start at 0, 0.07 and so on up to 0.98, which makes 15 bursts; with ten frames of 0.1
    // s a single frame can hold the start of two runs. The last case would emit thousands but is
    // held at its cap of 7.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"("duration": 0.52, "rate": 20)", 10},
        {R"("duration": 0.5, "bursts": [{"count": 3}, {"time": 0.49, "count": 2}])", 5},
        {R"("duration": 0.07, "looping": true, "bursts": [{"count": 1}])", 15},
        {R"("looping": true, "rate": 9000, "maxParticles": 7)", 7},
    };
    for (const auto& [fields, count] : cases) {
        for (const int frames : {10, 240}) {
            ParticleSystem& system = Make(std::string(R"("lifetime": [5, 5], )") + fields);
            RunFrames(frames, 1.0f / static_cast<float>(frames));
            EXPECT_EQ(system.Particles().size(), count) << fields << " in " << frames << " frames";
        }
    }
}

TEST_F(ParticleSystemTest, ATrailIsEvenlySpacedAndStartsWhereItWasPlayed) {
    // Four particles a unit put them 0.25 apart.
    ParticleSystem& trail = Make(R"("looping": true, "playOnEnable": false, "rateOverDistance": 4)");
    RunFrames(1);
    trail.Play();
    // The object jumps to 10 after Play() and before the next frame, and that jump must lay no
    // particles. From 10 to 12.1 is 2.1 units, which at 4 a unit is 8.4, so 8. The first step of
    // 0.1 is worth only 0.4 of a particle, which must carry over into the next frame.
    for (const float x : {10.0f, 10.1f, 11.3f, 12.1f}) {
        trail.Object().SetPosition({x, 0, 0});
        RunFrames(1);
    }
    ASSERT_EQ(trail.Particles().size(), 8u);
    // The position is raised before it is compared, so the first particle is expected at 10.25 and
    // the eighth at 12.
    for (float x = 10; const Particle& particle : trail.Particles())
        EXPECT_NEAR(particle.position.x, x += 0.25f, 1e-4f);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildren) {
    constexpr char STREAM[] =
        R"("components": {"ParticleSystem": {"looping": true, "playOnEnable": false, "rate": 30}})";
    // The same stream is put into the root and into its child. Doubled braces are literal ones to
    // fmt, and {0} may be used twice.
    SceneObject& root = Spawn(fmt::format(R"({{{0}, "children": {{"Child": {{{0}}}}}}})", STREAM));
    auto& parent = *root.Get<ParticleSystem>();
    const auto& child = *root.Find("Child")->Get<ParticleSystem>();

    parent.Play();
    RunSeconds(0.5f);
    parent.Stop();
    const std::size_t emitted = child.Particles().size();
    // Half a second at 30 a second gives about 15. An unchanged count shows that the child emits
    // no more but keeps what it has. This leans on the default lifetime: the oldest particle must
    // outlive 0.75 s, and the youngest must be gone 1.25 s after the stop.
    RunSeconds(0.25f);
    EXPECT_GT(emitted, 10u);
    EXPECT_EQ(child.Particles().size(), emitted);
    RunSeconds(1);
    EXPECT_TRUE(child.Particles().empty());

    parent.Play();
    RunSeconds(0.5f);
    parent.Clear();
    EXPECT_TRUE(child.Particles().empty());
    // Clear() takes the particles away but leaves the emission running, unlike Stop().
    EXPECT_TRUE(child.IsEmitting());
}

TEST_F(ParticleSystemTest, ARunThatHasEndedPlaysAgainInFull) {
    ParticleSystem& system = Make(R"("duration": 0.5, "lifetime": [5, 5], "playOnEnable": false,
                                     "bursts": [{"count": 3}, {"time": 0.25, "count": 2}])");
    // The first five live for 5 s and so are still there after the second run, which must add both
    // of its bursts again to reach ten.
    for (const std::size_t emitted : {5u, 10u}) {
        system.Play();
        RunSeconds(1);
        EXPECT_FALSE(system.IsEmitting());
        EXPECT_EQ(system.Particles().size(), emitted);
    }
}

// Switched off, a system stops and forgets its particles; switched on, it plays again only if it plays on enable.
TEST_F(ParticleSystemTest, ASystemSwitchedOffStopsAndStartsAfreshOnlyIfItPlaysOnEnable) {
    for (const bool playsOnEnable : {false, true}) {
        ParticleSystem& system =
            Make(std::string(R"("looping": true, "rate": 30, "playOnEnable": )") + (playsOnEnable ? "true" : "false"));
        system.Play();
        RunSeconds(0.5f);
        ASSERT_FALSE(system.Particles().empty());
        system.Object().SetActive(false);
        system.Object().SetActive(true);
        // Checked before a frame has run, so these are the old particles being gone and not new
        // ones being late.
        EXPECT_TRUE(system.Particles().empty());
        RunSeconds(0.5f);
        EXPECT_EQ(system.IsEmitting(), playsOnEnable);
        EXPECT_EQ(system.Particles().empty(), !playsOnEnable) << playsOnEnable;
    }
}

// A cone throws its particles within its angle of straight up; a sphere throws them every way, down too.
TEST_F(ParticleSystemTest, AConeThrowsWithinItsAngleAndASphereEveryWay) {
    for (const char* shape : {"Cone", "Sphere"}) {
        // Without gravity the velocity keeps the direction of the throw, and a speed of exactly 1
        // keeps it from being zero, which could not be normalized. The cap has to admit the whole
        // burst.
        const ParticleSystem& system = Make(fmt::format(
            R"("shape": "{}", "angle": 30, "speed": [1, 1], "gravity": 0, "lifetime": [5, 5], "maxParticles": 200,
                "bursts": [{{"count": 200}}])",
            shape));
        RunFrames(1);
        ASSERT_EQ(system.Particles().size(), 200u);
        // The highest y that a unit vector can have, so the first particle can only lower it or
        // leave it.
        float lowest = 1;
        for (const Particle& particle : system.Particles())
            lowest = std::min(lowest, glm::normalize(particle.velocity).y);
        // The string_view makes this compare the text; two plain char pointers would be compared
        // by address.
        if (shape == std::string_view("Cone")) {
            // The y of a unit vector is the cosine of its angle from straight up, so 30 degrees
            // allows nothing below about 0.866.
            EXPECT_GT(lowest, std::cos(glm::radians(30.0f)) - 0.01f);
        } else {
            EXPECT_LT(lowest, -0.5f) << "no particle went down";
        }
    }
}

// Drag takes a factor of e from the speed each second, whatever the frame rate.
TEST_F(ParticleSystemTest, DragSlowsEachParticleByAFactorOfEASecond) {
    for (const int frames : {10, 60}) {
        const ParticleSystem& system =
            Make(R"("shape": "Cone", "angle": 0, "speed": [2, 2], "drag": 1, "lifetime": [5, 5], "bursts": [{}])");
        RunFrames(frames, 1.0f / static_cast<float>(frames));
        ASSERT_EQ(system.Particles().size(), 1u);
        const Particle& particle = system.Particles().front();
        // Measured against the particle's own age instead of the second that was run, so the test
        // need not know at what point of a frame the burst went off. At an age of 1 the speed of 2
        // is down to about 0.736.
        EXPECT_NEAR(particle.velocity.y, 2 * std::exp(-particle.age), 1e-4f) << frames;
    }
    EXPECT_THAT(RefusalOf("ParticleSystem", R"("drag": -1)"), testing::HasSubstr("drag: must not be negative"))
        << "a drag that would speed the particles up";
}

TEST_F(ParticleSystemTest, AParticleShrinksAndFadesThroughItsKeysOverItsLife) {
    // Three keys lie at 0, 0.5 and 1 of the life, and the values between them are blended. At a
    // quarter the factor is 0.75, so the size is 1.5. The loop ends at three quarters, as the
    // particle's 4 s would be up at the next step.
    const ParticleSystem& system = Make(R"("size": [2, 2], "lifetime": [4, 4], "bursts": [{}],
        "sizeOverLife": [1, 0.5, 0], "colorOverLife": ["#ffffffff", "#ffffff00"])");
    for (int quarter = 1; quarter <= 3; ++quarter) {
        RunSeconds(1);
        ASSERT_EQ(system.Particles().size(), 1u);
        const Particle& particle = system.Particles().front();
        const float life = particle.age / particle.lifetime;  // a quarter more each time
        EXPECT_NEAR(system.SizeOf(particle), 2 * (1 - life), 0.01f) << life;
        EXPECT_NEAR(system.ColorOf(particle).a, 1 - life, 0.01f) << life;
    }
}

TEST_F(ParticleSystemTest, EachParticleTurnsAtItsSpinFromItsOwnRotation) {
    const ParticleSystem& system =
        Make(R"("rotation": [30, 30], "spin": [-90, -90], "lifetime": [5, 5], "bursts": [{"count": 2}])");
    // Twenty frames of 0.05 s make one second, in which 30 degrees turn to about -60; the angle is
    // expected to run below zero without being wrapped.
    RunFrames(20, 0.05f);
    ASSERT_EQ(system.Particles().size(), 2u);
    for (const Particle& particle : system.Particles()) EXPECT_NEAR(particle.rotation, 30 - 90 * particle.age, 1e-3f);
}

// A lifetime may be as short as a hundredth of a second and as long as two minutes, and must not fall.
TEST_F(ParticleSystemTest, ALifetimeIsARisingPairWithinItsBounds) {
    // Equal ends count as rising. A lower end that is too short, an upper end that is too long and
    // a falling pair share one message.
    const std::pair<const char*, bool> cases[] = {
        {"[0.01, 0.01]", true}, {"[120, 120]", true},  {"[0.5, 2]", true},
        {"[0.005, 1]", false},  {"[1, 120.5]", false}, {"[2, 1]", false},
    };
    for (const auto& [lifetime, taken] : cases) {
        const std::string refusal = RefusalOf("ParticleSystem", std::string(R"("lifetime": )") + lifetime);
        if (taken) {
            EXPECT_EQ(refusal, "") << lifetime;
        } else {
            EXPECT_THAT(refusal, testing::HasSubstr("lifetime: must be a rising pair")) << lifetime;
        }
    }
}

TEST_F(ParticleSystemTest, WaitsOutAPauseAndLeavesTheGamesGeneratorAlone) {
    // A copy, which stays where the engine's generator stood before the system was made.
    RandomGenerator untouched = engine->Generator();
    Time::SetScale(0);
    // The speed is a range, so that the system has something to draw at random.
    const ParticleSystem& system = Make(R"("bursts": [{"count": 4}], "speed": [1, 2])");
    RunFrames(120);
    Time::SetScale(1);
    RunFrames(2);

    EXPECT_EQ(system.Particles().size(), 4u);
    // Both give the same next number only if the system drew none from the engine's generator;
    // otherwise adding an effect would change the game's own random results.
    EXPECT_EQ(engine->Generator().Next(), untouched.Next());
}

}  // namespace
}  // namespace vantor
