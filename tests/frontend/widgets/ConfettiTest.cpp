/*
 * Draws confetti objects into a plain draw list and compares where the pieces sit and how opaque
 * they are as frames go by. Each test spawns an object from JSON, runs at least one frame so that
 * a burst can begin, then collects the origins or alphas that `Draw` emits. The helpers draw into
 * a fixed frame of 400 by 200, the same size as the `Rect` in the JSON, and keep nothing between
 * calls.
 */
#include <gmock/gmock.h>

#include "frontend/widgets/Confetti.h"

#include "frontend/FrontendTest.h"

namespace vantor {
namespace {

using ConfettiTest = FrontendTest;

/// Where the pieces of a confetti object 400 by 200 are drawn now.
std::vector<Vec2> PlacesOf(const SceneObject& object) {
    UIDrawList pieces;
    object.Get<Confetti>()->Draw(UIFrame::OfScreen(1).Part({{0, 0}, {400, 200}}), pieces);
    std::vector<Vec2> at;
    for (const UIDrawItem& piece : pieces) at.push_back(piece.frame.toScreen.origin);
    return at;
}

/// How opaque each of those pieces is.
std::vector<float> AlphasOf(const SceneObject& object) {
    UIDrawList pieces;
    object.Get<Confetti>()->Draw(UIFrame::OfScreen(1).Part({{0, 0}, {400, 200}}), pieces);
    std::vector<float> alphas;
    for (const UIDrawItem& piece : pieces) alphas.push_back(piece.frame.alpha);
    return alphas;
}

TEST_F(ConfettiTest, ThrowsAsManyPiecesAsItIsToldTo) {
    for (const int count : {0, 1, 7}) {
        const std::string json =
            R"({"components": {"Canvas": {}, "Rect": {"size": [400, 200]}, "Confetti": {"_count": )" +
            std::to_string(count) + "}}}";
        const auto& confetti = *Spawn(json).Get<Confetti>();
        RunFrames(1);
        UIDrawList pieces;
        confetti.Draw(UIFrame::OfScreen(1).Part({{0, 0}, {400, 200}}), pieces);
        EXPECT_EQ(pieces.size(), static_cast<std::size_t>(count));
    }
}

TEST_F(ConfettiTest, ABurstStartsAllOverItsFrame) {
    const SceneObject& object =
        Spawn(R"({"components": {"Canvas": {}, "Rect": {"size": [400, 200]}, "Confetti": {"_count": 40}}})");
    RunFrames(1);
    // The box starts inside out, so the first piece sets both corners. Without pieces it stays
    // that way and both size checks fail.
    Rect spread{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 place : PlacesOf(object)) spread = {glm::min(spread.min, place), glm::max(spread.max, place)};
    // Three quarters of the frame each way, 300 of 400 and 150 of 200, so no piece has to land
    // right at an edge.
    EXPECT_GT(spread.Size().x, 300);
    EXPECT_GT(spread.Size().y, 150);
}

TEST_F(ConfettiTest, EachBurstOfEachObjectFallsItsOwnWay) {
    const std::string json =
        R"({"components": {"Canvas": {}, "Rect": {"size": [400, 200]}, "Confetti": {"_count": 5}}})";
    SceneObject& first = Spawn(json);
    SceneObject& second = Spawn(json);
    RunFrames(1);  // one frame into a burst
    const std::vector<Vec2> firstBurst = PlacesOf(first);
    EXPECT_NE(firstBurst, PlacesOf(second)) << "two objects thrown together";

    RunSeconds(10);  // the burst is over, as on a victory screen that was left open
    first.SetActive(false);
    RunFrames(5);
    first.SetActive(true);
    RunFrames(1);
    // An empty or partial second burst would also differ from the first, so the count is checked
    // apart from the places.
    EXPECT_EQ(PlacesOf(first).size(), firstBurst.size()) << "the same object thrown again in full";
    EXPECT_NE(PlacesOf(first), firstBurst) << "the same object thrown again";
}

TEST_F(ConfettiTest, ABurstWaitsForItsDelayThenFliesFadesAndIsGoneAfterItsLifetime) {
    SceneObject& object = Spawn(
        R"({"components": {"Canvas": {}, "Rect": {"size": [400, 200]},
            "Confetti": {"_count": 5, "_delay": 0.2, "_lifetime": 1}}})");
    RunFrames(1);
    EXPECT_TRUE(PlacesOf(object).empty()) << "thrown before its delay";
    // With a delay of 0.2 the pieces are now about 0.1 seconds old. The later readings find them a
    // little over 0.6 and 1.1 seconds old, the last beyond the lifetime of 1.
    RunSeconds(0.3f);
    const std::vector<Vec2> early = PlacesOf(object);
    ASSERT_EQ(early.size(), 5u);
    RunFrames(3);
    EXPECT_NE(PlacesOf(object), early) << "the pieces hang still";
    EXPECT_THAT(AlphasOf(object), testing::Each(1.0f));
    RunSeconds(0.5f);
    EXPECT_THAT(AlphasOf(object), testing::Each(testing::Lt(0.75f))) << "the pieces vanish without fading";
    RunSeconds(0.5f);
    EXPECT_TRUE(PlacesOf(object).empty()) << "outlives its lifetime";
}

TEST_F(ConfettiTest, PiecesThrownAtNoSpeedStillFall) {
    const SceneObject& object = Spawn(
        R"({"components": {"Canvas": {}, "Rect": {"size": [400, 200]}, "Confetti": {"_count": 5, "_speed": 0}}})");
    RunFrames(1);
    const std::vector<Vec2> thrown = PlacesOf(object);
    RunSeconds(1);
    const std::vector<Vec2> fallen = PlacesOf(object);
    ASSERT_EQ(fallen.size(), thrown.size());
    // Pieces are matched by their order in the draw list, and y grows downwards, so a larger y is
    // a fall.
    for (std::size_t i = 0; i < thrown.size(); ++i) EXPECT_GT(fallen[i].y - thrown[i].y, 100) << "piece " << i;
}

}  // namespace
}  // namespace vantor
