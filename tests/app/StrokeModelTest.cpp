/*
 * Runs the shipped stroke classifier on OpenCV and checks it against its trainer's reference
 * confidences, against hand-made shapes with known labels, and against files that are no model. A
 * classifier lives in the scene as a component and is reached through its single instance, so each
 * test loads or spawns one, runs frames until it has started, and where it needs another, destroys
 * the first.
 */
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "platform/OpenCvInference.h"
#include "recognition/MLPatternClassifier.h"
#include "recognition/RecognitionTypes.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

// Samples the curve at 41 evenly spaced values of t, from 0 to 1 with both ends included.
template <class Curve>
std::vector<Vec2> Traced(Curve curve) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 40; ++i) points.push_back(curve(static_cast<float>(i) / 40));
    return points;
}

/// The shipped model, run by the real runtime.
class StrokeModelTest : public EngineTest {
protected:
    // Members are built before this body runs, so the runtime is complete when the store receives
    // it.
    StrokeModelTest() {
        RegisterRecognitionTypes(types);
        engine->Store().Provide<IInferenceRuntime>(_runtime);
    }

    MLPatternClassifier& Load() {
        Resources::Load<Template>("ML/Classifier").Instantiate();
        RunFrames(2);
        return *MLPatternClassifier::Instance();
    }

    // The frame after Destroy lets the removal take effect before another classifier is loaded.
    void Unload() {
        MLPatternClassifier::Instance()->Object().Destroy();
        RunFrames(1);
    }

private:
    OpenCvInference _runtime;
};

TEST_F(StrokeModelTest, AgreesWithItsTrainerOnBothBackends) {
    const Json references = Json::parse(Resources::Load<FileAsset>("ML/reference_strokes.json").Read());
    ASSERT_FALSE(references.at("strokes").empty());
    for (const int megabytes : {2000, 8000}) {
        // Must come before Load, so that the new classifier starts with this amount of memory;
        // that is also why each round loads its own.
        device.memoryMegabytes = megabytes;
        MLPatternClassifier& classifier = Load();
        for (const Json& reference : references.at("strokes")) {
            std::vector<Vec3> points;
            for (const Json& point : reference.at("points")) {
                points.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
            }
            EXPECT_NEAR(classifier.Classify(points).confidence, reference.at("confidence").get<float>(), 1e-3)
                << reference.at("label") << " with " << megabytes << " MB";
        }
        Unload();
    }
}

TEST_F(StrokeModelTest, NamesEachShapeMirroredAndUnderATiltedCamera) {
    struct Case {
        const char* name;
        std::optional<std::string_view> label;
        std::vector<Vec2> points;
    };
    // Two and a half swings over a width of 3. The "shaky" line below has the same swings at a
    // tenth of the height, 0.06 instead of 0.6, and must still pass as straight.
    const auto wave = [](float t) { return Vec2(3 * t, 0.6f * std::sin(5 * PI * t)); };
    // The shapes are deliberately imperfect: "unclosed", for one, turns through 5 of a full
    // circle's 6.28 radians and must still be an oval. The scribble expects no label at all.
    const Case cases[] = {
        {"hooked", "HorizontalStraight", {{0.1f, -0.2f}, {0, 0}, {1, 0.15f}, {2, 0.2f}, {3, 0.4f}, {2.9f, 0.7f}}},
        {"shaky", "HorizontalStraight", Traced([](float t) { return Vec2(3 * t, 0.06f * std::sin(5 * PI * t)); })},
        {"leaning", "VerticalStraight", {{0, 0}, {0.2f, 0.8f}, {0.35f, 1.6f}, {0.4f, 2.5f}}},
        {"with a serif", "VerticalStraight", {{-0.35f, -0.3f}, {0, 0}, {0.05f, -1.2f}, {0, -2.5f}}},
        {"bowed", "Diagonal", Traced([](float t) { return Vec2(2 * t, t + t * t); })},
        {"falling", "Diagonal", {{0, 0}, {1, -0.7f}, {2, -1.3f}, {3, -2}}},
        {"unclosed", "Oval", Traced([](float t) { return Vec2(std::cos(5 * t), 0.6f * std::sin(5 * t)); })},
        {"spiral", "Oval", Traced([](float t) { return (2 - t) * Vec2(std::sin(9 * t), std::cos(9 * t)); })},
        {"an enemy's U", "Oval", {{0, 0}, {0, -1.2f}, {4, -1.2f}, {4, 0}}},
        {"an enemy's step", "UpperCut", {{0, 0}, {0.35f, -0.25f}, {0.875f, 0}, {0.875f, 2.4f}}},
        {"J", "UpperCut", Traced([](float t) { return Vec2(1.2f * std::sin(PI / 2 * t), 3.5f * t * t - 1.5f * t); })},
        {"wave", "SineWave", Traced(wave)},
        {"rising wave", "SineWave", Traced([&](float t) { return Vec2(wave(t).y, wave(t).x); })},
        {"wave on the ground", "SineWave", Traced([&](float t) { return glm::max(wave(t), Vec2(0, -0.05f)); })},
        {"scribble", std::nullopt, Traced([](float t) { return Vec2(std::sin(17 * t), std::sin(29 * t + 1)); })},
    };
    // The second placement moves, tilts and halves the stroke, and its negative x scale swaps left
    // and right; the label must not change.
    const Transform placements[] = {{}, {{4, 1, 0}, FromEuler({15, 0, 0}), {-0.5f, 0.5f, 1}}};

    MLPatternClassifier& classifier = Load();
    for (const Case& c : cases) {
        for (const Transform& placement : placements) {
            std::vector<Vec3> points;
            for (const Vec2& point : c.points) points.push_back(placement.Apply({point, 0}));
            EXPECT_EQ(classifier.Classify(points).label, c.label) << c.name << " at scale " << placement.scale.x;
        }
    }
}

TEST_F(StrokeModelTest, LogsAFileThatIsNoModel) {
    const std::string model = Resources::Load<ModelAsset>("ML/stroke_classifier.onnx").Read();
    // Nothing, plain text and the first half of the real model: the last begins like a valid file
    // and fails only further on.
    for (const std::string& content : {std::string(), std::string("no model"), model.substr(0, model.size() / 2)}) {
        WriteAsset("broken.onnx", content);
        Spawn(R"({"components": {"MLPatternClassifier": {"_modelAsset": "broken.onnx"}}})");
        RunFrames(2);
        EXPECT_FALSE(MLPatternClassifier::Instance()->IsReady());
        // Exactly one error for each broken file, neither silence nor a repeat in the second
        // frame.
        EXPECT_EQ(TakeErrors().size(), 1u);
        Unload();
    }
}

}  // namespace
}  // namespace vantor
