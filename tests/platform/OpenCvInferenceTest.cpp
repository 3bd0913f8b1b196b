/*
 * Checks that the stroke model, run ten times on the CPU, returns six values for 96 inputs and
 * leaves the process with no more threads than before.
 */
#include "platform/OpenCvInference.h"

#include <filesystem>
#include <vector>

#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class OpenCvInferenceTest : public EngineTest {
protected:
    // Linux lists a process's live threads in this directory, one entry to a thread.
    static long ThreadCount() {
        const std::filesystem::directory_iterator threads("/proc/self/task");
        return std::distance(std::filesystem::begin(threads), std::filesystem::end(threads));
    }

    const ModelAsset& model = Resources::Load<ModelAsset>("ML/stroke_classifier.onnx");
    OpenCvInference runtime;
};

// A network of this size runs faster than a pool of threads wakes.
TEST_F(OpenCvInferenceTest, TheStrokeModelRunsOnTheCallingThreadAlone) {
    // Taken before the worker exists, so that threads started with it are noticed too.
    const long before = ThreadCount();
    const auto worker = runtime.CreateWorker(model, InferenceBackend::Cpu);
    const std::vector<float> stroke(96, 0.5f);
    for (int run = 0; run < 10; ++run) EXPECT_EQ(worker->Run(stroke).size(), 6u);
    EXPECT_EQ(ThreadCount(), before);
}

}  // namespace
}  // namespace vantor
