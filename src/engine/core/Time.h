#pragma once

#include <cstdint>

namespace vantor {

/// The frame clocks of a running app, in seconds.
struct Timeline {
    static constexpr float LONGEST_FRAME = 0.1f;  // a longer frame counts as this long
    static constexpr float DEFAULT_FIXED_STEP = 0.02f;

    double now = 0;
    double realNow = 0;
    double unstepped = 0;  // game time that physics has yet to catch up with
    float delta = 0;
    float realDelta = 0;
    float wallDelta = 0;
    float scale = 1;
    float fixedStep = DEFAULT_FIXED_STEP;
    std::uint64_t frame = 0;
};

namespace Time {

/// Game time: stretched by the time scale.
float Now();
float Delta();

/// Real time: not scaled, but standing still while the app is held or in the background.
float RealNow();
float RealDelta();

/// This frame's length even while the app is held, for the overlays that hold it.
float WallDelta();

/// Takes effect from the next frame on. 0 stops game time and physics.
float Scale();
void SetScale(float scale);

/// Game seconds for each physics step. 0 stops physics.
float FixedStep();
void SetFixedStep(float seconds);

/// How far game time has got into the next physics step, from 0 to 1.
float StepFraction();

std::uint64_t FrameCount();

}  // namespace Time
}  // namespace vantor
