/*
 * Measures one fight from several sides: simulation alone, drawn frames, allocations, and the
 * opening seconds of each level. The results are reported as counters, not as the benchmark
 * library's own timings. Drawn frames are also set against a bare textured pass on the same
 * machine, which gives a ratio besides the milliseconds.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/Installation.h"
#include "bench/SteadyAllocations.h"
#include "platform/MixerOutput.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/VertexBuffer.h"

namespace vantor {
namespace {

/// Glacier 4: three enemies at once, snow and height fog. The `Levels` benchmark shows that it is the slowest.
constexpr CampaignPlace BUSIEST{3, 3};

constexpr int BARE_FRAMES = 300;

// For each corner its place, its point in the texture and its colour.
constexpr float COVERING_TRIANGLE[][8] = {
    {-1, -1, 0, 0, 1, 1, 1, 1}, {3, -1, 2, 0, 1, 1, 1, 1}, {-1, 3, 0, 2, 1, 1, 1, 1}};

/// A clear and one full-screen textured pass.
std::vector<double> TimeBareFrames(glm::ivec2 size) {
    Texture picture(size);
    picture.Upload({0, 0}, size, std::vector<std::uint32_t>(size.x * size.y, 0xFF8040C0).data());
    const ShaderProgram textured("shaders/Interface.glsl", "TEXTURED");
    // The parts of 2, 2 and 4 floats match the eight of each corner. The triangle reaches to 3 on
    // both axes and so covers the whole square from -1 to 1, where the texture runs from 0 to 1.
    // The rest is clipped.
    VertexBuffer triangle({{2}, {2}, {4}});
    triangle.SetVertices(std::as_bytes(std::span(COVERING_TRIANGLE)));
    triangle.SetIndices(std::array{0u, 1u, 2u});

    std::vector<double> frames;
    for (int frame = 0; frame < BARE_FRAMES; ++frame) {
        const Stopwatch stopwatch;
        RenderTarget::BindWindow(size);
        glDisable(GL_BLEND);
        glClear(GL_COLOR_BUFFER_BIT);
        textured.Use();
        picture.Bind();
        triangle.Draw(0, 3);
        // Waits until the drawing is done. Without it the stopwatch would mostly time the queueing
        // of commands.
        glFinish();
        frames.push_back(stopwatch.Milliseconds());
    }
    return frames;
}

void Simulation(benchmark::State& state) {
    MeasuredGame game(Video::Off, BUSIEST);
    game.ReachFight();
    std::vector<double> frames;
    // Fight needs a running fight, hence the ReachFight before the loop, which stays out of the
    // timing.
    for ([[maybe_unused]] auto once : state) frames = game.TimeFrames([&] { game.Fight(); });
    state.counters["sim_ms_median"] = Median(frames);
    state.counters["sim_ms_p99"] = Percentile(frames, 99);
}

/// The driver's game is silent, but a player's holds the mixer and its decoded sounds.
std::unique_ptr<MixerOutput> LoadSounds() {
    // Has to precede the opening of the mixer, as SDL reads the variable when it starts its audio.
    // The dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    auto mixer = MixerOutput::Open();
    if (!mixer) throw std::runtime_error("the mixer cannot be opened");
    for (const auto& folder : Installation::AssetFolders()) mixer->Preload(folder / "audio" / "sfx");
    while (mixer->DecodeNext()) continue;
    return mixer;
}

void Frames(benchmark::State& state) {
    MeasuredGame game(Video::EveryFrame, BUSIEST);
    // Never used again, but held to the end of the function so that the sounds' memory is part of
    // the peak.
    const auto sounds = LoadSounds();
    game.ReachFight();
    std::vector<double> frames;
    for ([[maybe_unused]] auto once : state) frames = game.TimeFrames([&] { game.Fight(); });
    // Read before the bare frames, whose texture and buffers would otherwise count towards a peak
    // that cannot fall again.
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();

    const double bare = Median(TimeBareFrames(game.GetDriver().ScreenSize()));
    state.counters["frame_ms_median"] = Median(frames);
    state.counters["frame_ms_p99"] = Percentile(frames, 99);
    state.counters["bare_frame_ms"] = bare;
    // A median of 12 ms against a bare 3 ms gives 4.
    state.counters["frame_ratio"] = Median(frames) / bare;
}

void Allocations(benchmark::State& state) {
    MeasuredGame game(Video::EveryFrame, BUSIEST);
    game.ReachFight();
    // Created once the fight is on, so that it does not watch the way there.
    const SteadyAllocations allocations(game);
    for ([[maybe_unused]] auto once : state) game.Fight();
    state.counters["steady_allocations"] = static_cast<double>(allocations.MostInAFrame());
    state.counters["steady_frames"] = static_cast<double>(allocations.Frames());
}

/// The first seconds of one level's fight, for finding the busiest.
void Levels(benchmark::State& state) {
    // The arguments count from 1 and places from 0: 4 and 4 become {3, 3}, reported as
    // "world_4_level_4_ms".
    const CampaignPlace place{static_cast<int>(state.range(0)) - 1, static_cast<int>(state.range(1)) - 1};
    MeasuredGame game(Video::EveryFrame, place);
    game.ReachFight();
    std::vector<double> frames;
    for ([[maybe_unused]] auto once : state) frames = game.TimeFrames([&] { game.GetDriver().Wait(5); });
    state.counters[fmt::format("world_{}_level_{}_ms", state.range(0), state.range(1))] = Median(frames);
}

// A single iteration, because the body plays its fight to the end and a second pass would find
// none running.
BENCHMARK(Simulation)->Iterations(1);
BENCHMARK(Frames)->Iterations(1);
BENCHMARK(Allocations)->Iterations(1);
BENCHMARK(Levels)->ArgsProduct({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}})->Iterations(1);

}  // namespace
}  // namespace vantor
