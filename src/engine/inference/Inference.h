#pragma once

#include <memory>
#include <span>

#include "engine/assets/Asset.h"

namespace vantor {

/// A trained neural network: an ONNX file.
class ModelAsset final : public FileAsset {};

enum class InferenceBackend { Cpu, GpuCompute };

/// Runs one model, synchronously. Main thread only.
class IInferenceWorker {
public:
    virtual ~IInferenceWorker() = default;

    /// Feeds the model `input` as a tensor of shape (1, size) and returns its output, which is good until the next run
    /// and empty when it is not made of floats. Throws when the model cannot take the input.
    virtual std::span<const float> Run(std::span<const float> input) = 0;
};

/// The platform's neural-network runtime; reached through `Service<IInferenceRuntime>()`.
class IInferenceRuntime {
public:
    virtual ~IInferenceRuntime() = default;

    /// Throws when the file is no model that the runtime can load. A backend that the device lacks gives the CPU.
    virtual std::unique_ptr<IInferenceWorker> CreateWorker(const ModelAsset& model, InferenceBackend backend) = 0;
};

}  // namespace vantor
