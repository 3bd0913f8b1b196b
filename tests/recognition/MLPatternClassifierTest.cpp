/*
 * Checks the classifier from loading to its answer: model and labels arrive over two frames, a
 * warm-up run follows the model, and Classify then turns the outputs into a label with a
 * confidence. The fake runtime supplies the outputs and counts the runs, which shows whether a
 * stroke reached the network. Only one classifier exists at a time, so tests that need several
 * destroy each before spawning the next.
 */
#include <limits>

#include "ClassifierFixture.h"
#include "TestStrokes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"

namespace vantor {
namespace {

class MLPatternClassifierTest : public ClassifierFixture {
protected:
    static bool IsNoAnswer(Classification result) { return !result.label && result.confidence == 0; }

    // Four points are the shortest stroke that the classifier accepts.
    const std::vector<Vec3> stroke = StraightStroke(2, 0, 4);
};

TEST_F(MLPatternClassifierTest, IsReadyAfterOneFrameAndAnswersAfterTwo) {
    MLPatternClassifier& classifier = SpawnClassifier();
    // Before the model is loaded this does nothing, as the single run counted below confirms.
    classifier.WarmUp();
    EXPECT_FALSE(classifier.IsReady());

    RunFrames(1);
    EXPECT_TRUE(classifier.IsReady());
    EXPECT_EQ(inference.runs, 1);
    // The model is ready but the labels are not, so there is no answer yet.
    EXPECT_TRUE(IsNoAnswer(classifier.Classify(stroke)));

    RunFrames(1);
    EXPECT_TRUE(Logged("[MLClassifier] Loaded 3 labels."));
    EXPECT_EQ(classifier.Classify(stroke).label, "Oval");
}

TEST_F(MLPatternClassifierTest, OutlivesItsSceneAndAnyLaterClassifier) {
    const Handle<MLPatternClassifier> first = &LoadedClassifier();
    // This second classifier gives way to the first, which the count and the handle below confirm.
    LoadedClassifier();
    EXPECT_EQ(World::Current().FindAll<MLPatternClassifier>(Search::IncludeInactive).size(), 1u);

    WriteAsset("scenes/Next.json", R"({"type": "Scene", "children": {}})");
    Scenes::Current().Load("Next");
    RunFrames(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(MLPatternClassifier::Instance(), first);
}

TEST_F(MLPatternClassifierTest, UsesTheGpuFrom3500Megabytes) {
    for (const auto& [megabytes, backend] :
         {std::pair{3500, InferenceBackend::GpuCompute}, std::pair{3499, InferenceBackend::Cpu}}) {
        // The memory has to be set before the classifier is spawned, because the backend is chosen
        // when the worker is created.
        device.memoryMegabytes = megabytes;
        LoadedClassifier();
        EXPECT_EQ(inference.backend, backend);
        DestroyClassifier();
    }
}

TEST_F(MLPatternClassifierTest, TakesTheSoftmaxOfAsManyOutputsAsThereAreLabels) {
    struct Case {
        std::vector<float> logits;
        std::optional<std::string_view> label;
        float confidence;
    };
    // With three labels the fourth output is ignored, even at 5000. Exponentials of 1000 and more
    // would overflow, so only the differences may matter: 1000, 1001 and 1002 give the same 0.6652
    // as 2, 1 and 0. An answer under the threshold keeps its confidence but loses its label, while
    // too few outputs or one that is not a number give neither.
    const Case cases[] = {
        {{2, 1, 0}, "Oval", 0.6652f},
        {{1000, 1001, 1002, 5000}, "Diagonal", 0.6652f},
        {{1, 1, 0}, std::nullopt, 0.4223f},
        {{9, 0}, std::nullopt, 0},
        {{}, std::nullopt, 0},
        {{9, std::numeric_limits<float>::quiet_NaN(), 0}, std::nullopt, 0},
    };
    MLPatternClassifier& classifier = LoadedClassifier();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        inference.logits = c.logits;
        const Classification result = classifier.Classify(stroke);
        EXPECT_EQ(result.label, c.label);
        EXPECT_NEAR(result.confidence, c.confidence, 1e-4);
    }
    EXPECT_TRUE(Logged("[MLClassifier] Predicted: Oval (0.67)"));
    EXPECT_TRUE(Logged("[MLClassifier] Below threshold (0.42) — using heuristic"));
}

TEST_F(MLPatternClassifierTest, KeepsShortAndBrokenStrokesFromTheNetwork) {
    MLPatternClassifier& classifier = LoadedClassifier();
    std::vector<Vec3> broken = stroke;
    broken[2].z = std::numeric_limits<float>::infinity();

    EXPECT_TRUE(IsNoAnswer(classifier.Classify(StraightStroke(2, 0, 3))));
    EXPECT_TRUE(IsNoAnswer(classifier.Classify(broken)));
    // The one run is the warm-up, so neither stroke reached the network.
    EXPECT_EQ(inference.runs, 1);
}

TEST_F(MLPatternClassifierTest, LogsAMalformedLabelMapAndGivesNoAnswer) {
    // One bad entry spoils the whole map: the good Oval before it is not kept either.
    for (const char* json : {"", "[]", R"({"entries": {}})", R"({"entries": [{"label": "Oval", "index": 0}, {}]})",
                             R"({"entries": [{"label": "Oval", "index": 0.5}]})"}) {
        SCOPED_TRACE(json);
        WriteLabelMap(json);
        EXPECT_TRUE(IsNoAnswer(LoadedClassifier().Classify(stroke)));
        // Taking the errors also clears them, so each round counts only its own.
        EXPECT_EQ(TakeErrors().size(), 1u);
        DestroyClassifier();
    }
    // A bad label map is logged and costs the answers, but it does not stop the engine.
    EXPECT_FALSE(engine->HasFailed());
}

TEST_F(MLPatternClassifierTest, LogsMissingFilesAndNeverBecomesReady) {
    // Mounting the data folder alone hides the label map that the fixture wrote, and the
    // classifier added below has no model set.
    Resources::Current().Mount({DataFolder()}, types);
    const auto& classifier = NewObject().Add<MLPatternClassifier>();
    RunFrames(2);
    EXPECT_FALSE(classifier.IsReady());
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"[MLClassifier] No model asset assigned.",
                                                      "[MLClassifier] label_map.json not found in Resources/ML/"}));
}

TEST_F(MLPatternClassifierTest, DropsAModelThatFailsItsWarmUp) {
    // Set before the classifier is spawned, so that its very first run throws.
    inference.failing = true;
    MLPatternClassifier& classifier = LoadedClassifier();
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The runtime would still throw, so a quiet second call shows that the model is gone.
    EXPECT_NO_THROW(classifier.WarmUp());
    EXPECT_FALSE(classifier.IsReady());
}

}  // namespace
}  // namespace vantor
