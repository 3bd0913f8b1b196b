#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/inference/Inference.h"
#include "recognition/Stroke.h"

namespace vantor {

struct Classification {
    std::optional<std::string_view> label;  // good for as long as the classifier lives
    float confidence = 0;                   // the best class's probability; 0 when the network gave no answer
};

/// Names a stroke's shape with the trained network. It outlives scene loads, and loads its model at the end of its
/// first frame and its label map a frame later. A fault in either is logged; without a model it never becomes ready.
class MLPatternClassifier final : public Component, public Singleton<MLPatternClassifier> {
public:
    void Describe(Fields& fields) override;

    /// True once the model has run.
    bool IsReady() const { return _ready; }

    /// True once the model's file has turned out to be of no use.
    bool IsModelBroken() const { return _modelBroken; }

    float ConfidenceThreshold() const { return _confidenceThreshold; }

    /// Has no label when the best probability is under the threshold. The network gives no answer before the labels
    /// are loaded, when it has fewer outputs than labels, or for fewer than four points or any that is not finite.
    /// A failure of the runtime is thrown.
    Classification Classify(Stroke rawPoints);

    /// Runs the model once, so that the first real stroke does not pay for the runtime's first use.
    void WarmUp();

private:
    void OnCreate() override;

    Routine Load();
    void LoadModel();
    void LoadLabelMap();

    const ModelAsset* _modelAsset = nullptr;
    float _confidenceThreshold = 0.6f;

    std::unique_ptr<IInferenceWorker> _worker;
    std::map<int, std::string> _indexToLabel;
    bool _ready = false;
    bool _modelBroken = false;
};

}  // namespace vantor
