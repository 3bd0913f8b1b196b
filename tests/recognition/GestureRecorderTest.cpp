/*
 * Checks that recorded strokes are written to a session file when the app quits, when the recorder
 * is destroyed or when a save is asked for. RecordGesture keeps a stroke under the current label,
 * and a successful save writes the kept strokes and clears them. The file name comes from the
 * fixture's clock, which is why Saved can build it from a fixed time.
 */
#include "recognition/GestureRecorder.h"

#include "TestStrokes.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class GestureRecorderTest : public EngineTest {
protected:
    std::vector<GestureEntry> Saved(const std::string& suffix = "") const {
        return SessionWrapper::Parse(ReadFile(folder / ("session_20260314_120000" + suffix + ".json")).value())
            .gestures;
    }

    const std::filesystem::path folder = DataFolder() / "GestureRecordings";
    const std::vector<Vec3> stroke = StraightStroke(0.1f, -2, 4);
    GestureRecorder& recorder = NewObject().Add<GestureRecorder>();
};

TEST_F(GestureRecorderTest, SavesTheLabelledStrokesOnQuitting) {
    recorder.RecordGesture(stroke);
    recorder.CurrentLabel = "Oval";
    // Of the four strokes two are dropped: this one has only three points, and the next has a
    // coordinate that is not a number.
    recorder.RecordGesture(CircleStroke(3, 120));
    recorder.RecordGesture(StraightStroke(NAN, 0));
    recorder.RecordGesture(CircleStroke(8, 45));
    QuitApp();

    const auto saved = Saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].label, "HorizontalStraight");
    EXPECT_EQ(saved[0].points, stroke);
    EXPECT_EQ(saved[1].label, "Oval");
    EXPECT_EQ(saved[1].points, CircleStroke(8, 45));
    EXPECT_EQ(CountLogged("[GestureRecorder] Saved"), 1);

    const std::string text = ReadFile(folder / "session_20260314_120000.json").value();
    EXPECT_NE(text.find("0.1,"), std::string::npos);
    EXPECT_EQ(text.find("0.1000000"), std::string::npos) << "each number as short as the float that it holds";
}

TEST_F(GestureRecorderTest, WritesNoFileWithoutStrokes) {
    QuitApp();
    // The folder exists as soon as there is a recorder; only the file waits for a stroke.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(GestureRecorderTest, SavesOnDestructionBesideAFileOfTheSameSecond) {
    recorder.RecordGesture(stroke);
    recorder.RecordGesture(stroke);
    recorder.SaveSession();
    recorder.RecordGesture(stroke);
    recorder.Object().Destroy();
    RunFrames(1);

    EXPECT_EQ(Saved().size(), 2u);
    // The clock is still in the same second, so the second file gets a suffix instead of replacing
    // the first. It holds one stroke because the first save cleared the other two.
    EXPECT_EQ(Saved("_2").size(), 1u);
}

TEST_F(GestureRecorderTest, KeepsItsStrokesWhenTheFolderCannotBeWritten) {
    recorder.RecordGesture(stroke);
    std::filesystem::remove(folder);
    // WriteFileAtomically returns an error that is false on success. A plain file now takes the
    // folder's place, so the save has to fail.
    ASSERT_FALSE(WriteFileAtomically(folder, "a file in the way"));
    EXPECT_THROW(recorder.SaveSession(), std::system_error);

    std::filesystem::remove(folder);
    // The failed save kept the stroke, and this one also has to create the folder again.
    recorder.SaveSession();
    EXPECT_EQ(Saved().size(), 1u);
}

}  // namespace
}  // namespace vantor
