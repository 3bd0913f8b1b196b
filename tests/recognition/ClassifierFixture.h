/*
 * Gives the recognition tests an engine whose classifier runs on a FakeInference in place of a
 * real network. The constructor puts the fake runtime, a model file and a label map in place, and
 * a classifier spawned afterwards picks them up.
 */
#pragma once

#include "FakeInference.h"
#include "recognition/MLPatternClassifier.h"
#include "recognition/RecognitionTypes.h"
#include "support/EngineTest.h"

namespace vantor {

/// An engine with a fake model of three classes: "Oval", "HorizontalStraight" and "Diagonal".
class ClassifierFixture : public EngineTest {
protected:
    ClassifierFixture() {
        RegisterRecognitionTypes(types);
        engine->Store().Provide<IInferenceRuntime>(inference);
        WriteAsset("fake.onnx", "");
        WriteLabelMap(R"({"entries": [{"label": "Oval", "index": 0}, {"label": "HorizontalStraight", "index": 1},
                                      {"label": "Diagonal", "index": 2}]})");
    }

    // Call this before spawning a classifier, since the labels are read while it loads.
    void WriteLabelMap(const std::string& json) { WriteAsset("ML/label_map.json", json); }

    MLPatternClassifier& SpawnClassifier() {
        return *Spawn(R"({"components": {"MLPatternClassifier": {"_modelAsset": "fake.onnx"}}})")
                    .Get<MLPatternClassifier>();
    }

    // Two frames are needed: the model is ready after the first and the labels after the second.
    MLPatternClassifier& LoadedClassifier() {
        MLPatternClassifier& classifier = SpawnClassifier();
        RunFrames(2);
        return classifier;
    }

    // Runs a frame so that the destruction takes effect. Without it the next classifier would
    // count as a duplicate of this one.
    void DestroyClassifier() {
        MLPatternClassifier::Instance()->Object().Destroy();
        RunFrames(1);
    }

    // Tests may change its fields at any time: the worker refers back to this object, so the next
    // run sees them.
    FakeInference inference;
};

}  // namespace vantor
