/*
 * Plays pointer strokes through a loaded duel and checks what becomes of them: the line on screen,
 * the attack the follower logs, and the cooldown. Strokes are posted as pointer events, one per
 * frame, so they take the route through camera projection and input that a finger does. Results
 * are read back from the live lines and from the log, where an attack shows as a "[LineFollower]
 * Pattern:" entry. Tests that need other settings load a scene variant over the duel that the
 * fixture has already started.
 */
#include "battle/DuelFixture.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/input/Pointer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "recognition/GestureRecorder.h"

namespace vantor {
namespace {

using enum PointerEvent::Kind;

class DrawManagerTest : public DuelFixture {
protected:
    DrawManagerTest() { StartDuel(); }

    // Takes a world point and projects it through the main camera, so a scene must be loaded
    // first. The frame run after the post keeps successive events in separate frames; without it a
    // Down and its Moves would arrive together.
    void Finger(PointerEvent::Kind kind, Vec3 point) {
        Pointer::Current().Post({kind, Camera::Main()->WorldToScreenPoint(point)});
        RunFrames(1);
    }

    /// Leaves the finger down.
    void Draw(Vec3 from = {-1, 1.3f, 0}, Vec3 by = -RIGHT) {
        // Three events give a line of up to three points: by default x = -1, -1.5 and -2 at height
        // 1.3.
        Finger(Down, from);
        Finger(Move, from + by * 0.5f);
        Finger(Move, from + by);
    }

    // The release is posted at the world origin, wherever the stroke ended. The straight patterns
    // expected after a lift therefore hold only while the release position adds no point to the
    // stroke.
    void Lift() { Finger(Up, {}); }

    /// A duel whose scene holds these children too, or changes its own by them.
    void StartDuelWith(std::string_view children) {
        // The counter gives each variant loaded within a test a scene name of its own, so a second
        // variant does not overwrite the first one's file.
        const std::string name = fmt::format("Variant{}", ++_variants);
        // The children text follows a comma, so it must hold at least one entry or the JSON is
        // malformed. It is inserted as an argument, so its own braces are written singly while
        // those of the template are doubled.
        WriteAsset("scenes/" + name + ".json",
                   fmt::format(R"({{"extends": "scenes/Duel", "children": {{"MLClassifier": null, {}}}}})", children));
        Scenes::Current().LoadNow(name);
        // With its AI off the enemy starts nothing of its own that could disturb the player or add
        // to what the tests count.
        Enemy<EnemyAI>().SetEnabled(false);
        RunSeconds(0.25f);
    }

    /// A duel whose drawing follows `drawing`, merged into the scene's draw manager.
    void StartDuelDrawing(std::string_view drawing) {
        StartDuelWith(fmt::format(R"("Drawing": {{"components": {{"DrawManager": {}}}}})", drawing));
    }

    // Counts log entries, not strokes of the current duel. A test that loads several duels
    // compares with an earlier reading.
    int Attacks() const { return CountLogged("[LineFollower] Pattern:"); }

    int _variants = 0;
};

TEST_F(DrawManagerTest, AStrokeMovesToTheNearestLimbAndStaysAboveTheGround) {
    const auto anchors = Player<HumanoidAnchorProvider>().GetAnchors();
    // Picks whichever of the two anchors stands further right, so the stroke starting 0.4 to the
    // right of it has that one as its nearest limb.
    const AnchorPoint foot = std::max(
        anchors[2], anchors[3], [](const auto& a, const auto& b) { return a.WorldPosition.x < b.WorldPosition.x; });
    Draw(foot.WorldPosition + RIGHT * 0.4f, {2, -1, 0});

    ASSERT_EQ(Lines().size(), 1u);
    const auto points = Lines()[0]->Renderer()->Positions();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_LT(glm::distance(Vec2(points[0]), Vec2(foot.WorldPosition)), 0.06);
    // The stroke keeps its width of 2, so the whole of it is shifted onto the limb, not just its
    // first point. Its drop of 1 would end below the ground, and the last point is held at 0.05
    // instead.
    EXPECT_NEAR(points[2].x - points[0].x, 2, 0.05);
    EXPECT_NEAR(points[2].y, 0.05, 1e-3);

    Lift();
    EXPECT_TRUE(Logged("Pattern:HorizontalStraight Anchor:" + foot.Name + " Dir:Forward"));
    // The line outlives the release and goes only when the run along it is over.
    EXPECT_EQ(Lines().size(), 1u);
    ASSERT_TRUE(RunUntil([] { return !Player<LineFollower>().IsAttacking(); }));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DrawManagerTest, EachStrokeIsReadFromItsOwnPointsAlone) {
    Draw();
    Lift();
    ASSERT_TRUE(RunUntil([] { return !Player<LineFollower>().IsAttacking(); }));
    RunSeconds(1);
    // Runs straight down from y = 2 to 0.5. Points left over from the first, horizontal stroke
    // would spoil the vertical pattern.
    Draw({-1, 2, 0}, {0, -1.5f, 0});
    Lift();
    EXPECT_EQ(Attacks(), 2);
    EXPECT_EQ(CountLogged("Pattern:HorizontalStraight"), 1);
    EXPECT_EQ(CountLogged("Pattern:VerticalStraight"), 1);
}

TEST_F(DrawManagerTest, ATapAttacksNobodyButStartsTheCooldown) {
    Finger(Down, UP);
    Lift();
    EXPECT_TRUE(Lines().empty());
    // The stroke begun 0.3 s after the tap is refused. The next begins roughly 0.45 s after it,
    // plus the few frames of drawing, and attacks. That also shows that a refused stroke does not
    // start the cooldown anew: only about 0.15 s have passed since that one was lifted.
    RunSeconds(0.3f);
    Draw();
    Lift();
    EXPECT_EQ(Attacks(), 0);
    RunSeconds(0.15f);
    Draw();
    Lift();
    EXPECT_EQ(Attacks(), 1);
}

TEST_F(DrawManagerTest, AFlickOfASingleFrameAttacks) {
    Finger(Down, {-1, 1.3f, 0});
    Finger(Move, {-2, 1.3f, 0});
    ASSERT_EQ(Lines().size(), 1u);
    // Two points, one from the Down and one from the only Move, are enough for an attack.
    ASSERT_EQ(Lines()[0]->PositionCount(), 2);
    Lift();
    EXPECT_EQ(Attacks(), 1);
}

TEST_F(DrawManagerTest, NoStrokeBeginsWhileTheFighterTravels) {
    Launch(Player(), RIGHT_HAND, {-RIGHT});
    // The Down is refused during the run, and the Moves that follow it must not begin a line
    // either.
    Draw();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DrawManagerTest, ItsAssetMayLetAStrokeBeginOnTheMoveOrSoonAfterTheLast) {
    StartDuelDrawing(R"({"_blockDrawWhileMoving": false})");
    Launch(Player(), RIGHT_HAND, {-RIGHT});
    Draw();
    EXPECT_EQ(Lines().size(), 1u) << "a stroke begins while the fighter travels";

    // Either setting lets a stroke begin 0.15 s after a tap, a delay at which the default cooldown
    // would still refuse it.
    for (const std::string_view drawing : {R"({"_enableDrawCooldown": false})", R"({"_drawCooldown": 0.1})"}) {
        SCOPED_TRACE(drawing);
        StartDuelDrawing(drawing);
        const int before = Attacks();
        Finger(Down, UP);
        Lift();
        RunSeconds(0.15f);
        Draw();
        Lift();
        EXPECT_EQ(Attacks() - before, 1);
    }
}

TEST_F(DrawManagerTest, AFollowerWhoseAssetNamesARecorderHandsItEachStroke) {
    // The follower finds the recorder by the name of the scene child, so the two names must match.
    StartDuelWith(R"("Recorder": {"components": {"GestureRecorder": {}}},
                     "Player": {"components": {"LineFollower": {"_gestureRecorder": "Recorder"}}})");
    Draw({-1, 1.3f, 0}, -RIGHT * 2.0f);
    Lift();
    World::Current().FindFirst<GestureRecorder>()->SaveSession();
    EXPECT_EQ(CountLogged("[GestureRecorder] Saved"), 1);
}

TEST_F(DrawManagerTest, AStrokeInProgressIsDroppedWithoutAnAttack) {
    // The lethal interruption must stay last: the check after the loop draws with the player it
    // leaves dead.
    const std::function<void()> interruptions[] = {
        [] { DrawManager::Instance()->ClearAllLines(); },
        [] { DrawManager::Instance()->SetEnabled(false); },
        [] { Player<Health>().TakeDamage(1000); },
    };
    for (const auto& interrupt : interruptions) {
        StartDuel();
        Draw();
        ASSERT_EQ(Lines().size(), 1u);
        interrupt();
        // The finger is still down when the interruption comes, so its release must find no stroke
        // to turn into an attack.
        Lift();
        EXPECT_TRUE(Lines().empty());
    }
    Draw();
    EXPECT_TRUE(Lines().empty()) << "the dead draw nothing";
    EXPECT_EQ(Attacks(), 0);
}

TEST_F(DrawManagerTest, ALineKeepsItsPointsApartAndBakesIntoACollider) {
    Line& line = *Spawn(R"({"extends": "lines/PlayerLine", "position": [0, 5, 0]})").Get<Line>();
    // Offers 21 points 0.06 apart, from x = 0 to 1.2. Each second one is too close to the last one
    // kept, which leaves 0, 0.12, up to 1.2: 11 points.
    for (int i = 0; i <= 20; ++i) line.SetPosition({0.06f * static_cast<float>(i), 7, 0});
    EXPECT_EQ(line.PositionCount(), 11);

    line.BakeMeshCollider();
    EXPECT_TRUE(line.Object().Get<MeshCollider>()->IsTrigger()) << "it tells what it meets, and pushes nothing";
    // The points are world positions although the object stands at y = 5. The baked shape must lie
    // at y = 7, not be raised by the object's own height.
    EXPECT_TRUE(Physics::CheckSphere({0.6f, 7, 0}, 0.05f, {Layer::Default}));
    EXPECT_FALSE(Physics::CheckSphere({0.6f, 6, 0}, 0.05f, {Layer::Default}));

    Line& shortest = *Spawn(R"({"extends": "lines/PlayerLine"})").Get<Line>();
    shortest.SetPosition({0, 9, 0});
    shortest.BakeMeshCollider();
    EXPECT_FALSE(shortest.Object().Get<MeshCollider>()) << "a point has nothing to bake";
    // The bake that made nothing must not prevent a later one from succeeding.
    shortest.SetPosition({0.5f, 9, 0});
    shortest.BakeMeshCollider();
    EXPECT_TRUE(shortest.Object().Get<MeshCollider>()) << "two points have";
}

}  // namespace
}  // namespace vantor
