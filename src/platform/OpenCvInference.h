#pragma once

#include "engine/inference/Inference.h"

namespace vantor {

/// Runs ONNX models with OpenCV DNN; the GPU backend is its OpenCL target.
class OpenCvInference final : public IInferenceRuntime {
public:
    std::unique_ptr<IInferenceWorker> CreateWorker(const ModelAsset& model, InferenceBackend backend) override;
};

}  // namespace vantor
