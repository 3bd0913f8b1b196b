/*
 * Gives access to the current engine's `Timeline`; only the scale and the fixed step can be set
 * here, and neither goes below zero.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace vantor {
namespace {

Timeline& Clocks() {
    return Engine::Current().GetTimeline();
}

}  // namespace

float Time::Now() {
    // The clock itself stays a double: near 100000 seconds a float can only tell apart steps of
    // about 0.008.
    return static_cast<float>(Clocks().now);
}

float Time::Delta() {
    return Clocks().delta;
}

float Time::RealNow() {
    return static_cast<float>(Clocks().realNow);
}

float Time::RealDelta() {
    return Clocks().realDelta;
}

float Time::WallDelta() {
    return Clocks().wallDelta;
}

float Time::Scale() {
    return Clocks().scale;
}

void Time::SetScale(float scale) {
    Clocks().scale = std::max(scale, 0.0f);
}

float Time::FixedStep() {
    return Clocks().fixedStep;
}

void Time::SetFixedStep(float seconds) {
    Clocks().fixedStep = std::max(seconds, 0.0f);
}

float Time::StepFraction() {
    // With a step of 0.02 and 0.005 seconds left over this is 0.25. Stopped physics gives 1
    // instead of a division by zero.
    return FixedStep() > 0 ? Clamp01(static_cast<float>(Clocks().unstepped) / FixedStep()) : 1;
}

std::uint64_t Time::FrameCount() {
    return Clocks().frame;
}

}  // namespace vantor
