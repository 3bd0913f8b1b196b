/*
 * Stands in for the inference runtime with fixed outputs, ignoring both the model and the input.
 * Each worker refers back to its runtime, which must therefore outlive it.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/inference/Inference.h"

namespace vantor {

/// A runtime whose every model answers with `logits`.
struct FakeInference final : IInferenceRuntime {
    struct Worker final : IInferenceWorker {
        explicit Worker(FakeInference& owner) : runtime(owner) {}

        std::span<const float> Run(std::span<const float>) override {
            // Throws before the count, so runs holds only the runs that succeeded.
            if (runtime.failing) throw std::runtime_error("out of order");
            ++runtime.runs;
            // The span points into the runtime's own vector and is valid only until logits is
            // changed.
            return runtime.logits;
        }

        FakeInference& runtime;
    };

    std::unique_ptr<IInferenceWorker> CreateWorker(const ModelAsset&, InferenceBackend chosen) override {
        backend = chosen;
        return std::make_unique<Worker>(*this);
    }

    // The softmax of these is about 0.665, 0.245 and 0.090, so the first class wins.
    std::vector<float> logits = {2, 1, 0};
    bool failing = false;
    InferenceBackend backend = InferenceBackend::Cpu;
    int runs = 0;
};

}  // namespace vantor
