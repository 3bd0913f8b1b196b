#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "recognition/GestureSession.h"
#include "recognition/Stroke.h"

namespace vantor {

/// A development tool that collects labelled strokes for tools/train, and writes them into the data folder when the
/// app quits or the recorder is destroyed.
class GestureRecorder final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Keeps the stroke under `CurrentLabel`, unless it has fewer than four points or any that is not finite.
    void RecordGesture(Stroke points);

    /// Writes the strokes kept so far, if any, to a new file named after the time; a second one within a second gets
    /// "_2". Throws `std::system_error` when it cannot, and then keeps the strokes.
    void SaveSession();

    std::string CurrentLabel = "HorizontalStraight";

private:
    void OnCreate() override;
    void OnApplicationQuit() override { SaveSession(); }
    void OnDestroy() override { SaveSession(); }

    std::filesystem::path UnusedFile() const;

    std::string _outputFolder = "GestureRecordings";

    std::filesystem::path _outputPath;
    std::vector<GestureEntry> _sessionEntries;
};

}  // namespace vantor
